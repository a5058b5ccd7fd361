#include "coins/Unspent.h"

#include "lists/Columns.h"
#include "lists/ReplyFields.h"
#include "money/NodeCoin.h"
#include "money/NumberText.h"
#include "values/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace kestrova::coins {

namespace {

// Digits with at most one decimal mark of either kind, as the node writes its
// amounts and counts, read without building a string: ten thousand outputs
// make twenty thousand numbers. The result is the number-reading rule's.
std::optional<double> readPlainNumber(QStringView text)
{
    char ascii[32];
    const qsizetype size = text.size();
    if (size == 0 || size >= qsizetype(sizeof ascii))
        return std::nullopt;
    qsizetype i = 0;
    if (text.front() == u'-')
        ascii[i++] = '-';
    bool mark = false;
    bool digitBefore = false;
    for (; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            ascii[i] = char(c);
            digitBefore = true;
        } else if ((c == u'.' || c == u',') && !mark && digitBefore) {
            ascii[i] = '.';
            mark = true;
            digitBefore = false;
        } else {
            return std::nullopt;
        }
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(ascii, ascii + size, value);
    if (!digitBefore || error != std::errc() || end != ascii + size)
        return std::nullopt;
    return value;
}

std::optional<double> readNumber(QStringView text, const NumberFormat& format)
{
    if (const std::optional<double> plain = readPlainNumber(text))
        return plain;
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

} // namespace

UnspentRead readUnspent(const QString& reply, TextTable& table, const NumberFormat& format)
{
    if (!reply.contains(u'}') || reply == QStringView(kNoOutputsReply)
        || reply == QStringView(kWalletNotLoadedReply)) {
        table.clear();
        return {};
    }
    TextTable outputs(table.columnCount(), table.capacity());
    UnspentRead result;
    result.status = UnspentRead::Read;
    const int records = reply::scanRecords(reply, fields::kUnspent, outputs, format);
    if (records < outputs.capacity()) {
        if (!addUp(outputs, records, result, format))
            return { UnspentRead::Unreadable };
    } else {
        // A full table: the totals come from every record, found by the same
        // scan, since a brace inside a label does not end its record.
        TextTable all(table.columnCount(), std::numeric_limits<int>::max());
        const int every = reply::scanRecords(reply, fields::kUnspent, all, format);
        if (!addUp(all, every, result, format))
            return { UnspentRead::Unreadable };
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
        texts.fiat = number::plain(node.usd(read.confirmed, rates), format) + QStringLiteral(" USD  ")
            + number::plain(node.kvt(read.confirmed, rates), format) + QStringLiteral(" KVT");
    }
    return texts;
}

} // namespace kestrova::coins
