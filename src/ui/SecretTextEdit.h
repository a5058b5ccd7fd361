#pragma once

#include <QPlainTextEdit>

namespace kestrova {

// A box for a private key or its phrase. Whatever leaves it, by Ctrl+C, the
// context menu's Copy or Cut, a drag or the X11 selection, is the secret
// clipboard data: marked for clipboard managers and gone from the clipboard
// after a minute. Pasting into it stays as it is.
class SecretTextEdit : public QPlainTextEdit {
public:
    explicit SecretTextEdit(QWidget* parent = nullptr);

protected:
    QMimeData* createMimeDataFromSelection() const override;
};

} // namespace kestrova
