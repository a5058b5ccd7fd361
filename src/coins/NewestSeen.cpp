/*
 * Keeps three states per wallet apart: no entry (nothing known), an empty id (no transactions) and
 * an id; remembering nullopt removes the entry.
 */
#include "coins/NewestSeen.h"

namespace kestrova {

std::optional<QString> NewestSeen::of(const QString& wallet) const
{
    if (const auto found = m_newest.constFind(wallet); found != m_newest.constEnd())
        return *found;
    return std::nullopt;
}

void NewestSeen::remember(const QString& wallet, const std::optional<QString>& newest)
{
    if (newest)
        m_newest.insert(wallet, *newest);
    else
        m_newest.remove(wallet);
}

} // namespace kestrova
