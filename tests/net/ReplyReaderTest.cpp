/*
 * Checks how fields are picked out of JSON-like replies: single values by reply::value and
 * reply::numericValue, whole lists by reply::scanRecords, which fills a TextTable with a row for a
 * record and a column for a field. An array of Field entries sets the order of the columns, how a
 * value starts and ends, and the steps applied to it afterwards. Rows count from 1 and columns
 * from 0. A scan takes a QString or UTF-8 bytes, and both must give equal tables. The last tests
 * cover the table itself: copying a cell within it, and holding a cell's view while others are
 * read.
 */
#include "net/ReplyReader.h"
#include "values/NumberFormat.h"

#include <gtest/gtest.h>

using namespace kestrova;
using reply::Field;

namespace {

const NumberFormat kDot(QLocale::c());
const NumberFormat kComma(QLocale(QLocale::German, QLocale::Germany));

// The position of a field is its column, so the tests read amount from column 2 and utime from
// column 3. Reordering the entries would break those lookups.
const Field kHistory[] = {
    { u"id", Field::Bare, Field::AtComma, Field::RemoveBracesAndParens },
    { u"payment_id", Field::Quoted, Field::AtQuote },
    { u"amount", Field::Quoted, Field::AtQuote, Field::RemoveDoubleHyphens },
    { u"utime", Field::Bare, Field::TenCharacters, Field::RemoveCommas },
};

// Here utime runs up to the next quote, not for ten characters, so it picks up the comma before
// the next key; RemoveCommas takes that off again.
const Field kWallets[] = {
    { u"id", Field::Bare, Field::AtComma, Field::RemoveBracesAndParens },
    { u"wallet_display_name", Field::Quoted, Field::AtQuote },
    { u"amount", Field::Quoted, Field::AtQuote, Field::DecimalMark | Field::TwoDecimals },
    { u"utime", Field::Bare, Field::AtQuote, Field::RemoveCommas },
};

} // namespace

// The order of keys in the reply matters to reply::value: here name stands ahead of holders_name,
// so the search for name meets Ann first. A key that is absent gives an empty string, while a
// value of one space is kept as it is.
TEST(ReplyValue, FirstOccurrenceWins)
{
    const QString signin = QStringLiteral(
        R"({"id":"7","name":"Ann","email":"ann$x.example","holders_name":"Bob","iban":" "})");
    EXPECT_EQ(reply::value(signin, u"id"), QStringLiteral("7"));
    EXPECT_EQ(reply::value(signin, u"name"), QStringLiteral("Ann"));
    EXPECT_EQ(reply::value(signin, u"iban"), QStringLiteral(" "));
    EXPECT_EQ(reply::value(signin, u"missing"), QString());

    // holders_name ahead of name: its text holds "name" and is found first.
    const QString swapped = QStringLiteral(R"({"holders_name":"Bob","name":"Ann"})");
    EXPECT_EQ(reply::value(swapped, u"name"), QStringLiteral("Bob"));
}

TEST(ReplyValue, NumericValueStopsAtCommaWithoutBraces)
{
    EXPECT_EQ(reply::numericValue(QStringLiteral(R"({"id":12,"x":"1"})"), u"id"), QStringLiteral("12"));
    // With no comma left the value runs on to the end as 12)}, and the closing parenthesis and
    // brace are then dropped.
    EXPECT_EQ(reply::numericValue(QStringLiteral(R"({"id":12)})"), u"id"), QStringLiteral("12"));
}

// The comparison is with the whole reply: a trailing space or line break, a second hyphen or an
// empty reply must not count as an expired token.
TEST(ReplyValue, TokenExpiredIsExactlyOneHyphen)
{
    EXPECT_TRUE(reply::isTokenExpired(u"-"));
    for (const char16_t* other : { u"- ", u"-\n", u"--", u"", u"[]" })
        EXPECT_FALSE(reply::isTokenExpired(other));
}

// Only a pair of hyphens is removed, so --5 becomes 5 while the single minus of -2.5 stays. The
// return value is the number of rows filled.
TEST(RecordScan, ReadsEachRecordsFields)
{
    const QString text = QStringLiteral(R"([{"id":1,"payment_id":"P1","amount":"--5","utime":1700000001},)"
                                        R"({"id":2,"payment_id":"","amount":"-2.5","utime":1700000002}])");
    TextTable table(4, 10000);
    EXPECT_EQ(reply::scanRecords(text, kHistory, table, kDot), 2);
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.text(1, 0), QStringLiteral("1"));
    EXPECT_EQ(table.text(1, 2), QStringLiteral("5")); // "--" removed
    EXPECT_EQ(table.text(1, 3), QStringLiteral("1700000001")); // ten characters before "}"
    EXPECT_EQ(table.text(2, 1), QString());
    EXPECT_EQ(table.text(2, 2), QStringLiteral("-2.5"));
}

TEST(RecordScan, FieldIsReadOnlyInsideItsOwnRecord)
{
    // The first record has no payment_id; the second one's must not leak into it.
    const QString text = QStringLiteral(
        R"([{"id":1,"amount":"1"},{"id":2,"payment_id":"P2","amount":"2","utime":1700000002}])");
    TextTable table(4, 100);
    reply::scanRecords(text, kHistory, table, kDot);
    EXPECT_EQ(table.text(1, 1), QString());
    EXPECT_EQ(table.text(1, 3), QString());
    EXPECT_EQ(table.text(2, 1), QStringLiteral("P2"));
}

TEST(RecordScan, BareValueEndsAtTheRecordAtTheLatest)
{
    // In the first record the id is followed by its closing brace and then a comma; after the last
    // id no comma follows at all, so the end of the record has to stop the value.
    const QString text
        = QStringLiteral(R"([{"wallet_display_name":"A","utime":1700000000,"id":3},{"id":4}])");
    TextTable table(4, 100);
    reply::scanRecords(text, kWallets, table, kDot);
    EXPECT_EQ(table.text(1, 0), QStringLiteral("3"));
    EXPECT_EQ(table.text(1, 3), QStringLiteral("1700000000")); // comma removed
    EXPECT_EQ(table.text(2, 0), QStringLiteral("4"));
}

// Unlike reply::value, which finds name inside holders_name, a scan looks for the key with its
// opening quote, so the 9 of userid is passed over and id reads 5.
TEST(RecordScan, KeyPatternNeedsQuotesAndColon)
{
    // "userid" holds "id" and "blocktime" holds "time"; neither is the field.
    const Field fields[] = {
        { u"id", Field::Bare, Field::AtComma, Field::RemoveBracesAndParens },
        { u"time", Field::Bare, Field::TenCharacters },
    };
    const QString text = QStringLiteral(R"({"userid":9,"blocktime":1600000000,"id":5,"time":1700000000})");
    TextTable table(2, 10);
    reply::scanRecords(text, fields, table, kDot);
    EXPECT_EQ(table.text(1, 0), QStringLiteral("5"));
    EXPECT_EQ(table.text(1, 1), QStringLiteral("1700000000"));
}

// For a quoted field the value's opening quote is part of what is searched for. The bare 5 under
// the same key is therefore skipped and the search goes on to "6".
TEST(RecordScan, QuotedFormNeedsTheValuesQuote)
{
    const Field fields[] = { { u"amount", Field::Quoted, Field::AtQuote } };
    TextTable table(1, 10);
    reply::scanRecords(QStringLiteral(R"({"amount":5,"amount":"6"})"), fields, table, kDot);
    EXPECT_EQ(table.text(1, 0), QStringLiteral("6"));
}

// Decimals are cut, not rounded: 12.3456 gives 12.34, where rounding would give 12.35. Missing
// decimals are not filled up, so 0.5 stays at one, and a comma in the reply counts as a decimal
// mark too, so 7,129 gives 7.12.
TEST(RecordScan, BalanceKeepsTwoDecimalsWithTheLocalesMark)
{
    const struct {
        const char* sent;
        const char* dot;
        const char* comma;
    } cases[] = {
        { "12.3456", "12.34", "12,34" },
        { "150", "150", "150" },
        { "0.5", "0.5", "0,5" },
        { "7,129", "7.12", "7,12" },
    };
    for (const auto& c : cases) {
        const QString text
            = QStringLiteral(R"([{"id":1,"amount":")") + QLatin1String(c.sent) + QStringLiteral(R"("}])");
        TextTable table(4, 10);
        reply::scanRecords(text, kWallets, table, kDot);
        EXPECT_EQ(table.text(1, 2), QLatin1String(c.dot)) << c.sent;
        reply::scanRecords(text, kWallets, table, kComma);
        EXPECT_EQ(table.text(1, 2), QLatin1String(c.comma)) << c.sent;
    }
}

// Five records meet a table of three rows, so the scan stops after the third. The second scan
// reuses the table, and its row 2 must read as empty again instead of showing the earlier id.
TEST(RecordScan, StopsAtTheTablesCapacityAndClearsEarlierRows)
{
    QString text = QStringLiteral("[");
    for (int i = 1; i <= 5; ++i)
        text += QStringLiteral(R"({"id":%1},)").arg(i);
    text += u']';
    TextTable table(4, 3);
    EXPECT_EQ(reply::scanRecords(text, kHistory, table, kDot), 3);
    EXPECT_EQ(table.rowCount(), 3);

    reply::scanRecords(QStringLiteral(R"([{"id":9}])"), kHistory, table, kDot);
    EXPECT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.text(2, 0), QString());
}

// The second record has no id, so the scan ends there and the third record is not read, although
// it has one.
TEST(RecordScan, RecordWithoutKeyEndsTheRows)
{
    TextTable table(4, 10);
    reply::scanRecords(QStringLiteral(R"([{"id":1},{"payment_id":"x"},{"id":3}])"), kHistory, table, kDot);
    EXPECT_EQ(table.rowCount(), 1);
}

// Braces mark where a record starts and ends only outside quoted texts, so the scan has to follow
// quotes and escapes. In the last case the backslash is itself escaped and the quote after it
// closes the text; taking that quote as escaped would swallow the keys that follow.
TEST(RecordScan, BracesInsideQuotedTextsKeepTheirRecord)
{
    const struct {
        const char* name;
        const char* displayName;
    } cases[] = {
        { "closing brace", "Rent }" },
        { "opening brace", "{ Trip" },
        { "both, with an escaped quote", R"(a \"}\" {b)" },
        { "escaped backslash before the closing quote", R"(x \\)" },
    };
    for (const auto& c : cases) {
        const QString text = QStringLiteral(R"([{"id":1,"wallet_display_name":")")
            + QString::fromUtf8(c.displayName) + QStringLiteral(R"(","amount":"5.00","utime":1700000000},)")
            + QStringLiteral(R"({"id":2,"wallet_display_name":"Main","amount":"7.00","utime":1700000001}])");
        TextTable table(4, 10);
        EXPECT_EQ(reply::scanRecords(text, kWallets, table, kDot), 2) << c.name;
        EXPECT_EQ(table.rowCount(), 2) << c.name;
        EXPECT_EQ(table.text(1, 2), QStringLiteral("5.00")) << c.name;
        // Only commas are removed from utime, so a clean number here shows that the record's
        // closing brace is not part of the value.
        EXPECT_EQ(table.text(1, 3), QStringLiteral("1700000000")) << c.name;
        EXPECT_EQ(table.text(2, 1), QStringLiteral("Main")) << c.name;
        EXPECT_EQ(table.text(2, 2), QStringLiteral("7.00")) << c.name;
    }
}

// A brace counted inside the text would leave the record open or start a second one; the count
// must stay at 1.
TEST(RecordScan, OpeningBraceInTheLastRecordsTextAddsNoRecord)
{
    TextTable table(4, 10);
    const QString text = QStringLiteral(R"([{"id":1,"payment_id":"{x"}])");
    EXPECT_EQ(reply::scanRecords(text, kHistory, table, kDot), 1);
    EXPECT_EQ(table.rowCount(), 1);
}

namespace {

// Every cell of two tables, rows up to one past the last read.
void expectSameTables(const TextTable& expected, const TextTable& actual, int rows, const char* name)
{
    ASSERT_EQ(actual.rowCount(), expected.rowCount()) << name;
    // Reads one row past the last as well, where both tables must agree that there is nothing.
    for (int r = 1; r <= rows + 1; ++r) {
        for (int c = 0; c < expected.columnCount(); ++c)
            EXPECT_EQ(actual.text(r, c), expected.text(r, c)) << name << " row " << r << " column " << c;
    }
}

// Records of varied length, so that markers and escapes fall on every place
// of the 64-character blocks, over several thousand characters.
QByteArray longReply()
{
    // The name grows from 0 to 69 letters and starts over, which shifts all that follows it. Two
    // records in three add an escaped quote, braces and an escaped backslash, and the third adds a
    // two-byte letter. The zero padding keeps utime at ten digits: record 1 gets 1700000001.
    QByteArray text = "[";
    for (int i = 1; i <= 300; ++i) {
        text += R"({"id":)" + QByteArray::number(i) + R"(,"wallet_display_name":")" + QByteArray(i % 70, 'n')
            + (i % 3 ? R"(\"}{\\)" : "\xc3\xbc") + R"(","amount":"1)" + QByteArray::number(i)
            + R"(.5","utime":17)" + QByteArray::number(i).rightJustified(8, '0') + "},";
    }
    return text + "]";
}

} // namespace

// Scans each reply twice, as decoded text and as raw bytes, and expects equal tables for both
// field lists and both decimal marks. The decoded text sets the standard, so broken UTF-8 must
// come out as QString::fromUtf8 renders it. Ten characters means ten UTF-16 units: nine digits and
// an emoji end after the first half of its surrogate pair.
TEST(RecordScan, BytesReadAsTheirText)
{
    const struct {
        const char* name;
        QByteArray utf8;
    } cases[] = {
        { "letters beyond ASCII",
            R"([{"id":1,"wallet_display_name":"Zürich – Miete 🏠","amount":"12,3456",)"
            R"("utime":1700000000},{"id":2,"wallet_display_name":"Ωμέγα"}])" },
        { "ten characters ending inside a surrogate pair",
            R"([{"id":1,"payment_id":"P","utime":123456789😀0},{"id":2,"utime":ü😀😀😀😀😀😀😀😀😀😀}])" },
        { "escaped quotes and braces",
            R"([{"id":1,"wallet_display_name":"a \"}\" {b","amount":"5.00"},{"id":2}])" },
        { "bytes that are not UTF-8",
            "[{\"id\":1,\"wallet_display_name\":\"\xff\xfe x "
            "\xe2\x82\",\"amount\":\"\xc3\",\"utime\":\xf0\x9f}]" },
        { "a byte order mark inside a value", "[{\"id\":1,\"wallet_display_name\":\"\xef\xbb\xbfMain\"}]" },
        { "an unterminated text", R"([{"id":1,"wallet_display_name":"open)" },
        { "several blocks", longReply() },
    };
    for (const Field* fields : { kHistory, kWallets }) {
        for (const auto& c : cases) {
            const QString text = QString::fromUtf8(c.utf8);
            for (const NumberFormat* format : { &kDot, &kComma }) {
                TextTable fromText(4, 1000);
                TextTable fromBytes(4, 1000);
                // In this loop the arrays have become plain pointers, so their length is given by
                // hand; both lists must keep four fields.
                const int rows = reply::scanRecords(text, std::span(fields, 4), fromText, *format);
                EXPECT_EQ(reply::scanRecords(c.utf8, std::span(fields, 4), fromBytes, *format), rows)
                    << c.name;
                expectSameTables(fromText, fromBytes, rows, c.name);
            }
        }
    }

    TextTable table(4, 1000);
    EXPECT_EQ(reply::scanRecords(longReply(), kWallets, table, kDot), 300);
    // A quoted value ends at the next quote, escaped or not.
    EXPECT_EQ(table.text(299, 1), QString(299 % 70, u'n') + u'\\');
    // 300 is divisible by 3, so this name has no escapes: 300 % 70 gives 20 letters, followed by
    // the two-byte letter as one character.
    EXPECT_EQ(table.text(300, 1), QString(300 % 70, u'n') + u'ü');
    EXPECT_EQ(table.text(300, 3), QStringLiteral("1700000300"));
}

// The steps have a fixed order whatever the flags look like: commas go before double hyphens, so
// -,-5 becomes --5 and then 5; the other way round would leave --5. Hyphens are removed in pairs,
// so ---5 keeps one.
TEST(RecordScan, ThenStepsOnTextsAndBytes)
{
    const struct {
        const char* value;
        int then;
        const char* dot;
        const char* comma;
    } cases[] = {
        { "--5", Field::RemoveDoubleHyphens, "5", "5" },
        { "---5", Field::RemoveDoubleHyphens, "-5", "-5" },
        { "-,-5", Field::RemoveCommas | Field::RemoveDoubleHyphens, "5", "5" },
        { "0.5,", Field::RemoveCommas, "0.5", "0.5" },
        { "1,2,3", Field::RemoveCommas, "123", "123" },
        { "7)}", Field::RemoveBracesAndParens, "7", "7" },
        { "1.005", Field::DecimalMark, "1.005", "1,005" },
        { "1,5", Field::DecimalMark | Field::TwoDecimals, "1.5", "1,5" },
        { "3.14159", Field::DecimalMark | Field::TwoDecimals, "3.14", "3,14" },
        { "250", Field::DecimalMark | Field::TwoDecimals, "250", "250" },
    };
    for (const auto& c : cases) {
        const Field fields[] = { { u"v", Field::Quoted, Field::AtQuote, c.then } };
        // The second record shows that changing the first value leaves the text after it intact,
        // and that x passes through each step unchanged.
        const QByteArray utf8 = R"([{"v":")" + QByteArray(c.value) + R"("},{"v":"x"}])";
        for (const auto& [format, expected] : { std::pair(&kDot, c.dot), std::pair(&kComma, c.comma) }) {
            TextTable fromText(1, 10);
            TextTable fromBytes(1, 10);
            reply::scanRecords(QString::fromUtf8(utf8), fields, fromText, *format);
            reply::scanRecords(utf8, fields, fromBytes, *format);
            EXPECT_EQ(fromText.text(1, 0), QLatin1String(expected)) << c.value;
            EXPECT_EQ(fromBytes.text(1, 0), QLatin1String(expected)) << c.value;
            EXPECT_EQ(fromText.text(2, 0), QStringLiteral("x")) << c.value;
        }
    }
}

// The text given to set() is a view of a cell in the same table. If growing released the old
// buffer before the text was copied, the view would point to freed memory and later rows would not
// read as first.
TEST(TextTable, CellCopiedFromTheSameTableSurvivesItsBufferGrowing)
{
    TextTable table(1, 100);
    table.set(1, 0, QStringLiteral("first"));
    for (int r = 2; r <= 100; ++r)
        table.set(r, 0, table.cell(r - 1, 0));
    EXPECT_EQ(table.text(100, 0), QStringLiteral("first"));
    EXPECT_EQ(table.rowCount(), 100);
}

TEST(TextTable, TextsReadFromBytesStayValidWhileOthersAreRead)
{
    QByteArray utf8 = "[";
    for (int i = 1; i <= 200; ++i)
        utf8 += R"({"id":)" + QByteArray::number(i) + R"(,"wallet_display_name":"Wallet )"
            + QByteArray::number(i) + R"( – Ü"},)";
    utf8 += "]";
    TextTable table(4, 1000);
    ASSERT_EQ(reply::scanRecords(utf8, kWallets, table, kDot), 200);
    // This view is held while the table is copied and all 200 names are read, so neither may move
    // or free text already handed out. The dash and the umlaut need more than one byte in UTF-8,
    // so the names cannot be passed on byte by byte.
    const QStringView first = table.cell(1, 1);
    TextTable copy = table;
    for (int r = 1; r <= 200; ++r)
        EXPECT_EQ(copy.text(r, 1), QStringLiteral("Wallet %1 – Ü").arg(r));
    // Reading backwards leaves row 1, the one whose view is held, until last.
    for (int r = 200; r >= 1; --r)
        EXPECT_EQ(table.cell(r, 1), QStringLiteral("Wallet %1 – Ü").arg(r));
    EXPECT_EQ(first, QStringLiteral("Wallet 1 – Ü"));
    EXPECT_EQ(table.rowCount(), 200);
    // These records carry no amount, so column 2 stays empty.
    EXPECT_TRUE(table.isEmpty(1, 2));
}
