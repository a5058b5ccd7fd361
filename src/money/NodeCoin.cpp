/*
 * Keeps one constant line of texts, rate members and conversion per coin, which nodeCoin hands out
 * by reference.
 */
#include "money/NodeCoin.h"

#include "session/Session.h"
#include "texts/Texts.h"

namespace kestrova::coins {

namespace {

const NodeCoin kBitcoin { "BTC", "BTC pending: ", "BTC total: ", false, &RateValues::btcPerUsd,
    &RateValues::usdPerBtc, &convert::usdOfBtc };
const NodeCoin kPocketcoin { "PKOIN", "PKOIN pending: ", "Total PKOIN: ", true, &RateValues::pkoinPerUsd,
    &RateValues::usdPerPkoin, &convert::usdOfPkoin };

} // namespace

QString NodeCoin::pending() const
{
    return translatedPrefixes ? texts::tr(pendingPrefix) : QString::fromLatin1(pendingPrefix);
}

QString NodeCoin::total() const
{
    return translatedPrefixes ? texts::tr(totalPrefix) : QString::fromLatin1(totalPrefix);
}

const NodeCoin& nodeCoin(Coin coin)
{
    // In builds without assertions, Coin::Kvt gets Bitcoin's line.
    Q_ASSERT(coin != Coin::Kvt);
    // The lines are constants of static storage, so callers may keep the reference.
    return coin == Coin::Pkoin ? kPocketcoin : kBitcoin;
}

} // namespace kestrova::coins
