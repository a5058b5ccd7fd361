#pragma once

#include "values/Field.h"

#include <QObject>

namespace kestrova {

class Rates;
class Requests;
class Session;

// The public price and fee sources: each step runs on the calling background
// task, keeps what it reads in the rates and writes the price texts; the
// payment panels' fee fields follow the rates through their calculators.
// A reply that cannot be read leaves the last good values.
class Market : public QObject {
    Q_OBJECT
public:
    Market(Session& session, Requests& requests, Rates& rates, QObject* parent = nullptr);

    void GetUSDperBTC();
    void GetUSDperPkoin();
    void GetBTCNetFee();
    // Takes nothing and sends nothing: the fixed Pocketcoin fee.
    void pocketcoinFeeStep();

    // The rate cards: "1 BTC  =  ... USD", "1 PKOIN  =  ... USD".
    TextField btcPriceLine;
    TextField pkoinPriceLine;

private:
    void writeLines();

    Session& m_session;
    Requests& m_requests;
    Rates& m_rates;
};

} // namespace kestrova
