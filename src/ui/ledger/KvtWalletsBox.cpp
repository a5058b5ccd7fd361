#include "ui/ledger/KvtWalletsBox.h"

#include "ledger/KvtLedger.h"
#include "shell/Client.h"
#include "shell/texts/Texts.h"
#include "ui/ledger/RowListView.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

KvtWalletsBox::KvtWalletsBox(Client& client, QWidget* parent)
    : ThemedBox(client, parent)
{
    setObjectName(QStringLiteral("BoxKvtWallets"));
    KvtLedger& ledger = client.kvt();
    m_title = addTitle();
    m_add = addToolButton(QStringLiteral("ButtonAddWallet"), QStringLiteral("+"));
    m_edit = addToolButton(QStringLiteral("ButtonEditWallet"), QStringLiteral("\u270E"));
    m_lock = addToolButton(QStringLiteral("ButtonLockWallet"), QString());
    m_lock->setIcon(QIcon(rows::kLockPicture));
    m_delete = addToolButton(QStringLiteral("ButtonDeleteWallet"), QStringLiteral("\u2715"));
    m_list = new RowListView(client.session(), ledger.walletModel(), &ledger.walletSelection(KvtLedger::MainList), this);
    m_list->setObjectName(QStringLiteral("ListKvtWallets"));

    auto* toolbar = new QHBoxLayout;
    toolbar->addWidget(m_title, 1);
    for (QToolButton* button : { m_add, m_edit, m_lock, m_delete })
        toolbar->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->addLayout(toolbar);
    layout->addWidget(m_list, 1);

    connect(m_add, &QToolButton::clicked, &ledger, &KvtLedger::openAddWallet);
    connect(m_edit, &QToolButton::clicked, &ledger, &KvtLedger::openEditWallet);
    connect(m_lock, &QToolButton::clicked, &ledger, &KvtLedger::openLockPanel);
    connect(m_delete, &QToolButton::clicked, &ledger, &KvtLedger::askDeleteWallet);
    connect(&ledger, &KvtLedger::currentWalletChanged, this, &KvtWalletsBox::retranslate);
    finishSetup();
}

void KvtWalletsBox::retranslate()
{
    m_title->setText(texts::tr("KESTROVA wallets"));
    m_list->setAccessibleName(texts::tr("Wallet list"));
    m_add->setAccessibleName(texts::tr("Create new wallet"));
    m_edit->setAccessibleName(texts::tr("Edit wallet name"));
    m_lock->setAccessibleName(m_client.kvt().currentWalletEncrypted() ? texts::tr("Change wallet passphrase")
                                                                       : texts::tr("Encrypt wallet"));
    m_delete->setAccessibleName(texts::tr("Delete wallet"));
    for (QToolButton* button : { m_add, m_edit, m_lock, m_delete })
        button->setToolTip(button->accessibleName());
}

} // namespace kestrova
