#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace kestrova {

// How the user's locale writes decimals, found at start by converting "0.1".
// Every number read from a reply or a field has each "from" mark replaced by
// the "to" mark before the locale converts it, so both "12.5" and "12,5" read
// as twelve and a half in either kind of locale.
class NumberFormat {
public:
    explicit NumberFormat(const QLocale& locale = QLocale());

    const QLocale& locale() const { return m_locale; }
    QChar fromMark() const { return m_from; }
    QChar toMark() const { return m_to; }
    QChar decimalMark() const { return m_to; }

    // Replaces every "from" mark by the "to" mark.
    QString applyMarks(const QString& text) const;
    // The number-reading rule; nothing when the text is not a number.
    std::optional<double> read(const QString& text) const;

private:
    QLocale m_locale;
    QChar m_from;
    QChar m_to;
};

} // namespace kestrova
