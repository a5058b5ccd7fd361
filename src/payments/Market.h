#pragma once

#include "shell/Field.h"

#include <QObject>

namespace kestrova {

class Rates;
class Requests;
class Session;

// The public price and fee sources: each step runs on the calling background
// task, keeps what it reads in the rates and writes the price and fee texts.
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

    // "1 KVT  =  ... BTC" on the KVT to Bitcoin exchange panel.
    TextField kvtPriceLine;
    // The rate cards: "1 BTC  =  ... USD", "1 PKOIN  =  ... USD".
    TextField btcPriceLine;
    TextField pkoinPriceLine;
    // The fee fields of the panels that pay a network fee.
    TextField btcFee;
    TextField pkoinFee;

private:
    void writeLines();

    Session& m_session;
    Requests& m_requests;
    Rates& m_rates;
};

} // namespace kestrova
