#include "qr/ScanTarget.h"

#include "shell/Views.h"

namespace kestrova {

// One row per kind, in the order of ScanKind.
const ScanTarget& ScanTarget::of(ScanKind kind)
{
    static const ScanTarget targets[] = {
        { ScanKind::KvtPayment, "KVT payment", view::Kestrova, Timer::OpenSend, {}, { view::SendKvt },
            view::SendKvt, {}, view::Kestrova },
        { ScanKind::BitcoinPayment, "Bitcoin payment", view::Bitcoin, Timer::OpenCoinSend, {},
            { view::SendBtc }, view::SendBtc, {}, view::Bitcoin },
        { ScanKind::KvtAddress, "KVT address", {}, Timer::OpenSend,
            { view::SendKvt, view::ExchangeKvtToBtc, view::BuyKvt },
            { view::BuyKvt, view::SendKvt, view::ExchangeBtcToKvt, view::ExchangePkoinToKvt }, {}, {},
            view::Kestrova },
        { ScanKind::BitcoinAddress, "Bitcoin address", {}, Timer::OpenCoinSend,
            { view::SendBtc, view::ExchangeBtcToKvt, view::BuyBtc },
            { view::BuyBtc, view::ExchangeKvtToBtc, view::SendBtc }, view::SendBtc, {}, view::Bitcoin },
        { ScanKind::PocketcoinAddress, "Pocketcoin address", {}, Timer::OpenCoinSend,
            { view::SendPkoin, view::ExchangePkoinToKvt }, { view::SendPkoin, view::ExchangeKvtToPkoin },
            view::SendPkoin, {}, view::Pocketcoin },
        { ScanKind::BankTransfer, "EPC transfer", {}, Timer::None, {}, {}, {}, view::Withdrawal, view::Fiat },
    };
    Q_ASSERT(targets[std::size_t(kind)].kind == kind);
    return targets[std::size_t(kind)];
}

QList<ScanTarget::Fill> ScanTarget::fills(const ScanReading& reading)
{
    QList<Fill> result;
    if (reading.refused)
        return result;
    const ScanTarget& target = of(reading.kind);
    if (!target.amountPanel.isEmpty() && reading.comment)
        result += { target.amountPanel, Field::Comment, *reading.comment };
    for (const QString& panel : target.destinationPanels)
        result += { panel, Field::Destination, reading.address };
    if (!target.amountPanel.isEmpty() && reading.amount)
        result += { target.amountPanel, Field::Amount, *reading.amount };
    if (!target.bankPanel.isEmpty()) {
        result += { target.bankPanel, Field::Iban, reading.iban };
        result += { target.bankPanel, Field::Holder, reading.holder };
    }
    return result;
}

} // namespace kestrova
