#pragma once

#include "values/TextTable.h"

#include <QString>

namespace kestrova {

enum class Coin;
class NumberFormat;

namespace coins {

// A `listaddressgroupings` reply into the grouping table (columns of
// column::grouping, rows from 1): the node's groups of [address, amount,
// label] entries are flattened into one row per entry, in reply order, each
// stamped with the read time (Unix seconds). The label is kept only when the
// entry has all three items. A reply that is not an array (an empty reply, a
// service or node error text, Pocketcoin's "None") gives no rows, and an
// entry without an address is left out. Returns the number of rows.
int readGroupings(const QString& reply, qint64 readTime, TextTable& table);

// A `get_bitcoin_wallet_addresses` / `get_pocketcoin_wallet_addresses` reply
// into the address table (columns of column::coinAddress). Returns the number
// of rows the list shows.
int readAddresses(Coin coin, const QString& reply, TextTable& table, const NumberFormat& format);

} // namespace coins
} // namespace kestrova
