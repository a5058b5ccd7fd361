#pragma once

#include "ui/ledger/ThemedBox.h"

class QPushButton;

namespace kestrova {

class Banner;
class FiatLedger;
class Navigator;

class RowListView;
class SearchBar;

// The fiat panel's "Fund in / Withdrawal" box: the banking history with its
// label filter, search, date range and CSV export, and the buttons that open
// the KVT withdrawal and KVT purchase sub-panels.
class FiatBox : public ThemedBox {
    Q_OBJECT
public:
    FiatBox(const Session& session, FiatLedger& ledger, Banner& banner, QWidget* parent = nullptr);

    RowListView* list() const { return m_list; }

private:
    QLabel* m_title;
    QLabel* m_caption;
    SearchBar* m_search;
    QPushButton* m_withdrawal;
    QPushButton* m_buyKvt;
    RowListView* m_list;
};

// The banking history's "Transactions date range" sub-panel, hidden until opened.
QWidget* createFiatDateRangePanel(
    const Session& session, Navigator& navigator, FiatLedger& ledger, QWidget* parent);

} // namespace kestrova
