/*
 * Puts the wallet toolbar over the wallet list and routes their events. The list uses the wallet
 * book's model and selection, so choosing another wallet goes through that selection, while a tap
 * on the current wallet changes nothing there and is reported to the ledger separately. Add, edit
 * and lock go to the ledger, delete to the wallet book.
 */
#include "ui/ledger/KvtWalletsBox.h"

#include "coins/KvtLedger.h"
#include "coins/WalletBook.h"
#include "texts/Texts.h"
#include "ui/TextBinder.h"
#include "ui/ledger/RowListView.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

KvtWalletsBox::KvtWalletsBox(const Session& session, KvtLedger& ledger, QWidget* parent)
    : ThemedBox(session, parent)
{
    setObjectName(QStringLiteral("BoxKvtWallets"));
    m_title = addTitle();
    m_add = addToolButton(QStringLiteral("ButtonAddWallet"), QStringLiteral("+"));
    m_edit = addToolButton(QStringLiteral("ButtonEditWallet"), QStringLiteral("\u270E"));
    m_lock = addToolButton(QStringLiteral("ButtonLockWallet"), QString());
    m_lock->setIcon(QIcon(rows::kLockPicture));
    m_delete = addToolButton(QStringLiteral("ButtonDeleteWallet"), QStringLiteral("\u2715"));
    // The selection model has to work on the same model as the list, since Qt refuses one that
    // does not; both come from the book.
    m_list = new RowListView(
        session, ledger.book().walletModel(), &ledger.book().walletSelection(KvtLedger::MainList), this);
    m_list->setObjectName(QStringLiteral("ListKvtWallets"));

    auto* toolbar = new QHBoxLayout;
    toolbar->addWidget(m_title, 1);
    for (QToolButton* button : { m_add, m_edit, m_lock, m_delete })
        toolbar->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->addLayout(toolbar);
    layout->addWidget(m_list, 1);

    // With row 2 current, a tap on row 2 calls walletChosen with 2, while a tap on row 3 only
    // moves the selection.
    connect(m_list, &RowListView::currentRowTapped, &ledger,
        [&ledger](int position) { ledger.walletChosen(KvtLedger::MainList, position); });
    connect(m_add, &QToolButton::clicked, &ledger, &KvtLedger::openAddWallet);
    connect(m_edit, &QToolButton::clicked, &ledger, &KvtLedger::openEditWallet);
    connect(m_lock, &QToolButton::clicked, &ledger, &KvtLedger::openLockPanel);
    connect(m_delete, &QToolButton::clicked, &ledger.book(), &WalletBook::askDeleteWallet);
    texts().text(m_title, "KESTROVA wallets");
    texts().name(m_list, "Wallet list");
    texts().tool(m_add, "Create new wallet");
    texts().tool(m_edit, "Edit wallet name");
    // The wording depends on the current wallet, so a function is registered instead of a fixed
    // caption.
    texts().add([this, &ledger] {
        m_lock->setAccessibleName(ledger.book().currentWalletEncrypted()
                ? texts::tr("Change wallet passphrase")
                : texts::tr("Encrypt wallet"));
        m_lock->setToolTip(m_lock->accessibleName());
    });
    texts().tool(m_delete, "Delete wallet");
    // Applying the binder again works out the lock button's wording anew after the book reports a
    // change.
    connect(&ledger.book(), &WalletBook::walletsChanged, &texts(), &TextBinder::apply);
    finishSetup();
}

} // namespace kestrova
