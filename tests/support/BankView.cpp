#include "BankView.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <cmath>

namespace kestrova::test {

namespace {

QJsonArray arrayOf(const QByteArray& reply)
{
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    if (document.isArray())
        return document.array();
    // The nodes' replies hold their list under "result".
    return document.object().value(QStringLiteral("result")).toArray();
}

QString textOf(const QJsonObject& record, const char* key)
{
    return record.value(QLatin1String(key)).toVariant().toString();
}

} // namespace

BankView::BankView(const LocalService& service)
    : m_service(service)
{
    m_transport.setExtraCaFile(service.caFile());
}

quint16 BankView::portOf(Coin coin) const
{
    switch (coin) {
    case Coin::Kvt:
        return m_service.mainPort();
    case Coin::Btc:
        return m_service.bitcoinPort();
    case Coin::Pkoin:
        break;
    }
    return m_service.pocketcoinPort();
}

QByteArray BankView::call(quint16 port, const QString& type, const Params& params, Delivery delivery)
{
    QString url = QStringLiteral("https://%1:%2/?type=%3").arg(m_service.host()).arg(port).arg(type);
    for (const auto& [key, value] : params) {
        QString text = value;
        if (key == QLatin1String("email"))
            text.replace(u'@', u'$');
        url += u'&' + key + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(text));
    }
    try {
        return m_transport.get(url + u'&', delivery, Peer::Bank);
    } catch (const TransportFailure&) {
        return {};
    }
}

BankView::Params BankView::credentials(const BankCustomer& customer) const
{
    return { { QStringLiteral("email"), customer.email }, { QStringLiteral("passw"), customer.password },
        { QStringLiteral("token"), customer.token }, { QStringLiteral("language"), QStringLiteral("en") } };
}

bool BankView::registerCustomer(const QString& name, BankCustomer& customer)
{
    call(m_service.mainPort(), QStringLiteral("registration"),
        { { QStringLiteral("name"), name }, { QStringLiteral("email"), customer.email },
            { QStringLiteral("passw"), customer.password },
            { QStringLiteral("utime"), QString::number(QDateTime::currentSecsSinceEpoch()) },
            { QStringLiteral("ipserv"), m_service.host() },
            { QStringLiteral("language"), QStringLiteral("en") } },
        Delivery::AtMostOnce);
    return signIn(customer);
}

bool BankView::signIn(BankCustomer& customer)
{
    const QByteArray reply = call(m_service.mainPort(), QStringLiteral("signin"),
        { { QStringLiteral("email"), customer.email }, { QStringLiteral("passw"), customer.password },
            { QStringLiteral("language"), QStringLiteral("en") },
            { QStringLiteral("platform"), QStringLiteral("Linux") } });
    customer.token = QJsonDocument::fromJson(reply).object().value(QStringLiteral("token")).toString();
    return !customer.token.isEmpty();
}

bool BankView::wallets(const BankCustomer& customer, Coin coin, QList<BankWallet>& wallets)
{
    wallets.clear();
    const QString type = coin == Coin::Kvt ? QStringLiteral("get_kestrova_wallets")
        : coin == Coin::Btc                ? QStringLiteral("get_bitcoin_wallets")
                                           : QStringLiteral("get_pocketcoin_wallets");
    const QByteArray reply = call(portOf(coin), type, credentials(customer));
    if (!QJsonDocument::fromJson(reply).isArray())
        return false;
    for (const QJsonValue& value : arrayOf(reply)) {
        const QJsonObject record = value.toObject();
        BankWallet wallet;
        wallet.display = textOf(record, "wallet_display_name");
        wallet.internal = textOf(record, "wallet_real_name");
        wallet.encrypted = textOf(record, "passphrase") != QLatin1String("null");
        if (coin == Coin::Kvt) {
            wallet.balance = std::llround(textOf(record, "amount").toDouble() * 100.0);
        } else {
            Params params = credentials(customer);
            params.append({ QStringLiteral("wallet_real_name"), wallet.internal });
            params.append({ QStringLiteral("confirmations"), QStringLiteral("0") });
            const QByteArray unspent = call(portOf(coin), QStringLiteral("listunspent"), params);
            if (!QJsonDocument::fromJson(unspent).isObject())
                return false;
            for (const QJsonValue& output : arrayOf(unspent)) {
                const QJsonObject entry = output.toObject();
                if (entry.value(QStringLiteral("confirmations")).toInt() >= 6)
                    wallet.balance += std::llround(entry.value(QStringLiteral("amount")).toDouble() * 1e8);
            }
        }
        wallets.append(wallet);
    }
    return true;
}

bool BankView::addresses(
    const BankCustomer& customer, Coin coin, const QString& internal, QStringList& addresses)
{
    addresses.clear();
    const QString type = coin == Coin::Kvt ? QStringLiteral("get_kestrova_wallet_addresses")
        : coin == Coin::Btc                ? QStringLiteral("get_bitcoin_wallet_addresses")
                                           : QStringLiteral("get_pocketcoin_wallet_addresses");
    const char* key = coin == Coin::Kvt ? "kestrova_address"
        : coin == Coin::Btc             ? "bitcoin_address"
                                        : "pocketcoin_address";
    Params params = credentials(customer);
    params.append({ QStringLiteral("wallet_real_name"), internal });
    const QByteArray reply = call(portOf(coin), type, params);
    if (!QJsonDocument::fromJson(reply).isArray())
        return false;
    for (const QJsonValue& value : arrayOf(reply))
        addresses.append(textOf(value.toObject(), key));
    return true;
}

bool BankView::history(
    const BankCustomer& customer, Coin coin, const QString& internal, QList<BankRecord>& records)
{
    records.clear();
    Params params = credentials(customer);
    params.append({ QStringLiteral("wallet_real_name"), internal });
    // Every parameter is asked for, empty or not: no filter, the whole history.
    if (coin == Coin::Kvt) {
        for (const char* key : { "comment", "utime_from", "utime_to" })
            params.append({ QLatin1String(key), QString() });
    } else {
        params.append({ QStringLiteral("label"), QStringLiteral("*") });
        params.append({ QStringLiteral("count"), QStringLiteral("10000") });
        params.append({ QStringLiteral("skip"), QStringLiteral("0") });
    }
    const QByteArray reply = call(portOf(coin),
        coin == Coin::Kvt ? QStringLiteral("listtransactions_kestrova") : QStringLiteral("listtransactions"),
        params);
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    if (coin == Coin::Kvt ? !document.isArray() : !document.isObject())
        return false;
    for (const QJsonValue& value : arrayOf(reply)) {
        const QJsonObject record = value.toObject();
        BankRecord kept;
        const double amount = textOf(record, "amount").toDouble();
        if (coin == Coin::Kvt) {
            kept.key = textOf(record, "id");
            kept.amount = std::llround(amount * 100.0);
            kept.comment = textOf(record, "comment");
        } else {
            kept.key
                = textOf(record, "txid") + u':' + textOf(record, "vout") + u':' + textOf(record, "category");
            kept.amount = std::llround(amount * 1e8);
        }
        kept.address = textOf(record, "address");
        records.append(kept);
    }
    return true;
}

} // namespace kestrova::test
