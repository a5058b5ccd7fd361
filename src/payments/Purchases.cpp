/*
 * Keeps one account's invoices in a list that is stored through accountfile after each change.
 * setAccount() picks the account and replaces the list with what load() finds, and add() appends
 * an invoice as waiting. paid() matches a payment report to an entry, marks the entry with a
 * delivery id and returns a copy; delivered() takes the entry out by that id. New entries go to
 * the end, so the list runs from oldest to newest, and the matching relies on that order.
 */
#include "payments/Purchases.h"

#include "net/ServiceCatalogue.h"
#include "payments/AccountFile.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>

Q_LOGGING_CATEGORY(lcPurchases, "kestrova.purchases")

namespace kestrova {

namespace {

QJsonObject toJson(const PendingInvoice& invoice)
{
    const PaymentValues& v = invoice.values;
    return {
        { QStringLiteral("coin"), invoice.coin == Coin::Btc ? QStringLiteral("BTC") : QStringLiteral("KVT") },
        { QStringLiteral("reference"), invoice.reference },
        { QStringLiteral("address"), invoice.fields.destination },
        { QStringLiteral("comment"), invoice.fields.comment },
        { QStringLiteral("amount"), v.amount },
        { QStringLiteral("bank"), v.bank },
        { QStringLiteral("network"), v.network },
        { QStringLiteral("total"), v.total },
        { QStringLiteral("usd"), v.usd },
        { QStringLiteral("utime"), double(invoice.utime) },
        { QStringLiteral("delivery"), invoice.deliveryId },
    };
}

// Rebuilds an invoice, or gives nothing when the coin is neither code, the address is empty or the
// amount is not above zero. Missing keys read as empty or 0, so an incomplete entry is dropped by
// the same tests.
std::optional<PendingInvoice> fromJson(const QJsonObject& o)
{
    const QString coin = o.value(QStringLiteral("coin")).toString();
    if (coin != QLatin1String("BTC") && coin != QLatin1String("KVT"))
        return std::nullopt;
    PendingInvoice invoice { coin == QLatin1String("BTC") ? Coin::Btc : Coin::Kvt, {}, {}, {}, 0, {} };
    invoice.reference = o.value(QStringLiteral("reference")).toString();
    invoice.fields.destination = o.value(QStringLiteral("address")).toString();
    invoice.fields.comment = o.value(QStringLiteral("comment")).toString();
    PaymentValues& v = invoice.values;
    v.amount = o.value(QStringLiteral("amount")).toDouble();
    v.bank = o.value(QStringLiteral("bank")).toDouble();
    v.network = o.value(QStringLiteral("network")).toDouble();
    v.total = o.value(QStringLiteral("total")).toDouble();
    v.usd = o.value(QStringLiteral("usd")).toDouble();
    // The sent value has no key of its own in the stored object; it is taken from the amount.
    v.sent = v.amount;
    // JSON numbers are doubles, which hold whole numbers exactly up to 2^53.
    invoice.utime = qint64(o.value(QStringLiteral("utime")).toDouble());
    invoice.deliveryId = o.value(QStringLiteral("delivery")).toString();
    // Written as a negated comparison so that a NaN amount is refused too.
    if (invoice.fields.destination.isEmpty() || !(v.amount > 0.0))
        return std::nullopt;
    return invoice;
}

} // namespace

PurchaseBook::PurchaseBook(QString path)
    : m_path(std::move(path))
{
}

QString PurchaseBook::referenceIn(const QString& reply)
{
    // Compiled once and shared by all calls. The digits are kept as text, so "No. 012" gives
    // "012", which does not equal "12".
    static const QRegularExpression number(QStringLiteral("(?:No\\.|№)\\s*(\\d+)"));
    const QRegularExpressionMatch match = number.match(reply);
    return match.hasMatch() ? match.captured(1) : QString();
}

void PurchaseBook::setAccount(const QString& email)
{
    const QString account = email.trimmed().toLower();
    if (account == m_account && !m_account.isEmpty())
        return;
    m_account = account;
    load();
}

void PurchaseBook::add(const PendingInvoice& invoice)
{
    m_pending.append(invoice);
    save();
}

// Finds the entry a report is for and moves it from waiting to delivering. Say the book holds
// number 12, being delivered, and a waiting invoice with no number, both of the report's coin.
// "No. 12" gives BeingDelivered; "No. 15" goes to the invoice without a number, which becomes 15,
// so a repeat of that report then gives BeingDelivered as well.
PurchaseBook::Report PurchaseBook::paid(Coin coin, const QString& report)
{
    const QString reference = referenceIn(report);
    qsizetype found = -1;
    bool beingDelivered = false;
    // The index of the first entry of this coin that is not being delivered and passes the given
    // test, or -1.
    const auto oldestWaiting = [&](auto fits) {
        for (qsizetype i = 0; i < m_pending.size(); ++i) {
            const PendingInvoice& invoice = m_pending[i];
            if (invoice.coin == coin && !invoice.delivering() && fits(invoice))
                return i;
        }
        return qsizetype(-1);
    };
    if (!reference.isEmpty()) {
        // Ends at the first entry with this coin and number, whichever state it is in, so a
        // repeated report cannot go on to claim another invoice.
        for (qsizetype i = 0; i < m_pending.size() && found < 0 && !beingDelivered; ++i) {
            if (m_pending[i].coin != coin || m_pending[i].reference != reference)
                continue;
            if (m_pending[i].delivering())
                beingDelivered = true;
            else
                found = i;
        }
        // The invoice's reply named no number; the report tells it.
        if (found < 0 && !beingDelivered)
            found = oldestWaiting([](const PendingInvoice& invoice) { return invoice.reference.isEmpty(); });
    } else {
        // With no number to go by, a waiting invoice comes first, even one that has a number. Only
        // when none waits is the report taken as a repeat for one being delivered.
        found = oldestWaiting([](const PendingInvoice&) { return true; });
        if (found < 0) {
            beingDelivered
                = std::any_of(m_pending.cbegin(), m_pending.cend(), [coin](const PendingInvoice& invoice) {
                      return invoice.coin == coin && invoice.delivering();
                  });
        }
    }
    if (beingDelivered)
        return { Report::Kind::BeingDelivered, std::nullopt };
    if (found < 0)
        return {};
    PendingInvoice& invoice = m_pending[found];
    // A non-empty id is what marks the entry as being delivered. It is saved before the invoice is
    // returned, so a delivery resumed after a restart carries the same id.
    invoice.deliveryId = QUuid::createUuid().toString(QUuid::Id128);
    if (invoice.reference.isEmpty())
        invoice.reference = reference;
    save();
    return { Report::Kind::Deliver, invoice };
}

// Expects the invoice as paid() returned it: entries are compared by delivery id, and waiting ones
// all have an empty id.
void PurchaseBook::delivered(const PendingInvoice& invoice)
{
    const qsizetype removed = m_pending.removeIf(
        [&invoice](const PendingInvoice& kept) { return kept.deliveryId == invoice.deliveryId; });
    if (removed > 0)
        save();
}

bool PurchaseBook::hasWaiting() const
{
    return std::any_of(m_pending.cbegin(), m_pending.cend(),
        [](const PendingInvoice& invoice) { return !invoice.delivering(); });
}

void PurchaseBook::load()
{
    // Cleared before the checks, so switching to no account leaves none of the previous account's
    // invoices in memory.
    m_pending.clear();
    if (m_path.isEmpty() || m_account.isEmpty())
        return;
    const QJsonArray invoices = accountfile::read(m_path, m_account);
    for (const auto& value : invoices) {
        // A value that is not an object becomes an empty one, which fromJson() refuses for its
        // missing coin; the other entries still load.
        if (const auto invoice = fromJson(value.toObject()))
            m_pending.append(*invoice);
    }
}

void PurchaseBook::save() const
{
    if (m_path.isEmpty() || m_account.isEmpty())
        return;
    QJsonArray invoices;
    for (const PendingInvoice& invoice : m_pending)
        invoices.append(toJson(invoice));
    // The user's own: written whole, readable by nobody else.
    if (!accountfile::write(m_path, m_account, invoices))
        qCWarning(lcPurchases) << "the pending purchases could not be kept";
}

} // namespace kestrova
