// The node replies of the coin panels: availability, key export, import and
// dump, wallet loading, and the transaction history.
#include "FuzzSupport.h"

#include "coins/Availability.h"
#include "coins/KeyReplies.h"
#include "coins/NodeHistory.h"
#include "coins/WalletLoad.h"
#include "desktop/Notifier.h"
#include "lists/Columns.h"
#include "net/ServiceCatalogue.h"

#include <cmath>

using namespace kestrova;

void kestrova::fuzz::readText(unsigned selector, const QString& reply)
{
    const NumberFormat& format = fuzz::numberFormat(selector);
    // Bit 0 of the selector picks the locale, bit 1 the coin and bit 7 the table size: 0x82 means
    // "." as the decimal mark, Pkoin and three rows.
    const Coin coin = (selector & 2) ? Coin::Pkoin : Coin::Btc;

    const Reading available = coins::readAvailability(reply, format);
    if (available.ok()) {
        FUZZ_CHECK(std::isfinite(available.value));
        (void)coins::availabilityText(coin, available.value, fuzz::sampleRates(), format);
    }

    FUZZ_CHECK(coins::wifFromReply(reply).size() <= 52);
    (void)coins::importBannerText(reply);
    const coins::DumpReply dump = coins::readDump(reply);
    if (dump.save) {
        // A dump to be saved has bare "\n" line ends and closes with one.
        FUZZ_CHECK(!dump.fileText.contains(u'\r'));
        FUZZ_CHECK(dump.fileText.endsWith(u'\n'));
    }

    const coins::LoadReply load = coins::readLoadReply(coin, reply);
    // A load reply must lead to a notice, to reading the outputs, or to both; neither would leave
    // it without effect.
    FUZZ_CHECK(load.rescanNotice || load.readOutputs);

    TextTable history(column::coinHistory::Count, (selector & 0x80) ? 3 : 10000);
    coins::readHistory(reply, history, format);
    const coins::NewestTransaction newest = coins::checkNewest(std::nullopt, history, reply);
    // With no earlier transaction to compare with, the first history read must not be announced as
    // new.
    FUZZ_CHECK(!newest.isNew);
    if (history.rowCount() > 0) {
        // Rows count from 1, so rowCount() is the last row; its txid serves as the one already
        // known.
        const notice::Incoming incoming = notice::incomingAbove(history, column::coinHistory::Txid,
            column::coinHistory::Amount, history.text(history.rowCount(), column::coinHistory::Txid), format);
        FUZZ_CHECK(incoming.count >= 0 && incoming.row <= history.rowCount());
        // The notice takes the count less one, which would be -1 for no incoming rows.
        if (incoming.count > 0)
            (void)coins::newTransactionNotice(coin, history, incoming.row, incoming.count - 1, QLocale::c());
    }
}
