/*
 * Runs the key tool as a child process and checks its exit code, standard output and standard
 * error. A table of cases drives one parameterised test for the commands that take their input as
 * arguments or on standard input, and a separate test looks at the help text. The scan tests draw
 * codes into a temporary folder, hand the image files to the tool through one shared helper and
 * compare the printed blocks. Across these tests 0 stands for success, 1 for a key, phrase or
 * image that is refused, and 2 for wrong usage or unusable input.
 */
#include "qr/QrImage.h"
#include "support/OpenSslOracle.h"
#include "support/TestData.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kestrova::test;

namespace {

// The same secret in two forms: 32 bytes here and 24 words below. The cases convert one into the
// other in both directions, so the two constants must be changed together.
const QByteArray Key
    = QByteArray::fromHex("68a79eaca2324873eacc50cb9c6eca8cc68ea5d936f98787c60c7ebc74e6ce7c");
const QString Phrase
    = QStringLiteral("hamster diagram private dutch cause delay private meat slide toddler razor "
                     "book happy fancy gospel tennis maple dilemma loan word shrug inflict delay length");

// One run of the tool and what it must answer.
struct ToolCase {
    const char* name;
    // Passed on as a list, without a shell, so no quoting is needed: Phrase as one element arrives
    // as a single argument with its spaces, while Phrase.split(u' ') arrives as 24 arguments.
    QStringList arguments;
    int exitCode;
    // The whole of standard output, including the final newline.
    QString output;
    // A prefix of standard error. A default QString() sets no condition, because any text starts
    // with it.
    QString error;
    // Bytes for standard input, kept as QByteArray because one case sends bytes that are not valid
    // UTF-8. The default lets the cases that work on arguments alone leave it out.
    QByteArray input = {};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ToolCase. Without it a failing case would be reported as a dump of the struct's bytes instead of
// its name.
void PrintTo(const ToolCase& c, std::ostream* out)
{
    *out << c.name;
}

class KeysTool : public testing::TestWithParam<ToolCase> { };

// Output must match exactly; for errors the first line is enough. A key read
// from standard input never shows on standard error.
TEST_P(KeysTool, PrintsAndExitsAsDocumented)
{
    QProcess tool;
    tool.start(QStringLiteral(KESTROVA_KEYS_TOOL), GetParam().arguments);
    // QProcess buffers the bytes and sends them while waitForFinished runs.
    tool.write(GetParam().input);
    // Ends standard input once the buffered bytes are out. A tool that reads to the end would
    // otherwise keep waiting until the 30 seconds below are over.
    tool.closeWriteChannel();
    // Fatal, because a tool that is still running has no exit code or complete output to compare.
    ASSERT_TRUE(tool.waitForFinished(30000));
    // Checked besides the exit code, which means nothing after a crash.
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), GetParam().exitCode);
    EXPECT_EQ(QString::fromUtf8(tool.readAllStandardOutput()), GetParam().output);
    // Read once into a variable, since reading empties the channel and both checks below need the
    // bytes.
    const QByteArray error = tool.readAllStandardError();
    EXPECT_TRUE(QString::fromUtf8(error).startsWith(GetParam().error)) << error.toStdString();
    // The first 12 characters are enough to catch a message that quotes just the start of the
    // input. simplified() first drops outer white space and turns line breaks into single spaces,
    // so a phrase gives for example "hamster diag".
    const QByteArray secret = GetParam().input.simplified().left(12);
    // Every byte array contains the empty one, so without this test the cases that send no input
    // would fail.
    if (!secret.isEmpty()) {
        EXPECT_FALSE(error.contains(secret)) << error.toStdString();
    }
}

// The number given to compressedWif goes with the coin: 0x80 when none is named, 0x21 for
// pocketcoin, 0xEF for bitcoin-testnet; Key stays the same, so the phrase does too. chopped(1)
// damages a key by its last character. section(u' ', 0, 22) includes both ends and leaves 23
// words. 23 times "zoo" and "vote" form a phrase with a valid checksum, so it is the size of the
// key that gets it refused. The phrase on standard input is split over two lines, so a line break
// has to separate words as a space does.
INSTANTIATE_TEST_SUITE_P(Commands, KeysTool,
    testing::Values(
        ToolCase { "phrase", { "phrase", compressedWif(0x80, Key) }, 0, Phrase + u'\n', QString() },
        ToolCase { "Pocketcoin phrase", { "phrase", "--coin", "pocketcoin", compressedWif(0x21, Key) }, 0,
            Phrase + u'\n', QString() },
        ToolCase { "phrase of a bad key", { "phrase", compressedWif(0x80, Key).chopped(1) }, 1, QString(),
            QStringLiteral("Private key is not correct\n") },
        ToolCase { "WIF from 24 words", QStringList { "wif" } + Phrase.split(u' '), 0,
            compressedWif(0x80, Key) + u'\n', QString() },
        ToolCase { "test network WIF from one argument", { "wif", "--coin=bitcoin-testnet", Phrase }, 0,
            compressedWif(0xEF, Key) + u'\n', QString() },
        ToolCase { "Pocketcoin WIF", { "wif", Phrase, "--coin", "pocketcoin" }, 0,
            compressedWif(0x21, Key) + u'\n', QString() },
        ToolCase { "WIF from a short phrase", { "wif", Phrase.section(u' ', 0, 22) }, 1, QString(),
            QStringLiteral("A phrase has 24 words; this one has 23.\n") },
        ToolCase { "WIF of key zero", { "wif", QStringLiteral("abandon ").repeated(23) + u"art" }, 1,
            QString(), QStringLiteral("Private key is not correct\n") },
        ToolCase { "WIF of a key above the group order",
            { "wif", QStringLiteral("zoo ").repeated(23) + u"vote" }, 1, QString(),
            QStringLiteral("Private key is not correct\n") },
        ToolCase { "phrase of key zero", { "phrase", compressedWif(0x80, QByteArray(32, '\0')) }, 1,
            QString(), QStringLiteral("Private key is not correct\n") },
        // A single argument stays under the system's limit of 128 KB.
        ToolCase { "input of 120 KB", { "phrase", QString(120 * 1024, u'1') }, 2, QString(),
            QStringLiteral("kestrova-keys: the input is too long: at most 1000 characters.") },
        ToolCase { "phrase from standard input", { "phrase", "-" }, 0, Phrase + u'\n', QString(),
            compressedWif(0x80, Key).toUtf8() + '\n' },
        ToolCase { "Pocketcoin phrase from standard input", { "phrase", "--coin", "pocketcoin", "-" }, 0,
            Phrase + u'\n', QString(), compressedWif(0x21, Key).toUtf8() },
        ToolCase { "bad key from standard input", { "phrase", "-" }, 1, QString(),
            QStringLiteral("Private key is not correct\n"),
            compressedWif(0x80, Key).chopped(1).toUtf8() + '\n' },
        ToolCase { "WIF from a phrase on standard input", { "wif", "-" }, 0, compressedWif(0x80, Key) + u'\n',
            QString(),
            Phrase.section(u' ', 0, 11).toUtf8() + '\n' + Phrase.section(u' ', 12).toUtf8() + '\n' },
        ToolCase { "short phrase from standard input", { "wif", "-" }, 1, QString(),
            QStringLiteral("A phrase has 24 words; this one has 23.\n"), Phrase.section(u' ', 1).toUtf8() },
        ToolCase { "standard input of 120 KB", { "phrase", "-" }, 2, QString(),
            QStringLiteral("kestrova-keys: the input is too long: at most 1000 characters."),
            QByteArray(120 * 1024, '1') },
        ToolCase { "standard input that is not text", { "phrase", "-" }, 2, QString(),
            QStringLiteral("kestrova-keys: standard input cannot be read as text."),
            QByteArray("5Kb8kLf9\xff\xfe") },
        ToolCase { "classify", { "classify", "1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo" }, 0,
            QStringLiteral("btc_mainnet\n"), QString() },
        ToolCase { "classify nothing known", { "classify", "hello" }, 0, QStringLiteral("\n"), QString() },
        ToolCase { "unknown coin", { "wif", "--coin", "dogecoin", Phrase }, 2, QString(),
            QStringLiteral("kestrova-keys: wif takes --coin") },
        ToolCase { "testnet is no phrase coin", { "phrase", "--coin", "bitcoin-testnet", "x" }, 2, QString(),
            QStringLiteral("kestrova-keys: phrase takes --coin") },
        ToolCase {
            "scan without files", { "scan" }, 2, QString(), QStringLiteral("kestrova-keys: scan takes") },
        ToolCase { "no command", {}, 2, QString(), QStringLiteral("kestrova-keys: a command is missing.") },
        ToolCase {
            "unknown command", { "sign" }, 2, QString(), QStringLiteral("kestrova-keys: unknown command") }));

// Standard input stays open here, so the tool must print its help without waiting for the end of
// input.
TEST(KeysToolHelp, DescribesEveryCommand)
{
    QProcess tool;
    tool.start(QStringLiteral(KESTROVA_KEYS_TOOL), { QStringLiteral("--help") });
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 0);
    const QString help = QString::fromUtf8(tool.readAllStandardOutput());
    // Looked up as substrings, so the order and layout of the help may change but not the wording
    // of these pieces.
    for (const char* command : { "phrase [--coin bitcoin|pocketcoin] WIF",
             "wif [--coin bitcoin|bitcoin-testnet|pocketcoin] WORD...", "phrase [--coin ...] -",
             "wif [--coin ...] -", "standard input", "classify TEXT", "scan FILE..." })
        EXPECT_TRUE(help.contains(QLatin1StringView(command))) << command;
}

// What one scan left behind. Empty lines of standard error are dropped, so errors[i] is the
// message number i, counted from 0.
struct ScanRun {
    int exitCode;
    QString output;
    QStringList errors;
};

// Waits with EXPECT_TRUE because a fatal GoogleTest assertion can stand only in a function that
// returns void. After a timeout the caller therefore still gets a result and its own checks fail
// as well.
ScanRun scan(const QStringList& files)
{
    QProcess tool;
    tool.start(QStringLiteral(KESTROVA_KEYS_TOOL), QStringList { QStringLiteral("scan") } + files);
    EXPECT_TRUE(tool.waitForFinished(30000));
    return { tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
        QString::fromUtf8(tool.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts) };
}

class KeysToolScan : public testing::Test {
protected:
    // Builds a name inside the temporary folder without creating anything, which is how a test
    // gets a file that does not exist.
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Draws text as a code and returns the full path. The suffix of the name selects the image
    // format, so "bitcoin.jpg" is scanned as JPEG and the others as PNG.
    QString drawn(const QString& name, const QString& text)
    {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(kestrova::QrImage::draw(text, QSize(300, 300)).save(path));
        return path;
    }
    // Writes raw bytes under any name. The QFile is closed and flushed when it goes out of scope,
    // so the content is on disk before the caller starts the tool.
    QString file(const QString& name, const QByteArray& bytes)
    {
        QFile out(m_dir.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    }

private:
    // A fresh folder for each test, deleted with the fixture.
    QTemporaryDir m_dir;
};

// Each code's text and reading, as the client would apply it in the C locale.
TEST_F(KeysToolScan, PrintsEveryCodeWithItsReading)
{
    // The comma in "12,5" comes back as "12.5" in the amount line, while the text line repeats the
    // code unchanged.
    const QString link = drawn(
        QStringLiteral("link.png"), QStringLiteral("xkvtpaymentaddress=A1&description=Rent&amount=12,5&"));
    // Label and message end up in one comment, "Shop: Order 42", with %20 decoded to a space.
    const QString bitcoin = drawn(QStringLiteral("bitcoin.jpg"),
        QStringLiteral(
            "bitcoin:1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo?amount=0.5&label=Shop&message=Order%2042"));
    // A refused link still counts as a code that was read: its block has a "refused" line in place
    // of address and amount, and the exit code stays 0.
    const QString refused = drawn(QStringLiteral("refused.png"),
        QStringLiteral("pocketcoin:PQ8AiCHJaTZAThr2TnpkQYDyVd1Hidq4PM?req-x=1"));
    const QString other = drawn(QStringLiteral("other.png"), QStringLiteral("hello"));
    const QString epc = QStringLiteral(KESTROVA_TESTDATA_DIR "/epc-qr-version-001.png");

    const ScanRun run = scan({ link, bitcoin, refused, other, epc });
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.join(u'\n').toStdString();
    // Blocks follow the order of the arguments with an empty line between them and none after the
    // last. The EPC text has several lines and is printed on one, each break as a backslash and n.
    // arg() takes the five paths in one pass, so a percent sign in a path is not replaced again.
    // It also reads the %20 in "Order%2042" as a place marker, which survives because five
    // arguments fill the five lowest numbers, 1 to 5; a sixth argument would land there.
    EXPECT_EQ(run.output,
        QStringLiteral(
            "file: %1\n"
            "text: xkvtpaymentaddress=A1&description=Rent&amount=12,5&\n"
            "kind: KVT payment\n"
            "address: A1\n"
            "amount: 12.5\n"
            "comment: Rent\n"
            "\n"
            "file: %2\n"
            "text: bitcoin:1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo?amount=0.5&label=Shop&message=Order%2042\n"
            "kind: Bitcoin address\n"
            "address: 1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo\n"
            "amount: 0.5\n"
            "comment: Shop: Order 42\n"
            "\n"
            "file: %3\n"
            "text: pocketcoin:PQ8AiCHJaTZAThr2TnpkQYDyVd1Hidq4PM?req-x=1\n"
            "kind: Pocketcoin address\n"
            "refused: This payment link needs req-x, which this wallet does not support.\n"
            "\n"
            "file: %4\n"
            "text: hello\n"
            "kind: unknown\n"
            "\n"
            "file: %5\n"
            "text: BCD\\n001\\n1\\nSCT\\nBFSWDE33BER\\nWikimedia Foerdergesellschaft\\n"
            "DE33100205000001194700\\nEUR123.45\\n\\n\\nSpende fuer Wikipedia\\n\n"
            "kind: EPC transfer\n"
            "iban: DE33100205000001194700\n"
            "holder: Wikimedia Foerdergesellschaft\n"
            "amount: EUR123.45\n"
            "reference: Spende fuer Wikipedia\n")
            .arg(link, bitcoin, refused, other, epc));
}

// A code's text cannot drive the terminal or turn the text around it.
TEST_F(KeysToolScan, EscapesControlsAndBidirectionalOverrides)
{
    const struct {
        QString text;
        QString printed;
    } cases[] = {
        { QStringLiteral("\u009B31mPaid\u009B0m"), QStringLiteral("\\x9b31mPaid\\x9b0m") },
        { QStringLiteral("kestrova:kvx1\u202Egnp.exe"), QStringLiteral("kestrova:kvx1\\u202egnp.exe") },
        { QStringLiteral("a\u2066b\u2069c\u200Fd\u061Ce\u007Ff\u0085g\u2028h"),
            QStringLiteral("a\\u2066b\\u2069c\\u200fd\\u061ce\\x7ff\\x85g\\u2028h") },
        { QStringLiteral("Grüße € \u00A0ok"), QStringLiteral("Grüße € \u00A0ok") },
    };
    QStringList files;
    for (const auto& c : cases)
        files.append(drawn(QStringLiteral("code%1.png").arg(files.size()), c.text));
    const ScanRun run = scan(files);
    EXPECT_EQ(run.exitCode, 0);
    // Leaves one line per code, so its index matches the index in cases. A line break printed raw
    // would cut a text short here.
    const QStringList lines = run.output.split(u'\n').filter(QStringLiteral("text: "));
    // Fatal, so that the loop below cannot index past the end of lines.
    ASSERT_EQ(lines.size(), qsizetype(std::size(cases))) << run.output.toStdString();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(lines[qsizetype(i)], QStringLiteral("text: ") + cases[i].printed) << i;
}

// A file that cannot be read or holds no code is reported; the others are
// still read and the exit status tells that one failed.
TEST_F(KeysToolScan, GoesOnAfterAFileWithoutACode)
{
    // Never created, so opening it fails.
    const QString missing = path(QStringLiteral("missing.png"));
    // Has the suffix of an image but not the content, which must give the same kind of message as
    // a missing file.
    const QString notes = file(QStringLiteral("notes.png"), "not an image");
    // A readable image without a code, to tell "no code found" apart from "cannot be read".
    QImage white(200, 200, QImage::Format_RGB32);
    white.fill(Qt::white);
    const QString blank = path(QStringLiteral("blank.png"));
    ASSERT_TRUE(white.save(blank));
    const QString link = drawn(QStringLiteral("link.png"), QStringLiteral("kestrova:kvx1"));

    // The good file stands between the failing ones, so its block shows that the scan went on
    // after a failure.
    const ScanRun run = scan({ missing, link, notes, blank });
    EXPECT_EQ(run.exitCode, 1);
    // The failed files leave no trace on standard output, not even a "file:" line.
    EXPECT_EQ(run.output,
        QStringLiteral("file: %1\ntext: kestrova:kvx1\nkind: KVT address\naddress: kvx1\n").arg(link));
    ASSERT_EQ(run.errors.size(), 3) << run.errors.join(u'\n').toStdString();
    // The reason after the last colon is left open; the blank image's message below is compared
    // whole.
    EXPECT_TRUE(run.errors[0].startsWith(
        QStringLiteral("kestrova-keys: %1: the image cannot be read: ").arg(missing)));
    EXPECT_TRUE(
        run.errors[1].startsWith(QStringLiteral("kestrova-keys: %1: the image cannot be read: ").arg(notes)));
    EXPECT_EQ(run.errors[2], QStringLiteral("kestrova-keys: %1: no code found.").arg(blank));
}

} // namespace
