#pragma once

#include <QString>
#include <QStringList>

namespace kestrova {

// What the command line asks of the client: its help, its version, or to run
// with the links it names. Qt's own options (such as -platform) are let
// through for the application object to take.
struct CommandLine {
    enum class Action { Run, Help, Version, Fail };

    Action action = Action::Run;
    // The links, in their order on the command line.
    QStringList links;
    // The help, the version line or the error, for the terminal.
    QString output;

    // 0 for help and version, 2 for a command line that cannot be read.
    int exitCode() const { return action == Action::Fail ? 2 : 0; }

    // `arguments` as QCoreApplication::arguments() gives them, the program first.
    static CommandLine read(const QStringList& arguments);
};

} // namespace kestrova
