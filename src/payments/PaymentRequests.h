#pragma once

#include "net/ServiceCatalogue.h"
#include "payments/Calculator.h"

#include <QString>

namespace kestrova {

enum class Coin;

// The parameters of send_raw_transaction_kestrova, as sent.
struct KvtTransfer {
    QString walletName;
    QString walletRealName;
    QString address;
    QString amount;
    QString passphrase;
    QString comment;
    QString subtractFee;
    QString amountSend;
    QString feeBank;

    bool operator==(const KvtTransfer&) const = default;
};

// The parameters of send_raw_transaction_bitcoin or _pocketcoin, as sent.
struct CoinTransfer {
    Coin coin;
    QString walletName;
    QString walletRealName;
    QString address;
    QString amount;
    QString passphrase;
    QString subtractFee;
    QString amountSend;
    QString fee;
    QString feeBank;
    QString feePrior;

    bool operator==(const CoinTransfer&) const = default;
};

struct WithdrawalOrder {
    QString iban;
    QString amount;
    QString name;
    QString utime;
};

struct Invoice {
    QString currency;
    QString amount;
    QString amountCurrency;
    QString utime;
    QString comment;
};

// A request id, when the bank reads them, makes a repeated request return the
// first answer instead of moving money again.
QString buildUrl(const RequestContext& context, const KvtTransfer& transfer, const QString& requestId = {});
QString buildUrl(const RequestContext& context, const CoinTransfer& transfer, const QString& requestId = {});
QString buildUrl(const RequestContext& context, const WithdrawalOrder& order, const QString& requestId = {});
QString buildUrl(const RequestContext& context, const Invoice& invoice);

// The current wallet of the paying coin.
struct PayingWallet {
    QString displayName;
    QString realName;
    QString passphraseColumn; // "null" when the wallet has no passphrase
};

// The service's exchange account: its name is also its wallet's names, and
// it pays with its passphrase. Both are settings.
struct ExchangeAccount {
    QString name;
    QString passphrase;
};

// A payment panel's fields when its request is built.
struct PaymentFields {
    QString destination; // address or IBAN
    QString amount; // the amount field's text
    QString passphrase;
    QString comment;
    // "Comission paid by sender." or "Subtract fee from amount"
    bool option = false;
    QString holderName; // withdrawal
};

// Every number goes out in its wire form; the figures are those the panel's
// calculator computed last.
namespace request {

// The passphrase field, or nothing for a wallet without a passphrase.
QString passphraseToSend(const PayingWallet& wallet, const QString& field);

KvtTransfer sendKvt(const PayingWallet& wallet, const PaymentFields& fields, const PaymentValues& values);
CoinTransfer sendCoin(
    Coin coin, const PayingWallet& wallet, const PaymentFields& fields, const PaymentValues& values);

// KVT to BTC or PKOIN: the user's KVT to the exchange account, the coin from
// it to the panel's address, and the transfer undone when the coin step fails.
KvtTransfer exchangeKvtTransfer(Coin coin, const PayingWallet& wallet, const ExchangeAccount& account,
    const PaymentFields& fields, const PaymentValues& values);
CoinTransfer exchangeCoinPayout(
    Coin coin, const ExchangeAccount& account, const PaymentFields& fields, const PaymentValues& values);
KvtTransfer compensation(const KvtTransfer& transfer, const PaymentFields& fields);

// BTC or PKOIN to KVT: the user's coin to the exchange account, the KVT from
// it to the panel's KVT address.
CoinTransfer exchangeCoinTransfer(Coin coin, const PayingWallet& wallet, const ExchangeAccount& account,
    const PaymentFields& fields, const PaymentValues& values);
KvtTransfer exchangeKvtPayout(
    Coin coin, const ExchangeAccount& account, const PaymentFields& fields, const PaymentValues& values);

KvtTransfer withdrawalTransfer(const PayingWallet& wallet, const ExchangeAccount& account,
    const PaymentFields& fields, const PaymentValues& values);
WithdrawalOrder withdrawalOrder(const PaymentFields& fields, const PaymentValues& values, qint64 utime);

// A purchase of BTC or KVT (coin Btc or Kvt) and the delivery once it is paid.
Invoice invoice(Coin coin, const PaymentFields& fields, const PaymentValues& values, qint64 utime);
CoinTransfer btcDelivery(
    const ExchangeAccount& account, const PaymentFields& fields, const PaymentValues& values);
KvtTransfer kvtDelivery(
    const ExchangeAccount& account, const PaymentFields& fields, const PaymentValues& values);

} // namespace request
} // namespace kestrova
