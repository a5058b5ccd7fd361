/*
 * Words the message for a money step whose answer did not arrive, and names the coins such a step
 * touches. Both message() and involved() rest on sides(), which maps a member to its paying and
 * payout coin. message() picks the text by kind of flow first and then by step: 0 is the transfer
 * out of the wallet, 1 the payout, 2 the return of the KVT after a refused payout.
 */
#include "payments/LostAnswers.h"

#include "money/NumberText.h"
#include "net/ServiceCatalogue.h"
#include "texts/Texts.h"

namespace kestrova::lost {

namespace {

QString wallet(Coin coin)
{
    switch (coin) {
    case Coin::Kvt:
        return QStringLiteral("KVT");
    case Coin::Btc:
        return QStringLiteral("Bitcoin");
    case Coin::Pkoin:
        return QStringLiteral("Pocketcoin");
    }
    return {};
}

// The coin a member pays with and the one it pays out in.
struct Sides {
    Coin paid;
    Coin paidOut;
};

Sides sides(Member member)
{
    switch (member) {
    case Member::KvtSend:
    case Member::Withdrawal:
        return { Coin::Kvt, Coin::Kvt };
    case Member::BtcSend:
        return { Coin::Btc, Coin::Btc };
    case Member::PkoinSend:
        return { Coin::Pkoin, Coin::Pkoin };
    case Member::KvtToBtc:
        return { Coin::Kvt, Coin::Btc };
    case Member::KvtToPkoin:
        return { Coin::Kvt, Coin::Pkoin };
    case Member::BtcToKvt:
        return { Coin::Btc, Coin::Kvt };
    case Member::PkoinToKvt:
        return { Coin::Pkoin, Coin::Kvt };
    case Member::BtcPurchase:
        return { Coin::Btc, Coin::Btc };
    case Member::KvtPurchase:
        return { Coin::Kvt, Coin::Kvt };
    }
    // Reached only by a value outside the enumeration. Having no default label lets compilers warn
    // when a new Member lacks a case.
    return { Coin::Kvt, Coin::Kvt };
}

bool isPurchase(Member member)
{
    return member == Member::BtcPurchase || member == Member::KvtPurchase;
}

} // namespace

QString message(Member member, int step, const PaymentValues& values, const NumberFormat& format)
{
    const Sides coins = sides(member);
    // KVT in cents as the bank books them, the coins as their panels show them.
    const auto inCoin = [&format](Coin coin, double value) {
        return coin == Coin::Kvt ? number::fixed(value, 2, format) : number::amountText(value, format);
    };
    const QString left = inCoin(coins.paid, values.total);
    // Purchases leave before step is looked at, so they get this text whatever the step.
    if (isPurchase(member)) {
        return texts::tr("Your payment arrived, but the bank's answer on sending you %1 %2 did not arrive. "
                         "Check your %3 wallet's history.")
            .arg(inCoin(coins.paidOut, values.amount), tickerOf(coins.paidOut), wallet(coins.paidOut));
    }
    // On an exchange, sent is counted in the paying coin. For KvtToBtc it holds KVT, so the BTC
    // figure has to come from received; for KvtSend both sides are KVT and sent fits.
    const bool exchange = coins.paid != coins.paidOut;
    // What the flow was to bring: the other coin of an exchange, what reaches
    // the recipient of a send, the dollars of a withdrawal.
    const QString arriving = member == Member::Withdrawal
        ? number::fixed(values.usd, 2, format)
        : inCoin(coins.paidOut, exchange ? values.received : values.sent);
    const QString arrivingIn = member == Member::Withdrawal ? QStringLiteral("USD") : tickerOf(coins.paidOut);
    // Here even the first transfer is uncertain, so the wallet to check is the paying one. The
    // last text below names the payout wallet instead, because by then the payment is known to
    // have left.
    if (step == 0) {
        return texts::tr(
            "The bank's answer to your transfer of %1 %2, fees included, did not arrive, so it may or may "
            "not "
            "have been made; it was to bring %3 %4. Check your %5 wallet's history before you try again.")
            .arg(left, tickerOf(coins.paid), arriving, arrivingIn, wallet(coins.paid));
    }
    // Has to stay ahead of the step 2 check, so that a withdrawal gets its dollar and bank account
    // text at any step after 0.
    if (member == Member::Withdrawal) {
        return texts::tr(
            "%1 KVT, fees included, left your wallet for the exchange, but the bank's answer on the "
            "withdrawal "
            "of %2 USD to your bank account did not arrive. Check your KVT wallet's history and your bank "
            "account before you try again.")
            .arg(left, arriving);
    }
    if (step == 2) {
        return texts::tr(
            "%1 KVT, fees included, left your wallet for the exchange and the payout of %2 %3 was "
            "refused, but the answer on returning the KVT did not arrive. Check your KVT wallet's "
            "history before you try again.")
            .arg(left, arriving, arrivingIn);
    }
    return texts::tr(
        "%1 %2, fees included, left your wallet for the exchange, but its answer on the payout of %3 "
        "%4 did not arrive. Check your %5 wallet's history before you try again.")
        .arg(left, tickerOf(coins.paid), arriving, arrivingIn, wallet(coins.paidOut));
}

QList<Coin> involved(Member member)
{
    const Sides coins = sides(member);
    // One entry when both sides match, so no coin is listed twice; BtcToKvt gives Btc, then Kvt.
    if (coins.paid == coins.paidOut)
        return { coins.paid };
    return { coins.paid, coins.paidOut };
}

} // namespace kestrova::lost
