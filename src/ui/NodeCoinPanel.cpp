#include "shell/Views.h"
#include "ui/NodeCoinPanel.h"

#include "coins/NodeLedger.h"
#include "qr/QrDisplay.h"
#include "shell/Navigator.h"
#include "ui/ManagementPanel.h"
#include "ui/Controls.h"
#include "ui/KeysPanel.h"
#include "ui/PaymentPanel.h"
#include "ui/SubPanel.h"
#include "ui/TextBinder.h"
#include "ui/Theme.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

const NodeCoinForm& NodeCoinForm::bitcoin()
{
    static const NodeCoinForm form { PanelKind::Bitcoin, "bitcoin:", "BITCOIN wallets", nullptr, "BTC available : ",
        "BTC pending : ", "BTC total : ", "Wallet UTXO", "Count", &view::BtcCreateWallet, &view::BtcEditWallet,
        &view::BtcEncryptWallet, &view::BtcCreateAddress, &view::BtcKeys, &view::SendBtc, &view::ExchangeBtcToKvt };
    return form;
}

const NodeCoinForm& NodeCoinForm::pocketcoin()
{
    static const NodeCoinForm form { PanelKind::Pocketcoin, "pocketcoin:", "POCKETCOIN wallets", "Wallet Information",
        "Available PKOINs: ", "PKOIN pending: ", "Total PKOIN: ", "UTXO Wallet", "Counter", &view::PkoinCreateWallet,
        &view::PkoinEditWallet, &view::PkoinEncryptWallet, &view::PkoinCreateAddress, &view::PkoinKeys,
        &view::SendPkoin, &view::ExchangePkoinToKvt };
    return form;
}

NodeCoinPanel::NodeCoinPanel(const Session& session, Navigator& navigator, Screens& screens, QrDisplay& qr,
    NodeLedger& ledger, ViewHost& views, const NodeCoinForm& form, QWidget* parent)
    : CoinPanel(screens, views, form.kind, parent)
    , m_session(session)
    , m_navigator(navigator)
    , m_qr(qr)
    , m_ledger(ledger)
    , m_form(form)
    , m_texts(new TextBinder(this))
{
    QVBoxLayout* rows = nullptr;

    addCard(QStringLiteral("RectWallets"), form.walletsTitle, &rows);
    auto* bar = new QHBoxLayout;
    bar->addStretch();
    addToolButton(bar, QStringLiteral("ButtonCreateWallet"), QStringLiteral("+"), "Add", form.createWallet);
    addToolButton(bar, QStringLiteral("ButtonEditWallet"), QStringLiteral("\u270E"), "Edit", form.editWallet);
    addToolButton(bar, QStringLiteral("ButtonPassphrase"), QStringLiteral("*"), "Passphrase", form.encryptWallet);
    addToolButton(bar, QStringLiteral("ButtonDeleteWallet"), QStringLiteral("\u2715"), "Delete", nullptr);
    rows->addLayout(bar);
    addInnerList(addList(rows, QStringLiteral("ListWallets"), "Wallet list", 200));

    addCard(QStringLiteral("RectBalance"), form.cardTitle, &rows);
    rows->addWidget(makeLabel(this, QStringLiteral("LabelWalletName")));
    rows->addWidget(makeLabel(this, QStringLiteral("LabelPrice"), role::Accent));
    addValueLine(rows, QStringLiteral("LabelAvailable"), form.available);
    addValueLine(rows, QStringLiteral("LabelPending"), form.pending);
    addValueLine(rows, QStringLiteral("LabelTotal"), form.total);
    rows->addWidget(makeLabel(this, QStringLiteral("LabelFiat"), role::Secondary));
    auto* actions = new QHBoxLayout;
    for (const auto& [name, english, opens] : { std::tuple { QStringLiteral("ButtonSend"), "Send", form.send },
             std::tuple { QStringLiteral("ButtonExchange"), "Exchange", form.exchange } }) {
        QPushButton* button = makeButton(this, name);
        m_texts->text(button, english);
        connect(button, &QPushButton::clicked, this, [this, view = opens] { m_navigator.fadeIn(*view); });
        actions->addWidget(button);
    }
    rows->addLayout(actions);

    addCard(QStringLiteral("RectAddresses"), "Wallet addresses", &rows);
    auto* addressBar = new QHBoxLayout;
    addressBar->addWidget(makeLabel(this, QStringLiteral("LabelAddressesWallet")), 1);
    addToolButton(addressBar, QStringLiteral("ButtonCreateAddress"), QStringLiteral("+"), "Add",
        form.createAddress);
    addToolButton(addressBar, QStringLiteral("ButtonDeleteAddress"), QStringLiteral("\u2715"), "Delete", nullptr);
    addToolButton(addressBar, QStringLiteral("ButtonCopyAddress"), QStringLiteral("\u2750"), "Copy", nullptr);
    QToolButton* qrButton = makeGlyphButton(this, QStringLiteral("ButtonQr"), QStringLiteral("\u25A6"));
    m_texts->name(qrButton, "Show QR code");
    connect(qrButton, &QToolButton::clicked, this,
        [this] { m_qr.ShowQR(QString::fromLatin1(m_form.scheme), QString()); });
    addressBar->addWidget(qrButton);
    addToolButton(addressBar, QStringLiteral("ButtonKeys"), QStringLiteral("\u26B7"), "Keys", form.keys);
    rows->addLayout(addressBar);
    addInnerList(addList(rows, QStringLiteral("ListAddresses"), "Wallet addresses", 200));

    addCard(QStringLiteral("RectUnspent"), form.utxoTitle, &rows);
    addInnerList(addList(rows, QStringLiteral("ListUnspent"), form.utxoTitle, 150));

    addCard(QStringLiteral("RectTransactions"), "Wallet transactions", &rows);
    auto* filters = new QHBoxLayout;
    for (const auto& [name, prompt] : { std::pair { QStringLiteral("EditLabel"), "Find with label" },
             std::pair { QStringLiteral("EditCount"), form.countPrompt },
             std::pair { QStringLiteral("EditSkip"), "Skip" } }) {
        QLineEdit* edit = makeEdit(this, name);
        m_texts->prompt(edit, prompt);
        filters->addWidget(edit, name == QLatin1String("EditLabel") ? 2 : 1);
    }
    rows->addLayout(filters);
    addInnerList(addList(rows, QStringLiteral("ListTransactions"), "Wallet transactions", 300));

    addSubPanels(form);
}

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

QListView* NodeCoinPanel::addList(QVBoxLayout* rows, const QString& name, const char* accessibleName, int height)
{
    auto* list = new QListView(this);
    list->setObjectName(name);
    list->setMinimumHeight(height);
    m_texts->name(list, accessibleName);
    rows->addWidget(list);
    return list;
}

void NodeCoinPanel::addToolButton(
    QLayout* bar, const QString& name, const QString& glyph, const char* accessibleName, const QString* opens)
{
    QToolButton* button = makeGlyphButton(this, name, glyph);
    m_texts->tool(button, accessibleName);
    if (opens != nullptr)
        connect(button, &QToolButton::clicked, this, [this, opens] { m_navigator.fadeIn(*opens); });
    bar->addWidget(button);
}

void NodeCoinPanel::addValueLine(QVBoxLayout* rows, const QString& name, const char* caption)
{
    auto* line = new QHBoxLayout;
    QLabel* label = makeLabel(this, name + QStringLiteral("Caption"));
    m_texts->text(label, caption);
    line->addWidget(label);
    line->addWidget(makeLabel(this, name, role::Green), 1);
    rows->addLayout(line);
}

void NodeCoinPanel::addSubPanels(const NodeCoinForm& form)
{
    const Coin coin = form.kind == PanelKind::Bitcoin ? Coin::Btc : Coin::Pkoin;
    for (QWidget* panel : createManagementPanels(coin, m_session, m_navigator, m_ledger.forms, {}, this))
        addSubPanel(panel);

    auto* keys = new KeysPanel(m_navigator, *form.keys, this);
    auto* send = new PaymentPanel(
        m_navigator, form.kind == PanelKind::Bitcoin ? payment::sendBtc() : payment::sendPkoin(), this);
    auto* exchange = new PaymentPanel(m_navigator,
        form.kind == PanelKind::Bitcoin ? payment::exchangeBtcToKvt() : payment::exchangePkoinToKvt(), this);
    for (SubPanel* panel : { static_cast<SubPanel*>(keys), static_cast<SubPanel*>(send),
             static_cast<SubPanel*>(exchange) })
        addSubPanel(panel);
    for (PaymentPanel* panel : { send, exchange })
        connect(panel, &PaymentPanel::scanRequested, this, [this] { m_navigator.fadeIn(view::ScanQrCode); });
}

} // namespace kestrova
