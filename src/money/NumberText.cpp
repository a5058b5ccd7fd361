/*
 * Turns numbers into text and back into the form with a decimal point. The display functions print
 * with a point first and then put in the format's decimal mark, while wire uses a fixed "." format
 * whatever the user's locale.
 */
#include "money/NumberText.h"

#include "values/NumberFormat.h"

#include <cmath>

namespace kestrova::number {

// With scale 100, 0.125 becomes 12.5, then 12, and gives 0.12.
double roundHalfEven(double x, double scale)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(x * scale) / scale;
}

QString fixed(double value, int decimals, const NumberFormat& format)
{
    QString text = QString::number(value, 'f', decimals);
    text.replace(u'.', format.decimalMark());
    return text;
}

QString amountText(double value, const NumberFormat& format)
{
    QString text = fixed(value, 8, format);
    const QChar mark = format.decimalMark();
    // Zeros are cut only behind a decimal mark: "1.50000000" becomes "1.5", and "2.00000000"
    // becomes "2." and then "2".
    if (text.contains(mark)) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(mark))
            text.chop(1);
    }
    // A tiny negative value such as -0.000000001 rounds to zero but keeps its sign.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QString amountText(const QString& text, const NumberFormat& format)
{
    const auto value = format.read(text);
    // Text that cannot be read as a number shows as "0".
    return value ? amountText(*value, format) : QStringLiteral("0");
}

QString plain(double value, const NumberFormat& format)
{
    if (value == 0.0 || !std::isfinite(value))
        return value == 0.0 ? QStringLiteral("0") : QString::number(value);
    QString text = QString::number(value, 'g', 15);
    const qsizetype e = text.indexOf(u'e');
    // Rewrites the exponent without a plus sign or leading zeros: "1e+20" becomes "1E20" and
    // "1e-05" becomes "1E-5".
    if (e >= 0) {
        QString mantissa = text.left(e);
        QString exponent = text.mid(e + 1);
        const bool negative = exponent.startsWith(u'-');
        if (exponent.startsWith(u'-') || exponent.startsWith(u'+'))
            exponent.remove(0, 1);
        while (exponent.size() > 1 && exponent.startsWith(u'0'))
            exponent.remove(0, 1);
        text = mantissa + u'E' + (negative ? QStringLiteral("-") : QString()) + exponent;
    }
    text.replace(u'.', format.decimalMark());
    return text;
}

QString wire(double value)
{
    // A "." locale gives the wire form directly.
    static const NumberFormat dotFormat(QLocale::c());
    return plain(value, dotFormat);
}

QString wire(const QString& text)
{
    // Works on the characters alone and does not parse: "1,5" becomes "1.5".
    QString result = text;
    result.replace(u',', u'.');
    return result;
}

QString replaceAll(QString text, const QString& fragment, const QString& replacement)
{
    if (fragment.isEmpty())
        return text;
    qsizetype from = 0;
    while ((from = text.indexOf(fragment, from)) >= 0) {
        text.replace(from, fragment.size(), replacement);
        // Skips the inserted text, so a replacement that contains the fragment is not replaced
        // again without end.
        from += replacement.size();
    }
    return text;
}

} // namespace kestrova::number
