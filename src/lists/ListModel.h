#pragma once

#include "lists/RowBuilders.h"
#include "values/TextTable.h"

#include <QAbstractListModel>

#include <functional>

namespace kestrova {

// One list's rows over one table. A rebuild is one model reset that takes the
// table's row count; a row's slots are built only when a view asks for it.
class ListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { RowRole = Qt::UserRole + 1, PlaceholderRole };
    using ContextSource = std::function<rows::Context()>;

    ListModel(rows::Kind kind, const TextTable& table, QObject* parent = nullptr);

    rows::Kind kind() const { return m_kind; }
    // Coin address lists show the grouping entries after the address rows.
    void setGroupings(const TextTable* groupings) { m_groupings = groupings; }
    // Palette, number format and price, read whenever a row is built.
    void setContextSource(ContextSource source) { m_context = std::move(source); }
    // W: the width of the main window.
    void setWindowWidth(int width);
    int windowWidth() const { return m_width; }

    void rebuild();
    // Table rows shown; 0 when the list holds only its placeholder.
    int shownRows() const { return m_shown; }
    int shownGroupings() const { return m_shownGroupings; }
    // The rows of a coin address list's grouping part: its entries, or a
    // placeholder when the list has no address rows either.
    int groupingRows() const { return m_shownGroupings > 0 ? m_shownGroupings : (m_shown == 0 ? 1 : 0); }
    bool isPlaceholder(int position) const;
    // Repaints every row, for a new palette or language.
    void restyle();

    // The row at a position, built for the model's width W.
    rows::Row row(int position) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    int addressPart() const { return qMax(m_shown, 1); }
    rows::Context context() const;

    rows::Kind m_kind;
    const TextTable& m_table;
    const TextTable* m_groupings = nullptr;
    ContextSource m_context;
    int m_width = 366;
    int m_shown = 0;
    int m_shownGroupings = 0;
};

} // namespace kestrova
