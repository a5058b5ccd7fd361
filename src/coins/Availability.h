#pragma once

#include "money/Conversions.h"
#include "money/Reading.h"

#include <QString>

namespace kestrova {

enum class Coin;
class NumberFormat;

namespace coins {

// The service's `get_bitcoin_available` / `get_pocketcoin_available` reply:
// the amount it has for exchange and purchase ("1,5" reads as 1.5). An empty
// reply changes nothing.
Reading readAvailability(const QString& reply, const NumberFormat& format);

// "1.5  BTC [82.50 KVT, 75.00 USD]" for the available-amount labels.
QString availabilityText(Coin coin, double available, const RateValues& rates, const NumberFormat& format);

} // namespace coins
} // namespace kestrova
