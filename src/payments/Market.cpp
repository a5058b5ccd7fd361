/*
 * Fetches the BTC price, the Pocketcoin price and the Bitcoin network fee and keeps them in the
 * shared rates. Each fetch waits for its reply on the calling task, then parses and stores it
 * inside onUi; a reply that does not read as ok changes nothing. The price steps finish by
 * rebuilding both price texts from the rates, while the fee steps only store.
 */
#include "payments/Market.h"

#include "money/Rates.h"
#include "navigation/Feedback.h"
#include "net/Requests.h"
#include "net/ServiceCatalogue.h"
#include "payments/MarketData.h"
#include "session/Session.h"

namespace kestrova {

Market::Market(Session& session, Requests& requests, Rates& rates, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_requests(requests)
    , m_rates(rates)
{
    // The Pocketcoin displays show the start price before any page was read.
    pkoinPriceLine.setText(market::priceLine(Coin::Pkoin, m_rates.values(), m_session.numbers()));
}

void Market::writeLines()
{
    const RateValues values = m_rates.values();
    const NumberFormat& numbers = m_session.numbers();
    btcPriceLine.setText(market::priceLine(Coin::Btc, values, numbers));
    pkoinPriceLine.setText(market::priceLine(Coin::Pkoin, values, numbers));
}

void Market::GetUSDperBTC()
{
    // The lambda below holds reply by reference, so this step relies on onUi returning only after
    // the lambda has run.
    const QString reply = m_requests.get([this] { return m_session.url(Op::MarketBtcPrice); });
    m_requests.onUi([&] {
        const Reading reading = market::readBtcPerUsd(reply, m_session.numbers());
        if (reading.ok()) {
            m_rates.setBtcPerUsd(reading.value);
            writeLines();
        }
    });
}

void Market::GetUSDperPkoin()
{
    const QString reply = m_requests.get([this] { return m_session.url(Op::MarketPkoinPage); });
    m_requests.onUi([&] {
        const Reading reading = market::readUsdPerPkoin(reply, m_session.numbers());
        if (reading.ok()) {
            m_rates.setUsdPerPkoin(reading.value);
            writeLines();
        }
    });
}

// The priority rate alone becomes the fee: 20 satoshi per virtual byte give 20 * 300 * 1e-8 =
// 0.00006 BTC.
void Market::GetBTCNetFee()
{
    const QString reply = m_requests.get([this] { return m_session.url(Op::MarketBtcFees); });
    m_requests.onUi([&] {
        const Reading reading = market::readBtcNetworkFee(reply, m_session.numbers());
        if (reading.ok())
            m_rates.setBtcNetworkFee(reading.value);
    });
}

void Market::pocketcoinFeeStep()
{
    m_requests.onUi([this] { m_rates.setPkoinNetworkFee(market::pocketcoinNetworkFee()); });
}

} // namespace kestrova
