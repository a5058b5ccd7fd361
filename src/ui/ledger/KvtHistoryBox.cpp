/*
 * Stacks the history panel from a title, the wallet name with the export button, the search bar
 * and the row list. The search bar and the list only emit signals; the ledger receives them and
 * supplies the rows, the label filter and the wallet name.
 */
#include "ui/ledger/KvtHistoryBox.h"
#include "ui/Controls.h"
#include "ui/TextBinder.h"

#include "coins/KvtLedger.h"
#include "ui/Binding.h"
#include "ui/ledger/HistoryExportButton.h"
#include "ui/ledger/RowListView.h"
#include "ui/ledger/SearchBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

KvtHistoryBox::KvtHistoryBox(const Session& session, KvtLedger& ledger, Banner& banner, QWidget* parent)
    : ThemedBox(session, parent)
{
    setObjectName(QStringLiteral("BoxKvtHistory"));
    m_title = addTitle();
    m_name = makeLabel(this, QString());
    m_name->setObjectName(QStringLiteral("LabelKvtHistoryWallet"));
    markSecondary(m_name);
    m_search = new SearchBar(ledger.labelFilter, QStringLiteral("Kvt"), this);
    // History rows are selected for this view alone, unlike the wallet list, whose selection is
    // shared with the wallet book.
    m_list = new RowListView(session, ledger.historyModel(), nullptr, this);
    m_list->setObjectName(QStringLiteral("ListKvtHistory"));
    // The file name is handed over as a function, so it need not be fixed while the box is built.
    // The lambda holds the ledger by reference, so the ledger must outlive the button.
    QToolButton* exportButton
        = makeHistoryExportButton(this, QStringLiteral("ButtonKvtExportHistory"), texts(), session, banner,
            { HistoryKind::Kvt, ledger.history(), [&ledger] { return ledger.historyFileName(); } });
    auto* nameLine = new QHBoxLayout;
    nameLine->addWidget(m_name, 1);
    nameLine->addWidget(exportButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->addWidget(m_title);
    layout->addLayout(nameLine);
    layout->addWidget(m_search);
    layout->addWidget(m_list, 1);

    bind(m_name, ledger.walletName);
    connect(m_search, &SearchBar::searchRequested, &ledger, &KvtLedger::search);
    connect(m_search, &SearchBar::dateRangeRequested, &ledger, &KvtLedger::openDateRange);
    // This signal also comes for a repeated tap on the current row, so the same row can be
    // reported twice running.
    connect(m_list, &RowListView::rowTapped, &ledger, &KvtLedger::historyRowTapped);
    texts().text(m_title, "Wallet transactions");
    texts().name(m_list, "Wallet transactions");
    finishSetup();
}

} // namespace kestrova
