#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <QVector>

#include <algorithm>

namespace kestrova {

// A list reply as a table of texts: rows numbered from 1, column 0 the key
// column whose first empty value ends the rows. Cells are positions in the
// reply or in one buffer of the table's own, so that reading a reply of ten
// thousand records allocates almost nothing. A cell taken from a reply's UTF-8
// bytes becomes text the first time it is read (a list shows a few rows of
// many), so a table is read by one thread at a time.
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
    bool isEmpty(int row, int column) const;
    void set(int row, int column, QStringView value);

    class Filler;

    void clear();
    void reserve(int rows, qsizetype characters);

    // Cells set from a view into this text are kept as positions in it,
    // without a copy; the table shares the text.
    void setSource(const QString& text) { m_source = text; }
    // The UTF-8 reply that filled cells refer to; the table shares it.
    void setSourceBytes(const QByteArray& bytes) { m_bytes = bytes; }

private:
    // The signs tell where a cell is: offset and length both at least 0, in
    // the buffer; length below 0, in the source text; offset below 0 (as ~i),
    // bytes of the UTF-8 source, or with length below 0 as well, text i of
    // those decoded so far.
    struct Span {
        qsizetype offset = 0;
        qsizetype length = 0;
    };
    int index(int row, int column) const { return (row - 1) * m_columns + column; }
    QStringView decode(int index) const;
    Span* place(int row, int column);
    QChar* room(qsizetype length);
    void setFromRoom(int row, int column, qsizetype length);

    int m_columns = 0;
    int m_capacity = 0;
    int m_usedRows = 0;
    mutable QVector<Span> m_cells;
    // Written up to m_used; beyond it, room for the next cells.
    QString m_buffer;
    qsizetype m_used = 0;
    QString m_source;
    QByteArray m_bytes;
    // Decoded cells; their texts never change, so views of them stay valid.
    mutable QList<QString> m_decoded;
};

// Fills a cleared table row after row from row 1, without the checks of
// set(): a reader of a whole reply writes each cell once.
class TextTable::Filler {
public:
    explicit Filler(TextTable& table);
    ~Filler() { finish(); }
    Filler(const Filler&) = delete;
    Filler& operator=(const Filler&) = delete;

    // The next row, with every cell empty; false when the table is full.
    bool nextRow()
    {
        if (m_table.m_usedRows >= m_table.m_capacity)
            return false;
        const qsizetype first = qsizetype(m_table.m_usedRows) * m_table.m_columns;
        if (first + m_table.m_columns > m_table.m_cells.size())
            m_table.m_cells.resize(std::max(first + m_table.m_columns, m_table.m_cells.size() * 2));
        ++m_table.m_usedRows;
        m_row = m_table.m_cells.data() + first;
        std::fill(m_row, m_row + m_table.m_columns, Span());
        return true;
    }

    // The cell is `length` characters of the source text from `offset`.
    void setFromSource(int column, qsizetype offset, qsizetype length)
    {
        m_row[column] = { offset, -length };
    }
    // The cell is `length` bytes of the UTF-8 source from `offset`.
    void setFromBytes(int column, qsizetype offset, qsizetype length) { m_row[column] = { ~offset, length }; }

    // Room for a cell of at most `length` characters, written in place;
    // valid until the next call.
    QChar* room(qsizetype length)
    {
        if (m_used + length > m_end - m_text)
            grow(length);
        return m_text + m_used;
    }
    // The cell takes the first `length` characters of the room.
    void setFromRoom(int column, qsizetype length)
    {
        m_row[column] = { m_used, length };
        m_used += length;
    }

    void finish();

private:
    void grow(qsizetype length);

    TextTable& m_table;
    Span* m_row = nullptr;
    QChar* m_text;
    QChar* m_end;
    qsizetype m_used;
};

} // namespace kestrova
