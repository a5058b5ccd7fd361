/*
 * Two tests drive a real RowListView over a ListModel that reads a TextTable. The table is filled
 * first, then the model is rebuilt and the view laid out, since the scroll range and the
 * accessible children are checked against the model's rows. One test counts how often the model
 * asks for a context while the viewport is painted at several offsets. The other follows the
 * accessibility interface while the list is shown, hidden, pressed and shortened.
 */
#include "ui/ledger/RowListView.h"
#include "lists/Columns.h"
#include "lists/ListModel.h"
#include "session/Session.h"

#include <QAccessible>
#include <QImage>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

void fillHistory(TextTable& table, int rows)
{
    // Table rows are filled from 1 up to and including `rows`, while model rows count from 0; the
    // tests therefore look for the last row at kRows - 1.
    for (int r = 1; r <= rows; ++r) {
        table.set(r, column::kvtHistory::Id, QString::number(r));
        table.set(r, column::kvtHistory::Address, QStringLiteral("kvx%1").arg(r));
        table.set(r, column::kvtHistory::Amount, u"-1.50");
        table.set(r, column::kvtHistory::Time, u"1765700400");
    }
}

} // namespace

// Scrolling ten thousand rows builds only the rows that come into view; the
// model's context source runs once for every row built.
TEST(RowListView, ScrollingBuildsOnlyTheRowsShown)
{
    constexpr int kRows = 10000;
    constexpr int kRowHeight = 60;
    TextTable table(column::kvtHistory::Count, kRows);
    fillHistory(table, kRows);
    int built = 0;
    ListModel model(rows::Kind::KvtHistory, table);
    model.setContextSource([&built] {
        ++built;
        return rows::Context();
    });
    Session session;
    RowListView view(session, model);
    view.resize(366, 600);
    view.show();
    model.rebuild();
    view.doItemsLayout();
    EXPECT_EQ(built, 0) << "laying out the list built rows";

    QWidget* screen = view.viewport();
    // The extra row allows for rows cut at the edges: a viewport 600 pixels high shows 10 whole
    // rows of 60, but 11 once it is scrolled by 30.
    const int shown = screen->height() / kRowHeight + 1;
    QImage frame(screen->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar* bar = view.verticalScrollBar();
    // The third offset is 300030, halfway into row 5000, so the rows at the edges are cut.
    for (int target : { 0, screen->height(), kRows * kRowHeight / 2 + 30, bar->maximum() }) {
        bar->setValue(target);
        // Reset after the bar has moved, so the count covers the painting alone.
        built = 0;
        screen->render(&frame);
        EXPECT_GT(built, 0) << "at " << target;
        EXPECT_LE(built, shown) << "at " << target;
    }
    // The loop leaves the bar at its maximum, where the bottom pixel must belong to the last row.
    EXPECT_EQ(view.indexAt(QPoint(10, screen->height() - 1)).row(), kRows - 1);
}

// A screen reader is offered one list item per row, named by the row's text;
// rows report showing only while their list is shown and they are in sight.
TEST(RowListView, RowsAreOfferedToScreenReadersOnlyWhileInSight)
{
    constexpr int kRows = 50;
    TextTable table(column::kvtHistory::Count, kRows);
    fillHistory(table, kRows);
    ListModel model(rows::Kind::KvtHistory, table);
    Session session;
    QWidget panel;
    // The panel owns the view. It is declared after the model and the session, so it is destroyed
    // first and takes the view along while both still exist.
    auto* view = new RowListView(session, model, nullptr, &panel);
    view->setAccessibleName(QStringLiteral("Wallet transactions"));
    panel.resize(366, 300);
    view->resize(366, 300);
    panel.show();
    model.rebuild();
    view->doItemsLayout();

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Wallet transactions"));
    ASSERT_EQ(list->childCount(), kRows);
    const auto showing = [list](int row) { return !list->child(row)->state().invisible; };
    QAccessibleInterface* first = list->child(0);
    EXPECT_EQ(first->role(), QAccessible::ListItem);
    EXPECT_EQ(first->text(QAccessible::Name), model.index(0, 0).data(Qt::AccessibleTextRole).toString());
    EXPECT_FALSE(first->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(first->parent(), list);
    EXPECT_EQ(list->indexOfChild(list->child(7)), 7);
    EXPECT_EQ(list->child(7), list->child(7)) << "a row has one interface";
    EXPECT_TRUE(showing(0));
    EXPECT_FALSE(showing(kRows - 1)) << "a row out of sight";
    // rect() and childAt() both use screen coordinates, so no mapping is needed.
    const QRect area = first->rect();
    EXPECT_EQ(list->childAt(area.center().x(), area.center().y()), first);

    // The parent is hidden and not the view itself, so a row's state has to follow the visibility
    // of the view's ancestors.
    panel.hide();
    for (int row : { 0, 1, kRows - 1 })
        EXPECT_FALSE(showing(row)) << "row " << row << " of a hidden panel";
    panel.show();
    EXPECT_TRUE(showing(0));

    // Pressing a row is a tap on it.
    int tapped = -1;
    QObject::connect(view, &RowListView::rowTapped, [&tapped](int position) { tapped = position; });
    QAccessibleInterface* third = list->child(2);
    ASSERT_NE(third->actionInterface(), nullptr);
    third->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(tapped, 2);
    EXPECT_FALSE(third->state().selectable) << "history rows are not chosen";

    // A new reading of the list makes new rows.
    for (int r = 11; r <= kRows; ++r)
        table.set(r, column::kvtHistory::Id, QString());
    // Table rows 11 to 50 now have an empty Id, and the rebuilt list ends before them. Children
    // are fetched anew from here on; `first` and `third` belong to the earlier reading.
    model.rebuild();
    EXPECT_EQ(list->childCount(), 10);
    EXPECT_EQ(list->child(10), nullptr);
    EXPECT_EQ(
        list->child(9)->text(QAccessible::Name), model.index(9, 0).data(Qt::AccessibleTextRole).toString());
}
