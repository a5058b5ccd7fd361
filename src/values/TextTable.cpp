/*
 * Holds a table's texts as one position per cell into shared storage. The signs of offset and
 * length tell where a text lies: neither negative, the buffer; only the length, the source text;
 * only the offset, UTF-8 bytes not yet decoded; both, a decoded text. Rows count from 1 and
 * columns from 0, and reading outside them gives an empty view. Views into the buffer last only
 * until it grows.
 */
#include "values/TextTable.h"

#include <QStringDecoder>

#include <algorithm>

namespace kestrova {

TextTable::TextTable(int columns, int capacity)
    : m_columns(columns)
    , m_capacity(capacity)
{
}

int TextTable::rowCount() const
{
    // The first row with an empty column 0 ends the count, even if later rows are filled.
    for (int row = 1; row <= m_usedRows; ++row) {
        if (isEmpty(row, 0))
            return row - 1;
    }
    return m_usedRows;
}

QStringView TextTable::cell(int row, int column) const
{
    if (row < 1 || row > m_usedRows || column < 0 || column >= m_columns)
        return {};
    const int at = index(row, column);
    const Span& span = std::as_const(m_cells)[at];
    if (span.offset >= 0) {
        if (span.length < 0)
            return QStringView(m_source).mid(span.offset, -span.length);
        return QStringView(m_buffer).mid(span.offset, span.length);
    }
    // The complement turns 0, 1, 2 into -1, -2, -3, so position 0 also has a negative form.
    if (span.length < 0)
        return m_decoded[~span.offset];
    if (span.length == 0)
        return QStringView(m_buffer).first(0);
    return decode(at);
}

bool TextTable::isEmpty(int row, int column) const
{
    if (row < 1 || row > m_usedRows || column < 0 || column >= m_columns)
        return true;
    return std::as_const(m_cells)[index(row, column)].length == 0;
}

QStringView TextTable::decode(int index) const
{
    Span& span = m_cells[index];
    // A byte order mark inside a value is part of it.
    QStringDecoder decoder(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(QByteArrayView(m_bytes.constData() + ~span.offset, span.length));
    // Points the cell at the decoded text, so the bytes are converted once. Reading through the
    // const cell() therefore writes to the table.
    span = { ~m_decoded.size(), -text.size() };
    m_decoded.append(text);
    return m_decoded.constLast();
}

TextTable::Span* TextTable::place(int row, int column)
{
    if (row < 1 || row > m_capacity || column < 0 || column >= m_columns)
        return nullptr;
    if (row > m_usedRows) {
        // Cells past the used rows may hold earlier texts' positions.
        const qsizetype used = qsizetype(m_usedRows) * m_columns;
        m_cells.resize(std::max(m_cells.size(), qsizetype(row) * m_columns));
        // Rows skipped over are blanked too: placing row 5 after row 2 resets rows 3 to 5.
        std::fill(m_cells.begin() + used, m_cells.begin() + qsizetype(row) * m_columns, Span());
        m_usedRows = row;
    }
    return &m_cells[index(row, column)];
}

// Returns free space without claiming it; setFromRoom does that. Doubling keeps repeated appends
// cheap, but growth invalidates earlier pointers into the buffer.
QChar* TextTable::room(qsizetype length)
{
    if (m_used + length > m_buffer.size())
        m_buffer.resize(std::max(m_used + length, m_buffer.size() * 2));
    return m_buffer.data() + m_used;
}

void TextTable::setFromRoom(int row, int column, qsizetype length)
{
    if (Span* span = place(row, column)) {
        *span = { m_used, length };
        // Advances only when the cell exists, so text for a refused cell is overwritten by the
        // next.
        m_used += length;
    }
}

void TextTable::set(int row, int column, QStringView value)
{
    const QChar* source = m_source.constData();
    if (!value.isEmpty() && value.data() >= source
        && value.data() + value.size() <= source + m_source.size()) {
        // A value lying within the source text is recorded by position, not copied; the negative
        // length marks it.
        if (Span* span = place(row, column))
            *span = { value.data() - source, -value.size() };
        return;
    }
    // The value may be a cell of this table, which growing the buffer moves.
    const QChar* own = m_buffer.constData();
    const bool inBuffer = value.data() >= own && value.data() < own + m_used;
    const qsizetype at = inBuffer ? value.data() - own : 0;
    QChar* target = room(value.size());
    const QChar* from = inBuffer ? m_buffer.constData() + at : value.data();
    std::copy(from, from + value.size(), target);
    setFromRoom(row, column, value.size());
}

void TextTable::clear()
{
    // Keeps the memory: the next read of the same list needs about as much.
    m_used = 0;
    m_source.clear();
    m_bytes.clear();
    m_decoded.clear();
    m_usedRows = 0;
}

void TextTable::reserve(int rows, qsizetype characters)
{
    // Grows only; the added cells stay out of use until place() reaches their rows.
    if (qsizetype(rows) * m_columns > m_cells.size())
        m_cells.resize(qsizetype(rows) * m_columns);
    if (characters > m_buffer.size())
        m_buffer.resize(characters);
}

TextTable::Filler::Filler(TextTable& table)
    : m_table(table)
    , m_text(table.m_buffer.data())
    , m_end(m_text + table.m_buffer.size())
    , m_used(table.m_used)
{
}

void TextTable::Filler::grow(qsizetype length)
{
    // The filler counts on its own, so its count goes back first: room() measures free space from
    // the table's. The pointers are then renewed, as the buffer may have moved.
    m_table.m_used = m_used;
    m_table.room(length);
    m_text = m_table.m_buffer.data();
    m_end = m_text + m_table.m_buffer.size();
}

void TextTable::Filler::finish()
{
    // Until this runs, the table may treat the filler's latest characters as free space.
    m_table.m_used = m_used;
}

} // namespace kestrova
