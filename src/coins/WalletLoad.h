#pragma once

#include <QString>

namespace kestrova {

class Requests;
class Session;
class WalletBook;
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

// The Pocketcoin node wants a wallet loaded before a request on it: a load
// request for the book's current wallet on the calling task, its reply unread.
void loadPocketcoinWallet(Requests& requests, const Session& session, const WalletBook& book);

} // namespace coins
} // namespace kestrova
