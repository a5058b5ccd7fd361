#include "coins/Unspent.h"

#include "coins/NodeCoin.h"
#include "ledger/Columns.h"
#include "ledger/ReplyFields.h"
#include "payments/NumberText.h"
#include "shell/NumberFormat.h"

#include <cmath>
#include <limits>

namespace kestrova::coins {

namespace {

std::optional<double> readNumber(QStringView text, const NumberFormat& format)
{
    const std::optional<double> value = format.read(text.toString());
    if (value && !std::isfinite(*value))
        return std::nullopt;
    return value;
}

// Adds the records' amounts to the totals; false at the first value that is
// not a number.
bool addUp(const TextTable& table, int records, UnspentRead& read, const NumberFormat& format)
{
    using namespace column::unspent;
    for (int r = 1; r <= records; ++r) {
        const std::optional<double> amount = readNumber(table.cell(r, Amount), format);
        const std::optional<double> confirmations = readNumber(table.cell(r, Confirmations), format);
        if (!amount || !confirmations)
            return false;
        (*confirmations < kConfirmedAt ? read.pending : read.confirmed) += *amount;
    }
    read.outputs += records;
    return true;
}

// The reply after the first `records` records, when more records follow.
std::optional<QString> remainingRecords(const QString& reply, int records)
{
    qsizetype close = -1;
    for (int r = 0; r < records; ++r) {
        close = reply.indexOf(u'}', close + 1);
        if (close < 0)
            return std::nullopt;
    }
    if (reply.lastIndexOf(u'{') < close)
        return std::nullopt;
    return reply.mid(close + 1);
}

} // namespace

UnspentRead readUnspent(const QString& reply, TextTable& table, const NumberFormat& format)
{
    if (!reply.contains(u'}') || reply == QStringView(kNoOutputsReply) || reply == QStringView(kWalletNotLoadedReply)) {
        table.clear();
        return {};
    }
    TextTable outputs(table.columnCount(), table.capacity());
    UnspentRead result;
    result.status = UnspentRead::Read;
    const int records = reply::scanRecords(reply, fields::kUnspent, outputs, format);
    if (!addUp(outputs, records, result, format))
        return { UnspentRead::Unreadable };
    if (records == outputs.capacity()) {
        if (const std::optional<QString> rest = remainingRecords(reply, records)) {
            TextTable beyond(table.columnCount(), std::numeric_limits<int>::max());
            const int more = reply::scanRecords(*rest, fields::kUnspent, beyond, format);
            if (!addUp(beyond, more, result, format))
                return { UnspentRead::Unreadable };
        }
    }
    table = std::move(outputs);
    return result;
}

std::optional<BalanceTexts> balanceTexts(
    Coin coin, const UnspentRead& read, const RateValues& rates, const NumberFormat& format)
{
    if (read.status == UnspentRead::Unreadable)
        return std::nullopt;
    const NodeCoin& node = nodeCoin(coin);
    const QString unit = node.unit();
    BalanceTexts texts;
    texts.walletBalance = number::amountText(read.confirmed, format);
    texts.available = texts.walletBalance + unit;
    texts.pending = node.pending() + number::amountText(read.pending, format) + unit;
    texts.total = node.total() + number::amountText(read.total(), format) + unit;
    if (read.status == UnspentRead::Zeros) {
        texts.fiat = QStringLiteral("0 USD, 0 KVT");
    } else {
        const double usd = node.usd(read.confirmed, rates);
        const double kvt = number::cents(convert::kvtOfUsd(usd, rates.kvtRate));
        texts.fiat = number::plain(usd, format) + QStringLiteral(" USD  ") + number::plain(kvt, format)
            + QStringLiteral(" KVT");
    }
    return texts;
}

} // namespace kestrova::coins
