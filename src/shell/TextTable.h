#pragma once

#include <QString>
#include <QStringView>
#include <QVector>

namespace kestrova {

// A list reply as a table of texts: rows numbered from 1, column 0 the key
// column whose first empty value ends the rows. Cells are kept in one buffer
// so that reading a reply of ten thousand records allocates almost nothing.
class TextTable {
public:
    TextTable() = default;
    TextTable(int columns, int capacity);

    int columnCount() const { return m_columns; }
    int capacity() const { return m_capacity; }

    // Rows up to the first empty key.
    int rowCount() const;

    QStringView cell(int row, int column) const;
    QString text(int row, int column) const { return cell(row, column).toString(); }
    bool isEmpty(int row, int column) const { return cell(row, column).isEmpty(); }
    void set(int row, int column, QStringView value);

    // Room for a cell of at most `length` characters at the end of the
    // table's own buffer, to be written in place; valid until the next change.
    QChar* room(qsizetype length)
    {
        if (m_used + length > m_buffer.size())
            grow(m_used + length);
        return m_buffer.data() + m_used;
    }
    // The cell takes the first `length` characters of the room.
    void setFromRoom(int row, int column, qsizetype length)
    {
        if (Span* span = place(row, column)) {
            *span = { m_used, length };
            m_used += length;
        }
    }

    void clear();
    void reserve(int rows, qsizetype characters);

    // Cells set from a view into this text are kept as positions in it,
    // without a copy; the table shares the text.
    void setSource(const QString& text) { m_source = text; }
    // The cell is `length` characters of the source text from `offset`.
    void setFromSource(int row, int column, qsizetype offset, qsizetype length)
    {
        if (Span* span = place(row, column))
            *span = { offset, -length };
    }

private:
    struct Span {
        qsizetype offset = 0;
        qsizetype length = 0; // negative: a position in the source text
    };
    int index(int row, int column) const { return (row - 1) * m_columns + column; }
    Span* place(int row, int column)
    {
        if (row < 1 || row > m_capacity || column < 0 || column >= m_columns)
            return nullptr;
        if (row > m_usedRows)
            addRows(row);
        return &m_cells[index(row, column)];
    }
    void addRows(int rows);
    void grow(qsizetype characters);

    int m_columns = 0;
    int m_capacity = 0;
    int m_usedRows = 0;
    QVector<Span> m_cells;
    // Written up to m_used; beyond it, room for the next cells.
    QString m_buffer;
    qsizetype m_used = 0;
    QString m_source;
};

} // namespace kestrova
