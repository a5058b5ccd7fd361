#pragma once

#include "ui/CoinPanel.h"

class QItemSelectionModel;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace kestrova {

class Banner;
class ListModel;
class TextField;

class Market;
class Payments;
class Navigator;
class KeyPanel;
class NodeLedger;
class RowListView;
class TextBinder;

// The texts and names that tell the Bitcoin panel from the Pocketcoin panel.
struct NodeCoinForm {
    PanelKind kind;
    const char* scheme; // of the address QR text
    const char* walletsTitle;
    const char* cardTitle; // may be null
    const char* available;
    const char* utxoTitle;
    const char* countPrompt;
    // The sub-panels the panel opens itself (the ledger opens the management ones).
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
    NodeCoinPanel(const Session& session, Navigator& navigator, Screens& screens, Market& market,
        Payments& payments, NodeLedger& ledger, KeyPanel& keys, Banner& banner, ViewHost& views,
        const NodeCoinForm& form, QWidget* parent = nullptr);

private:
    QWidget* addCard(const QString& name, const char* title, QVBoxLayout** rows);
    RowListView* addList(QVBoxLayout* rows, const QString& name, const char* accessibleName,
        int minimumHeight, ListModel& model, QItemSelectionModel* selection);
    QToolButton* addToolButton(
        QLayout* bar, const QString& name, const QString& glyph, const char* accessibleName);
    void addValueLine(QVBoxLayout* rows, const QString& name, const char* caption, TextField& value);
    void addSubPanels(const NodeCoinForm& form, Payments& payments);

    const Session& m_session;
    Navigator& m_navigator;
    NodeLedger& m_ledger;
    KeyPanel& m_keys;
    const NodeCoinForm& m_form;
    TextBinder* m_texts;
};

} // namespace kestrova
