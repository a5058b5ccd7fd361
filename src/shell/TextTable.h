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

    void clear();
    void reserve(int rows, qsizetype characters);

    // Cells set from a view into this text are kept as positions in it,
    // without a copy; the table shares the text.
    void setSource(const QString& text) { m_source = text; }

private:
    struct Span {
        qsizetype offset = 0;
        qsizetype length = 0; // negative: a position in the source text
    };
    int index(int row, int column) const { return (row - 1) * m_columns + column; }

    int m_columns = 0;
    int m_capacity = 0;
    int m_usedRows = 0;
    QVector<Span> m_cells;
    QString m_buffer;
    QString m_source;
};

} // namespace kestrova
