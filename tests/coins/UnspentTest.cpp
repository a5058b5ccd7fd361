/*
 * Checks how a listunspent reply becomes balances on screen, with replies built in memory and no
 * service running. coins::readUnspent parses the text, fills a table and returns a status with
 * confirmed and pending sums; coins::balanceTexts then combines that result with rates and a
 * number format. The status steers both halves: Read replaces the rows, Zeros empties them and
 * shows zero texts, and Unreadable leaves the rows alone and yields no texts. The closing tests
 * cover the plain-number availability reply and its label.
 */
#include "NodeReplies.h"

#include "coins/Availability.h"
#include "coins/Unspent.h"
#include "lists/Columns.h"
#include "money/Rates.h"
#include "screens/Language.h"
#include "session/Session.h"
#include "values/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kestrova;
using coins::UnspentRead;
using test::Output;
using test::unspentReply;

namespace {

const NumberFormat kDot(QLocale::c());
// German writes a decimal comma, while the node's amounts carry a point; running both formats
// shows where the locale matters and where it must not.
const NumberFormat kComma(QLocale(QLocale::German, QLocale::Germany));

// Gives 64 characters, the length of a real txid, that differ only in the last digit. Values
// repeat after ten: txid(11) equals txid(1).
QString txid(int n)
{
    return QString(63, u'a') + QString::number(n % 10);
}

const QString kAddress = QStringLiteral("bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4");

// Both coins get the same rate, so a test passes the one that fits the coin it asks for. USD is
// the amount divided by this rate, and KVT is USD times kvtRate; a rate of 0 stands for no price
// yet.
RateValues rates(double btcPerUsd, double kvtRate)
{
    RateValues values;
    values.btcPerUsd = btcPerUsd;
    values.pkoinPerUsd = btcPerUsd;
    values.kvtRate = kvtRate;
    return values;
}

// In the initialisers below, the pending sum comes before the confirmed one.
struct SplitCase {
    const char* name;
    std::vector<Output> outputs;
    double pending;
    double confirmed;
};

class UnspentSplit : public testing::TestWithParam<SplitCase> { };

TEST_P(UnspentSplit, SixConfirmationsAndMoreAreConfirmed)
{
    const SplitCase& c = GetParam();
    TextTable table(column::unspent::Count, 10000);
    const UnspentRead read = coins::readUnspent(unspentReply(c.outputs), table, kDot);
    ASSERT_EQ(read.status, UnspentRead::Read);
    EXPECT_DOUBLE_EQ(read.pending, c.pending);
    EXPECT_DOUBLE_EQ(read.confirmed, c.confirmed);
    // The table's limit is far above these cases, so rows and counted outputs agree here; the
    // capacity tests cover the point where they part.
    EXPECT_EQ(table.rowCount(), int(c.outputs.size()));
    EXPECT_EQ(read.outputs, int(c.outputs.size()));
}

// Five and six confirmations sit on either side of the boundary. The last case adds 2 and
// 0.00000001 to 2.00000001, so the smallest unit must survive the sum.
INSTANTIATE_TEST_SUITE_P(Outputs, UnspentSplit,
    testing::Values(
        SplitCase { "HalfConfirmedQuarterPending",
            { { txid(1), kAddress, "0.50000000", 6 }, { txid(2), kAddress, "0.25000000", 2 } }, 0.25, 0.5 },
        SplitCase { "NoConfirmationIsPending", { { txid(1), kAddress, "0.10000000", 0 } }, 0.1, 0.0 },
        SplitCase { "FiveIsPending", { { txid(1), kAddress, "0.10000000", 5 } }, 0.1, 0.0 },
        SplitCase { "ExactlySixIsConfirmed", { { txid(1), kAddress, "0.10000000", 6 } }, 0.0, 0.1 },
        SplitCase { "ManyConfirmations",
            { { txid(1), kAddress, "2", 1500 }, { txid(2), kAddress, "0.00000001", 7 } }, 0.0, 2.00000001 }),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(UnspentBalance, CardSubPanelsAndWalletColumn)
{
    TextTable table(column::unspent::Count, 10000);
    const UnspentRead read = coins::readUnspent(
        unspentReply({ { txid(1), kAddress, "0.50000000", 6 }, { txid(2), kAddress, "0.25000000", 2 } }),
        table, kDot);
    const auto texts = coins::balanceTexts(Coin::Btc, read, rates(0.00002, 1.1), kDot);
    ASSERT_TRUE(texts);
    // Available counts confirmed outputs only: 0.5 here, with the pending 0.25 added only in the
    // total.
    EXPECT_EQ(texts->available, QStringLiteral("0.5 BTC"));
    EXPECT_EQ(texts->pending, QStringLiteral("BTC pending: 0.25 BTC"));
    EXPECT_EQ(texts->total, QStringLiteral("BTC total: 0.75 BTC"));
    EXPECT_EQ(texts->walletBalance, QStringLiteral("0.5"));
    EXPECT_EQ(table.text(1, column::unspent::Txid), txid(1));
    // The table keeps the amount as the node wrote it, trailing zeros included, while the balance
    // texts drop them.
    EXPECT_EQ(table.text(2, column::unspent::Amount), QStringLiteral("0.25000000"));
    EXPECT_EQ(table.text(2, column::unspent::Confirmations), QStringLiteral("2"));
}

TEST(UnspentBalance, FiatLineInUsdAndKvt)
{
    // Filled by hand, so the conversion is tested apart from the parsing.
    UnspentRead read;
    read.status = UnspentRead::Read;
    read.confirmed = 0.01;
    // 0.01 BTC at 0.00002 BTC per USD is 500 USD; at R = 1.1 that is 550 KVT.
    EXPECT_EQ(coins::balanceTexts(Coin::Btc, read, rates(0.00002, 1.1), kDot)->fiat,
        QStringLiteral("500 USD  550 KVT"));
    // 1.5 PKOIN at 2 PKOIN per USD is 0.75 USD, and R = 1.0 gives the same figure in KVT.
    read.confirmed = 1.5;
    EXPECT_EQ(coins::balanceTexts(Coin::Pkoin, read, rates(2.0, 1.0), kComma)->fiat,
        QStringLiteral("0,75 USD  0,75 KVT"));
    // 10.0054 USD at R = 0.9 is 9.00486 KVT: rounded once, not from the 10.01 USD shown.
    read.confirmed = 0.00100054;
    // Working from the displayed 10.01 would give 9.009 and show 9.01 KVT. The unrounded 9.00486
    // rounds to 9.00, which this line shows as 9.
    EXPECT_EQ(coins::balanceTexts(Coin::Btc, read, rates(0.0001, 0.9), kDot)->fiat,
        QStringLiteral("10.01 USD  9 KVT"));
    // No price yet: nothing to convert with.
    EXPECT_EQ(
        coins::balanceTexts(Coin::Btc, read, rates(0.0, 1.1), kDot)->fiat, QStringLiteral("0 USD  0 KVT"));
}

// The reply has a decimal point although the format writes commas: 1.50000000 must be read as one
// and a half, then shown as 1,5.
TEST(UnspentBalance, CommaLocaleReadsAndWritesItsMark)
{
    TextTable table(column::unspent::Count, 10000);
    const UnspentRead read
        = coins::readUnspent(unspentReply({ { txid(1), kAddress, "1.50000000", 9 } }), table, kComma);
    ASSERT_EQ(read.status, UnspentRead::Read);
    EXPECT_EQ(coins::balanceTexts(Coin::Pkoin, read, rates(0.5, 1.0), kComma)->available,
        QStringLiteral("1,5 PKOIN"));
}

// Holds a complete raw reply, used both by the cases that must give zeros and by those that must
// be rejected.
struct ReplyCase {
    const char* name;
    QString reply;
};

class UnspentZeros : public testing::TestWithParam<ReplyCase> { };

TEST_P(UnspentZeros, ShowZerosAndEmptyTheList)
{
    TextTable table(column::unspent::Count, 10000);
    // Puts one row in the table first, so that the empty table below proves the reader cleared it.
    coins::readUnspent(unspentReply({ { txid(1), kAddress, "1", 10 } }), table, kDot);
    ASSERT_EQ(table.rowCount(), 1);

    const UnspentRead read = coins::readUnspent(GetParam().reply, table, kDot);
    EXPECT_EQ(read.status, UnspentRead::Zeros);
    EXPECT_EQ(table.rowCount(), 0);
    for (Coin coin : { Coin::Btc, Coin::Pkoin }) {
        const auto texts = coins::balanceTexts(coin, read, rates(0.00002, 1.1), kDot);
        ASSERT_TRUE(texts);
        const QString unit = coin == Coin::Btc ? QStringLiteral(" BTC") : QStringLiteral(" PKOIN");
        EXPECT_EQ(texts->available, u'0' + unit);
        // The zero status has its own fiat text with a comma. A reply that was read but has no
        // price gives "0 USD  0 KVT" with two spaces instead.
        EXPECT_EQ(texts->fiat, QStringLiteral("0 USD, 0 KVT"));
        EXPECT_EQ(texts->walletBalance, QStringLiteral("0"));
        // Pocketcoin's prefixes change with the language and are checked in a test of their own,
        // so only Bitcoin's fixed lines are compared here.
        if (coin == Coin::Btc) {
            EXPECT_EQ(texts->pending, QStringLiteral("BTC pending: 0 BTC"));
            EXPECT_EQ(texts->total, QStringLiteral("BTC total: 0 BTC"));
        }
    }
}

// The wallet-not-loaded answer gives zeros on both coins: read as a record it
// holds no amount.
INSTANTIATE_TEST_SUITE_P(Replies, UnspentZeros,
    testing::Values(
        ReplyCase { "EmptyEnvelope", QStringLiteral(R"({"result":[],"error":null,"id":"listunspent"})") },
        ReplyCase { "WalletNotLoaded",
            QStringLiteral(
                R"({"result":null,"error":{"code":-18,"message":"Requested wallet does not exist or is )"
                R"(not loaded"},"id":"listunspent"})") },
        ReplyCase { "EmptyReply", QString() }, ReplyCase { "TokenExpired", QStringLiteral("-") },
        ReplyCase { "ServiceText", QStringLiteral("Wallet not found.") }),
    [](const testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

class UnspentUnreadable : public testing::TestWithParam<ReplyCase> { };

// Two rows are listed first; a reply that cannot be read must leave them both in place.
TEST_P(UnspentUnreadable, KeepsTheLastGoodList)
{
    TextTable table(column::unspent::Count, 10000);
    coins::readUnspent(
        unspentReply({ { txid(1), kAddress, "1", 10 }, { txid(2), kAddress, "2", 1 } }), table, kDot);

    const UnspentRead read = coins::readUnspent(GetParam().reply, table, kDot);
    EXPECT_EQ(read.status, UnspentRead::Unreadable);
    // The result is an empty optional rather than zero texts, so a failed read cannot pass for an
    // empty wallet.
    EXPECT_FALSE(coins::balanceTexts(Coin::Btc, read, rates(0.00002, 1.1), kDot));
    ASSERT_EQ(table.rowCount(), 2);
    // Looks at a value as well as the row count, since a half-read reply could leave two rows with
    // other contents.
    EXPECT_EQ(table.text(2, column::unspent::Amount), QStringLiteral("2"));
}

// Node error -4 is rejected, whereas -18 counts as zeros above. In the second case the first
// record is good, yet one bad amount rejects the whole reply, and none of it may reach the table.
INSTANTIATE_TEST_SUITE_P(Replies, UnspentUnreadable,
    testing::Values(
        ReplyCase { "OtherNodeError",
            QStringLiteral(
                R"({"result":null,"error":{"code":-4,"message":"Wallet already loading."},"id":"listunspent"})") },
        ReplyCase { "AmountNotANumber",
            unspentReply({ { txid(1), kAddress, "1", 10 }, { txid(2), kAddress, "\"x\"", 7 } }) },
        // Only the exact empty answer means no outputs.
        ReplyCase { "EnvelopeWithLineBreak",
            QStringLiteral("{\"result\":[],\"error\":null,\"id\":\"listunspent\"}\n") }),
    [](const testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

// Amounts as the node writes them take a quicker path than other forms; both
// must give what the number-reading rule gives. (A comma in a value is the
// reply's separator and is removed before reading.)
TEST(UnspentNumbers, EveryFormReadsAsTheNumberRuleReadsIt)
{
    for (const NumberFormat* format : { &kDot, &kComma }) {
        // The list mixes plain node amounts with exponents, leading zeros, missing digits and text
        // that is no number. Six confirmations put each accepted value in the confirmed sum.
        for (const char* amount : { "0.50000000", "21000000", "0.00000001", "-0.25", "1e-8", "2.5E1", "007.5",
                 "1.", ".5", "0.12345678901234567", "0x10", "1..5", "-", "inf", "nan" }) {
            TextTable table(column::unspent::Count, 10000);
            const UnspentRead read = coins::readUnspent(
                unspentReply({ { txid(1), kAddress, QLatin1String(amount), 6 } }), table, *format);
            // The expected value comes from the format itself, so the test follows the number rule
            // instead of keeping its own list of results.
            const std::optional<double> expected = format->read(QLatin1String(amount));
            // Infinity and NaN count as unreadable even if the number rule accepts the word,
            // because one such amount would spoil the sums.
            if (expected && std::isfinite(*expected)) {
                ASSERT_EQ(read.status, UnspentRead::Read) << amount;
                // Compared exactly, not within a tolerance: the two paths must agree to the last
                // bit, which the 17-decimal amount puts to the test.
                EXPECT_EQ(read.confirmed, *expected) << amount;
            } else {
                EXPECT_EQ(read.status, UnspentRead::Unreadable) << amount;
            }
        }
    }
}

TEST(UnspentCapacity, TotalsCountOutputsTheListLeavesOut)
{
    std::vector<Output> outputs;
    // Outputs 1 to 3 have ten confirmations, 4 and 5 have one. With room for three rows, the whole
    // pending sum of 2 comes from outputs that are not listed.
    for (int n = 1; n <= 5; ++n)
        outputs.push_back({ txid(n), kAddress, QStringLiteral("1"), n < 4 ? 10 : 1 });
    TextTable table(column::unspent::Count, 3);
    const UnspentRead read = coins::readUnspent(unspentReply(outputs), table, kDot);
    ASSERT_EQ(read.status, UnspentRead::Read);
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(read.outputs, 5);
    EXPECT_DOUBLE_EQ(read.confirmed, 3.0);
    EXPECT_DOUBLE_EQ(read.pending, 2.0);

    // The sixth output lies beyond the list too, but its amount is still checked, and a bad one
    // there rejects the reply.
    outputs.push_back({ txid(6), kAddress, QStringLiteral("\"?\""), 1 });
    EXPECT_EQ(coins::readUnspent(unspentReply(outputs), table, kDot).status, UnspentRead::Unreadable);
}

TEST(UnspentCapacity, BracesInLabelsKeepTheirRecordsBeyondTheList)
{
    // A closing brace in a listed record's label, an opening one beyond: each
    // output still counts once.
    QStringList records;
    // The amounts are 1 to 5, so one record skipped or counted twice would move the sum away from
    // 15.
    for (int n = 1; n <= 5; ++n) {
        // Record 1 is within the three listed rows and record 4 is the first one past them, so a
        // brace falls on each side of the limit.
        const QString label = n == 1 ? QStringLiteral("Rent }")
            : n == 4                 ? QStringLiteral("{ Trip")
                                     : QString();
        // Depends on the exact empty label written by unspentRecord. If that spelling changes,
        // nothing is replaced and the test passes without any braces in its input.
        records << test::unspentRecord({ txid(n), kAddress, QString::number(n), 10 })
                       .replace(
                           QStringLiteral(R"("label":"")"), QStringLiteral(R"("label":")") + label + u'"');
    }
    // This envelope leaves out the error and id fields, and the reader must still accept it.
    const QString reply = QStringLiteral(R"({"result":[)") + records.join(u',') + QStringLiteral("]}");
    TextTable table(column::unspent::Count, 3);
    const UnspentRead read = coins::readUnspent(reply, table, kDot);
    ASSERT_EQ(read.status, UnspentRead::Read);
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(read.outputs, 5);
    EXPECT_DOUBLE_EQ(read.confirmed, 15.0);
}

// The position of the coin's name varies between languages, as in "Total PKOIN: " and "PKOIN
// total: ", so each prefix is compared whole.
TEST(UnspentTexts, PocketcoinPrefixesFollowTheLanguage)
{
    struct Row {
        const char* code;
        const char* pending;
        const char* total;
    };
    const Row rows[] = {
        { "en", "PKOIN pending: ", "Total PKOIN: " },
        { "ru", "PKOIN в ожидании: ", "Всего PKOIN: " },
        { "uk", "PKOIN в очікуванні: ", "Усього PKOIN: " },
        { "de", "PKOIN ausstehend: ", "Gesamt-PKOIN: " },
        { "es", "PKOIN pendiente: ", "PKOIN total: " },
    };
    Language language;
    // A default UnspentRead already stands for zero amounts, so no reply has to be parsed.
    const UnspentRead zeros;
    for (const Row& row : rows) {
        // balanceTexts takes no language argument, so it picks up the one applied here; the
        // language must be set before the texts are made.
        ASSERT_TRUE(language.apply(QLatin1String(row.code)));
        const auto pkoin = coins::balanceTexts(Coin::Pkoin, zeros, {}, kDot);
        EXPECT_EQ(pkoin->pending, QString::fromUtf8(row.pending) + QStringLiteral("0 PKOIN")) << row.code;
        EXPECT_EQ(pkoin->total, QString::fromUtf8(row.total) + QStringLiteral("0 PKOIN")) << row.code;
        // Bitcoin's lines are the same English in every language.
        EXPECT_EQ(
            coins::balanceTexts(Coin::Btc, zeros, {}, kDot)->pending, QStringLiteral("BTC pending: 0 BTC"));
    }
    // Puts English back, since the applied language outlives this loop and other tests compare
    // English texts.
    language.apply(QStringLiteral("en"));
}

// This reply is a bare number, not JSON, and either mark must read as 1.5 under both formats.
TEST(Availability, ReadsEitherDecimalMark)
{
    for (const NumberFormat* format : { &kDot, &kComma }) {
        for (const char* reply : { "1,5", "1.5", "1.50000000" }) {
            const Reading reading = coins::readAvailability(QLatin1String(reply), *format);
            ASSERT_TRUE(reading.ok()) << reply;
            EXPECT_DOUBLE_EQ(reading.value, 1.5) << reply;
        }
        // An empty reply and a sentence from the service are told apart: the first is Empty, the
        // second Unreadable.
        EXPECT_EQ(coins::readAvailability(QString(), *format).status, Reading::Empty);
        EXPECT_EQ(coins::readAvailability(QStringLiteral("Your session has ended."), *format).status,
            Reading::Unreadable);
    }
}

TEST(Availability, LabelText)
{
    // 1.5 BTC at 0.00002 BTC per USD: 75000 USD, 82500 KVT at R = 1.1.
    EXPECT_EQ(coins::availabilityText(Coin::Btc, 1.5, rates(0.00002, 1.1), kDot),
        QStringLiteral("1.5  BTC [82500.00 KVT, 75000.00 USD]"));
    // 120 PKOIN at 2 per USD is 60 USD. The label keeps two decimals and puts KVT first, unlike
    // the fiat line of the balance card.
    EXPECT_EQ(coins::availabilityText(Coin::Pkoin, 120, rates(2.0, 1.0), kComma),
        QStringLiteral("120  PKOIN [60,00 KVT, 60,00 USD]"));
    // Without a price the fiat figures are 0.00; the zero rate must not be used as a divisor.
    EXPECT_EQ(coins::availabilityText(Coin::Btc, 0.25, rates(0.0, 1.1), kDot),
        QStringLiteral("0.25  BTC [0.00 KVT, 0.00 USD]"));
    // The same rounding rule as on the card: 9.00 KVT comes from 9.00486, not from the 10.01 USD
    // shown beside it.
    EXPECT_EQ(coins::availabilityText(Coin::Btc, 0.00100054, rates(0.0001, 0.9), kDot),
        QStringLiteral("0.00100054  BTC [9.00 KVT, 10.01 USD]"));
}

} // namespace
