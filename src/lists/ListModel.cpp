/*
 * Presents a table's rows to Qt views as one flat list, followed by a second table's entries when
 * groupings are set. rebuild() caches both row counts, and positions, placeholders and flags are
 * worked out from these, so it must run after a table gains or loses rows. The contents of a row
 * are read from the tables on each request.
 */
#include "lists/ListModel.h"

#include <QSize>

namespace kestrova {

ListModel::ListModel(rows::Kind kind, const TextTable& table, QObject* parent)
    : QAbstractListModel(parent)
    , m_kind(kind)
    , m_table(table)
{
}

void ListModel::setWindowWidth(int width)
{
    if (width <= 0 || width == m_width)
        return;
    m_width = width;
    restyle();
}

void ListModel::rebuild()
{
    // The counts change only between the begin and end calls, as a model reset requires; views
    // then ask for the rows again.
    beginResetModel();
    m_shown = m_table.rowCount();
    m_shownGroupings = m_groupings ? m_groupings->rowCount() : 0;
    endResetModel();
}

void ListModel::restyle()
{
    const int count = rowCount();
    if (count > 0)
        emit dataChanged(index(0), index(count - 1));
}

int ListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // With both tables empty this gives two placeholders; with addresses but no groupings, the
    // second part adds no row.
    if (m_groupings)
        return addressPart() + groupingRows();
    return qMax(m_shown, 1);
}

bool ListModel::isPlaceholder(int position) const
{
    if (position < addressPart())
        return m_shown == 0;
    return m_groupings && m_shownGroupings == 0;
}

rows::Context ListModel::context() const
{
    rows::Context context = m_context ? m_context() : rows::Context();
    // The source's own width is overwritten, so rows are laid out at the width the size hint
    // reports.
    context.width = m_width;
    return context;
}

rows::Row ListModel::row(int position) const
{
    if (position < 0 || position >= rowCount())
        return {};
    const rows::Context context = this->context();
    if (position < addressPart()) {
        if (m_shown == 0)
            return rows::placeholderRow(rows::placeholderText(m_kind), 1, context);
        return rows::build(m_kind, m_table, position + 1, context);
    }
    // Positions count from 0, table rows from 1: after 3 addresses, position 4 is grouping entry 2
    // and carries row number 5.
    const int entry = position - addressPart() + 1;
    const int number = m_shown + entry;
    if (m_shownGroupings == 0)
        return rows::placeholderRow(rows::placeholderText(m_kind), number, context);
    return rows::groupingRow(*m_groupings, entry, number, context);
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int position = index.row();
    switch (role) {
    case RowRole:
        return QVariant::fromValue(row(position));
    case PlaceholderRole:
        return isPlaceholder(position);
    case Qt::SizeHintRole:
        return QSize(m_width, isPlaceholder(position) ? rows::kPlaceholderHeight : rows::rowHeight(m_kind));
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return row(position).accessibleText();
    default:
        return {};
    }
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    if (isPlaceholder(index.row()) || !rows::isSelectable(m_kind))
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace kestrova
