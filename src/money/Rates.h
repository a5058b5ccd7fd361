#pragma once

#include "money/Conversions.h"

#include <QObject>

namespace kestrova {

// The market rates and network fees shared by the whole client. Each pair of
// inverse rates is replaced together, so no reader sees one without the other.
class Rates : public QObject {
    Q_OBJECT
public:
    explicit Rates(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    double btcPerUsd() const { return m_btcPerUsd; }
    double usdPerBtc() const { return m_usdPerBtc; }
    double usdPerPkoin() const { return m_usdPerPkoin; }
    double pkoinPerUsd() const { return m_pkoinPerUsd; }
    double kvtRate() const { return m_kvtRate; }
    double btcNetworkFee() const { return m_btcNetworkFee; }
    double pkoinNetworkFee() const { return m_pkoinNetworkFee; }
    RateValues values() const;

    void setBtcPerUsd(double btcPerUsd);
    void setUsdPerPkoin(double usdPerPkoin);
    void setKvtRate(double rate);
    void setBtcNetworkFee(double fee);
    void setPkoinNetworkFee(double fee);

    static constexpr double kStartUsdPerPkoin = 0.43;
    static constexpr double kPkoinNetworkFee = 0.000003;

signals:
    void changed();

private:
    double m_btcPerUsd = 0.0;
    double m_usdPerBtc = 0.0;
    double m_usdPerPkoin = kStartUsdPerPkoin;
    double m_pkoinPerUsd = 1.0 / kStartUsdPerPkoin;
    double m_kvtRate = 0.0;
    double m_btcNetworkFee = 0.0;
    double m_pkoinNetworkFee = 0.0;
};

} // namespace kestrova
