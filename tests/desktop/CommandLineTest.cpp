/*
 * Checks how the program's arguments are sorted into an action, a list of links, an output text
 * and an exit code. A table covers plain starts, Qt's own options, version, help and errors, and a
 * separate test covers what the help must leave out.
 */
#include "desktop/CommandLine.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

const QString Link = QStringLiteral("bitcoin:1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo?amount=0.0005&label=Desk");

struct LineCase {
    const char* name;
    QStringList arguments; // after the program
    CommandLine::Action action;
    QStringList links;
    // Compared with contains(), so an empty string matches whatever the output is; the rows that
    // simply run therefore do not check it.
    const char* output; // a part of it
};

// GoogleTest finds this function by argument type and prints the row's name on failure, instead of
// the bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.name;
}

class CommandLines : public testing::TestWithParam<LineCase> {
protected:
    void SetUp() override
    {
        // The version row expects this name and number in the output, so they must be set before
        // the line is read.
        QCoreApplication::setApplicationName(QStringLiteral("Kestrova Bank Wallet"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.3.3"));
    }
};

TEST_P(CommandLines, AreRead)
{
    const LineCase& c = GetParam();
    // The program is given with its full path, while the error row expects the message to begin
    // with the bare "kestrova-wallet".
    const CommandLine line
        = CommandLine::read(QStringList { QStringLiteral("/usr/bin/kestrova-wallet") } + c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.links, c.links);
    EXPECT_TRUE(line.output.contains(QString::fromUtf8(c.output))) << line.output.toStdString();
    // Only a failed reading ends with 2; running, version and help all give 0.
    EXPECT_EQ(line.exitCode(), c.action == CommandLine::Action::Fail ? 2 : 0);
}

using A = CommandLine::Action;

// No name generator is passed, because these names hold spaces and apostrophes, which GoogleTest
// does not accept in test names. In the row with "-platform xcb", xcb is the option's value and
// must not turn up among the links.
INSTANTIATE_TEST_SUITE_P(Table, CommandLines,
    testing::Values(LineCase { "nothing", {}, A::Run, {}, "" },
        LineCase { "a link", { Link }, A::Run, { Link }, "" },
        LineCase { "several links, in order", { QStringLiteral("kestrova:kvx1"), Link }, A::Run,
            { QStringLiteral("kestrova:kvx1"), Link }, "" },
        LineCase { "Qt's own options go on to Qt",
            { QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--reverse"), Link }, A::Run,
            { Link }, "" },
        LineCase {
            "the version", { QStringLiteral("--version") }, A::Version, {}, "Kestrova Bank Wallet 1.3.3\n" },
        LineCase { "the version, short", { QStringLiteral("-v"), Link }, A::Version, {}, "1.3.3" },
        LineCase { "the help", { QStringLiteral("--help") }, A::Help, {}, " [options] [links...]\n" },
        LineCase { "the help names the links", { QStringLiteral("-h") }, A::Help, {},
            "kestrova:, bitcoin:, pocketcoin:" },
        LineCase {
            "the help keeps Qt's options to itself", { QStringLiteral("-h") }, A::Help, {}, "--version" },
        LineCase { "an unknown option", { QStringLiteral("--frobnicate"), Link }, A::Fail, {},
            "kestrova-wallet: Unknown option 'frobnicate'.\nTry \"kestrova-wallet --help\" for the "
            "options.\n" },
        LineCase { "a Qt option without its value", { QStringLiteral("-platform") }, A::Fail, {},
            "Missing value after '-platform'." }));

TEST(CommandLine, HelpHidesQtsOptions)
{
    // The table can only ask for text that is present, so the absence of Qt's options is checked
    // here.
    const CommandLine line
        = CommandLine::read({ QStringLiteral("kestrova-wallet"), QStringLiteral("--help") });
    EXPECT_FALSE(line.output.contains(QStringLiteral("platform")));
}

} // namespace
