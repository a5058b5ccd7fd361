#pragma once

#include "money/Conversions.h"
#include "money/Reading.h"

#include <QString>

namespace kestrova {

enum class Coin;
class NumberFormat;

// The public price and fee sources: their replies read into rates, and the
// price and fee texts. A reply that is not in the expected form reads as
// Unreadable and the caller keeps the last good value.
namespace market {

// `/tobtc?currency=USD&value=1`: BTC for 1 USD, either decimal mark.
Reading readBtcPerUsd(const QString& reply, const NumberFormat& format);

// `/ru/converter/pkoin/usd`: USD for 1 PKOIN, taken from the 30 characters
// that start at "1 Pkoin =" (at the page's start when the marker is missing):
// without "1 Pkoin = ", "$", "USD", "United States" and blanks, and without
// the one character that follows the number.
Reading readUsdPerPkoin(const QString& page, const NumberFormat& format);
inline constexpr qsizetype kPkoinWindow = 30;

// `/mempool/fees`: the Bitcoin network fee in BTC, the "priority" rate
// (satoshi per virtual byte) for a transaction of 300 virtual bytes. Empty when
// the reply holds no "}".
Reading readBtcNetworkFee(const QString& reply, const NumberFormat& format);
inline constexpr double kVirtualBytes = 300;
inline constexpr double kBtcPerSatoshi = 1e-8;

// The fixed Pocketcoin network fee in PKOIN.
double pocketcoinNetworkFee();

// "1 KVT  =  0.0000112 BTC" (BTC per USD divided by the KVT rate).
QString kvtPriceLine(const RateValues& rates, const NumberFormat& format);
// "1 BTC  =  98039.22 USD", "1 PKOIN  =  0.43 USD".
QString priceLine(Coin coin, const RateValues& rates, const NumberFormat& format);
// A network fee field: "0.000021".
QString feeText(double fee, const NumberFormat& format);

} // namespace market
} // namespace kestrova
