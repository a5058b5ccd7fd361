#pragma once

#include "ui/ledger/ThemedBox.h"

namespace kestrova {

class KvtLedger;

class RowListView;

// "KESTROVA wallets": the toolbar (add, edit, lock, delete) over the main
// KVT wallet list.
class KvtWalletsBox : public ThemedBox {
    Q_OBJECT
public:
    KvtWalletsBox(const Session& session, KvtLedger& ledger, QWidget* parent = nullptr);

    RowListView* list() const { return m_list; }

private:
    QLabel* m_title;
    QToolButton* m_add;
    QToolButton* m_edit;
    QToolButton* m_lock;
    QToolButton* m_delete;
    RowListView* m_list;
};

} // namespace kestrova
