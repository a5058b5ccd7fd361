/*
 * Checks that a list view paints a long history at a cost set by the viewport and not by the
 * number of rows. A context source counts the rows built while the view is laid out and then
 * rendered at four scroll positions.
 */
#include "ledger/Columns.h"
#include "ledger/ListModel.h"
#include "shell/Session.h"
#include "ui/ledger/RowListView.h"

#include <QImage>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace kestrova;

// Scrolling ten thousand rows builds only the rows that come into view; the
// model's context source runs once for every row built.
TEST(RowListView, ScrollingBuildsOnlyTheRowsShown)
{
    constexpr int kRows = 10000;
    constexpr int kRowHeight = 60;
    // Table rows count from 1, while the model's rows count from 0.
    TextTable table(column::kvtHistory::Count, kRows);
    for (int r = 1; r <= kRows; ++r) {
        table.set(r, column::kvtHistory::Id, QString::number(r));
        table.set(r, column::kvtHistory::Address, QStringLiteral("kvx%1").arg(r));
        table.set(r, column::kvtHistory::Amount, u"-1.50");
        table.set(r, column::kvtHistory::Time, u"1765700400");
    }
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
    // A height of 600 gives 600 / 60 + 1 = 11, which leaves room for a row cut at the top and one
    // cut at the bottom.
    const int shown = screen->height() / kRowHeight + 1;
    QImage frame(screen->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar* bar = view.verticalScrollBar();
    // The third target is 300030, half a row past a row's edge, so that cut rows are covered too.
    for (int target : { 0, screen->height(), kRows * kRowHeight / 2 + 30, bar->maximum() }) {
        bar->setValue(target);
        // Reset after scrolling, so the count holds just what painting builds.
        built = 0;
        screen->render(&frame);
        EXPECT_GT(built, 0) << "at " << target;
        EXPECT_LE(built, shown) << "at " << target;
    }
    // At the maximum the last pixel line must belong to the last row, or the range of the bar
    // would not match the rows.
    EXPECT_EQ(view.indexAt(QPoint(10, screen->height() - 1)).row(), kRows - 1);
}
