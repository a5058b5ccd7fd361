#include "ui/SecretTextEdit.h"

#include "desktop/Clipboard.h"

#include <QMimeData>

namespace kestrova {

SecretTextEdit::SecretTextEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
}

QMimeData* SecretTextEdit::createMimeDataFromSelection() const
{
    // Plain text only: the rich text forms of the edit would carry the key
    // unmarked.
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return secretMimeData(text);
}

} // namespace kestrova
