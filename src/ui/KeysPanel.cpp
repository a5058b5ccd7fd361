/*
 * Builds the key panel's rows from top to bottom in the constructor and binds their English texts
 * through texts(). The buttons get no click handler here; button() hands them out by object name.
 */
#include "ui/KeysPanel.h"

#include "ui/Controls.h"
#include "ui/QrArea.h"
#include "ui/SecretTextEdit.h"
#include "ui/TextBinder.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova {

KeysPanel::KeysPanel(Navigator& navigator, const QString& name, QWidget* parent)
    : SubPanel(navigator, name, " Dump WIF key, dump wallet", parent)
{
    QLabel* warning = makeLabel(this, QStringLiteral("LabelWarning"), role::Warning, true);
    texts().text(warning,
        "Be very careful. Incorrect actions in this window can lead to the loss of your coins. Do "
        "not take any action unless you are sure of it.");
    rows()->addWidget(warning);
    m_phrase = addText(QStringLiteral("MemoSeedPhrase"), "Seed phrase");
    m_wif = addText(QStringLiteral("MemoWif"), "WIF key");
    for (const auto& [objectName, english] : { std::pair { "ButtonDumpWif", "Dump WIF and make seed phrase" },
             std::pair { "ButtonPhraseToWif", "Seed phrase -> WIF key" },
             std::pair { "ButtonImportWif", "Restore address from WIF key" } }) {
        QPushButton* button = makeButton(this, QLatin1String(objectName), role::Link);
        texts().text(button, english);
        rows()->addWidget(button);
    }
    QPushButton* dump = makeButton(this, QStringLiteral("ButtonDumpWallet"), role::Link);
    texts().text(dump, "Dump wallet to file wallet.dat");
    rows()->addWidget(dump);
    m_qr = new QrArea(this);
    m_qr->setFixedHeight(220);
    rows()->addWidget(m_qr);
    // Takes up the spare height at the bottom, so the rows stay together at the top.
    rows()->addStretch();
}

// Searches the panel's children at any depth; a name that matches no button gives null.
QPushButton* KeysPanel::button(const char* objectName) const
{
    return findChild<QPushButton*>(QLatin1String(objectName));
}

// The field's name also names its caption: MemoWif gets MemoWifCaption. The same English text
// serves as the caption and as the prompt in the field.
QPlainTextEdit* KeysPanel::addText(const QString& objectName, const char* caption)
{
    addCaption(objectName + QStringLiteral("Caption"), caption);
    auto* edit = new SecretTextEdit(this);
    edit->setObjectName(objectName);
    edit->setFixedHeight(70);
    texts().prompt(edit, caption);
    rows()->addWidget(edit);
    return edit;
}

} // namespace kestrova
