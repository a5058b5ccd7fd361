#include "Bank.h"

#include <vector>

namespace kestrova::service {

namespace {

// Column names come from this file only, never from a request.
const char* walletTable(Coin coin)
{
    return coin == Coin::Kvt ? "kvt_wallets" : "node_wallets";
}

} // namespace

// Finds a wallet whoever owns it, so callers must compare userId. Both queries return the same
// seven columns, which lets one mapping serve both.
std::optional<Bank::Wallet> Bank::walletByReal(Coin coin, const std::string& realName)
{
    auto s = coin == Coin::Kvt
        ? db_.query("SELECT id,user_id,display_name,real_name,pass_hash,marker,balance FROM kvt_wallets "
                    "WHERE real_name=?",
            realName)
        : db_.query("SELECT id,user_id,display_name,real_name,pass_hash,marker,0 FROM node_wallets WHERE "
                    "real_name=? AND coin=?",
            realName, coinCode(coin));
    if (!s.step())
        return std::nullopt;
    // Column order is not field order: the balance, column 6, fills the third field.
    return Wallet { s.i64(0), s.i64(1), s.i64(6), s.text(2), s.text(3), s.optText(4), s.optText(5) };
}

// An unknown name and another user's wallet get the same refusal. refuse() must not return,
// because w is dereferenced next.
Bank::Wallet Bank::wallet(Ctx& c, const std::string& realName)
{
    auto w = walletByReal(c.coin, realName);
    if (!w || w->userId != c.userId)
        refuse(c, Msg::WalletNotFound);
    return *w;
}

std::int64_t Bank::createWallet(Coin coin, std::int64_t userId, const std::string& display,
    const std::string& real, const std::optional<std::string>& passphrase, std::int64_t now)
{
    std::optional<std::string> hash, marker;
    if (passphrase && !passphrase->empty()) {
        hash = hashSecret(*passphrase, config_.hashIterations);
        marker = "sealed-" + randomHex(12);
    }
    if (coin == Coin::Kvt)
        db_.exec("INSERT INTO kvt_wallets(user_id,display_name,real_name,pass_hash,marker,created) "
                 "VALUES(?,?,?,?,?,?)",
            userId, display, real, hash, marker, now);
    else
        db_.exec("INSERT INTO node_wallets(coin,user_id,display_name,real_name,pass_hash,marker,created) "
                 "VALUES(?,?,?,?,?,?,?)",
            coinCode(coin), userId, display, real, hash, marker, now);
    return db_.lastInsertId();
}

// An unencrypted wallet accepts whatever is given, so a caller that needs a real passphrase must
// test passHash first.
bool Bank::passphraseOk(const Wallet& w, const std::string& given, bool markerAllowed)
{
    // The marker stands in for the passphrase only where the client sends the
    // wallet list's column back; typed passphrases must be the real one.
    if (!w.passHash)
        return true;
    if (markerAllowed && w.marker && constantTimeEquals(given, *w.marker))
        return true;
    return verifySecret(*w.passHash, given);
}

Bank::Wallet Bank::unlockWallet(Ctx& c, const std::string& realName, const std::string& passphrase)
{
    Wallet w;
    {
        auto tx = db_.transaction();
        w = wallet(c, realName);
    }
    // The slow hash runs outside the database lock.
    if (!passphraseOk(w, passphrase, false))
        refuse(c, Msg::PassphraseWrong);
    upgradePassphrase(c, w, passphrase);
    return w;
}

void Bank::upgradePassphrase(Ctx& c, Wallet& w, const std::string& passphrase)
{
    // A hash made with fewer iterations than the service now uses is made
    // again while the passphrase is at hand, as a password's is at sign-in.
    if (!w.passHash || secretIterations(*w.passHash) >= config_.hashIterations)
        return;
    const std::string upgraded = hashSecret(passphrase, config_.hashIterations);
    auto tx = db_.transaction();
    db_.exec((std::string("UPDATE ") + walletTable(c.coin) + " SET pass_hash=? WHERE id=? AND pass_hash=?")
                 .c_str(),
        upgraded, w.id, *w.passHash);
    // Changed meanwhile by another request: the recheck that follows tells.
    if (db_.changes() == 1)
        w.passHash = upgraded;
    tx.commit();
}

// Call inside the writing transaction. The reread refreshes the balance and refuses a wallet
// deleted meanwhile; a changed hash means that the passphrase verified earlier is no longer the
// current one.
void Bank::recheckWallet(Ctx& c, Wallet& w)
{
    const auto checkedHash = w.passHash;
    w = wallet(c, w.real);
    if (w.passHash != checkedHash)
        refuse(c, Msg::PassphraseWrong);
}

std::string Bank::opRenameWallet(Ctx& c)
{
    const std::string name = text(c, "wallet_name", 60);
    const std::string real = text(c, "wallet_real_name", 60);
    auto tx = db_.transaction();
    const auto w = wallet(c, real);
    db_.exec((std::string("UPDATE ") + walletTable(c.coin) + " SET display_name=? WHERE id=?").c_str(), name,
        w.id);
    tx.commit();
    return tr(c.lang, Msg::WalletRenamed, { name });
}

std::string Bank::opEncryptWallet(Ctx& c)
{
    const std::string real = text(c, "wallet_real_name", 60);
    const std::string passphrase = text(c, "passphrase", 128, false);
    if (passphrase.empty())
        refuse(c, Msg::PassphraseEmpty);
    const std::string hash = hashSecret(passphrase, config_.hashIterations);
    auto tx = db_.transaction();
    const auto w = wallet(c, real);
    if (w.passHash)
        refuse(c, Msg::WalletAlreadyEncrypted);
    db_.exec((std::string("UPDATE ") + walletTable(c.coin) + " SET pass_hash=?, marker=? WHERE id=?").c_str(),
        hash, "sealed-" + randomHex(12), w.id);
    tx.commit();
    return tr(c.lang, Msg::WalletEncrypted);
}

std::string Bank::opChangePassphrase(Ctx& c)
{
    const std::string real = text(c, "wallet_real_name", 60);
    const std::string oldPass = text(c, "passphrase_old", 128, false);
    const std::string newPass = text(c, "passphrase_new", 128, false);
    if (newPass.empty())
        refuse(c, Msg::PassphraseEmpty);
    {
        auto tx = db_.transaction();
        if (!wallet(c, real).passHash)
            refuse(c, Msg::WalletNotEncrypted);
    }
    Wallet w = unlockWallet(c, real, oldPass);
    const std::string hash = hashSecret(newPass, config_.hashIterations);
    auto tx = db_.transaction();
    recheckWallet(c, w);
    db_.exec(
        (std::string("UPDATE ") + walletTable(c.coin) + " SET pass_hash=? WHERE id=?").c_str(), hash, w.id);
    tx.commit();
    return tr(c.lang, Msg::PassphraseChanged);
}

std::string Bank::opDeleteWallet(Ctx& c)
{
    const std::string real = text(c, "wallet_real_name", 60);
    auto tx = db_.transaction();
    const auto w = wallet(c, real);
    // Node wallets carry a literal 0 in w.balance, so theirs has to come from nodeBalance() or a
    // funded wallet would pass as empty.
    if ((c.coin == Coin::Kvt ? w.balance : nodeBalance(c.coin, w.id)) != 0)
        refuse(c, Msg::WalletNotEmpty);
    const auto owned = c.coin == Coin::Kvt
        ? std::vector<std::string> { "kvt_history", "kvt_addresses" }
        : std::vector<std::string> { "node_txs", "utxos", "node_addresses" };
    // Rows that refer to the wallet go in the same transaction as the wallet itself, so a failure
    // midway commits nothing.
    for (const auto& table : owned)
        db_.exec(("DELETE FROM " + table + " WHERE wallet_id=?").c_str(), w.id);
    db_.exec((std::string("DELETE FROM ") + walletTable(c.coin) + " WHERE id=?").c_str(), w.id);
    tx.commit();
    return tr(c.lang, Msg::WalletDeleted);
}

std::string Bank::opDeleteAddress(Ctx& c)
{
    const std::string address = text(c, "address", 100);
    auto tx = db_.transaction();
    const auto id = c.coin == Coin::Kvt
        ? db_.scalar(
            "SELECT a.id FROM kvt_addresses a JOIN kvt_wallets w ON w.id=a.wallet_id WHERE a.address=? "
            "AND w.user_id=?",
            address, c.userId)
        : db_.scalar(
            "SELECT a.id FROM node_addresses a JOIN node_wallets w ON w.id=a.wallet_id WHERE a.coin=? "
            "AND a.address=? AND w.user_id=?",
            coinCode(c.coin), address, c.userId);
    if (!id)
        refuse(c, Msg::AddressNotFound);
    // Only unspent outputs block deletion: an address with three spent and none unspent counts 0
    // and goes. A KVT balance belongs to the wallet, so no test is needed.
    if (c.coin != Coin::Kvt
        && db_.scalar("SELECT COUNT(*) FROM utxos WHERE coin=? AND address=? AND spent=0", coinCode(c.coin),
                  address)
                .value_or(0)
            > 0)
        refuse(c, Msg::AddressNotEmpty);
    db_.exec(c.coin == Coin::Kvt ? "DELETE FROM kvt_addresses WHERE id=?"
                                 : "DELETE FROM node_addresses WHERE id=?",
        *id);
    tx.commit();
    return tr(c.lang, Msg::AddressDeleted);
}

// Returns nothing instead of refusing, so that callers can answer a missing wallet with
// nodeError().
std::optional<std::int64_t> Bank::ownedNodeWallet(Ctx& c)
{
    const auto w = walletByReal(c.coin, text(c, "wallet_real_name", 60));
    if (!w || w->userId != c.userId)
        return std::nullopt;
    return w->id;
}

std::string Bank::opNodeLoad(Ctx& c)
{
    auto tx = db_.transaction();
    const auto id = ownedNodeWallet(c);
    if (!id)
        return nodeError("loadwallet", -18, "Requested wallet does not exist or is not loaded");
    // With rescan_until at 500 the wallet is still loading at 499 and ready at 500; no value means
    // no rescan.
    if (db_.scalar("SELECT rescan_until FROM node_wallets WHERE id=?", *id).value_or(0) > c.now)
        return nodeError("loadwallet", -4, "Wallet already loading.");
    return "+";
}

std::string Bank::opNodeUnload(Ctx& c)
{
    auto tx = db_.transaction();
    if (!ownedNodeWallet(c))
        return nodeError("unloadwallet", -18, "Requested wallet does not exist or is not loaded");
    return "{\"result\":{\"warning\":\"\"},\"error\":null,\"id\":\"unloadwallet\"}";
}

} // namespace kestrova::service
