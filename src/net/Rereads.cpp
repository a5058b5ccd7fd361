/*
 * Maps a finished action to the reads that bring the window up to date, and to its name as text.
 * Both lookups walk one constant table, and actions with the same after-effects share a list; an
 * action without a row gives an empty list and an empty name.
 */
#include "net/Rereads.h"

namespace kestrova {

namespace {

constexpr Reread kWalletList[] = { { Read::WalletList, std::nullopt } };
constexpr Reread kAddresses[] = { { Read::Addresses, std::nullopt } };

// After money moved: the wallets it left and reached, what the exchange has
// left, and the fees and prices the panels compute with.
constexpr Reread kKvtSent[] = { { Read::WalletList, Coin::Kvt }, { Read::Market, std::nullopt } };
constexpr Reread kBtcSent[] = { { Read::WalletList, Coin::Btc }, { Read::Market, std::nullopt } };
constexpr Reread kPkoinSent[] = { { Read::WalletList, Coin::Pkoin }, { Read::Market, std::nullopt } };
// Serves both directions: ExchangeKvtToBtc and ExchangeBtcToKvt touch the same two wallet lists
// and the same stock of Btc.
constexpr Reread kKvtAndBtc[] = { { Read::WalletList, Coin::Kvt }, { Read::WalletList, Coin::Btc },
    { Read::ServiceAvailable, Coin::Btc }, { Read::Market, std::nullopt } };
constexpr Reread kKvtAndPkoin[] = { { Read::WalletList, Coin::Kvt }, { Read::WalletList, Coin::Pkoin },
    { Read::ServiceAvailable, Coin::Pkoin }, { Read::Market, std::nullopt } };
constexpr Reread kWithdrawn[] = { { Read::WalletList, Coin::Kvt }, { Read::FiatHistory, std::nullopt },
    { Read::Market, std::nullopt } };
constexpr Reread kBtcDelivered[] = { { Read::WalletList, Coin::Btc }, { Read::ServiceAvailable, Coin::Btc },
    { Read::Market, std::nullopt } };

// The name is spelt out in each row since it need not follow the enumerator: DeliverBtc is
// "BuyBTCB". DeliverKvt shares its list with SendKvt, so a change to kKvtSent alters both.
const struct {
    Action action;
    const char* name;
    std::span<const Reread> reads;
} kTable[] = {
    // A wallet's name and passphrase stand in the wallet list, which the
    // payment panels read: it is read again, then the wallet.
    { Action::CreateWallet, "CreateWallet", kWalletList },
    { Action::RenameWallet, "RenameWallet", kWalletList },
    { Action::EncryptWallet, "EncryptWallet", kWalletList },
    { Action::ChangePassphrase, "ChangePassphrase", kWalletList },
    { Action::DeleteWallet, "DeleteWallet", kWalletList },
    { Action::CreateAddress, "CreateAddress", kAddresses },
    { Action::DeleteAddress, "DeleteAddress", kAddresses },
    { Action::Refresh, "Refresh", kWalletList },
    { Action::SendKvt, "SendKVT", kKvtSent },
    { Action::SendBtc, "SendBTC", kBtcSent },
    { Action::SendPkoin, "SendPKOIN", kPkoinSent },
    { Action::ExchangeKvtToBtc, "ExchangeKVTToBTC", kKvtAndBtc },
    { Action::ExchangeKvtToPkoin, "ExchangeKVTToPKOIN", kKvtAndPkoin },
    { Action::ExchangeBtcToKvt, "ExchangeBTCToKVT", kKvtAndBtc },
    { Action::ExchangePkoinToKvt, "ExchangePKOINToKVT", kKvtAndPkoin },
    { Action::Withdrawal, "WithdrawalKVTToIBAN", kWithdrawn },
    { Action::DeliverBtc, "BuyBTCB", kBtcDelivered },
    { Action::DeliverKvt, "BuyKVTB", kKvtSent },
};

} // namespace

// The span points into a constant array of static storage, so the caller may keep it without
// copying. For RenameWallet it holds one entry, the wallet list with no coin, which stands for the
// coin of the action.
std::span<const Reread> rereadsAfter(Action action)
{
    for (const auto& row : kTable) {
        if (row.action == action)
            return row.reads;
    }
    return {};
}

const char* actionName(Action action)
{
    for (const auto& row : kTable) {
        if (row.action == action)
            return row.name;
    }
    return "";
}

} // namespace kestrova
