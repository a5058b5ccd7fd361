#pragma once

#include "lists/HistoryExport.h"

class QToolButton;
class QWidget;

namespace kestrova {

class Banner;
class Session;
class TextBinder;

// A history box's export button: a save dialog that offers the history's
// suggested file name in the user's Documents folder, then the CSV written to
// the chosen path and the result in the banner.
QToolButton* makeHistoryExportButton(QWidget* parent, const QString& objectName, TextBinder& texts,
    const Session& session, Banner& banner, const HistorySource& source);

// Where the save dialog starts.
QString suggestedExportPath(const Session& session, const HistorySource& source);

} // namespace kestrova
