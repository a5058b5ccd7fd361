#pragma once

#include "values/NumberFormat.h"

#include "money/Conversions.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace kestrova::fuzz {

// The input as the client receives a reply: UTF-8, with invalid sequences read
// as replacement characters.
inline QString text(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

// What a target does with one input, in the targets built with
// TextEntry.cpp: the first byte picks among the reader's variants (locale,
// list, coin), the rest is the text.
void readText(unsigned selector, const QString& text);

// The two kinds of locale: "." and "," as the decimal mark.
inline const NumberFormat& numberFormat(unsigned selector)
{
    static const NumberFormat dot(QLocale::c());
    static const NumberFormat comma(QLocale(QLocale::German, QLocale::Germany));
    return selector % 2 == 0 ? dot : comma;
}

// Rates of the order of the real ones, for the texts built from a reading.
inline RateValues sampleRates()
{
    RateValues rates;
    rates.btcPerUsd = 0.0000102;
    rates.usdPerBtc = 98039.22;
    rates.pkoinPerUsd = 2.3;
    rates.usdPerPkoin = 0.43;
    rates.kvtRate = 1.1;
    return rates;
}

// A property the reader promises; a broken one is a finding like a crash.
[[noreturn]] inline void fail(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, condition);
    std::abort();
}

} // namespace kestrova::fuzz

#define FUZZ_CHECK(condition) ((condition) ? void(0) : kestrova::fuzz::fail(#condition, __FILE__, __LINE__))
