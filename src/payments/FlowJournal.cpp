/*
 * Keeps a list of money steps in memory and mirrors it to a JSON array per account through
 * accountfile. setAccount has to come first: it replaces the list with the stored one, and without
 * an account nothing is read or written. After that begin, end and takeAll change the list and
 * rewrite the array; a failed write is only logged.
 */
#include "payments/FlowJournal.h"

#include "payments/AccountFile.h"

#include <QJsonObject>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcJournal, "kestrova.payments")

namespace kestrova {

namespace {

// The figures by name, in the file.
const struct {
    const char* name;
    // A member pointer lets one table drive both writing and reading. balance and usage have no
    // row, so they read back as 0.0.
    double PaymentValues::*value;
} kValues[] = {
    { "amount", &PaymentValues::amount },
    { "bank", &PaymentValues::bank },
    { "coinBank", &PaymentValues::coinBank },
    { "network", &PaymentValues::network },
    { "coinFees", &PaymentValues::coinFees },
    { "sent", &PaymentValues::sent },
    { "total", &PaymentValues::total },
    { "received", &PaymentValues::received },
    { "usd", &PaymentValues::usd },
};

QJsonObject toJson(const BegunStep& begun)
{
    QJsonObject o { { QStringLiteral("id"), begun.id }, { QStringLiteral("member"), int(begun.member) },
        { QStringLiteral("step"), begun.step } };
    for (const auto& v : kValues)
        o.insert(QLatin1String(v.name), begun.values.*v.value);
    return o;
}

std::optional<BegunStep> fromJson(const QJsonObject& o)
{
    BegunStep begun;
    begun.id = o.value(QStringLiteral("id")).toString();
    const int member = o.value(QStringLiteral("member")).toInt(-1);
    begun.step = o.value(QStringLiteral("step")).toInt(-1);
    // A missing or non-numeric member or step arrives as -1 and is refused here, before the cast
    // to Member. A member of 10 is refused too, as valid ones run from 0 to 9.
    if (begun.id.isEmpty() || member < 0 || member >= kMemberCount || begun.step < 0 || begun.step > 2)
        return std::nullopt;
    begun.member = Member(member);
    for (const auto& v : kValues)
        begun.values.*v.value = o.value(QLatin1String(v.name)).toDouble();
    return begun;
}

} // namespace

FlowJournal::FlowJournal(QString path)
    : m_path(std::move(path))
{
}

void FlowJournal::setAccount(const QString& email)
{
    const QString account = email.trimmed().toLower();
    // An empty account never takes this exit, so load() clears the list for it.
    if (account == m_account && !m_account.isEmpty())
        return;
    m_account = account;
    load();
}

void FlowJournal::begin(const BegunStep& step)
{
    const auto same = [&step](const BegunStep& begun) { return begun.id == step.id; };
    // Keeps one entry per flow: beginning step 1 replaces step 0 of the same id.
    m_begun.removeIf(same);
    m_begun.append(step);
    save();
}

void FlowJournal::end(const QString& id)
{
    if (m_begun.removeIf([&id](const BegunStep& begun) { return begun.id == id; }) > 0)
        save();
}

QList<BegunStep> FlowJournal::takeAll()
{
    QList<BegunStep> all;
    all.swap(m_begun);
    // Writes the empty array, so that a restart does not hand out the same steps again.
    if (!all.isEmpty())
        save();
    return all;
}

void FlowJournal::load()
{
    m_begun.clear();
    if (m_path.isEmpty() || m_account.isEmpty())
        return;
    for (const auto& value : accountfile::read(m_path, m_account)) {
        if (const auto begun = fromJson(value.toObject()))
            m_begun.append(*begun);
    }
}

void FlowJournal::save() const
{
    if (m_path.isEmpty() || m_account.isEmpty())
        return;
    QJsonArray steps;
    for (const BegunStep& begun : m_begun)
        steps.append(toJson(begun));
    if (!accountfile::write(m_path, m_account, steps))
        qCWarning(lcJournal) << "the payments under way could not be kept";
}

} // namespace kestrova
