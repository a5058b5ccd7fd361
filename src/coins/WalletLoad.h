#pragma once

#include <QString>

namespace kestrova {

enum class Coin;

namespace coins {

// What a `load_wallet_bitcoin` / `load_wallet_pocketcoin` reply means for the
// wallet chain.
struct LoadReply {
    bool rescanNotice = false; // show `bannerText` (for 15 seconds)
    bool readOutputs = true; // go on with the unspent outputs
    QString bannerText; // the rescan notice, a line break and the node's message
};

// "+" loads; a reply with "Wallet already loading" is the node rescanning and
// ends the chain after the notice. Pocketcoin's "code":-28 (node starting)
// shows the notice too but the chain goes on. Any other reply goes on.
LoadReply readLoadReply(Coin coin, const QString& reply);

} // namespace coins
} // namespace kestrova
