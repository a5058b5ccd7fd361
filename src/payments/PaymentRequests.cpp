/*
 * Builds payment requests in two stages: the request functions turn a panel's fields and computed
 * values into records of text, and the buildUrl overloads pair those texts with the service's
 * parameter names. The paying side decides the credentials: a user's wallet goes through
 * passphraseToSend, while payouts and deliveries from the exchange account use that account's name
 * and passphrase. The records are filled by position and consist almost wholly of QString members,
 * so a swapped pair would still compile; the order must follow the structs in the header.
 */
#include "payments/PaymentRequests.h"

#include "money/NumberText.h"
#include "session/Session.h"

namespace kestrova {

namespace {

using number::cents;
using number::round8;
using number::wire;

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
// The exchange flows send the flag in lower case.
const QString kLowerTrue = QStringLiteral("true");
const QString kLowerFalse = QStringLiteral("false");

// "%1.2f" with "." as the mark.
QString wireFixed2(double value)
{
    // QString::number ignores the user's locale, so the mark is a point and two decimals are
    // written even for whole numbers: 5 becomes "5.00".
    return QString::number(value, 'f', 2);
}

QString exchangeOpening(Coin from, Coin to)
{
    return QStringLiteral("Exchange ") + tickerOf(from) + QStringLiteral(" for ") + tickerOf(to)
        + QStringLiteral(". ");
}

} // namespace

QString buildUrl(const RequestContext& context, const KvtTransfer& t, const QString& requestId)
{
    return buildUrl(Op::KvtSend, context,
        { { "wallet_name", t.walletName }, { "wallet_real_name", t.walletRealName }, { "address", t.address },
            { "amount", t.amount }, { "passphrase", t.passphrase }, { "comment", t.comment },
            { "subtractfeefromamount", t.subtractFee }, { "amount_send", t.amountSend },
            { "fee_bank", t.feeBank }, { "request_id", requestId } });
}

// A coin other than Pkoin selects the Bitcoin operation, so a CoinTransfer must carry Btc or Pkoin
// and never Kvt.
QString buildUrl(const RequestContext& context, const CoinTransfer& t, const QString& requestId)
{
    return buildUrl(t.coin == Coin::Pkoin ? Op::PkoinSend : Op::BtcSend, context,
        { { "wallet_name", t.walletName }, { "wallet_real_name", t.walletRealName }, { "address", t.address },
            { "amount", t.amount }, { "passphrase", t.passphrase },
            { "subtractfeefromamount", t.subtractFee }, { "amount_send", t.amountSend }, { "fee", t.fee },
            { "fee_bank", t.feeBank }, { "feeprior", t.feePrior }, { "request_id", requestId } });
}

QString buildUrl(const RequestContext& context, const WithdrawalOrder& order, const QString& requestId)
{
    return buildUrl(Op::Withdrawal, context,
        { { "iban", order.iban }, { "amount", order.amount }, { "name", order.name },
            { "utime", order.utime }, { "request_id", requestId } });
}

QString buildUrl(const RequestContext& context, const Invoice& invoice)
{
    return buildUrl(Op::Invoice, context,
        { { "currency", invoice.currency }, { "amount", invoice.amount },
            { "amount_currency", invoice.amountCurrency }, { "utime", invoice.utime },
            { "comment", invoice.comment } });
}

namespace request {

// For a wallet without a passphrase, text left in the field is dropped and an empty string goes
// out.
QString passphraseToSend(const PayingWallet& wallet, const QString& field)
{
    return calculator::isEncrypted(wallet.passphraseColumn) ? field : QString();
}

// amount carries the calculator's amount and amountSend its sent figure, which are separate values
// here; the exchange transfers put one text in both.
KvtTransfer sendKvt(const PayingWallet& wallet, const PaymentFields& fields, const PaymentValues& values)
{
    return { wallet.displayName, wallet.realName, fields.destination, wire(values.amount),
        passphraseToSend(wallet, fields.passphrase), fields.comment, fields.option ? kTrue : kFalse,
        wire(values.sent), wire(values.bank) };
}

// The network fee fills both fee and feePrior. The exchange requests differ: there fee carries
// coinFees and only feePrior carries the network fee.
CoinTransfer sendCoin(
    Coin coin, const PayingWallet& wallet, const PaymentFields& fields, const PaymentValues& values)
{
    return { coin, wallet.displayName, wallet.realName, fields.destination, wire(values.amount),
        passphraseToSend(wallet, fields.passphrase), fields.option ? kTrue : kFalse, wire(values.sent),
        wire(values.network), wire(values.bank), wire(values.network) };
}

// The exchange account's name serves as the address. The sent figure is formatted once and fills
// both amount and amountSend, so the two cannot differ, and the comment opens with both tickers,
// the paying coin first.
KvtTransfer exchangeKvtTransfer(Coin coin, const PayingWallet& wallet, const ExchangeAccount& account,
    const PaymentFields& fields, const PaymentValues& values)
{
    const QString transfer = wire(values.sent);
    return { wallet.displayName, wallet.realName, account.name, transfer,
        passphraseToSend(wallet, fields.passphrase), exchangeOpening(Coin::Kvt, coin) + fields.comment,
        kLowerTrue, transfer, wire(values.bank) };
}

// The exchange account pays, so its name fills both wallet names and its passphrase goes out
// directly; the user's passphrase field is not used. The address is the one from the panel.
CoinTransfer exchangeCoinPayout(
    Coin coin, const ExchangeAccount& account, const PaymentFields& fields, const PaymentValues& values)
{
    const QString received = wire(values.received);
    return { coin, account.name, account.name, fields.destination, received, account.passphrase, kLowerFalse,
        received, wire(values.coinFees), wire(values.coinBank), wire(values.network) };
}

// Undoes a transfer by repeating it with negative figures: wallet, address and flag stay the same,
// while "12.5" becomes "-12.5". Working from the texts already sent keeps the figures identical.
// It must get the original transfer, since a second pass would give "--12.5". The user's plain
// comment replaces the one with the exchange opening.
KvtTransfer compensation(const KvtTransfer& transfer, const PaymentFields& fields)
{
    KvtTransfer undo = transfer;
    undo.amount.prepend(u'-');
    undo.amountSend.prepend(u'-');
    undo.feeBank.prepend(u'-');
    undo.comment = fields.comment;
    return undo;
}

CoinTransfer exchangeCoinTransfer(Coin coin, const PayingWallet& wallet, const ExchangeAccount& account,
    const PaymentFields& fields, const PaymentValues& values)
{
    const QString amount = wire(values.amount);
    return { coin, wallet.displayName, wallet.realName, account.name, amount,
        passphraseToSend(wallet, fields.passphrase), kLowerFalse, amount, wire(values.coinFees),
        wire(values.coinBank), wire(values.network) };
}

// The coin only names the paying side in the comment; the KVT figures come from received and bank.
KvtTransfer exchangeKvtPayout(
    Coin coin, const ExchangeAccount& account, const PaymentFields& fields, const PaymentValues& values)
{
    const QString received = wire(values.received);
    return { account.name, account.name, fields.destination, received, account.passphrase,
        exchangeOpening(coin, Coin::Kvt) + fields.comment, kLowerTrue, received, wire(values.bank) };
}

KvtTransfer withdrawalTransfer(const PayingWallet& wallet, const ExchangeAccount& account,
    const PaymentFields& fields, const PaymentValues& values)
{
    // The total goes out with exactly two decimals, so 100.5 is sent as "100.50" in both amount
    // and amountSend, while the bank fee below uses wire.
    const QString total = wireFixed2(cents(values.total));
    return { wallet.displayName, wallet.realName, account.name, total,
        passphraseToSend(wallet, fields.passphrase),
        QStringLiteral("Withdrawal KVT to IBAN. ") + fields.comment, kLowerTrue, total,
        wire(cents(values.bank)) };
}

// The order carries the USD figure, not the KVT total that the transfer moved.
WithdrawalOrder withdrawalOrder(const PaymentFields& fields, const PaymentValues& values, qint64 utime)
{
    return { fields.destination, wire(values.usd), fields.holderName, QString::number(utime) };
}

// amount is the price in USD and amountCurrency the quantity bought. KVT goes through cents and
// BTC through round8, as in kvtDelivery and btcDelivery, so the same PaymentValues give the same
// quantity on the invoice and at delivery.
Invoice invoice(Coin coin, const PaymentFields& fields, const PaymentValues& values, qint64 utime)
{
    // What is delivered later, to the unit.
    const double bought = coin == Coin::Kvt ? cents(values.amount) : round8(values.amount);
    return { tickerOf(coin), wire(cents(values.usd)), wire(bought), QString::number(utime), fields.comment };
}

CoinTransfer btcDelivery(
    const ExchangeAccount& account, const PaymentFields& fields, const PaymentValues& values)
{
    const QString amount = wire(round8(values.amount));
    const QString network = wire(round8(values.network));
    return { Coin::Btc, account.name, account.name, fields.destination, amount, account.passphrase,
        kLowerFalse, amount, network, wire(round8(values.bank)), network };
}

// Needs the values the invoice was built from, as btcDelivery does; figures recalculated in
// between could deliver another quantity than the one invoiced.
KvtTransfer kvtDelivery(
    const ExchangeAccount& account, const PaymentFields& fields, const PaymentValues& values)
{
    const QString amount = wire(cents(values.amount));
    return { account.name, account.name, fields.destination, amount, account.passphrase, fields.comment,
        kLowerTrue, amount, wire(cents(values.bank)) };
}

} // namespace request
} // namespace kestrova
