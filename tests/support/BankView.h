#pragma once

#include "support/LocalService.h"

#include "net/CurlTransport.h"
#include "net/ServiceCatalogue.h"

#include <QList>
#include <QPair>
#include <QString>

namespace kestrova::test {

// A customer of the bundled service as the bank view signs in: the log-in
// values and a token of the view's own.
struct BankCustomer {
    QString email;
    QString password;
    QString token;
};

// One wallet as the service holds it. The balance is in cents for KVT and in
// satoshis (confirmed outputs only, as "available" counts) for the coins.
struct BankWallet {
    QString display;
    QString internal;
    bool encrypted = false;
    qint64 balance = 0;
};

// One record of a wallet's history: a key of its own, the amount (cents or
// satoshis; what left the wallet is below 0), and for KVT the comment.
struct BankRecord {
    QString key;
    qint64 amount = 0;
    QString address;
    QString comment;
};

// What the bundled service holds, read over its own API with a token of the
// view's own and read by a JSON parser, not by the client's readers: the
// oracle the client's lists are compared with.
class BankView {
public:
    explicit BankView(const LocalService& service);

    // A new active account (the service runs with --auto-activate).
    bool registerCustomer(const QString& name, BankCustomer& customer);
    bool signIn(BankCustomer& customer);

    // The wallets in the order the service lists them; false when the service
    // could not be read.
    bool wallets(const BankCustomer& customer, Coin coin, QList<BankWallet>& wallets);
    bool addresses(const BankCustomer& customer, Coin coin, const QString& internal, QStringList& addresses);
    // Newest first; false when the service could not be read.
    bool history(
        const BankCustomer& customer, Coin coin, const QString& internal, QList<BankRecord>& records);

private:
    using Params = QList<QPair<QString, QString>>;
    // Reads may go out again on a kept connection; a registration may not.
    QByteArray call(
        quint16 port, const QString& type, const Params& params, Delivery delivery = Delivery::MayRepeat);
    Params credentials(const BankCustomer& customer) const;
    quint16 portOf(Coin coin) const;

    const LocalService& m_service;
    CurlTransport m_transport;
};

} // namespace kestrova::test
