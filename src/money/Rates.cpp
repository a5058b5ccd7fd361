/*
 * Holds the current rates and fees; each setter stores its value, with the reciprocal where the
 * pair has one, and then emits changed(), even when the value is the same.
 */
#include "money/Rates.h"

namespace kestrova {

RateValues Rates::values() const
{
    return { m_btcPerUsd, m_usdPerBtc, m_usdPerPkoin, m_pkoinPerUsd, m_kvtRate, m_btcNetworkFee,
        m_pkoinNetworkFee };
}

void Rates::setBtcPerUsd(double btcPerUsd)
{
    m_btcPerUsd = btcPerUsd;
    // 0.00002 gives 50000 here, while zero gives infinity.
    m_usdPerBtc = 1.0 / btcPerUsd;
    emit changed();
}

void Rates::setUsdPerPkoin(double usdPerPkoin)
{
    m_usdPerPkoin = usdPerPkoin;
    m_pkoinPerUsd = 1.0 / usdPerPkoin;
    emit changed();
}

void Rates::setKvtRate(double rate)
{
    m_kvtRate = rate;
    emit changed();
}

void Rates::setBtcNetworkFee(double fee)
{
    m_btcNetworkFee = fee;
    emit changed();
}

void Rates::setPkoinNetworkFee(double fee)
{
    m_pkoinNetworkFee = fee;
    emit changed();
}

} // namespace kestrova
