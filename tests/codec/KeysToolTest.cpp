/*
 * Runs the key tool as a separate process and checks its exit code, standard output and standard
 * error. Each ToolCase holds one command line with the expected result, and the WIF texts in it
 * are built by compressedWif from the same Key, so a conversion is checked against independently
 * encoded data. A separate test looks for the usage lines in the help text.
 */
#include "OpenSslOracle.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace kestrova::test;

namespace {

const QByteArray Key
    = QByteArray::fromHex("68a79eaca2324873eacc50cb9c6eca8cc68ea5d936f98787c60c7ebc74e6ce7c");
// The words that encode Key. The cases use them as the expected output of "phrase" and as the
// input of "wif".
const QString Phrase
    = QStringLiteral("hamster diagram private dutch cause delay private meat slide toddler razor "
                     "book happy fancy gospel tennis maple dilemma loan word shrug inflict delay length");

struct ToolCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    QString output;
    QString error;
};

// Without this, GoogleTest would print the bytes of the struct in place of a readable name.
void PrintTo(const ToolCase& c, std::ostream* out)
{
    *out << c.name;
}

class KeysTool : public testing::TestWithParam<ToolCase> { };

// Output must match exactly; for errors the first line is enough.
TEST_P(KeysTool, PrintsAndExitsAsDocumented)
{
    QProcess tool;
    tool.start(QStringLiteral(KESTROVA_KEYS_TOOL), GetParam().arguments);
    // False means that the tool did not start or did not end within 30 seconds; there is then no
    // result to compare, so the test stops here.
    ASSERT_TRUE(tool.waitForFinished(30000));
    // An exit code has a meaning only after a normal exit, so a crash is reported on its own.
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), GetParam().exitCode);
    EXPECT_EQ(QString::fromUtf8(tool.readAllStandardOutput()), GetParam().output);
    // An empty expected error is a prefix of any text, so cases that expect success put no
    // condition on standard error.
    EXPECT_TRUE(QString::fromUtf8(tool.readAllStandardError()).startsWith(GetParam().error));
}

// Exit code 0 is success, 1 is a key or phrase that cannot be converted, and 2 is a wrong command
// line or too long an input. Finding no match in "classify" still counts as success and prints an
// empty line. The words of a phrase may come as 24 arguments or as one, and --coin may stand
// before or after them.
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
        ToolCase { "classify", { "classify", "1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo" }, 0,
            QStringLiteral("btc_mainnet\n"), QString() },
        ToolCase { "classify nothing known", { "classify", "hello" }, 0, QStringLiteral("\n"), QString() },
        ToolCase { "unknown coin", { "wif", "--coin", "dogecoin", Phrase }, 2, QString(),
            QStringLiteral("kestrova-keys: wif takes --coin") },
        ToolCase { "testnet is no phrase coin", { "phrase", "--coin", "bitcoin-testnet", "x" }, 2, QString(),
            QStringLiteral("kestrova-keys: phrase takes --coin") },
        ToolCase { "no command", {}, 2, QString(), QStringLiteral("kestrova-keys: a command is missing.") },
        ToolCase {
            "unknown command", { "sign" }, 2, QString(), QStringLiteral("kestrova-keys: unknown command") }));

TEST(KeysToolHelp, DescribesEveryCommand)
{
    QProcess tool;
    tool.start(QStringLiteral(KESTROVA_KEYS_TOOL), { QStringLiteral("--help") });
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 0);
    const QString help = QString::fromUtf8(tool.readAllStandardOutput());
    // The usage lines differ on purpose: "wif" takes bitcoin-testnet and "phrase" does not, as the
    // cases above also expect. The streamed command names the line that is missing.
    for (const char* command : { "phrase [--coin bitcoin|pocketcoin] WIF",
             "wif [--coin bitcoin|bitcoin-testnet|pocketcoin] WORD...", "classify TEXT" })
        EXPECT_TRUE(help.contains(QLatin1StringView(command))) << command;
}

} // namespace
