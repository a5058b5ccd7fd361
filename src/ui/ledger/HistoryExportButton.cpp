/*
 * Makes the CSV button of a history box and runs the export when it is clicked: a save dialog
 * starts at the suggested path, then csv::save() writes the history to the chosen file.
 */
#include "ui/ledger/HistoryExportButton.h"

#include "session/Session.h"
#include "texts/Texts.h"
#include "ui/TextBinder.h"

#include <QDir>
#include <QFileDialog>
#include <QToolButton>

namespace kestrova {

QString suggestedExportPath(const Session& session, const HistorySource& source)
{
    const QString name = source.fileName();
    // With base folder "/home/u/Documents" and name "history.csv" the dialog starts at
    // "/home/u/Documents/history.csv"; with no base folder it gets the bare name.
    return session.baseFolder.isEmpty() ? name : QDir(session.baseFolder).filePath(name);
}

QToolButton* makeHistoryExportButton(QWidget* parent, const QString& objectName, TextBinder& texts,
    const Session& session, Banner& banner, const HistorySource& source)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(QStringLiteral("CSV"));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::StrongFocus);
    texts.tool(button, "Save history as CSV");
    // The source is copied, since callers may pass a temporary. The session and banner are held by
    // reference and must outlive the button.
    QObject::connect(button, &QToolButton::clicked, button, [button, &session, &banner, source] {
        QFileDialog dialog(button->window(), texts::tr("Save history as CSV"),
            suggestedExportPath(session, source), texts::tr("CSV files (*.csv)"));
        dialog.setObjectName(QStringLiteral("DialogExportHistory"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without a suffix gets one: "may" becomes "may.csv".
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        csv::save(source, dialog.selectedFiles().constFirst(), session.numbers(), banner);
    });
    return button;
}

} // namespace kestrova
