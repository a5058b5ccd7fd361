/*
 * Builds one 366 by 656 widget that holds the wallet, balance, address, history and fiat boxes in
 * a scrolling column, so a test can drive them together through public pointers. The constructor
 * does all the work and passes the same Client to the boxes and to the sub-panels. The column
 * comes first and the sub-panels after it, because later siblings are stacked on top.
 */
#pragma once

#include "shell/Client.h"
#include "ui/fiat/FiatBox.h"
#include "ui/ledger/KvtAddressesBox.h"
#include "ui/ledger/KvtBalanceCard.h"
#include "ui/ledger/KvtHistoryBox.h"
#include "ui/ledger/KvtSubPanel.h"
#include "ui/ledger/KvtWalletsBox.h"
#include "ui/ledger/RowListView.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace kestrova::test {

// The KVT panel's boxes and the fiat box in one window-wide column, as the
// panels hold them, with the sub-panels over it.
class Harness : public QWidget {
public:
    explicit Harness(Client& client)
    {
        resize(366, 656);
        auto* area = new QScrollArea(this);
        // Made without a parent; setWidget() below hands it to the scroll area, which then owns
        // and deletes it.
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        wallets = new KvtWalletsBox(client, content);
        wallets->setFixedHeight(230);
        card = new KvtBalanceCard(client, content);
        addresses = new KvtAddressesBox(client, content);
        history = new KvtHistoryBox(client, content);
        fiat = new FiatBox(client, content);
        fiat->setFixedHeight(300);
        for (QWidget* box : { static_cast<QWidget*>(wallets), static_cast<QWidget*>(card),
                 static_cast<QWidget*>(addresses), static_cast<QWidget*>(history), static_cast<QWidget*>(fiat) })
            column->addWidget(box);
        area->setWidget(content);
        // Without this the content would keep its own size instead of following the width of the
        // viewport.
        area->setWidgetResizable(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(area);
        subPanels = createKvtSubPanels(client, this);
        subPanels.append(createFiatDateRangePanel(client, this));
        // The panels are in no layout, so they get the window's full rectangle by hand. as_const
        // keeps the loop from detaching the list.
        for (QWidget* panel : std::as_const(subPanels))
            panel->setGeometry(0, 0, 366, 656);
    }

    KvtWalletsBox* wallets;
    KvtBalanceCard* card;
    KvtAddressesBox* addresses;
    KvtHistoryBox* history;
    FiatBox* fiat;
    // The KVT panels come first and the fiat date range panel is last, in the order they are
    // appended.
    QList<QWidget*> subPanels;
};


} // namespace kestrova::test
