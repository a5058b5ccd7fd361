/*
 * Decides by fixed tables where a reading goes. One table gives each kind its panels and timer,
 * another ties a payment panel to its calculator member and coin panel, and a third says what a
 * timer opens over a coin panel. ScanTarget::fills joins a reading with its row to list the field
 * values for one panel. The tables do not change after they are built, and a name they do not hold
 * gives an empty result, not an error.
 */
#include "qr/ScanTarget.h"

#include "navigation/Views.h"

namespace kestrova {

// One row per kind, in the order of ScanKind.
const ScanTarget& ScanTarget::of(ScanKind kind)
{
    // The columns follow the member order of ScanTarget. `unlessShown` and `panels` are neighbours
    // of the same type, so swapping them would still compile.
    static const ScanTarget targets[] = {
        { ScanKind::KvtPayment, "KVT payment", view::Kestrova, Timer::OpenSend, {}, { view::SendKvt },
            view::Kestrova },
        { ScanKind::BitcoinPayment, "Bitcoin payment", view::Bitcoin, Timer::OpenCoinSend, {},
            { view::SendBtc }, view::Bitcoin },
        { ScanKind::KvtAddress, "KVT address", {}, Timer::OpenSend,
            { view::SendKvt, view::ExchangeKvtToBtc, view::BuyKvt },
            { view::SendKvt, view::BuyKvt, view::ExchangeBtcToKvt, view::ExchangePkoinToKvt },
            view::Kestrova },
        { ScanKind::BitcoinAddress, "Bitcoin address", {}, Timer::OpenCoinSend,
            { view::SendBtc, view::ExchangeBtcToKvt, view::BuyBtc },
            { view::SendBtc, view::BuyBtc, view::ExchangeKvtToBtc }, view::Bitcoin },
        { ScanKind::PocketcoinAddress, "Pocketcoin address", {}, Timer::OpenCoinSend,
            { view::SendPkoin, view::ExchangePkoinToKvt }, { view::SendPkoin, view::ExchangeKvtToPkoin },
            view::Pocketcoin },
        { ScanKind::BankTransfer, "EPC transfer", {}, Timer::None, {}, { view::Withdrawal }, view::Fiat },
    };
    // The kind's value is the row index, so a new ScanKind needs its row at the same place; the
    // assertion checks this in debug builds only.
    Q_ASSERT(targets[std::size_t(kind)].kind == kind);
    return targets[std::size_t(kind)];
}

namespace {

struct PaymentPanel {
    const QString* panel;
    Member member;
    const QString* coinPanel;
};

// Compares by name and returns null for an unknown panel, so callers must test the result. The
// table is static, so the pointer stays valid.
const PaymentPanel* findPanel(const QString& name)
{
    static const PaymentPanel panels[] = {
        { &view::SendKvt, Member::KvtSend, &view::Kestrova },
        { &view::ExchangeKvtToBtc, Member::KvtToBtc, &view::Kestrova },
        { &view::ExchangeKvtToPkoin, Member::KvtToPkoin, &view::Kestrova },
        { &view::SendBtc, Member::BtcSend, &view::Bitcoin },
        { &view::ExchangeBtcToKvt, Member::BtcToKvt, &view::Bitcoin },
        { &view::SendPkoin, Member::PkoinSend, &view::Pocketcoin },
        { &view::ExchangePkoinToKvt, Member::PkoinToKvt, &view::Pocketcoin },
        { &view::BuyKvt, Member::KvtPurchase, &view::Fiat },
        { &view::BuyBtc, Member::BtcPurchase, &view::Fiat },
        { &view::Withdrawal, Member::Withdrawal, &view::Fiat },
    };
    for (const PaymentPanel& panel : panels) {
        if (*panel.panel == name)
            return &panel;
    }
    return nullptr;
}

} // namespace

std::optional<Member> ScanTarget::memberOf(const QString& paymentPanel)
{
    const PaymentPanel* panel = findPanel(paymentPanel);
    return panel ? std::optional(panel->member) : std::nullopt;
}

QString ScanTarget::coinPanelOf(const QString& paymentPanel)
{
    const PaymentPanel* panel = findPanel(paymentPanel);
    return panel ? *panel->coinPanel : QString();
}

// As SendOpener opens them.
QString ScanTarget::opens(Timer timer, const QString& coinPanel)
{
    // A KVT address scanned over the Bitcoin panel arms OpenSend, which opens the exchange from
    // BTC to KVT, one of that kind's panels. Pairs without a row, such as OpenCoinSend over the
    // Kestrova panel, open nothing. Each row's coin panel must agree with coinPanelOf() for the
    // panel it opens.
    static const struct {
        Timer timer;
        const QString* coinPanel;
        const QString* panel;
    } opened[] = {
        { Timer::OpenSend, &view::Kestrova, &view::SendKvt },
        { Timer::OpenSend, &view::Bitcoin, &view::ExchangeBtcToKvt },
        { Timer::OpenSend, &view::Pocketcoin, &view::ExchangePkoinToKvt },
        { Timer::OpenCoinSend, &view::Bitcoin, &view::SendBtc },
        { Timer::OpenCoinSend, &view::Pocketcoin, &view::SendPkoin },
    };
    for (const auto& row : opened) {
        if (row.timer == timer && *row.coinPanel == coinPanel)
            return *row.panel;
    }
    return QString();
}

QList<ScanTarget::Fill> ScanTarget::fills(const ScanReading& reading, const QString& panel)
{
    QList<Fill> result;
    const ScanTarget& target = of(reading.kind);
    // Also guards front() below: an empty panel list contains nothing and returns here.
    if (reading.refused || !target.panels.contains(panel))
        return result;
    if (reading.kind == ScanKind::BankTransfer) {
        result += { panel, Field::Iban, reading.iban };
        result += { panel, Field::Holder, reading.holder };
        return result;
    }
    // A Bitcoin link with an amount and a label fills comment, address and amount on the send
    // panel, but just the address on the purchase panel. An absent value adds no entry, so its
    // field is left alone.
    const bool own = panel == target.panels.front();
    if (own && reading.comment)
        result += { panel, Field::Comment, *reading.comment };
    result += { panel, Field::Destination, reading.address };
    if (own && reading.amount)
        result += { panel, Field::Amount, *reading.amount };
    return result;
}

} // namespace kestrova
