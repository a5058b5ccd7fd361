/*
 * Reads the arguments into a CommandLine value and leaves printing and exiting to the caller. The
 * parser is told the client's own options and Qt's, then the result is settled in a fixed order: a
 * parse error first, then help, then version, and otherwise a run with the links.
 */
#include "desktop/CommandLine.h"

#include "texts/Texts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace kestrova {

namespace {

// Qt's own options, which QApplication takes from the command line after this
// reading: valued ones, then switches.
constexpr const char* kQtValued[] = { "platform", "platformpluginpath", "platformtheme", "plugin", "display",
    "style", "stylesheet", "session", "qwindowgeometry", "qwindowicon", "qwindowtitle" };
constexpr const char* kQtSwitches[] = { "reverse", "widgetcount", "nograb", "dograb", "sync" };

// Declares an option only so that the parser accepts it; an undeclared one would make the whole
// command line fail. It stays out of the help text.
QCommandLineOption hidden(const char* name, bool valued)
{
    QCommandLineOption option(QString::fromLatin1(name));
    // A value name makes the option consume the next argument. Without it, the "xcb" of "-platform
    // xcb" would be taken for a link.
    if (valued)
        option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

} // namespace

CommandLine CommandLine::read(const QStringList& arguments)
{
    QCommandLineParser parser;
    // "-platform xcb" is Qt's form; "-h" and "-v" stay what they are.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(texts::tr("Kestrova Bank Wallet, the desktop client of Kestrova Bank."));
    const QCommandLineOption help(
        { QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?") }, texts::tr("Show this help."));
    const QCommandLineOption version(
        { QStringLiteral("v"), QStringLiteral("version") }, texts::tr("Show the version."));
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : kQtValued)
        parser.addOption(hidden(name, true));
    for (const char* name : kQtSwitches)
        parser.addOption(hidden(name, false));
    parser.addPositionalArgument(QStringLiteral("links"),
        texts::tr("Payment or address links (kestrova:, bitcoin:, pocketcoin:) to fill in; a client already "
                  "running takes them."),
        QStringLiteral("[links...]"));

    CommandLine line;
    // The program name is cut to its file name, so /usr/bin/kestrova-wallet appears in messages as
    // kestrova-wallet.
    const QString program
        = arguments.isEmpty() ? QStringLiteral("kestrova-wallet") : QFileInfo(arguments.first()).fileName();
    // parse, unlike process, neither prints nor ends the program, so the error can be returned as
    // a value.
    if (!parser.parse(arguments)) {
        line.action = Action::Fail;
        line.output = program + QStringLiteral(": ") + parser.errorText() + u'\n'
            + texts::tr("Try \"%1 --help\" for the options.").arg(program) + u'\n';
        return line;
    }
    // Tested before the version, so "-h -v" gives the help.
    if (parser.isSet(help)) {
        line.action = Action::Help;
        line.output = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.action = Action::Version;
        // Both texts come from QCoreApplication's static properties, so they have to be set before
        // this reading.
        line.output
            = QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n';
        return line;
    }
    // Options and their values are already taken out: "-style fusion bitcoin:abc" leaves just
    // "bitcoin:abc". The links are passed on unchecked.
    line.links = parser.positionalArguments();
    return line;
}

} // namespace kestrova
