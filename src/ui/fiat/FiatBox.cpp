/*
 * Lays out the banking history box and forwards what the user does in it to the FiatLedger. The
 * box keeps no history data itself: the list shows the ledger's model, the search bar works on the
 * ledger's label filter, and searches and button clicks are connected to ledger methods. A
 * separate function makes the date range panel that edits the same ledger's range.
 */
#include "ui/fiat/FiatBox.h"
#include "navigation/Views.h"
#include "ui/Controls.h"
#include "ui/TextBinder.h"

#include "fiat/FiatLedger.h"
#include "ui/ledger/DateRangePanel.h"
#include "ui/ledger/HistoryExportButton.h"
#include "ui/ledger/RowListView.h"
#include "ui/ledger/SearchBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

FiatBox::FiatBox(const Session& session, FiatLedger& ledger, Banner& banner, QWidget* parent)
    : ThemedBox(session, parent)
{
    setObjectName(QStringLiteral("BoxFiat"));
    m_title = addTitle();
    m_caption = makeLabel(this, QString());
    markSecondary(m_caption);
    m_search = new SearchBar(ledger.labelFilter(), QStringLiteral("Fiat"), this);
    m_withdrawal = new QPushButton(this);
    m_withdrawal->setObjectName(QStringLiteral("ButtonWithdrawal"));
    m_buyKvt = new QPushButton(this);
    m_buyKvt->setObjectName(QStringLiteral("ButtonBuyKvt"));
    // The null argument means that this list gets no selection object, whereas the address list in
    // KvtAddressesBox passes one.
    m_list = new RowListView(session, ledger.historyModel(), nullptr, this);
    m_list->setObjectName(QStringLiteral("ListFiatHistory"));
    // The file name is given as a function, so it is asked for when the save dialog opens, not
    // when the box is built. The function refers to the ledger, which must therefore outlive the
    // button.
    QToolButton* exportButton
        = makeHistoryExportButton(this, QStringLiteral("ButtonFiatExportHistory"), texts(), session, banner,
            { HistoryKind::Fiat, ledger.history(), [&ledger] { return ledger.historyFileName(); } });
    auto* captionLine = new QHBoxLayout;
    captionLine->addWidget(m_caption, 1);
    captionLine->addWidget(exportButton);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_withdrawal);
    buttons->addWidget(m_buyKvt);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->addWidget(m_title);
    layout->addLayout(buttons);
    layout->addLayout(captionLine);
    layout->addWidget(m_search);
    // Only the list has a stretch factor, so it takes the spare height while the rows above keep
    // theirs.
    layout->addWidget(m_list, 1);

    connect(m_search, &SearchBar::searchRequested, &ledger, &FiatLedger::search);
    connect(m_search, &SearchBar::dateRangeRequested, &ledger, &FiatLedger::openDateRange);
    connect(m_withdrawal, &QPushButton::clicked, &ledger, &FiatLedger::openWithdrawal);
    connect(m_buyKvt, &QPushButton::clicked, &ledger, &FiatLedger::openBuyKvt);
    texts().text(m_title, "Fund in / Withdrawal");
    texts().text(m_caption, "Banking transaction history");
    // The list has no text of its own, so it takes the caption above it as accessible name.
    texts().name(m_list, "Banking transaction history");
    texts().text(m_withdrawal, "Withdrawal KVT to IBAN");
    texts().text(m_buyKvt, "Buy KESTROVA");
    finishSetup();
}

QWidget* createFiatDateRangePanel(
    const Session& session, Navigator& navigator, FiatLedger& ledger, QWidget* parent)
{
    // The view name becomes the panel's objectName, which its back button hands to the navigator.
    // The panel works on the ledger's own range, so no dates need copying back.
    auto* panel = new DateRangePanel(session, navigator, view::FiatDateRange, ledger.range, parent);
    // A child that is not hidden explicitly can appear together with its parent.
    panel->hide();
    return panel;
}

} // namespace kestrova
