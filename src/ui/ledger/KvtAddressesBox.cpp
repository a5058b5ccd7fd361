/*
 * Shows the addresses of the current KVT wallet with a row of glyph buttons to act on them. The
 * list works on the address model and selection owned by the ledger's WalletBook, so the box holds
 * no address state. Button clicks and row taps are connected straight to the book, except for
 * adding an address, which the ledger handles.
 */
#include "ui/ledger/KvtAddressesBox.h"
#include "ui/Controls.h"
#include "ui/TextBinder.h"

#include "coins/KvtLedger.h"
#include "coins/WalletBook.h"
#include "ui/Binding.h"
#include "ui/ledger/RowListView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

KvtAddressesBox::KvtAddressesBox(const Session& session, KvtLedger& ledger, QWidget* parent)
    : ThemedBox(session, parent)
{
    setObjectName(QStringLiteral("BoxKvtAddresses"));
    m_title = addTitle();
    m_name = makeLabel(this, QString());
    m_name->setObjectName(QStringLiteral("LabelKvtAddressesWallet"));
    markSecondary(m_name);
    m_copy = addToolButton(QStringLiteral("ButtonCopyAddress"), QStringLiteral("\u2750"));
    m_qr = addToolButton(QStringLiteral("ButtonAddressQr"), QStringLiteral("\u25A6"));
    m_add = addToolButton(QStringLiteral("ButtonAddAddress"), QStringLiteral("+"));
    m_delete = addToolButton(QStringLiteral("ButtonDeleteAddress"), QStringLiteral("\u2715"));
    // The book's own selection object is passed in, so the list and the book share one selection
    // instead of keeping two in step.
    m_list = new RowListView(session, ledger.book().addressModel(), &ledger.book().addressSelection(), this);
    m_list->setObjectName(QStringLiteral("ListKvtAddresses"));

    auto* toolbar = new QHBoxLayout;
    toolbar->addWidget(m_title, 1);
    // The order in this list is the order of the buttons from left to right, after the title,
    // which takes the spare width.
    for (QToolButton* button : { m_copy, m_qr, m_add, m_delete })
        toolbar->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->addLayout(toolbar);
    layout->addWidget(m_name);
    layout->addWidget(m_list, 1);

    bind(m_name, ledger.walletName);
    // The box hands over no address with these clicks; which one is meant is left to the book.
    connect(m_copy, &QToolButton::clicked, &ledger.book(), &WalletBook::copyAddress);
    connect(m_qr, &QToolButton::clicked, &ledger.book(), &WalletBook::showAddressQr);
    connect(m_add, &QToolButton::clicked, &ledger, &KvtLedger::openAddAddress);
    connect(m_delete, &QToolButton::clicked, &ledger.book(), &WalletBook::askDeleteAddress);
    connect(m_list, &RowListView::rowTapped, &ledger.book(), &WalletBook::addressChosen);
    texts().text(m_title, "Wallet addresses");
    texts().name(m_list, "Wallet addresses");
    // The buttons show only glyphs, so tool() gives each a translated name that also appears as
    // its tip.
    texts().tool(m_copy, "Copy address");
    texts().tool(m_qr, "QR code of address");
    texts().tool(m_add, "Create new address");
    texts().tool(m_delete, "Delete address");
    finishSetup();
}

} // namespace kestrova
