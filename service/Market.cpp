/*
 * Produces the market figures and the reply texts that serve them. pricesAt computes prices from
 * the time alone, without stored state, so the same second gives the same prices again and past
 * ones can be recomputed at will. Each price is first rounded to its served text and then read
 * back, which keeps calculations in step with what a client saw.
 */
#include "Market.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kestrova::service {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBaseUsdPerBtc = 98000.0;
constexpr double kBaseUsdPerPkoin = 0.4312;

// Slow waves: a few tenths of a percent within minutes, never jumps.
double drift(std::int64_t t, double amplitude, double period, double phase)
{
    // Period is in seconds and phase in radians; the result stays within plus or minus amplitude.
    return amplitude * std::sin(2 * kPi * static_cast<double>(t % 1000000) / period + phase);
}

std::string format(const char* pattern, double value)
{
    // The pattern must hold exactly one conversion for a double. Longer output would be cut at 63
    // characters.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

double readBack(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

} // namespace

Prices pricesAt(std::int64_t t)
{
    Prices p;
    const double usdPerBtc = kBaseUsdPerBtc * (1 + drift(t, 0.004, 900, 0) + drift(t, 0.002, 3700, 1));
    p.btcPerUsdText = format("%.10f", 1.0 / usdPerBtc);
    p.btcPerUsd = readBack(p.btcPerUsdText);
    // Taken from the rounded text: at 98000 the text is 0.0000102041, which reads back as about
    // 97999.82.
    p.usdPerBtc = 1.0 / p.btcPerUsd;
    p.usdPerPkoinText = format("%.5f", kBaseUsdPerPkoin * (1 + drift(t, 0.005, 1300, 2)));
    p.usdPerPkoin = readBack(p.usdPerPkoinText);
    // The wave rounds to -1, 0 or 1, so the regular fee is 4 to 6 and the priority fee 6 to 8.
    p.regularFee = 5 + static_cast<int>(std::lround(drift(t, 1.0, 1800, 0.5)));
    p.priorityFee = p.regularFee + 2;
    return p;
}

std::string tobtcReply(const Prices& prices, double usd)
{
    // One dollar returns the stored text itself; other sums multiply the rounded rate.
    return usd == 1 ? prices.btcPerUsdText : format("%.10f", usd * prices.btcPerUsd);
}

std::string pkoinConverterPage(const Prices& prices)
{
    // The client takes 30 characters from "1 Pkoin =", drops blanks, "$" and
    // "USD", and then the last character: pad with blanks so exactly one
    // character of markup follows the number in that window.
    std::string rate = "1 Pkoin = $" + prices.usdPerPkoinText + " USD";
    // "1 Pkoin = $0.43120 USD" has 22 characters and gets 7 blanks, so the "<" of the closing tag
    // is the 30th.
    if (rate.size() < 29)
        rate.append(29 - rate.size(), ' ');
    return "<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\"><title>PKOIN / USD "
           "converter</title>"
           "</head><body><h1>Pocketcoin (PKOIN) to US dollar</h1><p class=\"rate\">"
        + rate
        + "</p><p>Indicative rate of the Kestrova Bank local market service, refreshed continuously.</p>"
          "</body></html>\n";
}

std::string mempoolFeesReply(const Prices& prices)
{
    const int fastest = prices.priorityFee + 2;
    return "{\"fastestFee\":{\"satPerVbyte\":" + std::to_string(fastest) + ",\"blocks\":1},\"regular\":"
        + std::to_string(prices.regularFee) + ",\"priority\":" + std::to_string(prices.priorityFee) + "}";
}

} // namespace kestrova::service
