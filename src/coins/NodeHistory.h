#pragma once

#include "values/TextTable.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace kestrova {

enum class Coin;
class NumberFormat;

namespace coins {

// A `listtransactions` reply into the coin's history table (columns of
// column::coinHistory). The node's key "bip125-replaceable" is read as
// "bip125_replaceable" first, so that a key pattern can find it.
void readHistory(const QString& reply, TextTable& table, const NumberFormat& format);
QString withReplaceableKey(QString reply);

// The node's exact answer for a wallet without transactions.
inline constexpr char16_t kNoTransactionsReply[] = uR"({"result":[],"error":null,"id":"listtransactions"})";

// The newest transaction id remembered across reads: nothing before the first
// read of a wallet, empty once the wallet is known to have none.
struct NewestTransaction {
    std::optional<QString> remembered;
    bool isNew = false; // raise the new-transaction notice for row 1
};
// After a read whose top transaction is `top` (empty: no rows): a different
// top is new, unless nothing was remembered yet. No rows tell that the wallet
// has none only when the reply said so (`knownEmpty`); an error tells nothing
// and keeps what was remembered.
NewestTransaction newestAfterRead(
    const std::optional<QString>& remembered, const QString& top, bool knownEmpty);
// The same for a node's `listtransactions` reply read into `history`.
NewestTransaction checkNewest(
    const std::optional<QString>& remembered, const TextTable& history, const QString& reply);

// The notice text for a row: short address, amount with the coin ("0.5BTC"),
// time, and how many more arrived with it.
QString newTransactionNotice(Coin coin, const TextTable& history, int row, int more, const QLocale& locale);

} // namespace coins
} // namespace kestrova
