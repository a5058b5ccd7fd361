#pragma once

#include <cstdint>
#include <string>

namespace kestrova::service {

// Market prices as the service's site serves them. The service values its own
// exchanges with the very numbers it serves, read back from their texts.
struct Prices {
    std::string btcPerUsdText; // e.g. "0.0000102041"
    std::string usdPerPkoinText; // e.g. "0.43120"
    double btcPerUsd = 0;
    double usdPerBtc = 0;
    double usdPerPkoin = 0;
    int regularFee = 0; // sat/vB
    int priorityFee = 0; // sat/vB
};

Prices pricesAt(std::int64_t unixTime);

std::string tobtcReply(const Prices& prices, double usd = 1); // BTC for `usd` US dollars
std::string pkoinConverterPage(const Prices& prices);
std::string mempoolFeesReply(const Prices& prices);

} // namespace kestrova::service
