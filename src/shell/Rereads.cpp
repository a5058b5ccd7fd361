#include "shell/Rereads.h"

namespace kestrova {

namespace {

constexpr Reread kWalletList[] = { { Read::WalletList, std::nullopt } };
constexpr Reread kAddresses[] = { { Read::Addresses, std::nullopt } };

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
};

} // namespace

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
