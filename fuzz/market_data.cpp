// The public price and fee sources: the BTC price, the PKOIN price scraped
// from a page, and the mempool fees.
#include "FuzzSupport.h"

#include "net/ServiceCatalogue.h"
#include "payments/MarketData.h"

#include <cmath>

using namespace kestrova;

void kestrova::fuzz::readText(unsigned selector, const QString& reply)
{
    const NumberFormat& format = fuzz::numberFormat(selector);

    // The same reply goes to all three readers, and whatever one accepts is put into these rates.
    // A field whose reader failed keeps its initial value, so the price lines are also built from
    // partly filled rates.
    RateValues rates;
    const Reading btc = market::readBtcPerUsd(reply, format);
    if (btc.ok()) {
        FUZZ_CHECK(std::isfinite(btc.value) && btc.value > 0.0);
        rates.btcPerUsd = btc.value;
        rates.kvtRate = 1.1;
        (void)market::kvtPriceLine(rates, format);
    }
    const Reading pkoin = market::readUsdPerPkoin(reply, format);
    if (pkoin.ok()) {
        FUZZ_CHECK(std::isfinite(pkoin.value) && pkoin.value > 0.0);
        rates.usdPerPkoin = pkoin.value;
        (void)market::priceLine(Coin::Pkoin, rates, format);
    }
    const Reading fee = market::readBtcNetworkFee(reply, format);
    if (fee.ok()) {
        // Zero is allowed for a fee, unlike the two prices above.
        FUZZ_CHECK(std::isfinite(fee.value) && fee.value >= 0.0);
        (void)market::feeText(fee.value, format);
    }
}
