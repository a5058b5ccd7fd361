/*
 * Builds a window-sized widget holding the ledger boxes and the fiat box of an App, for tests that
 * need them laid out together. The constructor makes the boxes as children of one coin panel,
 * hands them to it and ties the heights of two of them to the ledger, whose signal makes the panel
 * fit them again. The App must outlive the widget, as the height callbacks hold a reference to its
 * ledger. A separate helper counts pixels of a colour in a list row.
 */
#pragma once

#include "app/App.h"
#include "ui/CoinPanel.h"
#include "ui/ViewHost.h"
#include "ui/fiat/FiatBox.h"
#include "ui/ledger/KvtAddressesBox.h"
#include "ui/ledger/KvtBalanceCard.h"
#include "ui/ledger/KvtHistoryBox.h"
#include "ui/ledger/KvtSubPanels.h"
#include "ui/ledger/KvtWalletsBox.h"
#include "ui/ledger/RowListView.h"

#include <QAbstractItemView>
#include <QImage>
#include <QVBoxLayout>

namespace kestrova::test {

// The KVT panel's boxes and the fiat box in one column of a coin panel, as
// the window holds them, with the sub-panels over it.
class Harness : public QWidget {
public:
    explicit Harness(App& client)
    {
        resize(366, 656);
        auto* views = new ViewHost(client.navigator(), this);
        panel = new CoinPanel(client.screens(), *views, PanelKind::Kestrova, this);
        wallets = new KvtWalletsBox(client.session(), client.kvt(), panel);
        wallets->setFixedHeight(230);
        card = new KvtBalanceCard(client.session(), client.kvt(), panel);
        addresses = new KvtAddressesBox(client.session(), client.kvt(), panel);
        history = new KvtHistoryBox(client.session(), client.kvt(), client.banner(), panel);
        fiat = new FiatBox(client.session(), client.fiat(), client.banner(), panel);
        fiat->setFixedHeight(300);
        for (QWidget* box :
            { static_cast<QWidget*>(wallets), static_cast<QWidget*>(card), static_cast<QWidget*>(addresses),
                static_cast<QWidget*>(history), static_cast<QWidget*>(fiat) })
            panel->addBox(box);
        KvtLedger& kvt = client.kvt();
        // Unlike wallets and fiat, these two boxes get no fixed height here; the ledger works it
        // out from the extra it is given.
        panel->fitToRows(addresses, [&kvt](int extra) { return kvt.addressBoxHeight(extra); });
        panel->fitToRows(history, [&kvt](int extra) { return kvt.historyBoxHeight(extra); });
        QObject::connect(&kvt, &KvtLedger::boxHeightsChanged, panel, &CoinPanel::fitBoxes);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(panel);
        panel->show();
        // Created after the panel under the same parent, so they stack above it. The layout holds
        // only the panel, hence the geometry set by hand below.
        subPanels = createKvtSubPanels(client.session(), client.navigator(), client.kvt(), this);
        subPanels.append(createFiatDateRangePanel(client.session(), client.navigator(), client.fiat(), this));
        for (QWidget* panel : std::as_const(subPanels))
            panel->setGeometry(0, 0, 366, 656);
    }

    CoinPanel* panel;
    KvtWalletsBox* wallets;
    KvtBalanceCard* card;
    KvtAddressesBox* addresses;
    KvtHistoryBox* history;
    FiatBox* fiat;
    QList<QWidget*> subPanels;
};

// How many pixels of a list row are painted in about the colour, as the
// window shows the list.
inline int pixelsOfColour(QAbstractItemView* list, int row, const QColor& colour)
{
    // visualRect answers in viewport coordinates, so the viewport is grabbed, not the list with
    // its frame.
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    const QImage image = list->viewport()->grab(rect).toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // All three channels must be within 23: for a wanted red of 100, 77 to 123 pass.
            if (qAbs(pixel.red() - colour.red()) < 24 && qAbs(pixel.green() - colour.green()) < 24
                && qAbs(pixel.blue() - colour.blue()) < 24)
                ++count;
        }
    }
    return count;
}

} // namespace kestrova::test
