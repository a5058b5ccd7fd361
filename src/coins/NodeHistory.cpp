/*
 * Fills a coin's history table from a node reply, decides by the top row whether something new
 * arrived, and words the notice for it. The decision works on plain ids, so KvtLedger uses
 * newestAfterRead too.
 */
#include "coins/NodeHistory.h"

#include "desktop/Notifier.h"
#include "lists/Columns.h"
#include "lists/ListSupport.h"
#include "lists/ReplyFields.h"
#include "money/NodeCoin.h"
#include "values/LocalTime.h"

namespace kestrova::coins {

QString withReplaceableKey(QString reply)
{
    return reply.replace(QStringLiteral("bip125-replaceable"), QStringLiteral("bip125_replaceable"));
}

void readHistory(const QString& reply, TextTable& table, const NumberFormat& format)
{
    lists::read(withReplaceableKey(reply), fields::kCoinHistory, table, format);
}

NewestTransaction newestAfterRead(
    const std::optional<QString>& remembered, const QString& top, bool knownEmpty)
{
    // An empty top is never new, whatever left the table without rows.
    if (top.isEmpty())
        return { knownEmpty ? std::optional<QString>(QString()) : remembered, false };
    // With "a" remembered, top "b" is new; with an empty id remembered, "b" is new as the first
    // transaction; with nothing remembered, "b" is only stored.
    return { top, remembered.has_value() && *remembered != top };
}

NewestTransaction checkNewest(
    const std::optional<QString>& remembered, const TextTable& history, const QString& reply)
{
    return newestAfterRead(
        remembered, history.text(1, column::coinHistory::Txid), reply == QStringView(kNoTransactionsReply));
}

QString newTransactionNotice(Coin coin, const TextTable& history, int row, int more, const QLocale& locale)
{
    using namespace column::coinHistory;
    return notice::body(history.text(row, Address),
        history.text(row, Amount) + QLatin1String(nodeCoin(coin).code),
        localtime::unixText(history.cell(row, Time), locale), more);
}

} // namespace kestrova::coins
