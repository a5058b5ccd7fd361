#include "ui/NodeCoinPanel.h"

#include "qr/QrDisplay.h"
#include "shell/Client.h"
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
        "BTC pending : ", "BTC total : ", "Wallet UTXO", "Count",
        { &view::BtcCreateWallet, "Create new wallet", "Wallet name (required)", "Wallet passphrase (optional)" },
        { &view::BtcEditWallet, "Enter the new name of wallet in this field (required)", "Enter new wallet name here" },
        { &view::BtcEncryptWallet, "Encrypt wallet",
            "Encrypt the wallet with this passphrase. If you forget your passphrase, you will lose access to your "
            "wallet." },
        { &view::BtcChangePassphrase, "Enter the current passphrase in this field.", "Enter old passphrase here",
            "Encrypt the wallet with new passphrase. If you forget your passphrase, you will lose access to your "
            "wallet." },
        { &view::BtcCreateAddress, "Create new address" }, &view::BtcKeys, &view::SendBtc, &view::ExchangeBtcToKvt };
    return form;
}

const NodeCoinForm& NodeCoinForm::pocketcoin()
{
    static const NodeCoinForm form { PanelKind::Pocketcoin, "pocketcoin:", "POCKETCOIN wallets", "Wallet Information",
        "Available PKOINs: ", "PKOIN pending: ", "Total PKOIN: ", "UTXO Wallet", "Counter",
        { &view::PkoinCreateWallet, "Create a new wallet", "Wallet name (required)", "Wallet password (optional)" },
        { &view::PkoinEditWallet, "Enter a new wallet name in this field (required)",
            "Enter the name of the new wallet here" },
        { &view::PkoinEncryptWallet, "Encrypt Wallet",
            "Encrypt your wallet with this passphrase. If you forget your passphrase, you will lose access to your "
            "wallet." },
        { &view::PkoinChangePassphrase, "Enter your current passphrase in this field.", "Enter old password here",
            "Encrypt your wallet with your new passphrase. If you forget your passphrase, you will lose access to "
            "your wallet." },
        { &view::PkoinCreateAddress, "Create a new address" }, &view::PkoinKeys, &view::SendPkoin,
        &view::ExchangePkoinToKvt };
    return form;
}

NodeCoinPanel::NodeCoinPanel(Client& client, ViewHost& views, const NodeCoinForm& form, QWidget* parent)
    : CoinPanel(client, views, form.kind, parent)
    , m_client(client)
    , m_form(form)
    , m_texts(new TextBinder(this))
{
    QVBoxLayout* rows = nullptr;

    addCard(QStringLiteral("RectWallets"), form.walletsTitle, &rows);
    auto* bar = new QHBoxLayout;
    bar->addStretch();
    addToolButton(bar, QStringLiteral("ButtonCreateWallet"), QStringLiteral("+"), "Add", form.createWallet.name);
    addToolButton(bar, QStringLiteral("ButtonEditWallet"), QStringLiteral("\u270E"), "Edit", form.editWallet.name);
    addToolButton(bar, QStringLiteral("ButtonPassphrase"), QStringLiteral("*"), "Passphrase", form.encrypt.name);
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
        connect(button, &QPushButton::clicked, this, [this, view = opens] { m_client.navigator().fadeIn(*view); });
        actions->addWidget(button);
    }
    rows->addLayout(actions);

    addCard(QStringLiteral("RectAddresses"), "Wallet addresses", &rows);
    auto* addressBar = new QHBoxLayout;
    addressBar->addWidget(makeLabel(this, QStringLiteral("LabelAddressesWallet")), 1);
    addToolButton(addressBar, QStringLiteral("ButtonCreateAddress"), QStringLiteral("+"), "Add",
        form.createAddress.name);
    addToolButton(addressBar, QStringLiteral("ButtonDeleteAddress"), QStringLiteral("\u2715"), "Delete", nullptr);
    addToolButton(addressBar, QStringLiteral("ButtonCopyAddress"), QStringLiteral("\u2750"), "Copy", nullptr);
    QToolButton* qr = makeGlyphButton(this, QStringLiteral("ButtonQr"), QStringLiteral("\u25A6"));
    m_texts->name(qr, "Show QR code");
    connect(qr, &QToolButton::clicked, this,
        [this] { m_client.screens().qr().ShowQR(QString::fromLatin1(m_form.scheme), QString()); });
    addressBar->addWidget(qr);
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
        connect(button, &QToolButton::clicked, this, [this, opens] { m_client.navigator().fadeIn(*opens); });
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
    Navigator& navigator = m_client.navigator();

    auto* create = new SubPanel(navigator, *form.createWallet.name, form.createWallet.title, this);
    create->addCaption(QStringLiteral("LabelName"), form.createWallet.nameCaption);
    create->addField(QStringLiteral("EditName"), "Enter wallet name here...");
    create->addCaption(QStringLiteral("LabelPassphrase"), form.createWallet.passCaption);
    create->addField(QStringLiteral("EditPassphrase"), "Enter wallet passphrase", true);
    create->addAction(QStringLiteral("ButtonAction"), form.createWallet.title);

    auto* edit = new SubPanel(navigator, *form.editWallet.name, "Edit wallet name", this);
    edit->addHint(QStringLiteral("LabelHelp"), form.editWallet.help);
    edit->addField(QStringLiteral("EditName"), form.editWallet.prompt);
    edit->addAction(QStringLiteral("ButtonAction"), "Edit wallet name");

    auto* encrypt = new SubPanel(navigator, *form.encrypt.name, form.encrypt.title, this);
    encrypt->addHint(QStringLiteral("LabelHelp"), form.encrypt.help);
    encrypt->addField(QStringLiteral("EditPassphrase"), "Enter passphrase here", true);
    encrypt->addAction(QStringLiteral("ButtonAction"), form.encrypt.title);

    auto* change = new SubPanel(navigator, *form.changePassphrase.name, "Change wallet passphrase", this);
    change->addHint(QStringLiteral("LabelHelpOld"), form.changePassphrase.oldHelp);
    change->addField(QStringLiteral("EditOldPassphrase"), form.changePassphrase.oldPrompt, true);
    change->addHint(QStringLiteral("LabelHelpNew"), form.changePassphrase.newHelp);
    change->addField(QStringLiteral("EditNewPassphrase"), "Enter new passphrase in this field", true);
    change->addAction(QStringLiteral("ButtonAction"), "Change wallet passphrase");

    auto* address = new SubPanel(navigator, *form.createAddress.name, form.createAddress.title, this);
    address->addField(QStringLiteral("EditLabel"), "Enter address label (optional)");
    address->addHint(QStringLiteral("LabelLabelHelp"),
        "label, optional, default=\"\". The label name for the address to be linked to. It can also be set to the "
        "empty string “” to represent the default label. The label does not need to exist, it will be created if "
        "there is no label by the given name.");
    auto* type = new QComboBox(address);
    type->setObjectName(QStringLiteral("ComboAddressType"));
    type->addItems({ QStringLiteral("legacy"), QStringLiteral("p2sh-segwit"), QStringLiteral("bech32") });
    type->setCurrentIndex(2);
    address->texts().name(type, "Address type");
    address->rows()->addWidget(type);
    address->addHint(QStringLiteral("LabelTypeHelp"),
        "Address type. The best choice is \"bech32\" or \"p2sh-segwit\". The worst choice is \"legacy\", it "
        "designed for old bitcoin wallets.");
    address->addAction(QStringLiteral("ButtonAction"), form.createAddress.title);

    auto* keys = new KeysPanel(navigator, *form.keys, this);
    auto* send = new PaymentPanel(
        navigator, form.kind == PanelKind::Bitcoin ? payment::sendBtc() : payment::sendPkoin(), this);
    auto* exchange = new PaymentPanel(navigator,
        form.kind == PanelKind::Bitcoin ? payment::exchangeBtcToKvt() : payment::exchangePkoinToKvt(), this);

    for (SubPanel* panel : { create, edit, encrypt, change, address })
        panel->rows()->addStretch();
    for (SubPanel* panel : { create, edit, encrypt, change, address, static_cast<SubPanel*>(keys),
             static_cast<SubPanel*>(send), static_cast<SubPanel*>(exchange) })
        addSubPanel(panel);
    for (PaymentPanel* panel : { send, exchange })
        connect(panel, &PaymentPanel::scanRequested, this, [this] { m_client.navigator().fadeIn(view::ScanQrCode); });
}

} // namespace kestrova
