#pragma once

#include <QString>

namespace kestrova {

class NumberFormat;

// The few rules by which amounts become text and back.
namespace number {

// x rounded to the nearest multiple of 1/scale, halves to the even neighbour.
double roundHalfEven(double x, double scale);
inline double cents(double x)
{
    return roundHalfEven(x, 100.0);
}
inline double round8(double x)
{
    return roundHalfEven(x, 1e8);
}
inline double round7(double x)
{
    return roundHalfEven(x, 1e7);
}

// Fixed decimals with the locale's decimal mark ("%1.2f", "%1.8f").
QString fixed(double value, int decimals, const NumberFormat& format);

// Eight decimals with trailing zeros and a trailing mark removed: 0.5, 2, 0.
QString amountText(double value, const NumberFormat& format);
// The same for a text; a text that is not a number gives "0".
QString amountText(const QString& text, const NumberFormat& format);

// Shortest text with at most 15 significant digits, scientific with a capital E
// below 0.0001 (3E-6), the locale's mark and no thousands separator.
QString plain(double value, const NumberFormat& format);

// What the service receives: "." as the decimal mark in every locale.
QString wire(double value);
QString wire(const QString& text);

// Replaces every occurrence of a fragment, continuing after each replacement.
QString replaceAll(QString text, const QString& fragment, const QString& replacement);

} // namespace number
} // namespace kestrova
