/*
 * Lays out the screen of a node coin, Bitcoin or Pocketcoin, with one body of code; a NodeCoinForm
 * supplies the texts and view names that differ. The constructor stacks the cards from top to
 * bottom, binds labels and edits to text fields of the ledger and market, and connects buttons to
 * the ledger, its wallet book and the key panel. addSubPanels then creates the management, keys,
 * send and exchange panels over the same ledger. The helpers set their texts through the shared
 * text binder, so it has to exist before the first card is made.
 */
#include "ui/NodeCoinPanel.h"
#include "navigation/Views.h"

#include "coins/KeyPanel.h"
#include "coins/NodeLedger.h"
#include "coins/WalletBook.h"
#include "navigation/Navigator.h"
#include "payments/Market.h"
#include "texts/Texts.h"
#include "ui/Binding.h"
#include "ui/Controls.h"
#include "ui/KeysPanel.h"
#include "ui/ManagementPanel.h"
#include "ui/PaymentPanel.h"
#include "ui/QrArea.h"
#include "ui/SubPanel.h"
#include "ui/TextBinder.h"
#include "ui/Theme.h"
#include "ui/ledger/HistoryExportButton.h"
#include "ui/ledger/RowListView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

// Built on the first call and kept until the program ends, which the panel relies on, since it
// stores a reference to the form. The null is the balance card's title, so that card gets no
// heading. Values match the members by position.
const NodeCoinForm& NodeCoinForm::bitcoin()
{
    static const NodeCoinForm form { PanelKind::Bitcoin, "bitcoin:", "BITCOIN wallets", nullptr,
        "BTC available : ", "Wallet UTXO", "Count", &view::BtcKeys, &view::SendBtc, &view::ExchangeBtcToKvt };
    return form;
}

const NodeCoinForm& NodeCoinForm::pocketcoin()
{
    static const NodeCoinForm form { PanelKind::Pocketcoin, "pocketcoin:", "POCKETCOIN wallets",
        "Wallet Information", "Available PKOINs: ", "UTXO Wallet", "Counter", &view::PkoinKeys,
        &view::SendPkoin, &view::ExchangePkoinToKvt };
    return form;
}

// The ledger, keys and navigator are kept by reference here and in the lambdas, so they must
// outlive the panel. Widgets created on the panel pass to a card once its layout, or a bar added
// to it, takes them over.
NodeCoinPanel::NodeCoinPanel(const Session& session, Navigator& navigator, Screens& screens, Market& market,
    Payments& payments, NodeLedger& ledger, KeyPanel& keys, Banner& banner, ViewHost& views,
    const NodeCoinForm& form, QWidget* parent)
    : CoinPanel(screens, views, form.kind, parent)
    , m_session(session)
    , m_navigator(navigator)
    , m_ledger(ledger)
    , m_keys(keys)
    , m_form(form)
    , m_texts(new TextBinder(this))
{
    // addCard points this at the inner layout of the card it has just made, so rows added below
    // land in the most recent card. Moving a block past the next addCard call would put its
    // widgets in another card.
    QVBoxLayout* rows = nullptr;

    addCard(QStringLiteral("RectWallets"), form.walletsTitle, &rows);
    auto* bar = new QHBoxLayout;
    bar->addStretch();
    connect(addToolButton(bar, QStringLiteral("ButtonCreateWallet"), QStringLiteral("+"), "Add"),
        &QToolButton::clicked, &ledger, &NodeLedger::openCreateWallet);
    connect(addToolButton(bar, QStringLiteral("ButtonEditWallet"), QStringLiteral("\u270E"), "Edit"),
        &QToolButton::clicked, &ledger, &NodeLedger::openEditWallet);
    QToolButton* lock
        = addToolButton(bar, QStringLiteral("ButtonPassphrase"), QStringLiteral("*"), "Passphrase");
    connect(lock, &QToolButton::clicked, &ledger, &NodeLedger::openLockPanel);
    // The button says what it opens for the wallet current now.
    m_texts->add([lock, &book = ledger.book()] {
        // An encrypted wallet gives "Change wallet passphrase", otherwise the text is "Encrypt
        // wallet". The wallet's state and the translation are both looked up each time this runs.
        lock->setAccessibleName(book.currentWalletEncrypted() ? texts::tr("Change wallet passphrase")
                                                              : texts::tr("Encrypt wallet"));
        lock->setToolTip(lock->accessibleName());
    });
    // Runs the binder again when the wallets change, so that the lock button's text follows the
    // current wallet.
    connect(&ledger.book(), &WalletBook::walletsChanged, m_texts, &TextBinder::apply);
    QToolButton* remove
        = addToolButton(bar, QStringLiteral("ButtonDeleteWallet"), QStringLiteral("\u2715"), "Delete");
    connect(remove, &QToolButton::clicked, &ledger.book(), &WalletBook::askDeleteWallet);
    rows->addLayout(bar);
    // This card is not passed to fitToRows below, so its list gets a minimum height of 200; the
    // other lists pass 0, which leaves the minimum untouched.
    RowListView* wallets = addList(rows, QStringLiteral("ListWallets"), "Wallet list", 200,
        ledger.book().walletModel(), &ledger.book().walletSelection(NodeLedger::MainList));
    // The signal carries just a row, while walletChosen also needs to know which wallet list was
    // tapped, so the lambda adds MainList. The payment panels have lists of their own over the
    // same model.
    connect(wallets, &RowListView::currentRowTapped, &ledger,
        [&ledger](int position) { ledger.walletChosen(NodeLedger::MainList, position); });

    addCard(QStringLiteral("RectBalance"), form.cardTitle, &rows);
    QLabel* name = makeLabel(this, QStringLiteral("LabelWalletName"));
    bind(name, ledger.walletName);
    rows->addWidget(name);
    QLabel* price = makeLabel(this, QStringLiteral("LabelPrice"), role::Accent);
    bind(price, form.kind == PanelKind::Bitcoin ? market.btcPriceLine : market.pkoinPriceLine);
    rows->addWidget(price);
    addValueLine(rows, QStringLiteral("LabelAvailable"), form.available, ledger.available);
    QLabel* pendingLine = makeLabel(this, QStringLiteral("LabelPending"), role::Green);
    bind(pendingLine, ledger.pending);
    rows->addWidget(pendingLine);
    QLabel* totalLine = makeLabel(this, QStringLiteral("LabelTotal"), role::Green);
    bind(totalLine, ledger.total);
    rows->addWidget(totalLine);
    QLabel* fiatLine = makeLabel(this, QStringLiteral("LabelFiat"), role::Secondary);
    bind(fiatLine, ledger.fiat);
    rows->addWidget(fiatLine);
    auto* actions = new QHBoxLayout;
    QPushButton* send = makeButton(this, QStringLiteral("ButtonSend"));
    m_texts->text(send, "Send");
    connect(send, &QPushButton::clicked, this, [this] { m_navigator.fadeIn(*m_form.send); });
    QPushButton* exchange = makeButton(this, QStringLiteral("ButtonExchange"));
    m_texts->text(exchange, "Exchange");
    connect(exchange, &QPushButton::clicked, &ledger, &NodeLedger::openExchange);
    actions->addWidget(send);
    actions->addWidget(exchange);
    rows->addLayout(actions);

    QWidget* addressCard = addCard(QStringLiteral("RectAddresses"), "Wallet addresses", &rows);
    auto* addressBar = new QHBoxLayout;
    QLabel* addressesWallet = makeLabel(this, QStringLiteral("LabelAddressesWallet"));
    // Four labels on this screen are bound to ledger.walletName, one on the balance card and one
    // on each card below it, so a single change of the field reaches them all.
    bind(addressesWallet, ledger.walletName);
    addressBar->addWidget(addressesWallet, 1);
    connect(addToolButton(addressBar, QStringLiteral("ButtonCreateAddress"), QStringLiteral("+"), "Add"),
        &QToolButton::clicked, &ledger, &NodeLedger::openCreateAddress);
    connect(
        addToolButton(addressBar, QStringLiteral("ButtonDeleteAddress"), QStringLiteral("\u2715"), "Delete"),
        &QToolButton::clicked, &ledger.book(), &WalletBook::askDeleteAddress);
    connect(addToolButton(addressBar, QStringLiteral("ButtonCopyAddress"), QStringLiteral("\u2750"), "Copy"),
        &QToolButton::clicked, &ledger.book(), &WalletBook::copyAddress);
    QToolButton* qrButton = makeGlyphButton(this, QStringLiteral("ButtonQr"), QStringLiteral("\u25A6"));
    m_texts->name(qrButton, "Show QR code");
    connect(qrButton, &QToolButton::clicked, &ledger.book(), &WalletBook::showAddressQr);
    addressBar->addWidget(qrButton);
    connect(addToolButton(addressBar, QStringLiteral("ButtonKeys"), QStringLiteral("\u26B7"), "Keys"),
        &QToolButton::clicked, &keys, &KeyPanel::openKeys);
    rows->addLayout(addressBar);
    RowListView* addresses = addList(rows, QStringLiteral("ListAddresses"), "Wallet addresses", 0,
        ledger.book().addressModel(), &ledger.book().addressSelection());
    connect(addresses, &RowListView::rowTapped, &ledger.book(), &WalletBook::addressChosen);

    QWidget* unspentCard = addCard(QStringLiteral("RectUnspent"), form.utxoTitle, &rows);
    QLabel* unspentWallet = makeLabel(this, QStringLiteral("LabelUnspentWallet"));
    bind(unspentWallet, ledger.walletName);
    rows->addWidget(unspentWallet);
    addList(rows, QStringLiteral("ListUnspent"), form.utxoTitle, 0, ledger.unspentModel(), nullptr);

    QWidget* historyCard = addCard(QStringLiteral("RectTransactions"), "Wallet transactions", &rows);
    auto* historyBar = new QHBoxLayout;
    QLabel* historyWallet = makeLabel(this, QStringLiteral("LabelTransactionsWallet"));
    bind(historyWallet, ledger.walletName);
    historyBar->addWidget(historyWallet, 1);
    const HistoryKind historyKind = form.kind == PanelKind::Bitcoin ? HistoryKind::Btc : HistoryKind::Pkoin;
    // The coin histories have no date range: the file is named by the export's date.
    const HistorySource history { historyKind, ledger.history(), [&ledger, historyKind] {
                                     return csv::historyFileName(historyKind,
                                         ledger.book().currentWalletName(), QDate::currentDate());
                                 } };
    historyBar->addWidget(makeHistoryExportButton(
        this, QStringLiteral("ButtonExportHistory"), *m_texts, session, banner, history));
    rows->addLayout(historyBar);
    auto* filters = new QHBoxLayout;
    // The tuples refer to the ledger's own fields, so the bindings made in the loop do not depend
    // on this local array.
    const std::tuple<QString, const char*, TextField&> filterFields[] = {
        { QStringLiteral("EditLabel"), "Find with label", ledger.labelFilter },
        { QStringLiteral("EditCount"), form.countPrompt, ledger.countFilter },
        { QStringLiteral("EditSkip"), "Skip", ledger.skipFilter },
    };
    for (const auto& [filterName, prompt, field] : filterFields) {
        QLineEdit* filter = makeEdit(this, filterName);
        m_texts->prompt(filter, prompt);
        bind(filter, field);
        connect(filter, &QLineEdit::returnPressed, &ledger, &NodeLedger::search);
        // Stretch factors of 2, 1 and 1 give the label filter about half of the width left beside
        // the search button and the other two about a quarter each.
        filters->addWidget(filter, filterName == QLatin1String("EditLabel") ? 2 : 1);
    }
    QToolButton* search = makeGlyphButton(this, QStringLiteral("ButtonSearch"), QStringLiteral("\u2315"));
    m_texts->name(search, "Search");
    connect(search, &QToolButton::clicked, &ledger, &NodeLedger::search);
    filters->addWidget(search);
    rows->addLayout(filters);
    addList(
        rows, QStringLiteral("ListTransactions"), "Wallet transactions", 0, ledger.historyModel(), nullptr);

    fitToRows(addressCard, [&ledger](int extra) { return ledger.addressBoxHeight(extra); });
    fitToRows(unspentCard, [&ledger](int extra) { return ledger.unspentBoxHeight(extra); });
    fitToRows(historyCard, [&ledger](int extra) { return ledger.historyBoxHeight(extra); });
    // A reset may change the number of rows, so the boxes are fitted again. These are the models
    // behind the three cards given to fitToRows; another fitted card would need its model here
    // too. Inserting rows without a reset does not emit this signal.
    for (ListModel* model : { &ledger.book().addressModel(), &ledger.unspentModel(), &ledger.historyModel() })
        connect(model, &QAbstractItemModel::modelReset, this, &CoinPanel::fitBoxes);

    addSubPanels(form, payments);
}

// The frame is registered as a box with at most its heading in it; the caller fills it afterwards
// through *rows, so rows must not be null. A null title skips the heading. The heading is named
// after the card: RectWallets gets RectWalletsTitle.
QWidget* NodeCoinPanel::addCard(const QString& name, const char* title, QVBoxLayout** rows)
{
    auto* card = new QFrame(this);
    card->setObjectName(name);
    setRole(card, role::Card);
    *rows = new QVBoxLayout(card);
    (*rows)->setContentsMargins(10, 8, 10, 10);
    if (title != nullptr) {
        QLabel* heading = makeLabel(card, name + QStringLiteral("Title"));
        QFont font = heading->font();
        font.setBold(true);
        heading->setFont(font);
        m_texts->text(heading, title);
        (*rows)->addWidget(heading);
    }
    addBox(card);
    return card;
}

// The model and selection come from the caller, so several lists can share one model. The
// selection may be null, as for the unspent outputs and the history. A list also has to be
// registered through addInnerList, which one placed straight in a layout would miss.
RowListView* NodeCoinPanel::addList(QVBoxLayout* rows, const QString& name, const char* accessibleName,
    int minimumHeight, ListModel& model, QItemSelectionModel* selection)
{
    auto* list = new RowListView(m_session, model, selection, this);
    list->setObjectName(name);
    if (minimumHeight > 0)
        list->setMinimumHeight(minimumHeight);
    m_texts->name(list, accessibleName);
    rows->addWidget(list);
    addInnerList(list);
    return list;
}

QToolButton* NodeCoinPanel::addToolButton(
    QLayout* bar, const QString& name, const QString& glyph, const char* accessibleName)
{
    QToolButton* button = makeGlyphButton(this, name, glyph);
    m_texts->tool(button, accessibleName);
    bar->addWidget(button);
    return button;
}

// Makes two labels from one name: LabelAvailable gives LabelAvailableCaption for the fixed text
// and LabelAvailable for the bound value. Only the value has a stretch, so it takes the spare
// width and the caption stays beside it.
void NodeCoinPanel::addValueLine(
    QVBoxLayout* rows, const QString& name, const char* caption, TextField& value)
{
    auto* line = new QHBoxLayout;
    QLabel* label = makeLabel(this, name + QStringLiteral("Caption"));
    m_texts->text(label, caption);
    line->addWidget(label);
    QLabel* shown = makeLabel(this, name, role::Green);
    bind(shown, value);
    line->addWidget(shown, 1);
    rows->addLayout(line);
}

void NodeCoinPanel::addSubPanels(const NodeCoinForm& form, Payments& payments)
{
    const bool bitcoin = form.kind == PanelKind::Bitcoin;
    NodeLedger& ledger = m_ledger;
    // Filled by position in the order of ManagementActions. All five have the same type, so a
    // swapped pair would compile and, for example, make the rename form start the encryption.
    const ManagementActions actions {
        [&ledger] { ledger.CreateWallet(); },
        [&ledger] { ledger.EditWallet(); },
        [&ledger] { ledger.EncryptWallet(); },
        [&ledger] { ledger.ChangePassphrase(); },
        [&ledger] { ledger.CreateNewAddress(); },
    };
    for (QWidget* panel : createManagementPanels(
             bitcoin ? Coin::Btc : Coin::Pkoin, m_session, m_navigator, ledger.forms, actions, this))
        addSubPanel(panel);

    KeyPanel& key = m_keys;
    auto* keys = new KeysPanel(m_navigator, *form.keys, this);
    bind(keys->phrase(), key.phraseText);
    bind(keys->wif(), key.wifText);
    // changed reports later values only, so the current text is copied once first; otherwise a
    // field that is already filled would not reach the QR area until its next change.
    keys->qrArea()->setText(key.keyQrText.text());
    connect(&key.keyQrText, &TextField::changed, keys->qrArea(), &QrArea::setText);
    connect(keys->button("ButtonDumpWif"), &QPushButton::clicked, &key, &KeyPanel::GetWif);
    connect(keys->button("ButtonPhraseToWif"), &QPushButton::clicked, &key, &KeyPanel::phraseToWif);
    connect(keys->button("ButtonImportWif"), &QPushButton::clicked, &key, &KeyPanel::askImport);
    connect(keys->button("ButtonDumpWallet"), &QPushButton::clicked, &key, &KeyPanel::dumpWallet);

    PaymentPanel* send
        = makePaymentPanel(m_navigator, payments, bitcoin ? payment::sendBtc() : payment::sendPkoin(), this);
    PaymentPanel* exchange = makePaymentPanel(
        m_navigator, payments, bitcoin ? payment::exchangeBtcToKvt() : payment::exchangePkoinToKvt(), this);
    const std::pair<PaymentPanel*, NodeLedger::WalletList> lists[] = {
        { send, NodeLedger::SendList },
        { exchange, NodeLedger::ExchangeList },
    };
    // Both panels show the same wallet model as the main list but ask for the selection of their
    // own list. Their available amounts are bound to one shared field, so the two panels show the
    // same figure.
    for (const auto& [panel, list] : lists) {
        panel->setWalletList(new RowListView(
            m_session, ledger.book().walletModel(), &ledger.book().walletSelection(list), panel));
        bind(panel->label("LabelAvailable"), ledger.panelAvailable);
    }

    // The casts give the braces one element type; a list mixing KeysPanel and PaymentPanel
    // pointers would not compile.
    for (SubPanel* panel :
        { static_cast<SubPanel*>(keys), static_cast<SubPanel*>(send), static_cast<SubPanel*>(exchange) })
        addSubPanel(panel);
    for (PaymentPanel* panel : { send, exchange })
        connect(panel, &PaymentPanel::scanRequested, this, [this] { m_navigator.fadeIn(view::ScanQrCode); });
}

} // namespace kestrova
