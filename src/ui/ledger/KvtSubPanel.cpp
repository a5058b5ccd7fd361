/*
 * Builds simple forms from descriptions, so that the management panels differ in data and not in
 * code. The constructor turns a description into a header, optional help, one line edit for each
 * field and a confirm button. Input does not pass through members of the panel: an edit is bound
 * to a text field of the ledger's forms, and confirming calls the description's function with the
 * client alone. The factory function lists the descriptions and returns the panels hidden, with
 * the given parent.
 */
#include "ui/ledger/KvtSubPanel.h"

#include "ui/TextBinder.h"

#include "ledger/KvtLedger.h"
#include "shell/Client.h"
#include "ui/Binding.h"
#include "ui/ledger/DateRangePanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

KvtSubPanel::KvtSubPanel(Client& client, Description description, QWidget* parent)
    : ThemedBox(client, parent)
    , m_description(std::move(description))
{
    // Read from m_description, as the parameter has already been moved from. The back button later
    // passes this same name to the navigator as the view to fade out.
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
    if (m_description.help != nullptr) {
        auto* help = new QLabel(this);
        texts().text(help, m_description.help);
        help->setWordWrap(true);
        markSecondary(help);
        layout->addWidget(help);
    }
    int edits = 0;
    for (const FieldSpec& field : m_description.fields) {
        QLabel* hint = nullptr;
        if (field.hint != nullptr) {
            hint = new QLabel(this);
            texts().text(hint, field.hint);
            hint->setWordWrap(true);
            markSecondary(hint);
            layout->addWidget(hint);
        }
        auto* edit = new QLineEdit(this);
        // Numbers start at 1 and count fields with or without a hint: the passphrase change has
        // Edit1 for the old passphrase and Edit2 for the new one.
        edit->setObjectName(QStringLiteral("Edit%1").arg(++edits));
        if (field.secret)
            edit->setEchoMode(QLineEdit::Password);
        if (hint != nullptr)
            hint->setBuddy(edit);
        texts().prompt(edit, field.placeholder);
        bind(edit, *field.field);
        // The button is created after this loop, so the lambda captures this and looks up
        // m_confirm when Enter is pressed; copying the pointer here would copy an unset value.
        // Since click() does nothing on a disabled button, Enter obeys the button's state.
        connect(edit, &QLineEdit::returnPressed, this, [this] { m_confirm->click(); });
        layout->addWidget(edit);
    }
    m_confirm = new QPushButton(this);
    m_confirm->setObjectName(QStringLiteral("ButtonConfirm"));
    // The title is also the caption of the button, so a description needs no separate wording for
    // it.
    texts().text(m_confirm, m_description.title);
    layout->addSpacing(8);
    layout->addWidget(m_confirm);
    layout->addStretch();

    connect(m_confirm, &QPushButton::clicked, this, [this] { m_description.confirm(m_client); });
    connect(m_back, &QToolButton::clicked, this, [this] { m_client.navigator().fadeOut(objectName()); });
    finishSetup();
}

QList<QWidget*> createKvtSubPanels(Client& client, QWidget* parent)
{
    KvtLedger::Forms& forms = client.kvt().forms;
    // Entries follow the member order of Description: object name, title, help, fields, confirm.
    // The lambdas must capture nothing, or they would not convert to the plain function pointer.
    // The field pointers lead into the ledger's forms, which must outlive the panels.
    const KvtSubPanel::Description descriptions[] = {
        { view::KvtAddWallet, "Create new wallet", nullptr,
            { { "Wallet name (required)", "Enter wallet name here...", &forms.walletName },
                { "Wallet passphrase (optional)", "Enter wallet passphrase", &forms.walletPassphrase, true } },
            [](Client& c) { c.kvt().CreateWallet(); } },
        { view::KvtEditWallet, "Edit wallet name", nullptr,
            { { "Enter the new name of wallet in this field (required)", "Enter new wallet name here",
                &forms.newWalletName } },
            [](Client& c) { c.kvt().EditWallet(); } },
        { view::KvtEncryptWallet, "Encrypt wallet", nullptr,
            { { "Encrypt the wallet with this passphrase. If you forget your passphrase, you will lose access to "
                "your wallet.",
                "Enter passphrase here", &forms.encryptPassphrase, true } },
            [](Client& c) { c.kvt().EncryptWallet(); } },
        { view::KvtChangePassphrase, "Change wallet passphrase", nullptr,
            { { "Enter the current passphrase in this field.", "Enter old passphrase here", &forms.oldPassphrase, true },
                { "Encrypt the wallet with new passphrase. If you forget your passphrase, you will lose access to "
                  "your wallet.",
                    "Enter new passphrase in this field", &forms.newPassphrase, true } },
            [](Client& c) { c.kvt().ChangePassphrase(); } },
        { view::KvtAddAddress, "Create new address",
            "label, optional, default=\"\". The label name for the address to be linked to. It can also be set to "
            "the empty string \u201C\u201D to represent the default label. The label does not need to exist, it will "
            "be created if there is no label by the given name.",
            { { nullptr, "Enter address label (optional)", &forms.addressLabel } },
            [](Client& c) { c.kvt().CreateNewAddressKestrova(); } },
    };
    // A panel takes its own copy of its description, so the local array may end with this
    // function.
    QList<QWidget*> panels;
    for (const KvtSubPanel::Description& description : descriptions)
        panels.append(new KvtSubPanel(client, description, parent));
    panels.append(new DateRangePanel(client, view::KvtDateRange, client.kvt().dateFrom, client.kvt().dateTo, parent));
    for (QWidget* panel : std::as_const(panels))
        panel->hide();
    return panels;
}

} // namespace kestrova
