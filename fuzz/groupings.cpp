// The grouping flattening of `listaddressgroupings` and the address lists.
#include "FuzzSupport.h"

#include "coins/Groupings.h"
#include "lists/Columns.h"
#include "net/ServiceCatalogue.h"

using namespace kestrova;

void kestrova::fuzz::readText(unsigned selector, const QString& reply)
{
    using namespace column::grouping;
    // Bit 7 shrinks the tables to three rows, so that short inputs also reach the point where a
    // table is full.
    const int capacity = (selector & 0x80) ? 3 : 10000;
    TextTable groupings(Count, capacity);
    const int rows = coins::readGroupings(reply, 1765000000, groupings);
    FUZZ_CHECK(rows >= 0 && rows <= capacity);
    FUZZ_CHECK(groupings.rowCount() == rows);
    for (int r = 1; r <= rows; ++r) {
        const QStringView address = groupings.cell(r, Address);
        FUZZ_CHECK(!address.isEmpty());
        // Addresses must arrive stripped of the reply's own punctuation; a bracket, quote or comma
        // here means that a cell was cut at the wrong place.
        FUZZ_CHECK(!address.contains(u'[') && !address.contains(u']') && !address.contains(u'"')
            && !address.contains(u','));
        FUZZ_CHECK(groupings.cell(r, AddressCopy) == address);
        FUZZ_CHECK(groupings.cell(r, ReadTime) == u"1765000000");
    }

    TextTable addresses(column::coinAddress::Count, capacity);
    // Bit 0 picks the coin here, so the locale comes from bit 1: selector 2 gives Btc with the ","
    // mark.
    const int listed = coins::readAddresses(
        (selector & 1) ? Coin::Pkoin : Coin::Btc, reply, addresses, fuzz::numberFormat(selector >> 1));
    FUZZ_CHECK(listed >= 0 && listed <= capacity);
}
