#pragma once

#include "money/Conversions.h"
#include "values/TextTable.h"

#include <QString>
#include <optional>

namespace kestrova {

enum class Coin;
class NumberFormat;

namespace coins {

// Outputs with fewer confirmations are pending, the others confirmed.
inline constexpr double kConfirmedAt = 6;

struct UnspentRead {
    enum Status {
        Read, // the outputs are in the table and summed
        Zeros, // no outputs: an empty list, no record, or the wallet is not loaded
        Unreadable, // an amount or a confirmation count is not a number
    };
    Status status = Zeros;
    double pending = 0.0;
    double confirmed = 0.0;
    int outputs = 0;

    double total() const { return pending + confirmed; }
};

// A `listunspent` reply into the unspent table (columns of column::unspent) and
// the two totals. On Read and Zeros the table holds the outputs (none on
// Zeros); on Unreadable it keeps what it held, so the caller can go on showing
// the last good read. The totals count every output, also those beyond the
// table's capacity, which the list then leaves out.
UnspentRead readUnspent(const QString& reply, TextTable& table, const NumberFormat& format);

// The node's exact answers that mean "no outputs".
inline constexpr char16_t kNoOutputsReply[] = uR"({"result":[],"error":null,"id":"listunspent"})";
inline constexpr char16_t kWalletNotLoadedReply[]
    = uR"({"result":null,"error":{"code":-18,"message":"Requested wallet does not exist or is not loaded"},"id":"listunspent"})";

// What the balance card, the send and exchange sub-panels and the wallet
// table show after an unspent read.
struct BalanceTexts {
    QString available; // "0.5 BTC": balance card, send and exchange sub-panels
    QString fiat; // "500 USD  550 KVT", or "0 USD, 0 KVT" when there are no outputs
    QString pending; // "BTC pending: 0.25 BTC"
    QString total; // "BTC total: 0.75 BTC"
    QString walletBalance; // the wallet table's balance column: "0.5", "0"
};

// Nothing for an Unreadable read: the caller leaves the texts as they are.
std::optional<BalanceTexts> balanceTexts(
    Coin coin, const UnspentRead& read, const RateValues& rates, const NumberFormat& format);

} // namespace coins
} // namespace kestrova
