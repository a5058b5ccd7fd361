#pragma once

#include "net/ServiceCatalogue.h"

#include <optional>
#include <span>

namespace kestrova {

// The actions that change what the bank holds, or ask what it holds now.
enum class Action {
    CreateWallet,
    RenameWallet,
    EncryptWallet,
    ChangePassphrase,
    DeleteWallet,
    CreateAddress,
    DeleteAddress,
    Refresh,
    // The money flows, however they end: done, refused or with an answer lost.
    SendKvt,
    SendBtc,
    SendPkoin,
    ExchangeKvtToBtc,
    ExchangeKvtToPkoin,
    ExchangeBtcToKvt,
    ExchangePkoinToKvt,
    Withdrawal,
    DeliverBtc,
    DeliverKvt,
};

// A read of one coin's wallets: the wallet list, which goes on with the
// current wallet, or the current wallet's addresses; what the service has of
// a coin for exchange and purchase; the fees and prices; the bank history.
enum class Read { WalletList, Addresses, ServiceAvailable, Market, FiatHistory };

struct Reread {
    Read read;
    // The coin read; none: the coin the action was about.
    std::optional<Coin> coin;
};

// What an action reads again when it ends, whether the bank did what was
// asked, refused it or left the answer unknown: so that the window shows
// what the bank holds afterwards.
std::span<const Reread> rereadsAfter(Action action);
const char* actionName(Action action);

} // namespace kestrova
