// The `listunspent` reader: outputs, totals and the balance texts.
#include "FuzzSupport.h"

#include "coins/Unspent.h"
#include "lists/Columns.h"
#include "net/ServiceCatalogue.h"

#include <cmath>

using namespace kestrova;

namespace {

bool sameTotal(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b))
        || std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b));
}

} // namespace

void kestrova::fuzz::readText(unsigned selector, const QString& reply)
{
    const NumberFormat& format = fuzz::numberFormat(selector);

    using namespace column::unspent;
    TextTable table(Count, 10000);
    const coins::UnspentRead read = coins::readUnspent(reply, table, format);
    FUZZ_CHECK(read.outputs >= 0);
    if (read.status == coins::UnspentRead::Read)
        FUZZ_CHECK(read.outputs >= table.rowCount());

    // The totals count the outputs beyond a full table too: a small table
    // gives the same totals as a large one.
    TextTable small(Count, 2);
    const coins::UnspentRead limited = coins::readUnspent(reply, small, format);
    FUZZ_CHECK(limited.status == read.status);
    if (read.status == coins::UnspentRead::Read) {
        FUZZ_CHECK(limited.outputs == read.outputs);
        FUZZ_CHECK(sameTotal(limited.pending, read.pending));
        FUZZ_CHECK(sameTotal(limited.confirmed, read.confirmed));
    }

    const auto texts
        = coins::balanceTexts((selector & 2) ? Coin::Pkoin : Coin::Btc, read, fuzz::sampleRates(), format);
    FUZZ_CHECK(texts.has_value() == (read.status != coins::UnspentRead::Unreadable));
}
