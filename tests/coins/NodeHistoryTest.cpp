/*
 * Feeds hand-made node replies through the reader and checks three results: the table rows, the
 * decision whether the top transaction is new, and the text of the notice. The small builders
 * below vary the transaction id, the amount and the replaceable flag, then wrap the records as a
 * reply. Each test reads such a reply into a table first, because both the comparison and the
 * notice work from that table. Table rows count from 1, and row 1 is the newest.
 */
#include "coins/NodeHistory.h"
#include "lists/Columns.h"
#include "session/Session.h"
#include "values/NumberFormat.h"

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::column::coinHistory;

namespace {

// The C locale fixes the decimal mark as a dot, whatever the machine's own settings are.
const NumberFormat kDot(QLocale::c());
const QString kAddress = QStringLiteral("bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4abcdefgh");

// One record as the bundled service writes it.
QString record(const QString& txid, const QString& amount, const QString& replaceable)
{
    // The amount goes in without quotes, so a test can pass a token that is no valid JSON number.
    // The four values are replaced in one pass; a percent sign inside one is not expanded again.
    return QStringLiteral(R"({"address":"%1","category":"receive","amount":%2,"label":"Salary","vout":0,)"
                          R"("confirmations":3,"txid":"%3","walletconflicts":[],"time":1765000000,)"
                          R"("timereceived":1765000000,"bip125-replaceable":"%4","wallet_real_name":"btc1a",)"
                          R"("comment":"null"})")
        .arg(kAddress, amount, txid, replaceable);
}

QString reply(const QStringList& records)
{
    return QStringLiteral(R"({"result":[)") + records.join(u',')
        + QStringLiteral(R"(],"error":null,"id":"listtransactions"})");
}

TEST(NodeHistory, ReadsTheNodesRecords)
{
    TextTable table(Count, 10000);
    // A single minus is kept, while the doubled one in "--0.0005" is dropped with its sign and
    // reads as 0.0005.
    coins::readHistory(
        reply({ record(QStringLiteral("t1"), QStringLiteral("-0.0005"), QStringLiteral("no")),
            record(QStringLiteral("t2"), QStringLiteral("--0.0005"), QStringLiteral("unknown")) }),
        table, kDot);
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.text(1, Replaceable), QStringLiteral("no"));
    EXPECT_EQ(table.text(2, Replaceable), QStringLiteral("unknown"));
    EXPECT_EQ(table.text(1, Amount), QStringLiteral("-0.0005"));
    EXPECT_EQ(table.text(2, Amount), QStringLiteral("0.0005"));
    EXPECT_EQ(table.text(1, Time), QStringLiteral("1765000000"));
    EXPECT_EQ(table.text(1, Confirmations), QStringLiteral("3"));
    EXPECT_EQ(table.text(1, Comment), QStringLiteral("null"));
}

// No value in remembered means the wallet has not been read yet; an empty string means it was read
// and had no transactions. The first gives no notice, the second makes the next transaction news.
struct NewestCase {
    const char* name;
    std::optional<QString> remembered;
    QString reply;
    std::optional<QString> rememberedAfter;
    bool isNew;
};

class NewestTransaction : public testing::TestWithParam<NewestCase> { };

TEST_P(NewestTransaction, NoticeOnlyForAChangedTop)
{
    const NewestCase& c = GetParam();
    TextTable table(Count, 10000);
    coins::readHistory(c.reply, table, kDot);
    // The reply goes in beside the table, since an empty list and an error both bring no records,
    // yet only the empty list may replace the remembered id.
    const coins::NewestTransaction newest = coins::checkNewest(c.remembered, table, c.reply);
    EXPECT_EQ(newest.remembered, c.rememberedAfter);
    EXPECT_EQ(newest.isNew, c.isNew);
}

const QString kOne = reply({ record(QStringLiteral("t1"), QStringLiteral("0.5"), QStringLiteral("no")) });
// The newer record comes first, so t2 is the top and t1 the one below it.
const QString kTwo = reply({ record(QStringLiteral("t2"), QStringLiteral("0.1"), QStringLiteral("no")),
    record(QStringLiteral("t1"), QStringLiteral("0.5"), QStringLiteral("no")) });
const QString kNone = QStringLiteral(R"({"result":[],"error":null,"id":"listtransactions"})");
const QString kNotLoaded = QStringLiteral(
    R"({"result":null,"error":{"code":-18,"message":"Requested wallet does not exist or is not loaded"},"id":"listtransactions"})");

// The name of a case becomes part of the test's name, so it must be unique and hold no blanks.
INSTANTIATE_TEST_SUITE_P(Reads, NewestTransaction,
    testing::Values(NewestCase { "FirstReadOfAWallet", std::nullopt, kTwo, QStringLiteral("t2"), false },
        NewestCase { "SameTop", QStringLiteral("t2"), kTwo, QStringLiteral("t2"), false },
        NewestCase { "NewTop", QStringLiteral("t1"), kTwo, QStringLiteral("t2"), true },
        NewestCase { "FirstTransactionOfAnEmptyWallet", QString(), kOne, QStringLiteral("t1"), true },
        NewestCase { "WalletWithout", QStringLiteral("t1"), kNone, QString(), false },
        // An error tells nothing about the wallet's transactions.
        NewestCase { "NodeError", QStringLiteral("t1"), kNotLoaded, QStringLiteral("t1"), false },
        NewestCase {
            "TokenExpired", QStringLiteral("t1"), QStringLiteral("-"), QStringLiteral("t1"), false }),
    [](const testing::TestParamInfo<NewestCase>& info) { return std::string(info.param.name); });

TEST(NodeHistory, NoticeNamesTheCoinWithoutABlank)
{
    TextTable table(Count, 10000);
    coins::readHistory(kTwo, table, kDot);
    const QString btc = coins::newTransactionNotice(Coin::Btc, table, 1, 0, QLocale::c());
    EXPECT_TRUE(btc.startsWith(QStringLiteral("You have a new transaction: bc1qw50...efgh, 0.1BTC, ")))
        << btc.toStdString();
    EXPECT_TRUE(coins::newTransactionNotice(Coin::Pkoin, table, 1, 0, QLocale::c())
                    .contains(QStringLiteral(", 0.1PKOIN, ")));
}

} // namespace
