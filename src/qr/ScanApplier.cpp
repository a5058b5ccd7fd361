#include "qr/ScanApplier.h"

#include "payments/Payments.h"
#include "qr/ScanTarget.h"
#include "shell/Feedback.h"
#include "shell/Navigator.h"
#include "shell/Screens.h"
#include "shell/SendOpener.h"
#include "shell/Views.h"

namespace kestrova {

namespace {

// The payment panel that shows a calculator member's sheet.
std::optional<Member> memberOf(const QString& panel)
{
    const std::pair<const QString*, Member> panels[] = {
        { &view::SendKvt, Member::KvtSend },
        { &view::SendPkoin, Member::PkoinSend },
        { &view::ExchangeKvtToBtc, Member::KvtToBtc },
        { &view::ExchangeKvtToPkoin, Member::KvtToPkoin },
        { &view::ExchangePkoinToKvt, Member::PkoinToKvt },
        { &view::SendBtc, Member::BtcSend },
        { &view::ExchangeBtcToKvt, Member::BtcToKvt },
        { &view::Withdrawal, Member::Withdrawal },
        { &view::BuyBtc, Member::BtcPurchase },
        { &view::BuyKvt, Member::KvtPurchase },
    };
    for (const auto& [name, member] : panels) {
        if (*name == panel)
            return member;
    }
    return std::nullopt;
}

} // namespace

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
        for (PanelKind kind :
            { PanelKind::Kestrova, PanelKind::Bitcoin, PanelKind::Pocketcoin, PanelKind::Fiat }) {
            // Shown again also when it shows: it comes out from under the
            // browser, and its chain reads what the link is about.
            if (Screens::panelView(kind) == shownPanel)
                m_screens.openPanel(kind);
        }
        bool quiet = false;
        for (const QString& panel : target.unlessShown)
            quiet = quiet || m_navigator.isVisible(panel);
        if (!quiet && target.timer == ScanTarget::Timer::OpenSend)
            m_opener.openSendSoon();
        if (!quiet && target.timer == ScanTarget::Timer::OpenCoinSend)
            m_opener.openCoinSendSoon();
        for (const ScanTarget::Fill& fill : ScanTarget::fills(reading)) {
            const auto member = memberOf(fill.panel);
            if (!member)
                continue;
            PaymentSheet& sheet = m_payments.sheet(*member);
            // What another program wrote is never one tick away from being sent.
            if (source == Source::Outside)
                sheet.confirmed.setValue(false);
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
