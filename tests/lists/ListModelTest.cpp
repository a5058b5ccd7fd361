/*
 * Checks the list model's contract with its views: which signals a change sends, how many rows
 * there are and what the roles return. Data goes from a JSON reply through scanRecords() into a
 * table, and the model takes it up when rebuild() is called.
 */
#include "lists/ListModel.h"
#include "lists/Columns.h"
#include "lists/ReplyFields.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

// Builds a JSON array in which the number of the record stands in for each %1. Record 250 gets the
// id 250, the address "kvx250", the amount "-250.5" and the result "-250".
QString history(int records)
{
    QStringList list;
    for (int i = 1; i <= records; ++i)
        list << QStringLiteral(
            R"({"id":%1,"payment_id":"P%1","address":"kvx%1","amount":"-%1.5","bank_fee":"0.5",)"
            R"("amount_res":"-%1","utime":1765700400})")
                    .arg(i);
    return u'[' + list.join(u',') + u']';
}

} // namespace

TEST(ListModel, RebuildIsOneResetAndRowsAreBuiltOnDemand)
{
    TextTable table(column::kvtHistory::Count, 10000);
    ListModel model(rows::Kind::KvtHistory, table);
    // Checks the model's indexes and signals as it changes. In warning mode a violation is logged
    // and does not fail the test by itself.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // Row by row inserts would make a view update up to 250 times, where one reset is enough.
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);

    reply::scanRecords(history(250), fields::kKvtHistory, table, NumberFormat(QLocale::c()));
    model.rebuild();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(model.rowCount(), 250);
    EXPECT_EQ(model.shownRows(), 250);

    // Model row 249 is table row 250, and the slot names carry the table's number.
    const QModelIndex last = model.index(249);
    EXPECT_EQ(last.data(Qt::SizeHintRole).toSize(), QSize(366, 60));
    EXPECT_EQ(model.flags(last), Qt::ItemIsEnabled); // history rows are not selectable
    const auto row = last.data(ListModel::RowRole).value<rows::Row>();
    EXPECT_EQ(row.items.first().name, QStringLiteral("ALabel1Name250"));
    EXPECT_TRUE(last.data(Qt::AccessibleTextRole).toString().contains(QStringLiteral("kvx250")));

    // An empty reply leaves the placeholder.
    table.clear();
    // Clearing goes through one more reset. The single row left is the placeholder, so rowCount()
    // is 1 and not 0.
    model.rebuild();
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_TRUE(model.index(0).data(ListModel::PlaceholderRole).toBool());
}

TEST(ListModel, WalletRowsAreSelectableAndFollowTheWindowWidth)
{
    TextTable table(column::kvtWallet::Count, 1000);
    table.set(1, column::kvtWallet::Id, u"1");
    ListModel model(rows::Kind::KvtWallet, table);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    model.rebuild();
    EXPECT_EQ(model.flags(model.index(0)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // A new width changes how rows look but not which rows exist, so a dataChanged signal is sent.
    // A reset would make a view lose its selection.
    model.setWindowWidth(400);
    EXPECT_EQ(changed.count(), 1);
    const auto row = model.index(0).data(ListModel::RowRole).value<rows::Row>();
    EXPECT_EQ(row.items[1].rect.width(), 380); // 95% of W
}
