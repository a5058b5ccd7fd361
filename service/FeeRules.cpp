/*
 * Decides whether the fees sent with a transfer are high enough. The client calculates with market
 * data it read some time ago, so the checks look at the prices of a recent window and use the end
 * that asks least of the customer. checkBankFee and checkNetworkFee turn a fee that is too low
 * into a refusal that names the least one accepted.
 */
#include "FeeRules.h"

#include "Bank.h"
#include "Market.h"

#include <algorithm>
#include <cmath>

namespace kestrova::service {

namespace {

constexpr int kWindowSeconds = 900;
constexpr int kStepSeconds = 10;
constexpr double kVirtualBytes = 300; // the client's size of a Bitcoin transfer
constexpr std::int64_t kPocketcoinNetworkFee = 300; // 0.000003 PKOIN

template <typename Pick> void forRecentPrices(std::int64_t now, Pick pick)
{
    // Both ends count, which makes 900 / 10 + 1 = 91 samples.
    for (std::int64_t t = now - kWindowSeconds; t <= now; t += kStepSeconds)
        pick(pricesAt(t));
}

} // namespace

double requiredFee(const FeeRule& rule, double base)
{
    // With kKvtSend, 1 % of 1,000 is 10, so the minimum of 50 applies; from 5,000 up the rate
    // decides.
    return std::max(static_cast<double>(rule.minimum), rule.rate * base);
}

bool feeCovers(std::int64_t fee, const FeeRule& rule, double base, double slack)
{
    // The half unit admits a fee rounded down, such as 137 for 137.5; 1e-6 absorbs floating-point
    // error.
    return static_cast<double>(fee) + 0.5 + slack + 1e-6 >= requiredFee(rule, base);
}

std::int64_t leastNetworkFee(Coin coin, std::int64_t now)
{
    if (coin != Coin::Bitcoin)
        return kPocketcoinNetworkFee;
    int lowest = pricesAt(now).priorityFee;
    forRecentPrices(now, [&](const Prices& p) { lowest = std::min(lowest, p.priorityFee); });
    return static_cast<std::int64_t>(lowest * kVirtualBytes);
}

PriceRange recentPriceRange(std::int64_t now)
{
    const Prices current = pricesAt(now);
    PriceRange range { current.usdPerBtc, current.usdPerBtc, current.usdPerPkoin, current.usdPerPkoin };
    forRecentPrices(now, [&](const Prices& p) {
        range.lowBtc = std::min(range.lowBtc, p.usdPerBtc);
        range.highBtc = std::max(range.highBtc, p.usdPerBtc);
        range.lowPkoin = std::min(range.lowPkoin, p.usdPerPkoin);
        range.highPkoin = std::max(range.highPkoin, p.usdPerPkoin);
    });
    return range;
}

double exchangedKvt(std::int64_t transfer, double kvtPerUsd, std::int64_t now)
{
    double usdPerBtc = 0;
    int priority = 0;
    forRecentPrices(now, [&](const Prices& p) {
        usdPerBtc = std::max(usdPerBtc, p.usdPerBtc);
        priority = std::max(priority, p.priorityFee);
    });
    // In cents: the network fee and the least coin-side bank fee turned into
    // KVT, and the share of A that the coin-side bank fee takes above that least.
    const double centsPerBtc = usdPerBtc * kvtPerUsd * 100;
    const double network = priority * kVirtualBytes / 1e8 * centsPerBtc;
    const double least = static_cast<double>(fees::kBtcFromExchange.minimum) / 1e8 * centsPerBtc;
    // The coin-side fee is 2.75 % of the coin value of A, so 2.75 % of A in KVT.
    const double share = fees::kBtcFromExchange.rate;
    const double proportional = (static_cast<double>(transfer) - network) / (1 + share);
    // Tries the proportional fee first and keeps it if it reaches the minimum. For a transfer of
    // 10,000 with a network fee of 100, 9,900 / 1.0275 is about 9,635 and the fee 265; were the
    // minimum 600, the result would be 9,300.
    if (share * proportional >= least)
        return proportional;
    return std::max(0.0, static_cast<double>(transfer) - network - least);
}

void Bank::checkBankFee(
    Ctx& c, std::int64_t fee, const FeeRule& rule, double base, int decimals, double slack)
{
    if (feeCovers(fee, rule, base, slack))
        return;
    // Applies the tolerances of feeCovers in reverse, so the fee named would pass: 137.5 gives
    // 137.
    const auto least = static_cast<std::int64_t>(std::ceil(requiredFee(rule, base) - 0.5 - slack - 1e-6));
    refuse(
        c, Msg::BankFeeLow, { formatAmount(least, decimals), coinCode(c.coin), formatAmount(fee, decimals) });
}

void Bank::checkNetworkFee(Ctx& c, std::int64_t network)
{
    const auto least = leastNetworkFee(c.coin, c.now);
    if (network < least)
        refuse(c, Msg::NetworkFeeLow, { formatAmount(least, 8), coinCode(c.coin), formatAmount(network, 8) });
}

} // namespace kestrova::service
