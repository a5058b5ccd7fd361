#pragma once

#include "money/Conversions.h"

#include <QString>

namespace kestrova {

enum class Coin;

namespace coins {

// What the Bitcoin and Pocketcoin texts and conversions differ in; every text
// builder takes the coin and reads its line here.
struct NodeCoin {
    const char* code; // "BTC", "PKOIN"
    // Balance card prefixes: Bitcoin's are the same English in every language,
    // Pocketcoin's are texts of the current language.
    const char* pendingPrefix;
    const char* totalPrefix;
    bool translatedPrefixes;
    double RateValues::*coinPerUsd;
    double RateValues::*usdPerCoin;
    double (*usdOf)(double amount, double coinPerUsd);

    QString unit() const { return QLatin1Char(' ') + QLatin1String(code); }
    QString pending() const;
    QString total() const;
    double usd(double amount, const RateValues& rates) const { return usdOf(amount, rates.*coinPerUsd); }
    double kvt(double amount, const RateValues& rates) const
    {
        return convert::kvtOfCoin(amount, rates.*coinPerUsd, rates.kvtRate);
    }
};

// Bitcoin's line for Coin::Btc, Pocketcoin's for Coin::Pkoin.
const NodeCoin& nodeCoin(Coin coin);

} // namespace coins
} // namespace kestrova
