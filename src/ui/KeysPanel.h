#pragma once

#include "ui/SubPanel.h"

class QPlainTextEdit;
class QPushButton;

namespace kestrova {

class QrArea;

// The key panel of a coin (`RectSeedPhrase`, `RectSeedPhrasePkoin`): the
// warning, the phrase and WIF fields (what is copied from them is secret), the export, conversion and import
// buttons, the hidden wallet dump button and the QR area of the WIF key.
class KeysPanel : public SubPanel {
    Q_OBJECT
public:
    KeysPanel(Navigator& navigator, const QString& name, QWidget* parent = nullptr);

    QPlainTextEdit* phrase() const { return m_phrase; }
    QPlainTextEdit* wif() const { return m_wif; }
    QrArea* qrArea() const { return m_qr; }
    QPushButton* button(const char* objectName) const;

private:
    QPlainTextEdit* addText(const QString& objectName, const char* caption);

    QPlainTextEdit* m_phrase;
    QPlainTextEdit* m_wif;
    QrArea* m_qr;
};

} // namespace kestrova
