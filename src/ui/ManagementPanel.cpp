/*
 * Builds a coin's wallet management forms from plain data instead of one class per form.
 * createManagementPanels picks the wording and view names for the coin, fills five descriptions
 * and makes one hidden panel from each. The panel's constructor turns its description into widgets
 * and binds the edits to fields of the shared WalletForms. Confirming calls a callback without
 * arguments, so the typed values travel through those fields.
 */
#include "ui/ManagementPanel.h"

#include "navigation/Navigator.h"
#include "navigation/Views.h"
#include "session/Forms.h"
#include "ui/Binding.h"
#include "ui/Controls.h"
#include "ui/TextBinder.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

namespace {

// The wording of the five panels: KVT and Bitcoin share it, Pocketcoin has its own.
struct Wording {
    // Both tables below fill these members by position, and all are plain strings, so the orders
    // must match: swapped entries would still compile and show the wrong text.
    const char* createTitle;
    const char* nameCaption;
    const char* passphraseCaption;
    const char* renameHelp;
    const char* renamePrompt;
    const char* encryptTitle;
    const char* encryptHelp;
    const char* oldHelp;
    const char* oldPrompt;
    const char* newHelp;
    const char* addressTitle;
};

constexpr Wording kStandard {
    "Create new wallet",
    "Wallet name (required)",
    "Wallet passphrase (optional)",
    "Enter the new name of wallet in this field (required)",
    "Enter new wallet name here",
    "Encrypt wallet",
    "Encrypt the wallet with this passphrase. If you forget your passphrase, you will lose access to your "
    "wallet.",
    "Enter the current passphrase in this field.",
    "Enter old passphrase here",
    "Encrypt the wallet with new passphrase. If you forget your passphrase, you will lose access to your "
    "wallet.",
    "Create new address",
};

constexpr Wording kPocketcoin {
    "Create a new wallet",
    "Wallet name (required)",
    "Wallet password (optional)",
    "Enter a new wallet name in this field (required)",
    "Enter the name of the new wallet here",
    "Encrypt Wallet",
    "Encrypt your wallet with this passphrase. If you forget your passphrase, you will lose access to your "
    "wallet.",
    "Enter your current passphrase in this field.",
    "Enter old password here",
    "Encrypt your wallet with your new passphrase. If you forget your passphrase, you will lose access to "
    "your "
    "wallet.",
    "Create a new address",
};

struct Views {
    const QString& create;
    const QString& rename;
    const QString& encrypt;
    const QString& change;
    const QString& address;
};

Views viewsOf(Coin coin)
{
    switch (coin) {
    case Coin::Btc:
        return { view::BtcCreateWallet, view::BtcEditWallet, view::BtcEncryptWallet,
            view::BtcChangePassphrase, view::BtcCreateAddress };
    case Coin::Pkoin:
        return { view::PkoinCreateWallet, view::PkoinEditWallet, view::PkoinEncryptWallet,
            view::PkoinChangePassphrase, view::PkoinCreateAddress };
    // KVT leaves the switch for the return below it, which also serves any value without a case. A
    // coin added to the enum needs its own case, or it would silently receive the KVT view names.
    case Coin::Kvt:
        break;
    }
    return { view::KvtAddWallet, view::KvtEditWallet, view::KvtEncryptWallet, view::KvtChangePassphrase,
        view::KvtAddAddress };
}

constexpr char kLabelHelp[] = "label, optional, default=\"\". The label name for the address to be linked "
                              "to. It can also be set to the "
                              "empty string \u201C\u201D to represent the default label. The label does not "
                              "need to exist, it will be "
                              "created if there is no label by the given name.";
constexpr char kTypeHelp[]
    = "Address type. The best choice is \"bech32\" or \"p2sh-segwit\". The worst choice is "
      "\"legacy\", it designed for old bitcoin wallets.";

} // namespace

// Widgets enter the layout as they are created, so the order of the steps is the order on screen.
// The description is stored by value, but the texts and fields it points to are not copied and
// have to outlive the panel.
ManagementPanel::ManagementPanel(
    const Session& session, Navigator& navigator, Description description, QWidget* parent)
    : ThemedBox(session, parent)
    , m_description(std::move(description))
{
    // The object name doubles as the view name: the back button hands it to the navigator to close
    // this panel.
    setObjectName(m_description.objectName);
    m_title = addTitle();
    m_back = addToolButton(QStringLiteral("ButtonBack"), QStringLiteral("\u2190"));
    auto* header = new QHBoxLayout;
    header->addWidget(m_back);
    header->addWidget(m_title, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->addLayout(header);
    texts().text(m_title, m_description.title);
    texts().tool(m_back, "Back");
    const auto addHint = [this, layout](const char* english) {
        auto* hint = makeLabel(this, QString());
        texts().text(hint, english);
        hint->setWordWrap(true);
        markSecondary(hint);
        layout->addWidget(hint);
        return hint;
    };
    if (m_description.help != nullptr)
        addHint(m_description.help);
    for (const Line& line : m_description.lines) {
        QLabel* hint = line.hint != nullptr ? addHint(line.hint) : nullptr;
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(line.objectName));
        if (line.secret)
            edit->setEchoMode(QLineEdit::Password);
        if (hint != nullptr)
            hint->setBuddy(edit);
        texts().prompt(edit, line.placeholder);
        bind(edit, *line.field);
        // m_confirm is created only after this loop. The lambda captures the panel and reads the
        // member when Enter is pressed, whereas capturing the pointer itself would keep an unset
        // value. click() does nothing while the button is disabled.
        connect(edit, &QLineEdit::returnPressed, this, [this] { m_confirm->click(); });
        layout->addWidget(edit);
    }
    if (ChoiceField* type = m_description.addressType) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("ComboAddressType"));
        // The field holds a position in this list: 0 is legacy, 1 is p2sh-segwit and 2 is bech32.
        // Reordering the items would change what an index means.
        combo->addItems(
            { QStringLiteral("legacy"), QStringLiteral("p2sh-segwit"), QStringLiteral("bech32") });
        combo->setCurrentIndex(type->index());
        // activated fires for a choice by the user, not for setCurrentIndex, so a change coming
        // from the field updates the list without being sent back.
        connect(combo, &QComboBox::activated, type, &ChoiceField::setIndex);
        connect(type, &ChoiceField::changed, combo, &QComboBox::setCurrentIndex);
        texts().name(combo, "Address type");
        layout->addWidget(combo);
        addHint(kTypeHelp);
    }
    m_confirm = new QPushButton(this);
    m_confirm->setObjectName(QStringLiteral("ButtonConfirm"));
    texts().text(m_confirm, m_description.title);
    layout->addSpacing(8);
    layout->addWidget(m_confirm);
    layout->addStretch();

    // Calling an empty std::function throws, so without the check a click would throw where no
    // operation is set.
    connect(m_confirm, &QPushButton::clicked, this, [this] {
        if (m_description.confirm)
            m_description.confirm();
    });
    connect(m_back, &QToolButton::clicked, this, [this, &navigator] { navigator.fadeOut(objectName()); });
    finishSetup();
}

// Each panel keeps its own copy of its description and callback, so the actions may be temporary,
// while the forms are reached by pointer and must outlive the panels.
QList<QWidget*> createManagementPanels(Coin coin, const Session& session, Navigator& navigator,
    WalletForms& forms, const ManagementActions& actions, QWidget* parent)
{
    const Wording& words = coin == Coin::Pkoin ? kPocketcoin : kStandard;
    const Views views = viewsOf(coin);
    const bool nodeCoin = coin != Coin::Kvt;
    // A trailing true marks a line as secret and masks the typed text; left out, it defaults to
    // false. EditName and EditPassphrase each occur in two panels, so a name identifies an edit
    // only within its panel. KVT passes a null address type, and its address panel therefore has
    // no type list.
    const ManagementPanel::Description descriptions[] = {
        { views.create, words.createTitle, nullptr,
            { { "EditName", words.nameCaption, "Enter wallet name here...", &forms.walletName },
                { "EditPassphrase", words.passphraseCaption, "Enter wallet passphrase",
                    &forms.walletPassphrase, true } },
            nullptr, actions.createWallet },
        { views.rename, "Edit wallet name", nullptr,
            { { "EditName", words.renameHelp, words.renamePrompt, &forms.newWalletName } }, nullptr,
            actions.renameWallet },
        { views.encrypt, words.encryptTitle, nullptr,
            { { "EditPassphrase", words.encryptHelp, "Enter passphrase here", &forms.encryptPassphrase,
                true } },
            nullptr, actions.encryptWallet },
        { views.change, "Change wallet passphrase", nullptr,
            { { "EditOldPassphrase", words.oldHelp, words.oldPrompt, &forms.oldPassphrase, true },
                { "EditNewPassphrase", words.newHelp, "Enter new passphrase in this field",
                    &forms.newPassphrase, true } },
            nullptr, actions.changePassphrase },
        { views.address, words.addressTitle, kLabelHelp,
            { { "EditLabel", nullptr, "Enter address label (optional)", &forms.addressLabel } },
            nodeCoin ? &forms.addressType : nullptr, actions.createAddress },
    };
    QList<QWidget*> panels;
    for (const ManagementPanel::Description& description : descriptions) {
        auto* panel = new ManagementPanel(session, navigator, description, parent);
        // An explicitly hidden child stays hidden when its parent is shown; without this call the
        // panels would appear together with the parent.
        panel->hide();
        panels.append(panel);
    }
    return panels;
}

} // namespace kestrova
