/*
 * Probes whether the locale reads a point as its decimal mark, then converts the other mark to it
 * before reading. Where a point is decimal, "1,234.5" becomes "1.234.5" and is refused.
 */
#include "values/NumberFormat.h"

namespace kestrova {

NumberFormat::NumberFormat(const QLocale& locale)
    : m_locale(locale)
{
    // Set before the probe, so a point used for grouping is refused there.
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    bool ok = false;
    m_locale.toDouble(QStringLiteral("0.1"), &ok);
    m_from = ok ? u',' : u'.';
    m_to = ok ? u'.' : u',';
}

QString NumberFormat::applyMarks(const QString& text) const
{
    QString result = text;
    result.replace(m_from, m_to);
    return result;
}

std::optional<double> NumberFormat::read(const QString& text) const
{
    bool ok = false;
    const double value = m_locale.toDouble(applyMarks(text.trimmed()), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace kestrova
