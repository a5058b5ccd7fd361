/*
 * Carries out scan readings: for each it opens the coin panel, arms the timer for the payment
 * panel if one applies, and fills that panel's payment sheet. ScanTarget holds the rules for each
 * kind of reading, and panelFor() chooses among its panels by what is shown. Readings are handled
 * in list order, and a refused one only shows its problem.
 */
#include "qr/ScanApplier.h"

#include "navigation/Feedback.h"
#include "navigation/Navigator.h"
#include "navigation/SendOpener.h"
#include "navigation/Views.h"
#include "payments/Payments.h"
#include "qr/ScanTarget.h"
#include "screens/Screens.h"

#include <algorithm>

namespace kestrova {

// A payment panel counts as open only together with its coin panel, since it can stay shown while
// the coin panel over which it lies is hidden.
bool ScanApplier::isOpen(const QString& paymentPanel) const
{
    return m_navigator.isShown(paymentPanel) && m_navigator.isShown(ScanTarget::coinPanelOf(paymentPanel));
}

// Picks the first listed panel that belongs to the shown coin panel and is open, or that the armed
// timer is about to open. If none fits, the first in the target's list is used, so that list must
// not be empty.
QString ScanApplier::panelFor(const ScanReading& reading, bool timerArmed) const
{
    const ScanTarget& target = ScanTarget::of(reading.kind);
    const auto shown = m_screens.shownPanel();
    const QString coinPanel = shown ? Screens::panelView(*shown) : QString();
    for (const QString& panel : target.panels) {
        if (ScanTarget::coinPanelOf(panel) != coinPanel)
            continue;
        // The panel a timer opens may not show yet, so an armed timer counts as much as an open
        // panel.
        if (isOpen(panel) || (timerArmed && ScanTarget::opens(target.timer, coinPanel) == panel))
            return panel;
    }
    return target.panels.front();
}

void ScanApplier::apply(const QList<ScanReading>& readings, Source source)
{
    for (const ScanReading& reading : readings) {
        if (reading.endsScanning)
            m_navigator.fadeOut(view::ScanQrCode);
        if (reading.refused) {
            m_banner.show(reading.problemText(), 5, 100);
            continue;
        }
        const ScanTarget& target = ScanTarget::of(reading.kind);
        const QString& shownPanel = source == Source::Outside ? target.linkPanel : target.coinPanel;
        // Comes before the timer and panelFor(), which both go by the panels shown.
        for (PanelKind kind :
            { PanelKind::Kestrova, PanelKind::Bitcoin, PanelKind::Pocketcoin, PanelKind::Fiat }) {
            // Shown again also when it shows: it comes out from under the
            // browser, and its chain reads what the link is about.
            if (Screens::panelView(kind) == shownPanel)
                m_screens.openPanel(kind);
        }
        // A panel left open over a panel now hidden keeps no timer back.
        const bool armed = target.timer != ScanTarget::Timer::None
            && std::none_of(target.unlessShown.cbegin(), target.unlessShown.cend(),
                [this](const QString& panel) { return isOpen(panel); });
        if (armed && target.timer == ScanTarget::Timer::OpenSend)
            m_opener.openSendSoon();
        if (armed && target.timer == ScanTarget::Timer::OpenCoinSend)
            m_opener.openCoinSendSoon();
        // Given the timer's state as well, so the fields filled are those of the panel about to
        // appear.
        const QString panel = panelFor(reading, armed);
        const auto member = ScanTarget::memberOf(panel);
        // A panel with no payment sheet gets nothing filled in; the steps above have still been
        // done.
        if (!member)
            continue;
        PaymentSheet& sheet = m_payments.sheet(*member);
        // Neither a code nor another program is ever one tick away from a
        // send: the user agrees again to what it wrote.
        sheet.confirmed.setValue(false);
        // Only the fields listed for this reading and panel are written; the others are not
        // touched here. An IBAN goes into the same field as an address.
        for (const ScanTarget::Fill& fill : ScanTarget::fills(reading, panel)) {
            switch (fill.field) {
            case ScanTarget::Field::Destination:
            case ScanTarget::Field::Iban:
                sheet.destination.setText(fill.value);
                break;
            case ScanTarget::Field::Amount:
                sheet.amount.setText(fill.value);
                break;
            case ScanTarget::Field::Comment:
                sheet.comment.setText(fill.value);
                break;
            case ScanTarget::Field::Holder:
                sheet.holder.setText(fill.value);
                break;
            }
        }
    }
}

} // namespace kestrova
