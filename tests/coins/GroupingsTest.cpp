/*
 * Checks how coins::readGroupings and coins::readAddresses turn service replies into rows of a
 * TextTable. The grouping tests cover well-formed replies, texts that hold no entries, nested
 * brackets and a full table. For the nested brackets the expected addresses come from
 * literalAddresses, a slow step-by-step model that the reader must agree with. The address test
 * reads one reply for two coins and checks that the address column follows the coin.
 */
#include "coins/Groupings.h"
#include "lists/Columns.h"
#include "money/NumberText.h"
#include "session/Session.h"
#include "values/NumberFormat.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kestrova;

namespace {

// A fixed time passed to the reader, so that the ReadTime column can be compared exactly.
constexpr qint64 kNow = 1765000000;

// The amount is text because the digits must arrive as the reply wrote them: 0.10000000 keeps its
// zeros.
struct Entry {
    QString address;
    QString amount;
    QString label;
};

struct GroupingCase {
    const char* name;
    QString reply;
    std::vector<Entry> rows;
};

class Groupings : public testing::TestWithParam<GroupingCase> { };

TEST_P(Groupings, FlattenIntoOneRowPerEntry)
{
    // The first read puts four rows in, at least as many as any case expects, so a row left over
    // from it would show in rowCount or in the count of an empty reply's table.
    TextTable table(column::grouping::Count, 10001);
    // Rows of an earlier read do not survive.
    coins::readGroupings(
        QStringLiteral(R"([[["old1",1],["old2",2],["old3",3],["old4",4]]])"), kNow - 60, table);

    const GroupingCase& c = GetParam();
    const int count = coins::readGroupings(c.reply, kNow, table);
    // This must stop the test on a mismatch, since the loop below uses count to index the expected
    // rows.
    ASSERT_EQ(count, int(c.rows.size()));
    EXPECT_EQ(table.rowCount(), count);
    for (int r = 1; r <= count; ++r) {
        using namespace column::grouping;
        // Table rows count from 1 and the vector from 0, so row 1 is compared with rows[0].
        const Entry& expected = c.rows[size_t(r - 1)];
        EXPECT_EQ(table.text(r, Address), expected.address) << r;
        EXPECT_EQ(table.text(r, AddressCopy), expected.address) << r;
        EXPECT_EQ(table.text(r, Amount), expected.amount) << r;
        EXPECT_EQ(table.text(r, Label), expected.label) << r;
        EXPECT_EQ(table.text(r, ReadTime), QString::number(kNow)) << r;
    }
}

// A missing label gives an empty text, and groups leave no trace in the rows. Replies without
// entries, such as "None", "-" or an error object, must give zero rows. The case names become test
// names, so they may hold no blanks.
INSTANTIATE_TEST_SUITE_P(Replies, Groupings,
    testing::Values(GroupingCase { "TwoGroups", QStringLiteral(R"([[["A1",0.1,"X"],["A2",0]],[["A3",0.5]]])"),
                        { { "A1", "0.1", "X" }, { "A2", "0", "" }, { "A3", "0.5", "" } } },
        GroupingCase { "AsTheServiceWritesThem",
            QStringLiteral(R"([[["bc1qa",0.10000000,"Salary"],["bc1qb",0.00000000]],[["bc1qc",0.50000000]],)"
                           R"([["bc1qd",1.00000000,"Restored address"]]])"),
            { { "bc1qa", "0.10000000", "Salary" }, { "bc1qb", "0.00000000", "" },
                { "bc1qc", "0.50000000", "" }, { "bc1qd", "1.00000000", "Restored address" } } },
        GroupingCase {
            "TwoItemsLeaveTheLabelEmpty", QStringLiteral(R"([[["A1",0.1]]])"), { { "A1", "0.1", "" } } },
        GroupingCase { "EmptyArray", QStringLiteral("[]"), {} },
        GroupingCase { "EmptyGroup", QStringLiteral("[[]]"), {} },
        GroupingCase {
            "LineBreakAfterTheArray", QStringLiteral("[[[\"A1\",0.1]]]\n"), { { "A1", "0.1", "" } } },
        GroupingCase { "EmptyReply", QString(), {} },
        GroupingCase { "PocketcoinNone", QStringLiteral("None"), {} },
        GroupingCase { "TokenExpired", QStringLiteral("-"), {} },
        // A service refusal or a node error is no address.
        GroupingCase { "ServiceText", QStringLiteral("Wallet not found."), {} },
        GroupingCase { "NodeError",
            QStringLiteral(
                R"({"result":null,"error":{"code":-18,"message":"Requested wallet does not exist or is )"
                R"(not loaded"},"id":"listaddressgroupings"})"),
            {} }),
    [](const testing::TestParamInfo<GroupingCase>& info) { return std::string(info.param.name); });

// The addresses the four replace-all passes, the split at "]" and the
// removals give, written out step by step.
QStringList literalAddresses(const QString& reply)
{
    // With three brackets on each side, [[["A1",1]]] shrinks to ["A1",1] in the passes. The split
    // at "]" then gives ["A1",1 and an empty piece; the empty one is skipped, and the first loses
    // its bracket and quotes and yields A1.
    QString text = reply;
    const char* const passes[][2] = { { "[[[", "[" }, { "]]]", "]" }, { "[[", "[" }, { "]]", "]" } };
    for (const auto& pass : passes)
        text = number::replaceAll(text, QLatin1String(pass[0]), QLatin1String(pass[1]));
    QStringList addresses;
    for (QString piece : text.split(u']')) {
        // An empty group between two others leaves the piece ",[" after the split; with two
        // characters it is no entry.
        if (piece.size() <= 2)
            continue;
        // Later entries start with ",[". If the comma stayed, the text before the first comma
        // would be empty and the address lost.
        piece = number::replaceAll(piece, QStringLiteral(",["), QString());
        piece.remove(u'[');
        piece.remove(u'"');
        addresses << piece.split(u',').first();
    }
    return addresses;
}

TEST(GroupingFlattening, RunsOfBracketsShortenAsTheFourPassesDo)
{
    TextTable table(column::grouping::Count, 10001);
    for (int depth = 1; depth <= 10; ++depth) {
        const QString open(depth, u'[');
        const QString close(depth, u']');
        const QStringList replies {
            open + QStringLiteral(R"("A1",1)") + close,
            u'[' + open + QStringLiteral(R"("A1",1],["A2",2)") + close + QStringLiteral(R"(,[["A3",3]]])"),
            open + QStringLiteral(R"("A1",1,"x"],[],[["A2",2)") + close,
            // A piece of three characters or more is an entry: the brackets left count.
            open + u'x' + close,
            u'[' + open + QStringLiteral("x],[y") + close + u']',
        };
        for (const QString& reply : replies) {
            QStringList expected = literalAddresses(reply);
            // The model can give an empty address where a piece held only punctuation; the reader
            // makes no row for it.
            expected.removeAll(QString());
            const int count = coins::readGroupings(reply, kNow, table);
            QStringList read;
            for (int r = 1; r <= count; ++r)
                read << table.text(r, column::grouping::Address);
            EXPECT_EQ(read, expected) << reply.toStdString();
        }
    }
}

TEST(GroupingCapacity, RowsStopAtTheTablesRoom)
{
    // Room for two rows and a reply with three entries: the count returned is that of the rows
    // stored, not of the entries found.
    TextTable table(column::grouping::Count, 2);
    EXPECT_EQ(coins::readGroupings(QStringLiteral(R"([[["A1",1],["A2",2],["A3",3]]])"), kNow, table), 2);
    EXPECT_EQ(table.rowCount(), 2);
}

TEST(CoinAddresses, EachCoinReadsItsOwnAddressKey)
{
    const NumberFormat format(QLocale::c());
    const QString record
        = QStringLiteral(R"({"id":%1,"%2":"%3","wallet_display_name":"Main","wallet_real_name":"btc1a",)"
                         R"("label":null,"address_type":"bech32","utime":1765000000})");
    // The first record has only the Bitcoin key and the second only the Pocketcoin key.
    const QString reply = u'['
        + record.arg(QStringLiteral("7"), QStringLiteral("bitcoin_address"), QStringLiteral("bc1qx")) + u','
        + record.arg(QStringLiteral("8"), QStringLiteral("pocketcoin_address"), QStringLiteral("PXy")) + u']';
    TextTable table(column::coinAddress::Count, 10000);

    // A record without the coin's key still makes a row, with an empty address, so both reads
    // return 2.
    ASSERT_EQ(coins::readAddresses(Coin::Btc, reply, table, format), 2);
    EXPECT_EQ(table.text(1, column::coinAddress::Address), QStringLiteral("bc1qx"));
    EXPECT_EQ(table.text(2, column::coinAddress::Address), QString());
    EXPECT_EQ(table.text(1, column::coinAddress::Created), QStringLiteral("1765000000"));

    ASSERT_EQ(coins::readAddresses(Coin::Pkoin, reply, table, format), 2);
    // The table is used again: row 1 held bc1qx after the first read and must now be empty.
    EXPECT_EQ(table.text(1, column::coinAddress::Address), QString());
    EXPECT_EQ(table.text(2, column::coinAddress::Address), QStringLiteral("PXy"));
    EXPECT_EQ(table.text(2, column::coinAddress::Id), QStringLiteral("8"));

    EXPECT_EQ(coins::readAddresses(Coin::Pkoin, QStringLiteral("-"), table, format), 0);
}

} // namespace
