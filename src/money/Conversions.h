#pragma once

namespace kestrova {

// The market rates and network fees at one moment, as plain values: what the
// calculators and the balance displays compute with.
struct RateValues {
    double btcPerUsd = 0.0;
    double usdPerBtc = 0.0;
    double usdPerPkoin = 0.0;
    double pkoinPerUsd = 0.0;
    double kvtRate = 0.0; // R, the service's `chf` setting
    double btcNetworkFee = 0.0;
    double pkoinNetworkFee = 0.0;
};

// The conversions every USD figure of the client is made with. A rate
// that is not known yet (0) gives 0 instead of an infinite amount.
namespace convert {

// cents(A / R)
double usdOfKvt(double kvt, double kvtRate);
// U * R
double kvtOfUsd(double usd, double kvtRate);
// cents(B / BTC per USD)
double usdOfBtc(double btc, double btcPerUsd);
// cents(P / PKOIN per USD)
double usdOfPkoin(double pkoin, double pkoinPerUsd);
// cents(C / coin per USD * R): rounded once, not from the rounded USD value.
double kvtOfCoin(double coin, double coinPerUsd, double kvtRate);

} // namespace convert
} // namespace kestrova
