/*
 * Gives payment tests one fixed setting: a dot and a comma number format, a set of rates that
 * agree with each other, and sample addresses. context() joins the rates with a format, so
 * expected amounts can be worked out by hand.
 */
#pragma once

#include "payments/Calculator.h"
#include "values/NumberFormat.h"

#include <QLocale>
#include <QString>

namespace payments_test {

using namespace kestrova;

inline const NumberFormat& dotFormat()
{
    static const NumberFormat format(QLocale(QLocale::English, QLocale::UnitedStates));
    return format;
}

inline const NumberFormat& commaFormat()
{
    static const NumberFormat format(QLocale(QLocale::German, QLocale::Germany));
    return format;
}

// R = 0.9, 1 BTC = 50000 USD, 1 PKOIN = 0.5 USD, network fees 0.0001 BTC and 0.000003 PKOIN.
inline RateValues rates()
{
    RateValues r;
    r.btcPerUsd = 0.00002;
    r.usdPerBtc = 50000;
    r.usdPerPkoin = 0.5;
    r.pkoinPerUsd = 2;
    r.kvtRate = 0.9;
    r.btcNetworkFee = 0.0001;
    r.pkoinNetworkFee = 0.000003;
    return r;
}

inline CalculatorContext context(const NumberFormat& format = dotFormat())
{
    // The context gets the format's address, so a format passed in must outlive it; the two static
    // ones above do.
    return { rates(), &format };
}

// Filler brings the samples to full length: 3 + 47 = 50 characters here, 4 + 38 = 42 for the
// Bitcoin ones.
inline const QString kKvtAddress = QStringLiteral("kvx") + QString(47, u'7');
inline const QString kBtcAddress = QStringLiteral("bc1q") + QString(38, u'q');
inline const QString kBtcTestnet = QStringLiteral("tb1q") + QString(38, u'q');
inline const QString kPkoinAddress = QStringLiteral("P") + QString(33, u'p');
inline const QString kIban = QStringLiteral("DE89370400440532013000");

} // namespace payments_test
