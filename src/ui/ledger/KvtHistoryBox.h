#pragma once

#include "ui/ledger/ThemedBox.h"

namespace kestrova {

class Banner;
class KvtLedger;

class RowListView;
class SearchBar;

// "Wallet transactions": the label filter, the search and date range buttons,
// the current wallet's history and its CSV export. Its height follows the
// number of rows.
class KvtHistoryBox : public ThemedBox {
    Q_OBJECT
public:
    KvtHistoryBox(const Session& session, KvtLedger& ledger, Banner& banner, QWidget* parent = nullptr);

    RowListView* list() const { return m_list; }

private:
    QLabel* m_title;
    QLabel* m_name;
    SearchBar* m_search;
    RowListView* m_list;
};

} // namespace kestrova
