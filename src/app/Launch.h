#pragma once

#include <QStringList>

#include <optional>

namespace kestrova {

class SingleInstance;

// The start before the window, on a core application object so that it needs
// no display: the command line, then the hand-over of its links to a client
// the same user already runs.
struct Launch {
    // Set when the program ends here, with this code.
    std::optional<int> exitCode;
    // The links this start keeps, being the first.
    QStringList links;
};
Launch launch(int argc, char** argv);

// The names and the version the application object carries.
void nameApplication();

// After the window's application object exists: listens for later starts.
// False when another start became the first meanwhile and took the links.
bool becomeFirst(SingleInstance& instance, const QStringList& links);

} // namespace kestrova
