#include "payments/Purchases.h"

#include "shell/ServiceCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSaveFile>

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
    };
}

std::optional<PendingInvoice> fromJson(const QJsonObject& o)
{
    const QString coin = o.value(QStringLiteral("coin")).toString();
    if (coin != QLatin1String("BTC") && coin != QLatin1String("KVT"))
        return std::nullopt;
    PendingInvoice invoice { coin == QLatin1String("BTC") ? Coin::Btc : Coin::Kvt, {}, {}, {}, 0 };
    invoice.reference = o.value(QStringLiteral("reference")).toString();
    invoice.fields.destination = o.value(QStringLiteral("address")).toString();
    invoice.fields.comment = o.value(QStringLiteral("comment")).toString();
    PaymentValues& v = invoice.values;
    v.amount = o.value(QStringLiteral("amount")).toDouble();
    v.bank = o.value(QStringLiteral("bank")).toDouble();
    v.network = o.value(QStringLiteral("network")).toDouble();
    v.total = o.value(QStringLiteral("total")).toDouble();
    v.usd = o.value(QStringLiteral("usd")).toDouble();
    v.sent = v.amount;
    invoice.utime = qint64(o.value(QStringLiteral("utime")).toDouble());
    if (invoice.fields.destination.isEmpty() || !(v.amount > 0.0))
        return std::nullopt;
    return invoice;
}

QJsonObject readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

PurchaseBook::PurchaseBook(QString path)
    : m_path(std::move(path))
{
}

QString PurchaseBook::referenceIn(const QString& reply)
{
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

std::optional<PendingInvoice> PurchaseBook::takePaid(Coin coin, const QString& report)
{
    // A report that names an invoice the book no longer holds (reported twice)
    // delivers nothing; only a report that names none falls back to the oldest.
    const QString reference = referenceIn(report);
    qsizetype found = -1;
    for (qsizetype i = 0; i < m_pending.size() && found < 0; ++i) {
        if (m_pending[i].coin == coin && (reference.isEmpty() || m_pending[i].reference == reference))
            found = i;
    }
    if (found < 0)
        return std::nullopt;
    const PendingInvoice invoice = m_pending.takeAt(found);
    save();
    return invoice;
}

void PurchaseBook::load()
{
    m_pending.clear();
    if (m_path.isEmpty() || m_account.isEmpty())
        return;
    const QJsonArray invoices = readAll(m_path).value(m_account).toArray();
    for (const auto& value : invoices) {
        if (const auto invoice = fromJson(value.toObject()))
            m_pending.append(*invoice);
    }
}

void PurchaseBook::save() const
{
    if (m_path.isEmpty() || m_account.isEmpty())
        return;
    QJsonObject all = readAll(m_path);
    QJsonArray invoices;
    for (const PendingInvoice& invoice : m_pending)
        invoices.append(toJson(invoice));
    if (invoices.isEmpty())
        all.remove(m_account);
    else
        all.insert(m_account, invoices);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // The user's own: written whole, readable by nobody else.
    QSaveFile file(m_path);
    const bool saved = file.open(QIODevice::WriteOnly)
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && file.write(QJsonDocument(all).toJson(QJsonDocument::Compact)) >= 0 && file.commit();
    if (!saved)
        qCWarning(lcPurchases) << "the pending purchases could not be kept:" << file.errorString();
}

} // namespace kestrova
