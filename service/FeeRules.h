#pragma once

#include "Crypto.h"

#include <cstdint>

namespace kestrova::service {

// The bank's fee rules: the formulas the client's calculators use, here in
// minor units (cents for KVT, satoshi for BTC and PKOIN).
struct FeeRule {
    double rate;
    std::int64_t minimum;
};

namespace fees {
inline constexpr FeeRule kKvtSend { 0.01, 50 };
inline constexpr FeeRule kKvtExchange { 0.0275, 50 };
inline constexpr FeeRule kKvtWithdrawal { 0.06, 50 };
inline constexpr FeeRule kKvtPurchase { 0.01, 50 };
inline constexpr FeeRule kBtcSend { 0.01, 10000 };
inline constexpr FeeRule kPkoinSend { 0.023, 3000000 };
inline constexpr FeeRule kCoinIntoExchange { 0.0275, 10000 };
inline constexpr FeeRule kBtcFromExchange { 0.0275, 10000 };
inline constexpr FeeRule kPkoinFromExchange { 0.0275, 1000000 };
inline constexpr FeeRule kBtcPurchase { 0.01, 10000 };
} // namespace fees

// What the rule asks for on `base`, before the client rounds it.
double requiredFee(const FeeRule& rule, double base);

// True when `fee` is the rule's fee rounded to whole minor units, or more;
// `slack` widens the check by the rounding of a base the service knows only
// as the client rounded it.
bool feeCovers(std::int64_t fee, const FeeRule& rule, double base, double slack = 0);

// The lowest network fee, in satoshi, that a client may have read from the
// market data served during the last quarter of an hour.
// The lowest and highest coin prices served in the window before `now`.
struct PriceRange {
    double lowBtc = 0, highBtc = 0, lowPkoin = 0, highPkoin = 0;
};
PriceRange recentPriceRange(std::int64_t now);

std::int64_t leastNetworkFee(Coin coin, std::int64_t now);

// The exchange amount A (KVT cents) that a transfer into the exchange of
// `transfer` cents carries at least: the transfer is A plus the coin fees
// turned into KVT, and these are largest for Bitcoin at the highest recent
// price and network fee.
double exchangedKvt(std::int64_t transfer, double kvtPerUsd, std::int64_t now);

} // namespace kestrova::service
