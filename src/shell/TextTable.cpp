/*
 * Stores a table of texts as one flat list of spans, each giving a position and a length. The sign
 * of the length tells which text the position belongs to: negative for the shared source text,
 * zero or positive for the table's own buffer. Writing picks the place and reading follows the
 * sign, so a source set later would change what the negative spans mean.
 */
#include "shell/TextTable.h"

namespace kestrova {

TextTable::TextTable(int columns, int capacity)
    : m_columns(columns)
    , m_capacity(capacity)
{
}

int TextTable::rowCount() const
{
    // Scans the key column, so the cost grows with the rows. With keys "a", "b", "" and "d" the
    // answer is 2, though four rows are in use.
    for (int row = 1; row <= m_usedRows; ++row) {
        if (isEmpty(row, 0))
            return row - 1;
    }
    return m_usedRows;
}

// A cell outside the used rows or columns reads as empty. The view points into the table's texts,
// so it must not be kept across a change to them.
QStringView TextTable::cell(int row, int column) const
{
    if (row < 1 || row > m_usedRows || column < 0 || column >= m_columns)
        return {};
    const Span& span = m_cells[index(row, column)];
    if (span.length < 0)
        return QStringView(m_source).mid(span.offset, -span.length);
    return QStringView(m_buffer).mid(span.offset, span.length);
}

void TextTable::set(int row, int column, QStringView value)
{
    // Rows beyond the capacity are dropped silently. A default-constructed table has no columns
    // and so takes nothing.
    if (row < 1 || row > m_capacity || column < 0 || column >= m_columns)
        return;
    if (row > m_usedRows) {
        // Rows may be skipped: with 3 columns, setting row 4 first makes 12 spans, and the
        // untouched ones have length 0 and read as empty. Cell (4, 2) is then the last, at index 3
        // * 3 + 2 = 11.
        m_cells.resize(qsizetype(row) * m_columns);
        m_usedRows = row;
    }
    Span& span = m_cells[index(row, column)];
    const QChar* source = m_source.constData();
    // A view lying wholly inside the source is kept as a position. An empty value must take the
    // other path, since a length of zero cannot carry the negative mark.
    if (!value.isEmpty() && value.data() >= source && value.data() + value.size() <= source + m_source.size()) {
        span.offset = value.data() - source;
        span.length = -value.size();
        return;
    }
    // Setting a cell again appends the new text and moves the span; the old characters stay in the
    // buffer until it is cleared.
    span.offset = m_buffer.size();
    span.length = value.size();
    m_buffer.append(value);
}

void TextTable::clear()
{
    // Keeps the memory: the next read of the same list needs about as much.
    m_cells.resize(0);
    m_buffer.resize(0);
    // Lets go of the shared source text, unlike the cells and the buffer, which keep their memory.
    m_source.clear();
    m_usedRows = 0;
}

void TextTable::reserve(int rows, qsizetype characters)
{
    m_cells.reserve(qsizetype(rows) * m_columns);
    m_buffer.reserve(characters);
}

} // namespace kestrova
