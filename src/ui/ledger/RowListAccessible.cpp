/*
 * Offers assistive technology a list with row children, although the rows are painted and have no
 * widgets. Row interfaces are made on request, registered with Qt and remembered by row number, so
 * a repeated request returns the same one. A row knows only its position, so changes to the
 * model's rows drop all of them, and they are made again when asked for.
 */
#include "ui/ledger/RowListAccessible.h"

#include "lists/ListModel.h"
#include "ui/ledger/RowListView.h"

#include <QItemSelectionModel>
#include <QWidget>

namespace kestrova {

RowListAccessible::RowListAccessible(RowListView* view)
    : QAccessibleWidget(view, QAccessible::List)
{
    // Row interfaces name positions: any change of rows makes them stale.
    QAbstractItemModel* model = &view->rowModel();
    // This class is not a QObject, so the view serves as the context and the connections end with
    // it.
    const auto forget = [this] { forgetRows(); };
    QObject::connect(model, &QAbstractItemModel::modelReset, view, forget);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, view, forget);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, view, forget);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, view, forget);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, view, forget);
}

RowListAccessible::~RowListAccessible()
{
    forgetRows();
}

QAccessibleInterface* RowListAccessible::create(const QString& className, QObject* object)
{
    // Taking the name from the meta-object keeps the namespace in the comparison, and the match is
    // what justifies the static cast. Returning null lets Qt look further for widgets of other
    // classes.
    if (className == QLatin1String(RowListView::staticMetaObject.className()))
        return new RowListAccessible(static_cast<RowListView*>(object));
    return nullptr;
}

RowListView* RowListAccessible::view() const
{
    return static_cast<RowListView*>(widget());
}

void RowListAccessible::forgetRows()
{
    // Registered interfaces belong to Qt, so they are deleted through their ids, which frees the
    // id along with the object.
    for (const QAccessible::Id id : std::as_const(m_rows))
        QAccessible::deleteAccessibleInterface(id);
    m_rows.clear();
}

int RowListAccessible::childCount() const
{
    return view()->rowModel().rowCount();
}

QAccessibleInterface* RowListAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    const auto known = m_rows.constFind(index);
    if (known != m_rows.cend())
        return QAccessible::accessibleInterface(*known);
    // Registering hands the new row to Qt and yields the id that forgetRows later needs.
    auto* row = new RowAccessible(view(), index);
    m_rows.insert(index, QAccessible::registerAccessibleInterface(row));
    return row;
}

int RowListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // A null or foreign interface fails the cast, a row of another list fails the view check, and
    // a row past the end is not valid; all give -1.
    const auto* row = dynamic_cast<const RowAccessible*>(child);
    return row != nullptr && row->view() == view() && row->isValid() ? row->row() : -1;
}

QAccessibleInterface* RowListAccessible::childAt(int x, int y) const
{
    // The point arrives in screen coordinates, while indexAt expects viewport ones. Empty space
    // below the rows gives null.
    const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface* RowListAccessible::focusChild() const
{
    // Keyboard focus stays on the list widget, so the current row stands in for it while the list
    // has focus.
    const QModelIndex current = view()->currentIndex();
    return view()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
}

RowAccessible::RowAccessible(RowListView* view, int row)
    : m_view(view)
    , m_row(row)
{
}

bool RowAccessible::isValid() const
{
    // The pointer becomes null when the view is destroyed. Row 4 is valid in a list of 5 rows and
    // stops being so once the list has 4.
    return m_view != nullptr && m_row < m_view->rowModel().rowCount();
}

QWindow* RowAccessible::window() const
{
    return m_view != nullptr ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface* RowAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_view.data());
}

QString RowAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name || !isValid())
        return {};
    return m_view->rowModel().index(m_row, 0).data(Qt::AccessibleTextRole).toString();
}

QRect RowAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect area = m_view->visualRect(m_view->rowModel().index(m_row, 0));
    if (area.isNull())
        return {};
    return QRect(m_view->viewport()->mapToGlobal(area.topLeft()), area.size());
}

QAccessible::State RowAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const QModelIndex index = m_view->rowModel().index(m_row, 0);
    const QRect area = m_view->visualRect(index);
    // A row partly scrolled into sight still intersects the viewport and counts as showing.
    if (!m_view->isVisible() || !m_view->viewport()->rect().intersects(area)) {
        state.invisible = true;
        state.offscreen = true;
    }
    state.focusable = true;
    state.selectable = index.flags().testFlag(Qt::ItemIsSelectable);
    if (state.selectable && m_view->selectionModel() != nullptr
        && m_view->selectionModel()->isSelected(index))
        state.selected = true;
    if (m_view->hasFocus() && m_view->currentIndex() == index)
        state.focused = true;
    return state;
}

void* RowAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // With two base classes the action part has its own address, so the cast must be made before
    // the pointer turns into void*.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList RowAccessible::actionNames() const
{
    return { pressAction() };
}

void RowAccessible::doAction(const QString& name)
{
    // Going through tapRow gives an accessible press the same signals as a mouse tap; other action
    // names are ignored.
    if (name == pressAction() && isValid())
        m_view->tapRow(m_row);
}

} // namespace kestrova
