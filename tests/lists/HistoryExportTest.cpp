/*
 * Checks how history tables become CSV text, how the export file is named and how it reaches the
 * disk. Tables are built from column and value pairs, turned into text by csvOf() and compared
 * with literal records, so separators, quoting and line ends are all pinned. The file tests share
 * a fixture with a temporary directory, a one-row history and a banner, and look at the bytes, the
 * permissions and the message left by csv::save().
 */
#include "lists/HistoryExport.h"
#include "lists/Columns.h"
#include "navigation/Feedback.h"
#include "navigation/Navigator.h"
#include "screens/Language.h"
#include "values/NumberFormat.h"
#include "values/TextTable.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::column;

namespace {

using Cells = std::initializer_list<std::pair<int, const char*>>;

// Writes the given records to rows 1, 2 and so on, in the order of the list. Columns that a record
// leaves out stay unset, and the expected texts show them as empty fields. The table is made for
// 100 rows, which bounds the number of records a case may pass.
TextTable table(int columns, std::initializer_list<Cells> rows)
{
    TextTable t(columns, 100);
    int r = 0;
    for (const Cells& cells : rows) {
        ++r;
        for (const auto& [column, value] : cells)
            t.set(r, column, QString::fromUtf8(value));
    }
    return t;
}

// The column count has to fit the kind, because the cells are set by that kind's column numbers.
// Both coins fall to the default and share one layout.
int columnCount(HistoryKind kind)
{
    switch (kind) {
    case HistoryKind::Kvt:
        return kvtHistory::Count;
    case HistoryKind::Fiat:
        return fiat::Count;
    default:
        return coinHistory::Count;
    }
}

// The headers include their closing CRLF, so they can be compared with the output for an empty
// table or put in front of records as they are.
const QString kKvtHeader = QStringLiteral(
    "Date,Address,Amount (KVT),Bank fee (KVT),Resulting amount (KVT),Payment ID,Comment,Transaction ID\r\n");
const QString kBtcHeader
    = QStringLiteral("Date,Address,Amount (BTC),Confirmations,Comment,Label,Transaction ID\r\n");
const QString kFiatHeader = QStringLiteral(
    "Date,Transaction ID,Amount (USD),Bank fee (USD),Sender card,Bot,Receiving card,Description\r\n");

// Uses the C locale unless a case passes another, so the expected numbers do not depend on the
// machine's settings.
QString csvOf(HistoryKind kind, std::initializer_list<Cells> rows, const QLocale& locale = QLocale::c())
{
    return csv::historyText(kind, table(columnCount(kind), rows), NumberFormat(locale));
}

// The one record after the header.
QString recordOf(HistoryKind kind, Cells cells)
{
    const QString text = csvOf(kind, { cells });
    // The headers hold no line break of their own, so the first CRLF ends the header and the 2
    // skips it. A CRLF quoted inside a comment comes later and stays in the returned record.
    const qsizetype headerEnd = text.indexOf(QStringLiteral("\r\n")) + 2;
    return text.mid(headerEnd);
}

// The expected record includes its closing CRLF. Cells merely refers to an array that lives as
// long as the object it was braced into, so keep the cases in a static table and do not store a
// copy of the list elsewhere.
struct RecordCase {
    const char* what;
    HistoryKind kind;
    Cells cells;
    const char* record;
};

// The time 1765700400 is 2025-12-14 08:20:00 in UTC. A text that starts with =, +, -, @ or a tab
// gets a leading apostrophe and quotes, since a spreadsheet could take it for a formula. In a
// number column the value is read as a number first: "-7" stays bare as an amount, while "=1+1" is
// no number and is guarded like a text. Empty fields keep their commas, so a KVT record has seven
// separators. A fiat commission of one blank becomes 0, but an unset one stays empty.
const RecordCase kRecords[] = {
    { "a KVT row in the list's columns, then the id", HistoryKind::Kvt,
        { { kvtHistory::Id, "17" }, { kvtHistory::Time, "1765700400" }, { kvtHistory::Address, "kvx1" },
            { kvtHistory::Amount, "25.5" }, { kvtHistory::BankFee, "0.26" },
            { kvtHistory::AmountRes, "25.24" }, { kvtHistory::PaymentId, "PAY-1" },
            { kvtHistory::Comment, "rent" }, { kvtHistory::Status, "done" } },
        "2025-12-14 08:20:00,kvx1,25.5,0.26,25.24,PAY-1,rent,17\r\n" },
    { "a negative amount stays a bare number", HistoryKind::Kvt,
        { { kvtHistory::Id, "1" }, { kvtHistory::Amount, "-7" }, { kvtHistory::AmountRes, "-7.5" } },
        ",,-7,,-7.5,,,1\r\n" },
    { "amounts keep their decimals beyond cents", HistoryKind::Kvt,
        { { kvtHistory::Id, "1" }, { kvtHistory::Amount, "12.3456" } }, ",,12.3456,,,,,1\r\n" },
    { "a comma decimal mark is read and written with a dot", HistoryKind::Kvt,
        { { kvtHistory::Id, "1" }, { kvtHistory::Amount, "1,5" } }, ",,1.5,,,,,1\r\n" },
    { "a comma in a text is quoted", HistoryKind::Kvt,
        { { kvtHistory::Id, "1" }, { kvtHistory::Comment, "rent, May" } }, ",,,,,,\"rent, May\",1\r\n" },
    { "a quote in a text is doubled inside quotes", HistoryKind::Kvt,
        { { kvtHistory::Id, "1" }, { kvtHistory::Comment, "the \"big\" one" } },
        ",,,,,,\"the \"\"big\"\" one\",1\r\n" },
    { "a line break in a text is kept inside quotes", HistoryKind::Kvt,
        { { kvtHistory::Id, "1" }, { kvtHistory::Comment, "two\r\nlines" } },
        ",,,,,,\"two\r\nlines\",1\r\n" },
    { "a comment \"null\" is none", HistoryKind::Kvt,
        { { kvtHistory::Id, "1" }, { kvtHistory::Comment, "null" } }, ",,,,,,,1\r\n" },
    { "a formula in a comment is not run", HistoryKind::Kvt,
        { { kvtHistory::Id, "1" }, { kvtHistory::Comment, "=HYPERLINK(\"http://x\",\"y\")" } },
        ",,,,,,\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",1\r\n" },
    { "a text starting with a minus is guarded", HistoryKind::Kvt,
        { { kvtHistory::Id, "1" }, { kvtHistory::PaymentId, "-2+3" } }, ",,,,,\"'-2+3\",,1\r\n" },
    { "a text starting with a plus is guarded", HistoryKind::Kvt,
        { { kvtHistory::Id, "1" }, { kvtHistory::Address, "+cmd" } }, ",\"'+cmd\",,,,,,1\r\n" },
    { "a text starting with an at sign is guarded", HistoryKind::Kvt,
        { { kvtHistory::Id, "1" }, { kvtHistory::Comment, "@SUM(A1)" } }, ",,,,,,\"'@SUM(A1)\",1\r\n" },
    { "a text starting with a tab is guarded", HistoryKind::Kvt,
        { { kvtHistory::Id, "1" }, { kvtHistory::Comment, "\t=1" } }, ",,,,,,\"'\t=1\",1\r\n" },
    { "a formula sign inside a text is harmless", HistoryKind::Kvt,
        { { kvtHistory::Id, "1" }, { kvtHistory::Comment, "a=b" } }, ",,,,,,a=b,1\r\n" },
    { "a number column holding a formula is guarded text", HistoryKind::Kvt,
        { { kvtHistory::Id, "1" }, { kvtHistory::Amount, "=1+1" } }, ",,\"'=1+1\",,,,,1\r\n" },
    { "a time that is not a number is kept as text", HistoryKind::Kvt,
        { { kvtHistory::Id, "1" }, { kvtHistory::Time, "-soon" } }, "\"'-soon\",,,,,,,1\r\n" },
    { "non-ASCII texts are kept", HistoryKind::Kvt,
        { { kvtHistory::Id, "1" }, { kvtHistory::Comment, "Оренда за травень €" } },
        ",,,,,,Оренда за травень €,1\r\n" },
    { "a Bitcoin row with the full txid", HistoryKind::Btc,
        { { coinHistory::Txid, "a1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f60718293a4b5c6d7e8f90" },
            { coinHistory::Time, "1765700400" }, { coinHistory::Address, "bc1qexample" },
            { coinHistory::Amount, "-0.0005" }, { coinHistory::Confirmations, "3" },
            { coinHistory::Comment, "null" }, { coinHistory::Label, "salary" },
            { coinHistory::Category, "send" } },
        "2025-12-14 08:20:00,bc1qexample,-0.0005,3,,salary,"
        "a1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f60718293a4b5c6d7e8f90\r\n" },
    { "a small coin amount is written without an exponent", HistoryKind::Btc,
        { { coinHistory::Txid, "t" }, { coinHistory::Amount, "0.00001" } }, ",,0.00001,,,,t\r\n" },
    { "a satoshi is kept", HistoryKind::Pkoin,
        { { coinHistory::Txid, "t" }, { coinHistory::Amount, "1.23456789" } }, ",,1.23456789,,,,t\r\n" },
    { "a label that is a formula is guarded", HistoryKind::Pkoin,
        { { coinHistory::Txid, "t" }, { coinHistory::Label, "=cmd|' /C calc'!A0" } },
        ",,,,,\"'=cmd|' /C calc'!A0\",t\r\n" },
    { "a fiat row", HistoryKind::Fiat,
        { { fiat::Id, "9" }, { fiat::Time, "1765700400" }, { fiat::TransactionId, "TR-77" },
            { fiat::Cost, "-20" }, { fiat::Commission, "1.5" }, { fiat::CardMask, "4111****1111" },
            { fiat::Bot, "bank" }, { fiat::ToCard, "5500****0004" },
            { fiat::Description, "Refund, partial" } },
        "2025-12-14 08:20:00,TR-77,-20,1.5,4111****1111,bank,5500****0004,\"Refund, partial\"\r\n" },
    { "a fiat commission of one blank is none", HistoryKind::Fiat,
        { { fiat::Id, "9" }, { fiat::Commission, " " }, { fiat::Description, "null" } }, ",,,0,,,,\r\n" },
    { "a fiat description that is a formula is guarded", HistoryKind::Fiat,
        { { fiat::Id, "9" }, { fiat::Description, "-1+1" } }, ",,,,,,,\"'-1+1\"\r\n" },
};

} // namespace

// Each case goes through a table of its own with one row. The trace adds the case's description to
// a failure, and EXPECT lets the remaining cases run after one has failed.
TEST(HistoryCsv, RecordsAreWrittenByTheirColumns)
{
    for (const RecordCase& c : kRecords) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(recordOf(c.kind, c.cells), QString::fromUtf8(c.record));
    }
}

// The header is written even when there is nothing to export. The two coin headers differ in the
// currency name alone, so the PKOIN one is derived from the Bitcoin one.
TEST(HistoryCsv, AnEmptyTableGivesTheHeaderOnly)
{
    const struct {
        HistoryKind kind;
        QString header;
    } cases[] = {
        { HistoryKind::Kvt, kKvtHeader },
        { HistoryKind::Btc, kBtcHeader },
        { HistoryKind::Pkoin, QString(kBtcHeader).replace(QStringLiteral("BTC"), QStringLiteral("PKOIN")) },
        { HistoryKind::Fiat, kFiatHeader },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        // An empty list sets no cell, so row 1 has no key and the records end before they begin.
        EXPECT_EQ(csvOf(c.kind, {}), c.header);
    }
}

// The key column decides where the table ends. Row 3 has an amount but no id, so the export stops
// there, and row 4 is left out although it has an id.
TEST(HistoryCsv, RowsEndAtTheFirstEmptyKeyEachOnItsOwnCrlfLine)
{
    const QString text = csvOf(HistoryKind::Kvt,
        { { { kvtHistory::Id, "1" }, { kvtHistory::Amount, "5" } },
            { { kvtHistory::Id, "2" }, { kvtHistory::Amount, "-5" } }, { { kvtHistory::Amount, "99" } },
            { { kvtHistory::Id, "4" }, { kvtHistory::Amount, "4" } } });
    EXPECT_EQ(text, kKvtHeader + QStringLiteral(",,5,,,,,1\r\n,,-5,,,,,2\r\n"));
    // With the CRLF pairs taken out, a line feed that is left would have been written without its
    // carriage return.
    EXPECT_FALSE(QString(text).remove(QStringLiteral("\r\n")).contains(u'\n'));
}

// Two settings that must not be mixed up: the number format's locale helps to read the values but
// does not shape the output, while the column titles come from the language applied.
TEST(HistoryCsv, NumbersIgnoreTheLocaleAndTheHeaderFollowsTheLanguage)
{
    Language language;
    // Stops the test here if German cannot be applied, since the header would then differ for a
    // reason that has nothing to do with the export.
    ASSERT_TRUE(language.apply(QStringLiteral("de")));
    // "0,25" uses the German decimal mark and must come out as 0.25; written with its comma it
    // would split into two fields. The label holds a comma of its own and is therefore quoted.
    const QString text = csvOf(HistoryKind::Btc,
        { { { coinHistory::Txid, "t" }, { coinHistory::Amount, "0,25" },
            { coinHistory::Label, "Gehalt, März" } } },
        QLocale(QLocale::German));
    EXPECT_EQ(text,
        QStringLiteral("Datum,Adresse,Betrag (BTC),Bestätigungen,Kommentar,Bezeichnung,Transaktions-ID\r\n"
                       ",,0.25,,,\"Gehalt, März\",t\r\n"));
}

// A wallet name is free text, so it has to be made fit for a file name. Separators, reserved and
// control characters each become an underscore and leading dots go: "../../etc/passwd" turns into
// "_.._etc_passwd", and the underscore after the prefix makes it two in a row. A name of dots and
// blanks leaves nothing, and its separator is dropped with it.
TEST(HistoryCsv, FileNamesHoldTheNameAndDatesInSafeCharactersOnly)
{
    const QDate from(2025, 11, 14);
    const QDate to(2025, 12, 15);
    // Six characters over the 64 that are kept.
    const QString longName = QString(70, u'w');
    // The emoji takes two UTF-16 units, the 64th and the 65th. A plain cut at 64 would leave half
    // of the pair, so the whole character goes and 63 letters remain.
    const QString emojiAtCut = QString(63, u'a') + QStringLiteral("\U0001F600tail");
    const struct {
        const char* what;
        HistoryKind kind;
        QString name;
        bool range;
        QString expected;
    } cases[] = {
        { "a range", HistoryKind::Kvt, QStringLiteral("Main"), true,
            QStringLiteral("KVT-history_Main_2025-11-14_2025-12-15.csv") },
        { "the export date", HistoryKind::Btc, QStringLiteral("Main"), false,
            QStringLiteral("BTC-history_Main_2025-12-15.csv") },
        { "blanks kept", HistoryKind::Pkoin, QStringLiteral("My savings"), false,
            QStringLiteral("PKOIN-history_My savings_2025-12-15.csv") },
        { "no name", HistoryKind::Fiat, QString(), true,
            QStringLiteral("Fiat-history_2025-11-14_2025-12-15.csv") },
        { "non-ASCII kept", HistoryKind::Kvt, QStringLiteral("Кошелёк"), false,
            QStringLiteral("KVT-history_Кошелёк_2025-12-15.csv") },
        { "path separators", HistoryKind::Kvt, QStringLiteral("../../etc/passwd"), false,
            QStringLiteral("KVT-history__.._etc_passwd_2025-12-15.csv") },
        { "backslashes and reserved characters", HistoryKind::Kvt, QStringLiteral("a\\b:c*d?e\"f<g>h|i"),
            false, QStringLiteral("KVT-history_a_b_c_d_e_f_g_h_i_2025-12-15.csv") },
        { "control characters", HistoryKind::Kvt, QStringLiteral("a\nb\tc\x01\x7f"), false,
            QStringLiteral("KVT-history_a_b_c___2025-12-15.csv") },
        { "a direction override", HistoryKind::Kvt, QStringLiteral("invoice\u202Evsc.exe"), false,
            QStringLiteral("KVT-history_invoice_vsc.exe_2025-12-15.csv") },
        { "only dots and blanks", HistoryKind::Kvt, QStringLiteral(" .. "), false,
            QStringLiteral("KVT-history_2025-12-15.csv") },
        { "a long name is cut", HistoryKind::Kvt, longName, false,
            QStringLiteral("KVT-history_") + QString(64, u'w') + QStringLiteral("_2025-12-15.csv") },
        { "a cut keeps characters whole", HistoryKind::Kvt, emojiAtCut, false,
            QStringLiteral("KVT-history_") + QString(63, u'a') + QStringLiteral("_2025-12-15.csv") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // With a range both dates are part of the name; otherwise the single date passed, here the
        // later one, stands for the day of the export.
        const QString name = c.range ? csv::historyFileName(c.kind, c.name, from, to)
                                     : csv::historyFileName(c.kind, c.name, to);
        EXPECT_EQ(name, c.expected);
        // Holds for whatever the case expects, so a mistake in an expected name cannot let a
        // separator or a control character through. The direction override is a format character
        // and not a control, so it is covered by the comparison above.
        for (QChar ch : name)
            EXPECT_TRUE(ch != u'/' && ch != u'\\' && ch.category() != QChar::Other_Control)
                << name.toStdString();
    }
}

// Gives each test a fresh directory and a history of one record. Members are built in the order
// they are declared: the banner needs the navigator and the source is made from the history, so
// keep both after what they use.
class HistoryFile : public ::testing::Test {
protected:
    // Removed with its contents when the fixture is destroyed, so the files of one test do not
    // reach the next.
    QTemporaryDir dir;
    Navigator navigator;
    Banner banner { navigator };
    const TextTable history = table(kvtHistory::Count,
        { { { kvtHistory::Id, "1" }, { kvtHistory::Comment, "Miete für März" },
            { kvtHistory::Amount, "-7" } } });
    // The tests pass a path to csv::save() themselves, so the name given by this function must not
    // turn up in any result.
    const HistorySource source { HistoryKind::Kvt, history, [] { return QStringLiteral("unused.csv"); } };
};

// The byte order mark lets spreadsheet programs recognise the text as UTF-8; without it they may
// read "für März" in a local code page.
TEST_F(HistoryFile, IsWrittenAsUtf8WithAByteOrderMarkAndTheBannerSaysWhere)
{
    const QString path = dir.filePath(QStringLiteral("history.csv"));
    ASSERT_TRUE(csv::save(source, path, NumberFormat(QLocale::c()), banner));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Comparing with historyText() checks the mark and the encoding, as the record format is
    // tested above. The next check pins one literal record, so the two sides cannot agree on an
    // empty text.
    EXPECT_EQ(bytes,
        QByteArrayLiteral("\xEF\xBB\xBF")
            + csv::historyText(HistoryKind::Kvt, history, NumberFormat(QLocale::c())).toUtf8());
    EXPECT_TRUE(bytes.contains(QStringLiteral(",,-7,,,,Miete für März,1\r\n").toUtf8()));
    EXPECT_EQ(banner.text(), QStringLiteral("The history was saved to ") + path);
}

// The old file is far longer than the new one, so old bytes would stay at the end if the export
// wrote over it without cutting it. The header and the record contain no "x", which makes a single
// one proof of a leftover.
TEST_F(HistoryFile, ReplacesAnOlderFileWhole)
{
    const QString path = dir.filePath(QStringLiteral("history.csv"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100000, 'x'));
    // Closing writes out the buffered bytes before the export starts and lets the same object be
    // opened again for reading.
    old.close();
    ASSERT_TRUE(csv::save(source, path, NumberFormat(QLocale::c()), banner));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_FALSE(old.readAll().contains('x'));
}

// A history is private, so the group and other users must get no access. Replacing a file is the
// harder case, because the new file could take over the wider permissions of the old one.
TEST_F(HistoryFile, IsTheOwnersAloneWhetherNewOrReplacingAReadableFile)
{
    const QFileDevice::Permissions others
        = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    for (const bool existed : { false, true }) {
        // The flag is written as 0 or 1, so the two passes use different files and the first one
        // really starts without a file.
        const QString path = dir.filePath(QStringLiteral("history-%1.csv").arg(existed));
        if (existed) {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            // Readable by all users, so the check below would fail if these permissions were
            // carried over.
            ASSERT_TRUE(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        ASSERT_TRUE(csv::save(source, path, NumberFormat(QLocale::c()), banner));
        EXPECT_EQ(QFile::permissions(path) & others, QFileDevice::Permissions()) << existed;
        // Guards against passing the check above by a file with no permissions at all.
        EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ReadOwner) << existed;
    }
}

// The directory "missing" is not created, so the file cannot be opened there. Unlike a
// write-protected directory, this also fails for a user with full rights. The caller learns of it
// by the return value and the user by the banner, which names the path.
TEST_F(HistoryFile, AFailureIsToldAndLeavesNoFile)
{
    const QString path = dir.filePath(QStringLiteral("missing/history.csv"));
    EXPECT_FALSE(csv::save(source, path, NumberFormat(QLocale::c()), banner));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(banner.text(), QStringLiteral("The history could not be saved to ") + path);
}
