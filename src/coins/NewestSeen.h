#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace kestrova {

// The newest transaction seen in each wallet's history, by the wallet's
// internal name, so that a read tells what reached that wallet since its own
// last read, whichever wallets were read in between. Nothing is known of a
// wallet before its first read; empty: it had no transaction.
class NewestSeen {
public:
    std::optional<QString> of(const QString& wallet) const;
    void remember(const QString& wallet, const std::optional<QString>& newest);
    void forget(const QString& wallet) { m_newest.remove(wallet); }
    void clear() { m_newest.clear(); }

private:
    QHash<QString, QString> m_newest;
};

} // namespace kestrova
