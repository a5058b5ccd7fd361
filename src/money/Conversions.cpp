/*
 * Stateless conversions between coin, KVT and USD amounts, with the rate passed in by the caller.
 */
#include "money/Conversions.h"

#include "money/NumberText.h"

namespace kestrova::convert {

namespace {

double centsOfQuotient(double amount, double divisor)
{
    // The comparison also turns away negative and NaN rates.
    return divisor > 0.0 ? number::cents(amount / divisor) : 0.0;
}

} // namespace

double usdOfKvt(double kvt, double kvtRate)
{
    return centsOfQuotient(kvt, kvtRate);
}

double kvtOfUsd(double usd, double kvtRate)
{
    // Unlike the others, this result is not rounded.
    return usd * kvtRate;
}

double usdOfBtc(double btc, double btcPerUsd)
{
    return centsOfQuotient(btc, btcPerUsd);
}

double usdOfPkoin(double pkoin, double pkoinPerUsd)
{
    return centsOfQuotient(pkoin, pkoinPerUsd);
}

double kvtOfCoin(double coin, double coinPerUsd, double kvtRate)
{
    // 0.5 coin at 0.00002 per USD and a rate of 0.9 gives 22500.
    return coinPerUsd > 0.0 ? number::cents(coin / coinPerUsd * kvtRate) : 0.0;
}

} // namespace kestrova::convert
