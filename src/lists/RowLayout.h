#pragma once

#include "lists/RowBuilders.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <map>

namespace kestrova::rows {

// Text sizes in a slot's font, as the list paints them.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int advance(const QString& text, int pixelSize, bool bold) const = 0;
    virtual int lineHeight(int pixelSize, bool bold) const = 0;
};

// Sizes from a font family, at the pixel sizes the rows use.
class FontMeasure : public TextMeasure {
public:
    explicit FontMeasure(const QFont& base);
    int advance(const QString& text, int pixelSize, bool bold) const override;
    int lineHeight(int pixelSize, bool bold) const override;
    QFont font(int pixelSize, bool bold) const;

private:
    const QFontMetrics& metrics(int pixelSize, bool bold) const;
    QFont m_base;
    mutable std::map<int, QFontMetrics> m_metrics;
};

// Places a built row's slots inside a row `width` points wide, from the
// positions they were given on W. Texts of one line never overlap: a kept
// slot (numbers, amounts, dates) is moved right of the one before it, and when
// a line cannot hold its kept slots, the last of them goes to the right end of
// the next line; names, addresses, labels and comments take the room left and
// are shortened. A right-hand text (a date) ends at the row's right end when
// the row is wider than its place needs. Afterwards each text slot's rect is the box its text is
// painted in, a picture's rect where it is drawn, and `elided` marks a text
// that does not fit its box.
void layOut(Row& row, int width, const TextMeasure& measure);

} // namespace kestrova::rows
