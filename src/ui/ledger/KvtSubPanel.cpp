#include "ui/ledger/KvtSubPanel.h"

#include "ledger/KvtLedger.h"
#include "shell/Client.h"
#include "shell/texts/Texts.h"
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
    setObjectName(m_description.objectName);
    m_title = addTitle();
    m_back = addToolButton(QStringLiteral("ButtonBack"), QStringLiteral("\u2190"));
    auto* header = new QHBoxLayout;
    header->addWidget(m_back);
    header->addWidget(m_title, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->addLayout(header);
    if (m_description.help != nullptr) {
        m_help = new QLabel(this);
        m_help->setWordWrap(true);
        markSecondary(m_help);
        layout->addWidget(m_help);
    }
    for (const FieldSpec& field : m_description.fields) {
        QLabel* hint = nullptr;
        if (field.hint != nullptr) {
            hint = new QLabel(this);
            hint->setWordWrap(true);
            markSecondary(hint);
            layout->addWidget(hint);
        }
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Edit%1").arg(m_edits.size() + 1));
        if (field.secret)
            edit->setEchoMode(QLineEdit::Password);
        if (hint != nullptr)
            hint->setBuddy(edit);
        bind(edit, *field.field);
        connect(edit, &QLineEdit::returnPressed, this, [this] { m_confirm->click(); });
        layout->addWidget(edit);
        m_hints.append(hint);
        m_edits.append(edit);
    }
    m_confirm = new QPushButton(this);
    m_confirm->setObjectName(QStringLiteral("ButtonConfirm"));
    layout->addSpacing(8);
    layout->addWidget(m_confirm);
    layout->addStretch();

    connect(m_confirm, &QPushButton::clicked, this, [this] { m_description.confirm(m_client); });
    connect(m_back, &QToolButton::clicked, this, [this] { m_client.navigator().fadeOut(objectName()); });
    finishSetup();
}

void KvtSubPanel::retranslate()
{
    m_title->setText(texts::tr(m_description.title));
    if (m_help != nullptr)
        m_help->setText(texts::tr(m_description.help));
    for (qsizetype i = 0; i < m_edits.size(); ++i) {
        const FieldSpec& field = m_description.fields[size_t(i)];
        if (m_hints[i] != nullptr)
            m_hints[i]->setText(texts::tr(field.hint));
        m_edits[i]->setPlaceholderText(texts::tr(field.placeholder));
        m_edits[i]->setAccessibleName(texts::tr(field.placeholder));
    }
    m_confirm->setText(texts::tr(m_description.title));
    m_confirm->setAccessibleName(m_confirm->text());
    m_back->setAccessibleName(texts::tr("Back"));
    m_back->setToolTip(m_back->accessibleName());
}

QList<QWidget*> createKvtSubPanels(Client& client, QWidget* parent)
{
    KvtLedger::Forms& forms = client.kvt().forms;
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
    QList<QWidget*> panels;
    for (const KvtSubPanel::Description& description : descriptions)
        panels.append(new KvtSubPanel(client, description, parent));
    panels.append(new DateRangePanel(client, view::KvtDateRange, client.kvt().dateFrom, client.kvt().dateTo, parent));
    for (QWidget* panel : std::as_const(panels))
        panel->hide();
    return panels;
}

} // namespace kestrova
