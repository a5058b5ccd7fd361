#pragma once

#include "ui/CoinPanel.h"

class QLabel;
class QListView;
class QVBoxLayout;

namespace kestrova {

class Navigator;
class NodeLedger;
class QrDisplay;
class TextBinder;

// The texts and names that tell the Bitcoin panel from the Pocketcoin panel.
struct NodeCoinForm {
    PanelKind kind;
    const char* scheme; // of the address QR text
    const char* walletsTitle;
    const char* cardTitle; // may be null
    const char* available;
    const char* pending;
    const char* total;
    const char* utxoTitle;
    const char* countPrompt;
    // The management sub-panels the tool buttons open.
    const QString* createWallet;
    const QString* editWallet;
    const QString* encryptWallet;
    const QString* createAddress;
    const QString* keys;
    const QString* send;
    const QString* exchange;

    static const NodeCoinForm& bitcoin();
    static const NodeCoinForm& pocketcoin();
};

// `RectBitcoin` and `RectPocketcoin`: the wallets box, the balance card, the
// addresses, unspent outputs and history boxes, and all their sub-panels, laid
// out for the subsystems that fill them.
class NodeCoinPanel : public CoinPanel {
    Q_OBJECT
public:
    NodeCoinPanel(const Session& session, Navigator& navigator, Screens& screens, QrDisplay& qr, NodeLedger& ledger,
        ViewHost& views, const NodeCoinForm& form, QWidget* parent = nullptr);

private:
    QWidget* addCard(const QString& name, const char* title, QVBoxLayout** rows);
    QListView* addList(QVBoxLayout* rows, const QString& name, const char* accessibleName, int height);
    void addToolButton(QLayout* bar, const QString& name, const QString& glyph, const char* accessibleName,
        const QString* opens);
    void addValueLine(QVBoxLayout* rows, const QString& name, const char* caption);
    void addSubPanels(const NodeCoinForm& form);

    const Session& m_session;
    Navigator& m_navigator;
    QrDisplay& m_qr;
    NodeLedger& m_ledger;
    const NodeCoinForm& m_form;
    TextBinder* m_texts;
};

} // namespace kestrova
