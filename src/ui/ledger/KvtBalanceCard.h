#pragma once

#include "ui/ledger/ThemedBox.h"

class QPushButton;

namespace kestrova {

class KvtLedger;

// The current KVT wallet's card: its name, the rate line, the available
// amount, and the send and exchange buttons.
class KvtBalanceCard : public ThemedBox {
    Q_OBJECT
public:
    KvtBalanceCard(const Session& session, KvtLedger& ledger, QWidget* parent = nullptr);

private:
    QLabel* m_name;
    QLabel* m_rate;
    QLabel* m_availableCaption;
    QLabel* m_available;
    QPushButton* m_send;
    QPushButton* m_exchangeBtc;
    QPushButton* m_exchangePkoin;
};

} // namespace kestrova
