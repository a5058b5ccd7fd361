/*
 * Keeps the ledger of the simulated Bitcoin and Pocketcoin nodes in database tables and answers
 * customers' node requests from it. Coins are rows of utxos: a balance is the sum of a wallet's
 * unspent rows, and nodePay moves value by marking rows spent and writing new ones, with node_txs
 * as the history beside them. The op methods read the request's fields, work inside a database
 * transaction and return the reply text; those that write have to commit before they answer.
 * Failures leave through refuse or as a node-style JSON error built by nodeError.
 */
#include "Bank.h"
#include "FeeRules.h"

#include <cstdlib>
#include <ctime>
#include <map>
#include <vector>

namespace kestrova::service {

namespace {

constexpr int kSat = 8;
// Counted per customer and per coin, so one customer may hold 50 wallets of each coin.
constexpr int kMaxWallets = 50;
constexpr int kMaxAddresses = 1000;

// Formats a Unix time in UTC, so 0 gives 1970-01-01T00:00:00Z. The key dump uses it for its header
// and for each key's creation time.
std::string iso8601(std::int64_t t)
{
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm {};
    // gmtime_r fills the caller's own tm; gmtime would share one static result between threads.
    gmtime_r(&tt, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buffer;
}

// The node reply re-encoded once more as a JSON string, as the key export
// and import relay it.
std::string quotedNodeReply(const std::string& json)
{
    std::string out = "\"";
    for (char ch : json) {
        // Only quotes and backslashes are escaped here, so the reply passed in must already have
        // its control characters escaped. {"a":1} becomes "{\"a\":1}\n", where the final \n is an
        // escape that the reader decodes to a line break.
        if (ch == '"' || ch == '\\')
            out += '\\';
        out += ch;
    }
    return out + "\\n\"";
}

} // namespace

// Builds the error in the shape of a node's JSON-RPC reply, with the method name as its id. Pass
// quoted where the successful reply of the same operation also goes through quotedNodeReply, so
// that a client unwraps both alike.
std::string Bank::nodeError(const char* method, int code, const std::string& message, bool quoted)
{
    const std::string json = "{\"result\":null,\"error\":{\"code\":" + std::to_string(code)
        + ",\"message\":" + jsonText(message) + "},\"id\":\"" + method + "\"}";
    return quoted ? quotedNodeReply(json) : json;
}

// Draws a fresh key of the given type and stores it in the wallet. It opens no transaction and
// checks no limit; both are up to the caller.
std::string Bank::addNodeAddress(Coin coin, std::int64_t walletId, const std::string& type,
    const std::optional<std::string>& label, std::int64_t now)
{
    return storeNodeKey(coin, walletId, newNodeKey(coin, type), label, now);
}

// Writes the key pair as one row, the private key as hex, which opNodeWif and opNodeDump turn back
// into bytes. An empty label is stored as NULL, so "no label" has a single form in the table.
std::string Bank::storeNodeKey(Coin coin, std::int64_t walletId, const NodeKey& key,
    const std::optional<std::string>& label, std::int64_t now)
{
    db_.exec(
        "INSERT INTO node_addresses(wallet_id,coin,address,private_key,script,address_type,label,created) "
        "VALUES(?,?,?,?,?,?,?,?)",
        walletId, coinCode(coin), key.address, toHex(key.privateKey), key.scriptPubKey, key.addressType,
        label && !label->empty() ? label : std::nullopt, now);
    return key.address;
}

// Adds up the unspent outputs on each call; no separate balance is kept that could drift from
// them. A wallet without outputs gives 0, because SUM over no rows is NULL and IFNULL replaces it.
std::int64_t Bank::nodeBalance(Coin coin, std::int64_t walletId)
{
    return db_
        .scalar("SELECT IFNULL(SUM(amount),0) FROM utxos WHERE coin=? AND wallet_id=? AND spent=0",
            coinCode(coin), walletId)
        .value_or(0);
}

// Credits one output to a wallet and records it in the history. With an empty txid the receipt
// gets an id of its own; nodePay passes its id instead, so that all outputs of a payment share it
// and differ by vout.
std::string Bank::nodeReceive(Coin coin, std::int64_t walletId, const std::string& address,
    std::int64_t amount, const std::optional<std::string>& comment, std::int64_t time,
    const std::string& txid, int vout)
{
    std::string id = txid.empty() ? newTxid() : txid;
    db_.exec("INSERT INTO utxos(coin,wallet_id,txid,vout,address,amount,time) VALUES(?,?,?,?,?,?,?)",
        coinCode(coin), walletId, id, vout, address, amount, time);
    // ?1 and ?5 reuse the coin and the address already bound, and the plain ? after them carry on
    // with the seventh value, the comment. Changing the column order means renumbering them.
    db_.exec(
        "INSERT INTO node_txs(coin,wallet_id,txid,vout,category,address,amount,label,comment,time) "
        "VALUES(?,?,?,?,'receive',?,?,(SELECT label FROM node_addresses WHERE coin=?1 AND address=?5),?,?)",
        coinCode(coin), walletId, id, vout, address, amount, comment, time);
    return id;
}

// Spends outputs of one wallet and writes the results: vout 0 is the payment, vout 1 the bank fee
// and vout 2 the change. Balance, fees and passphrase have to be checked beforehand, and the
// caller's transaction must cover the whole call, since the steps are only consistent together.
std::string Bank::nodePay(Coin coin, const Wallet& from, const std::string& address, const Spend& spend,
    std::int64_t now, const std::optional<std::string>& comment)
{
    const std::string code = coinCode(coin);
    const std::int64_t need = spend.amount + spend.networkFee + spend.bankFee;
    std::int64_t gathered = 0;
    std::vector<std::int64_t> inputs;
    std::vector<std::string> inputAddresses;
    {
        // Takes the oldest outputs first and stops once the sum is reached. With outputs of 100,
        // 50 and 70 and a need of 130, the first two are used and 20 comes back as change. The
        // block ends this query before the rows it reads are updated.
        auto s = db_.query(
            "SELECT id,amount,address FROM utxos WHERE coin=? AND wallet_id=? AND spent=0 ORDER BY "
            "time,id",
            code, from.id);
        while (gathered < need && s.step()) {
            inputs.push_back(s.i64(0));
            gathered += s.i64(1);
            inputAddresses.push_back(s.text(2));
        }
    }
    // Thrown before the first write. opNodeSend compares the balance with the same sum beforehand,
    // so a customer short of funds gets a proper refusal there instead.
    if (gathered < need)
        throw std::runtime_error("coin selection short");
    for (auto id : inputs)
        db_.exec("UPDATE utxos SET spent=1 WHERE id=?", id);

    std::string txid = newTxid();
    const auto dest
        = db_.scalar("SELECT wallet_id FROM node_addresses WHERE coin=? AND address=?", code, address);
    // An address held by a wallet of this ledger gets a new output. Any other address takes the
    // coins out of the ledger, and the external total keeps their sum, so that spent inputs still
    // equal new outputs plus external payments plus network fees.
    if (dest)
        nodeReceive(coin, *dest, address, spend.amount, comment, now, txid, 0);
    else
        addTotal("external_" + code, spend.amount);
    // The sender's entry has amount and fee as negative numbers. Its label is looked up among the
    // sender's own addresses only, so a label that another customer gave the address stays out of
    // this history.
    db_.exec("INSERT INTO node_txs(coin,wallet_id,txid,vout,category,address,amount,fee,label,comment,time) "
             "VALUES(?,?,?,0,'send',?,?,?,(SELECT label FROM node_addresses WHERE coin=?1 AND address=?4 AND "
             "wallet_id=?2),?,?)",
        code, from.id, txid, address, -spend.amount, -spend.networkFee, comment, now);
    addTotal("network_fees_" + code, spend.networkFee);
    // The bank fee is an output of the same transaction, paid to the first address of the bank's
    // fee wallet, which therefore needs at least one address. The sender gets a second entry for
    // it with fee 0, as the network fee already stands in the first.
    if (spend.bankFee > 0) {
        const auto bank = walletByReal(coin, kBankFeeAccount);
        auto s
            = db_.query("SELECT address FROM node_addresses WHERE wallet_id=? ORDER BY id LIMIT 1", bank->id);
        s.step();
        const std::string bankAddress = s.text(0);
        nodeReceive(coin, bank->id, bankAddress, spend.bankFee, std::string("Bank fee"), now, txid, 1);
        db_.exec(
            "INSERT INTO node_txs(coin,wallet_id,txid,vout,category,address,amount,fee,label,comment,time) "
            "VALUES(?,?,?,1,'send',?,?,0,'Kestrova Bank fee','Bank fee',?)",
            code, from.id, txid, bankAddress, -spend.bankFee, now);
    }
    // Change returns to the address of the first input and gets no history entry, since it is
    // neither income nor a payment. An exact match leaves none.
    if (gathered > need)
        db_.exec("INSERT INTO utxos(coin,wallet_id,txid,vout,address,amount,time) VALUES(?,?,?,2,?,?,?)",
            code, from.id, txid, inputAddresses.front(), gathered - need, now);

    // Addresses spent together form one group, as the node's groupings show.
    std::string root;
    // First pass: find the smallest root, in string order, among the groups of all inputs. An
    // address without a link counts as its own root.
    for (const auto& a : inputAddresses) {
        auto s = db_.query("SELECT root FROM address_links WHERE coin=? AND address=?", code, a);
        const std::string r = s.step() ? s.text(0) : a;
        if (root.empty() || r < root)
            root = r;
    }
    // Second pass: move each old group as a whole to the common root, then link the address
    // itself. If B already has root A and is spent with the unlinked C, C gets root A too. Links
    // thus point straight at the root and never form chains, which lets opNodeGroupings find a
    // group with one join.
    for (const auto& a : inputAddresses) {
        auto s = db_.query("SELECT root FROM address_links WHERE coin=? AND address=?", code, a);
        const std::string old = s.step() ? s.text(0) : a;
        db_.exec("UPDATE address_links SET root=? WHERE coin=? AND root=?", root, code, old);
        db_.exec("INSERT OR REPLACE INTO address_links(coin,address,root) VALUES(?,?,?)", code, a, root);
    }
    return txid;
}

// Lists the customer's wallets of the request's coin in order of creation. The passphrase field
// carries the stored marker column, or null where there is none.
std::string Bank::opNodeWallets(Ctx& c)
{
    auto tx = db_.transaction();
    auto s = db_.query(
        "SELECT id,user_id,display_name,real_name,marker,created FROM node_wallets WHERE coin=? AND "
        "user_id=? ORDER BY id",
        coinCode(c.coin), c.userId);
    std::string out = "[";
    while (s.step()) {
        appendRecord(out,
            "{\"id\":" + std::to_string(s.i64(0)) + ",\"userid\":" + std::to_string(s.i64(1))
                + ",\"wallet_display_name\":" + jsonText(s.text(2)) + ",\"wallet_real_name\":"
                + jsonText(s.text(3)) + ",\"passphrase\":" + jsonTextOrNull(s.optText(4))
                + ",\"utime\":" + std::to_string(s.i64(5)) + "}");
    }
    return out + "]";
}

std::string Bank::opNodeCreateWallet(Ctx& c)
{
    const std::string name = text(c, "wallet_name", 60);
    const std::string passphrase = text(c, "passphrase", 128, false);
    auto tx = db_.transaction();
    // The count is taken in the transaction that also inserts, so it still holds when the wallet
    // is added. With 50 wallets present the next one is refused.
    if (db_.scalar("SELECT COUNT(*) FROM node_wallets WHERE coin=? AND user_id=?", coinCode(c.coin), c.userId)
            .value_or(0)
        >= kMaxWallets)
        refuse(c, Msg::LimitReached, { std::to_string(kMaxWallets) });
    const std::string prefix = c.coin == Coin::Bitcoin ? "btc" : "pkoin";
    // The internal name is a coin prefix with a random part, so two wallets may share the display
    // name the customer chose. Other requests find the wallet by this internal name.
    const auto id = createWallet(c.coin, c.userId, name, prefix + randomHex(8), passphrase, c.now);
    // A wallet starts with one address, so it can receive at once. Bitcoin wallets begin with
    // bech32, Pocketcoin wallets with legacy.
    addNodeAddress(c.coin, id, c.coin == Coin::Bitcoin ? "bech32" : "legacy", std::nullopt, c.now);
    tx.commit();
    return tr(c.lang, Msg::WalletCreated, { name });
}

// Adds an address to an existing wallet. An empty type means bech32 for either coin, unlike the
// first address of a Pocketcoin wallet, which is legacy.
std::string Bank::opNodeCreateAddress(Ctx& c)
{
    const std::string real = text(c, "wallet_real_name", 60);
    const std::string label = text(c, "label", 60, false, false);
    std::string type = text(c, "address_type", 20, false);
    if (type.empty())
        type = "bech32";
    if (type != "legacy" && type != "p2sh-segwit" && type != "bech32")
        refuse(c, Msg::AddressTypeInvalid);
    auto tx = db_.transaction();
    const auto w = wallet(c, real);
    if (db_.scalar("SELECT COUNT(*) FROM node_addresses WHERE wallet_id=?", w.id).value_or(0)
        >= kMaxAddresses)
        refuse(c, Msg::LimitReached, { std::to_string(kMaxAddresses) });
    const auto address = addNodeAddress(c.coin, w.id, type, label, c.now);
    tx.commit();
    return tr(c.lang, Msg::AddressCreated, { address });
}

// The name of the address field depends on the coin, while the other fields are the same for both.
std::string Bank::opNodeAddresses(Ctx& c)
{
    const std::string real = text(c, "wallet_real_name", 60);
    const std::string key = c.coin == Coin::Bitcoin ? "bitcoin_address" : "pocketcoin_address";
    auto tx = db_.transaction();
    const auto w = wallet(c, real);
    auto s = db_.query(
        "SELECT id,address,label,address_type,created FROM node_addresses WHERE wallet_id=? ORDER BY id",
        w.id);
    std::string out = "[";
    while (s.step()) {
        appendRecord(out,
            "{\"id\":" + std::to_string(s.i64(0)) + ",\"" + key + "\":" + jsonText(s.text(1))
                + ",\"wallet_display_name\":" + jsonText(w.display) + ",\"wallet_real_name\":"
                + jsonText(w.real) + ",\"label\":" + jsonTextOrNull(s.optText(2)) + ",\"address_type\":"
                + jsonText(s.text(3)) + ",\"utime\":" + std::to_string(s.i64(4)) + "}");
    }
    return out + "]";
}

// Returns an array of groups, each an array of [address, amount] or [address, amount, label].
// Addresses are grouped by the root that nodePay maintains, and one that never spent forms a group
// of its own.
std::string Bank::opNodeGroupings(Ctx& c)
{
    const std::string real = text(c, "wallet_real_name", 60);
    auto tx = db_.transaction();
    const auto w = wallet(c, real);
    // EXISTS also accepts spent outputs, so an address that was used and emptied is listed with
    // amount 0, while one that never received anything is left out.
    auto s = db_.query(
        "SELECT a.address, a.label,"
        " IFNULL((SELECT SUM(u.amount) FROM utxos u WHERE u.coin=a.coin AND u.address=a.address AND "
        "u.spent=0),0),"
        " IFNULL(l.root, a.address)"
        " FROM node_addresses a LEFT JOIN address_links l ON l.coin=a.coin AND l.address=a.address"
        " WHERE a.wallet_id=? AND EXISTS(SELECT 1 FROM utxos u WHERE u.coin=a.coin AND u.address=a.address)"
        " ORDER BY a.id",
        w.id);
    // The map sorts by root, so this list keeps the order in which groups first appear, that is,
    // by the id of their oldest address in the wallet.
    std::vector<std::string> order;
    std::map<std::string, std::string> groups;
    while (s.step()) {
        const std::string root = s.text(3);
        std::string entry = "[" + jsonText(s.text(0)) + "," + formatAmount(s.i64(2), kSat);
        if (auto label = s.optText(1); label && !label->empty())
            entry += "," + jsonText(*label);
        entry += "]";
        auto& group = groups[root];
        if (group.empty())
            order.push_back(root);
        else
            group += ",";
        group += entry;
    }
    std::string out = "[";
    for (const auto& root : order) {
        appendRecord(out, "[" + groups[root] + "]");
    }
    return out + "]";
}

// The exchange wallet's unspent coins as a bare number, or 0 if that wallet does not exist.
std::string Bank::opNodeAvailable(Ctx& c)
{
    auto tx = db_.transaction();
    const auto desk = walletByReal(c.coin, kExchangeAccount);
    return formatAmount(desk ? nodeBalance(c.coin, desk->id) : 0, kSat);
}

std::string Bank::opNodeUnspent(Ctx& c)
{
    const std::string real = text(c, "wallet_real_name", 60);
    auto tx = db_.transaction();
    const auto w = walletByReal(c.coin, real);
    // A missing wallet and one of another customer give the same answer, so the reply does not
    // reveal which names exist.
    if (!w || w->userId != c.userId)
        return nodeError("listunspent", -18, "Requested wallet does not exist or is not loaded");
    // The left join keeps an output even if no address row matches it; its script is then an empty
    // string.
    auto s
        = db_.query("SELECT u.txid,u.vout,u.address,a.label,u.amount,u.time,IFNULL(a.script,'') FROM utxos u "
                    "LEFT JOIN node_addresses a "
                    "ON a.coin=u.coin AND a.address=u.address WHERE u.coin=? AND u.wallet_id=? AND u.spent=0 "
                    "ORDER BY u.time DESC, u.id DESC",
            coinCode(c.coin), w->id);
    std::string out = "{\"result\":[";
    while (s.step()) {
        appendRecord(out,
            "{\"txid\":" + jsonText(s.text(0)) + ",\"vout\":" + std::to_string(s.i64(1))
                + ",\"address\":" + jsonText(s.text(2)) + ",\"label\":" + jsonText(s.text(3))
                + ",\"scriptPubKey\":" + jsonText(s.text(6)) + ",\"amount\":" + formatAmount(s.i64(4), kSat)
                + ",\"confirmations\":" + std::to_string(confirmations(s.i64(5), c.now))
                + ",\"spendable\":true,\"solvable\":true,\"safe\":true}");
    }
    return out + "],\"error\":null,\"id\":\"listunspent\"}";
}

// Lists a wallet's entries, newest first, in the shape of listtransactions. Without count and skip
// it returns the newest 100.
std::string Bank::opNodeHistory(Ctx& c)
{
    const std::string real = text(c, "wallet_real_name", 60);
    const std::string label = text(c, "label", 60, false);
    const std::string countText = text(c, "count", 10, false);
    const std::string skipText = text(c, "skip", 10, false);
    const auto count = countText.empty() ? std::optional<std::int64_t>(100) : parseAmount(countText, 0);
    const auto skip = skipText.empty() ? std::optional<std::int64_t>(0) : parseAmount(skipText, 0);
    // A negative count must not reach the query, because SQLite reads a negative LIMIT as no limit
    // at all.
    if (!count || *count < 0)
        refuse(c, Msg::BadNumber, { "count" });
    if (!skip || *skip < 0)
        refuse(c, Msg::BadNumber, { "skip" });
    auto tx = db_.transaction();
    const auto w = walletByReal(c.coin, real);
    if (!w || w->userId != c.userId)
        return nodeError("listtransactions", -18, "Requested wallet does not exist or is not loaded");
    // An empty label or "*" sets the flag that makes the label condition true for every row. Any
    // other text has to match the stored label exactly.
    const bool all = label.empty() || label == "*";
    auto s = db_.query(
        "SELECT txid,vout,category,address,amount,fee,label,comment,time FROM node_txs WHERE coin=? AND "
        "wallet_id=? AND (? OR IFNULL(label,'')=?) ORDER BY time DESC, id DESC LIMIT ? OFFSET ?",
        coinCode(c.coin), w->id, all ? 1 : 0, label, std::min<std::int64_t>(*count, 10000), *skip);
    const std::int64_t bs = std::max(1, config_.blockSeconds);
    // Ties block heights to the clock: whatever the block length, time 1735689600 falls into block
    // 870001. With 60-second blocks the offset is 870000 - 28928160 = -28058160, and time / 60 + 1
    // brings it back to 870001.
    const std::int64_t heightOffset = 870000 - 1735689600 / bs;
    std::string out = "{\"result\":[";
    while (s.step()) {
        const bool send = s.text(2) == "send";
        const std::int64_t time = s.i64(8);
        const int conf = confirmations(time, c.now);
        std::string record = "{\"address\":" + jsonText(s.text(3)) + ",\"category\":" + jsonText(s.text(2))
            + ",\"amount\":" + formatAmount(s.i64(4), kSat) + ",\"label\":" + jsonText(s.text(6))
            + ",\"vout\":" + std::to_string(s.i64(1));
        if (send)
            record += ",\"fee\":" + formatAmount(s.isNull(5) ? 0 : s.i64(5), kSat);
        record += ",\"confirmations\":" + std::to_string(conf);
        if (conf > 0) {
            // An entry belongs to the block that closes after its time: with 60-second blocks,
            // time 125 gives block time 180. The hash comes from coin and height alone, so entries
            // of one block share it and repeated calls agree.
            const std::int64_t height = time / bs + 1 + heightOffset;
            record += ",\"blockhash\":" + jsonText(sha256Hex(coinCode(c.coin) + std::to_string(height)))
                + ",\"blockheight\":" + std::to_string(height)
                + ",\"blockindex\":1,\"blocktime\":" + std::to_string((time / bs + 1) * bs);
        }
        record += ",\"txid\":" + jsonText(s.text(0)) + ",\"walletconflicts\":[],\"time\":"
            + std::to_string(time) + ",\"timereceived\":" + std::to_string(time)
            + ",\"bip125-replaceable\":" + (conf > 0 ? "\"no\"" : "\"unknown\"");
        if (send)
            record += ",\"abandoned\":false";
        record += ",\"wallet_real_name\":" + jsonText(w->real)
            + ",\"comment\":" + jsonTextOrNull(s.optText(7)) + "}";
        appendRecord(out, record);
    }
    return out + "],\"error\":null,\"id\":\"listtransactions\"}";
}

// Returns one private key in WIF, quoted like its errors. The lookup is tied to the wallet whose
// passphrase was checked, so an address in any other wallet counts as unknown.
std::string Bank::opNodeWif(Ctx& c)
{
    const std::string real = text(c, "wallet_real_name", 60);
    const std::string address = text(c, "address", 100, false);
    const std::string passphrase = text(c, "passphrase", 128, false);
    auto tx = db_.transaction();
    const auto w = wallet(c, real);
    if (!passphraseOk(w, passphrase, true))
        return nodeError("dumpprivkey", -14, "Error: The wallet passphrase entered was incorrect.", true);
    auto s
        = db_.query("SELECT private_key FROM node_addresses WHERE wallet_id=? AND address=?", w.id, address);
    if (!s.step())
        return nodeError("dumpprivkey", -4, "Private key for address " + address + " is not known", true);
    const auto hex = s.text(0);
    Bytes key;
    // Two hex digits make one byte: "0aff" becomes 10 and 255.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        key.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return quotedNodeReply(
        "{\"result\":" + jsonText(toWif(key, c.coin)) + ",\"error\":null,\"id\":\"dumpprivkey\"}");
}

// Writes all keys of the wallet as plain text, one line per address: key, creation time, label,
// and the address after "# addr=". An address without a label is marked reserve=1. Errors are
// plain JSON here, not quoted.
std::string Bank::opNodeDump(Ctx& c)
{
    const std::string real = text(c, "wallet_real_name", 60);
    const std::string passphrase = text(c, "passphrase", 128, false);
    auto tx = db_.transaction();
    const auto w = wallet(c, real);
    if (!passphraseOk(w, passphrase, true))
        return nodeError("dumpwallet", -14, "Error: The wallet passphrase entered was incorrect.");
    std::string out = "# Wallet dump created by the Kestrova Bank " + coinCode(c.coin)
        + " node\n# * Created on " + iso8601(c.now) + "\n# * Wallet " + w.display + " (" + w.real + ")\n\n";
    auto s = db_.query(
        "SELECT private_key,address,label,created FROM node_addresses WHERE wallet_id=? ORDER BY id", w.id);
    while (s.step()) {
        const auto hex = s.text(0);
        Bytes key;
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
            key.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        const auto label = s.optText(2);
        out += toWif(key, c.coin) + " " + iso8601(s.i64(3)) + " "
            + (label && !label->empty() ? "label=" + *label : std::string("reserve=1"))
            + " # addr=" + s.text(1) + "\n";
    }
    return out + "\n# End of dump\n";
}

// Brings a private key into the wallet. A key the customer already holds in another wallet moves
// here with its coins; an unknown one gets a new address; a key held by somebody else is refused.
std::string Bank::opNodeImport(Ctx& c)
{
    const std::string real = text(c, "wallet_real_name", 60);
    const std::string passphrase = text(c, "passphrase", 128, false);
    const std::string wif = text(c, "wif", 60);
    const std::string label = text(c, "label", 60, false, false);
    auto tx = db_.transaction();
    const auto w = wallet(c, real);
    if (!passphraseOk(w, passphrase, true))
        return nodeError("importprivkey", -13,
            "Error: Please enter the wallet passphrase with walletpassphrase first.", true);
    const auto key = fromWif(wif, c.coin);
    // The trial derivation turns away bytes that decode but give no usable key. The derivations
    // below dereference their results and rely on it.
    if (!key || !keyFromPrivate(*key, c.coin, "legacy"))
        return nodeError("importprivkey", -5, "Invalid private key encoding", true);
    // The key may already stand behind an address of any type in some wallet.
    std::optional<std::string> added;
    bool known = false;
    for (const char* type : { "bech32", "p2sh-segwit", "legacy" }) {
        const auto k = keyFromPrivate(*key, c.coin, type);
        auto s = db_.query("SELECT a.id,a.wallet_id,w.user_id FROM node_addresses a JOIN node_wallets w ON "
                           "w.id=a.wallet_id WHERE a.coin=? AND a.address=?",
            coinCode(c.coin), k->address);
        if (!s.step())
            continue;
        known = true;
        if (s.i64(2) != c.userId)
            return nodeError("importprivkey", -4, "The key belongs to a wallet of another customer", true);
        if (s.i64(1) != w.id) {
            // Address and outputs have to move together, since nodeBalance counts by the wallet_id
            // of the outputs. History entries stay with the old wallet. An address already in this
            // wallet is left alone, label included.
            db_.exec("UPDATE node_addresses SET wallet_id=?, label=? WHERE id=?", w.id, label, s.i64(0));
            db_.exec("UPDATE utxos SET wallet_id=? WHERE coin=? AND address=?", w.id, coinCode(c.coin),
                k->address);
        }
    }
    if (!known) {
        storeNodeKey(c.coin, w.id,
            *keyFromPrivate(*key, c.coin, c.coin == Coin::Bitcoin ? "bech32" : "legacy"), label, c.now);
    }
    if (config_.rescanSeconds > 0)
        db_.exec("UPDATE node_wallets SET rescan_until=? WHERE id=?", c.now + config_.rescanSeconds, w.id);
    tx.commit();
    return quotedNodeReply("{\"result\":null,\"error\":null,\"id\":\"importprivkey\"}");
}

// Handles three kinds of payment: out of the exchange account, into it, and from a customer's
// wallet to any other address. The client sends its own figures, which are recomputed and compared
// before anything is written.
std::string Bank::opNodeSend(Ctx& c)
{
    const std::string real = text(c, "wallet_real_name", 60);
    const std::string address = text(c, "address", 100);
    const std::int64_t a = amount(c, "amount", kSat);
    const std::string passphrase = text(c, "passphrase", 128, false);
    const bool subtract = flag(c, "subtractfeefromamount");
    const std::int64_t sent = amount(c, "amount_send", kSat);
    const std::int64_t fee = amount(c, "fee", kSat);
    const std::int64_t bankFee = amount(c, "fee_bank", kSat);
    const std::int64_t network = amount(c, "feeprior", kSat);
    if (a <= 0 || sent <= 0 || fee < 0 || bankFee < 0 || network < 0)
        refuse(c, Msg::AmountInvalid);
    // With an amount of 100000, a network fee of 1000 and a bank fee of 500, sent must be 98500 if
    // fees are subtracted and 100000 if not. The fee field may be 1000 or 1500, with or without
    // the bank's part. Two satoshis of rounding are allowed.
    const bool figuresAgree = std::llabs(sent - (subtract ? a - network - bankFee : a)) <= 2
        && (std::llabs(fee - network) <= 2 || std::llabs(fee - network - bankFee) <= 2);
    if (!figuresAgree)
        refuse(c, Msg::FiguresDisagree);
    const bool toExchange = address == kExchangeAccount;
    if (!toExchange && !isValidNodeAddress(address, c.coin))
        refuse(c, Msg::AddressInvalid);
    const Spend spend { sent, network, bankFee };
    const std::int64_t need = sent + network + bankFee;
    const std::string code = coinCode(c.coin);
    checkNetworkFee(c, network);

    if (real == kExchangeAccount) {
        exchangePassphrase(c, passphrase);
        auto tx = db_.transaction();
        const auto desk = walletByReal(c.coin, kExchangeAccount);
        // The exchange may not pay itself, by account name or by address. An address unknown to
        // the ledger yields an empty optional, which equals no id and so passes.
        if (toExchange
            || db_.scalar("SELECT wallet_id FROM node_addresses WHERE coin=? AND address=?", code, address)
                == desk->id)
            refuse(c, Msg::AddressInvalid);
        if (nodeBalance(c.coin, desk->id) < need)
            refuse(c, Msg::ExchangeReserves, { code });
        // The fee rule is that of the credit the payout settles.
        const auto invoice = deliveredInvoice(c, code, sent);
        if (invoice) {
            checkBankFee(c, bankFee, fees::kBtcPurchase, static_cast<double>(a), kSat);
        } else {
            // What leaves the exchange is the coin value of the KVT exchanged;
            // the client takes its fee from that value and rounds the coins
            // received to 7 decimals, so the base here may be 5 satoshis off.
            const FeeRule& rule = c.coin == Coin::Bitcoin ? fees::kBtcFromExchange : fees::kPkoinFromExchange;
            checkBankFee(c, bankFee, rule, static_cast<double>(need), kSat, rule.rate * 5);
        }
        // The payout uses up credit for everything that leaves the exchange, fees included, in the
        // same transaction as the payment.
        consumeCredits(c, code, need, invoice ? "invoice" : "exchange", invoice);
        const auto txid
            = nodePay(c.coin, *desk, address, spend, c.now, std::string("Kestrova exchange payout"));
        return commitReply(c, tx, txid);
    }

    Wallet w = unlockWallet(c, real, passphrase);
    auto tx = db_.transaction();
    // The wallet was unlocked before the transaction began, so it is checked again now that the
    // transaction is open.
    recheckWallet(c, w);
    std::string destination = address;
    const auto desk = walletByReal(c.coin, kExchangeAccount);
    // Paying the exchange account's own address counts as paying "$swapdesk$".
    const bool toDesk = toExchange
        || db_.scalar("SELECT wallet_id FROM node_addresses WHERE coin=? AND address=?", code, address)
            == desk->id;
    checkBankFee(c, bankFee,
        toDesk                        ? fees::kCoinIntoExchange
            : c.coin == Coin::Bitcoin ? fees::kBtcSend
                                      : fees::kPkoinSend,
        static_cast<double>(a), kSat);
    const auto balance = nodeBalance(c.coin, w.id);
    if (balance < need)
        refuse(c, Msg::InsufficientFunds, { formatAmount(balance, kSat), code });
    if (toExchange) {
        // The account name is no address, so the coins go to the exchange wallet's first one.
        auto s
            = db_.query("SELECT address FROM node_addresses WHERE wallet_id=? ORDER BY id LIMIT 1", desk->id);
        s.step();
        destination = s.text(0);
    }
    const auto txid = nodePay(c.coin, w, destination, spend, c.now);
    // Coins paid to the exchange become a credit of the amount sent, without the fees, which a
    // later payout can draw on. Any other payment may settle a scheduled one with the same address
    // and amount.
    if (toDesk)
        addCredit(c.userId, code, sent, bankFee, w.id, "exchange", c.now);
    else
        markScheduledDone(c.userId, code, address, sent, kSat);
    return commitReply(c, tx, txid);
}

} // namespace kestrova::service
