#pragma once

#include "ui/ledger/ThemedBox.h"

namespace kestrova {

class KvtLedger;

class RowListView;

// "Wallet addresses": the current wallet's addresses with the copy, QR, add
// and delete buttons. Its height follows the number of addresses.
class KvtAddressesBox : public ThemedBox {
    Q_OBJECT
public:
    KvtAddressesBox(const Session& session, KvtLedger& ledger, QWidget* parent = nullptr);

    RowListView* list() const { return m_list; }

private:
    QLabel* m_title;
    QLabel* m_name;
    QToolButton* m_copy;
    QToolButton* m_qr;
    QToolButton* m_add;
    QToolButton* m_delete;
    RowListView* m_list;
};

} // namespace kestrova
