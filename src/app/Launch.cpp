/*
 * Decides whether this process goes on to open a window. launch() ends it with an exit code when
 * the command line asks for output or a running client answers the hand-over; otherwise it returns
 * the links with no code. becomeFirst() then settles the race between starts that both found no
 * client running, by listening or by handing over the same links.
 */
#include "app/Launch.h"

#include "desktop/CommandLine.h"
#include "desktop/SingleInstance.h"
#include "qr/LinkMessage.h"
#include "screens/Language.h"
#include "session/Version.h"
#include "texts/Texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QThread>

#include <cstdio>

namespace kestrova {

namespace {

Q_LOGGING_CATEGORY(lcLaunch, "kestrova.launch")

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

void nameApplication()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(kWindowTitle));
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrova Bank"));
    // Cuts as many characters as the prefix has without comparing them, so the label has to begin
    // with kVersionPrefix.
    QCoreApplication::setApplicationVersion(
        QString::fromLatin1(kVersionLabel).mid(qsizetype(qstrlen(kVersionPrefix))));
}

Launch launch(int argc, char** argv)
{
    // Destroyed when this function returns, which leaves room for main's QApplication: Qt allows
    // one application object at a time.
    QCoreApplication core(argc, argv);
    nameApplication();
    // The terminal's texts in the language of the user's locale, if it is one of the five.
    Language language;
    // The first two letters are the language, so de_DE gives de. This has to precede the
    // translated messages below.
    language.apply(QLocale::system().name().left(2));

    const CommandLine line = CommandLine::read(QCoreApplication::arguments());
    if (line.action != CommandLine::Action::Run) {
        print(line.action == CommandLine::Action::Fail ? stderr : stdout, line.output);
        return { line.exitCode(), {} };
    }
    const QByteArray message = LinkMessage::write(line.links);
    if (message.size() > SingleInstance::kMaxMessage) {
        print(stderr, texts::tr("The links are too long to hand over.") + u'\n');
        return { 2, {} };
    }
    switch (SingleInstance::handOver(SingleInstance::defaultPath(), message)) {
    case SingleInstance::HandOver::Taken:
        return { 0, {} };
    case SingleInstance::HandOver::Refused:
        print(stderr, texts::tr("The running client did not take the links.") + u'\n');
        return { 1, {} };
    case SingleInstance::HandOver::NoneRunning:
        break;
    }
    return { std::nullopt, line.links };
}

bool becomeFirst(SingleInstance& instance, const QStringList& links)
{
    if (instance.listen())
        return true;
    // Another start holds the place: it is about to listen, or listens already.
    const QByteArray message = LinkMessage::write(links);
    // Anything but Taken is tried again, as the other start may not listen yet. Twenty pauses of
    // 250 ms make about five seconds before this client gives up and runs as well.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (SingleInstance::handOver(instance.path(), message) == SingleInstance::HandOver::Taken)
            return false;
        QThread::msleep(250);
    }
    qCWarning(
        lcLaunch, "Another client holds the place of the first, but takes no links; this one runs too.");
    return true;
}

} // namespace kestrova
