/*
 * Turns a request target into the text of a reply. The Bank constructor builds one route table per
 * port and, in one transaction, seeds an empty database and fills columns that older credits lack.
 * For a request, handle parses the target into a Ctx holding language, time, prices and coin,
 * finds the route, checks the session where the route asks for it, looks for a reply already kept,
 * then calls the handler through a member pointer. The parameter readers below end a request by
 * throwing Refused, which handle turns into the reply, so handlers need no error returns.
 */
#include "Bank.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <iostream>
#include <vector>

namespace kestrova::service {

// Any coin other than Bitcoin and Pocketcoin gives KVT. The credits table stores these same codes,
// and the SQL in the constructor compares against them, so a change here must be made there too.
std::string coinCode(Coin coin)
{
    return coin == Coin::Bitcoin ? "BTC" : coin == Coin::Pocketcoin ? "PKOIN" : "KVT";
}

// Spaces are dropped and letters raised to upper case before the check, so a grouped or lower-case
// IBAN passes; any other character that is not a letter or digit fails at once.
bool isValidIban(const std::string& raw)
{
    std::string iban;
    for (char ch : raw) {
        if (ch == ' ')
            continue;
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            return false;
        iban += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    // The length test comes first so that reading the first four characters stays in range, also
    // for empty input.
    if (iban.size() < 15 || iban.size() > 34 || !std::isalpha(static_cast<unsigned char>(iban[0]))
        || !std::isalpha(static_cast<unsigned char>(iban[1]))
        || !std::isdigit(static_cast<unsigned char>(iban[2]))
        || !std::isdigit(static_cast<unsigned char>(iban[3])))
        return false;
    // The country code and check digits go to the end, as the mod 97 check requires.
    const std::string moved = iban.substr(4) + iban.substr(0, 4);
    int rest = 0;
    for (char ch : moved) {
        const int v = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : ch - 'A' + 10;
        // The remainder is carried along because the whole number would not fit an integer. A
        // letter stands for two digits, so it shifts by 100: with rest 5, B (11) gives 511 % 97 =
        // 26, while the digit 7 gives 57. The largest step, 96 * 100 + 35, fits an int.
        rest = v >= 10 ? (rest * 100 + v) % 97 : (rest * 10 + v) % 97;
    }
    return rest == 1;
}

// signins_ reads the member config_, since the parameter has been moved from by then; this relies
// on config_ being declared before signins_ in the class.
Bank::Bank(Database& db, Config config)
    : db_(db)
    , config_(std::move(config))
    , signins_(config_.signinAttempts, config_.signinAttempts * 10, 15 * 60)
{
    // The two flags are list and needsToken, in that order. A list route answers "-" to a bad
    // token instead of a message.
    mainRoutes_ = {
        { "settings", { &Bank::opSettings, false, false } },
        { "signin", { &Bank::opSignin, false, false } },
        { "registration", { &Bank::opRegistration, false, false } },
        { "sendpass", { &Bank::opSendpass, false, false } },
        { "update_user", { &Bank::opUpdateUser, false, true } },
        { "delete", { &Bank::opDelete, false, false } },
        { "get_kestrova_wallets", { &Bank::opKvtWallets, true, true } },
        { "get_kestrova_wallet_addresses", { &Bank::opKvtAddresses, true, true } },
        { "create_wallet_kestrova", { &Bank::opKvtCreateWallet, false, true } },
        { "create_new_address_kestrova", { &Bank::opKvtCreateAddress, false, true } },
        { "change_wallet_name_kestrova", { &Bank::opRenameWallet, false, true } },
        { "encrypt_wallet_kestrova", { &Bank::opEncryptWallet, false, true } },
        { "change_wallet_pass_kestrova", { &Bank::opChangePassphrase, false, true } },
        { "delete_wallet_kestrova", { &Bank::opDeleteWallet, false, true } },
        { "delete_address_kestrova", { &Bank::opDeleteAddress, false, true } },
        { "listtransactions_kestrova", { &Bank::opKvtHistory, true, true } },
        { "send_raw_transaction_kestrova", { &Bank::opKvtSend, false, true } },
        { "getpayment", { &Bank::opPayments, true, true } },
        { "getscheduledpayment", { &Bank::opScheduled, true, true } },
        { "invoice", { &Bank::opInvoice, false, true } },
        { "withdrawal", { &Bank::opWithdrawal, false, true } },
        { "refresh", { &Bank::opRefresh, false, true } },
    };
    // Both node ports share these handlers, which learn the coin from Ctx. Names such as
    // listunspent carry no coin, so the two tables must stay separate maps.
    auto nodeRoutes = [](const std::string& coin) {
        return std::map<std::string, Route> {
            { "get_" + coin + "_wallets", { &Bank::opNodeWallets, true, true } },
            { "load_wallet_" + coin, { &Bank::opNodeLoad, false, true } },
            { "unload_wallet_" + coin, { &Bank::opNodeUnload, false, true } },
            { "create_wallet_" + coin, { &Bank::opNodeCreateWallet, false, true } },
            { "create_new_address_" + coin, { &Bank::opNodeCreateAddress, false, true } },
            { "change_wallet_name_" + coin, { &Bank::opRenameWallet, false, true } },
            { "encrypt_wallet_" + coin, { &Bank::opEncryptWallet, false, true } },
            { "change_wallet_pass_" + coin, { &Bank::opChangePassphrase, false, true } },
            { "delete_wallet_" + coin, { &Bank::opDeleteWallet, false, true } },
            { "delete_address_" + coin, { &Bank::opDeleteAddress, false, true } },
            { "get_" + coin + "_wallet_addresses", { &Bank::opNodeAddresses, true, true } },
            { "listaddressgroupings", { &Bank::opNodeGroupings, true, true } },
            { "get_" + coin + "_available", { &Bank::opNodeAvailable, false, true } },
            { "listunspent", { &Bank::opNodeUnspent, true, true } },
            { "listtransactions", { &Bank::opNodeHistory, true, true } },
            { "get_" + coin + "_wallet_wif", { &Bank::opNodeWif, false, true } },
            { "get_" + coin + "_dumpwallet", { &Bank::opNodeDump, false, true } },
            { coin + "_importprivkey", { &Bank::opNodeImport, false, true } },
            { "send_raw_transaction_" + coin, { &Bank::opNodeSend, false, true } },
        };
    };
    bitcoinRoutes_ = nodeRoutes("bitcoin");
    pocketcoinRoutes_ = nodeRoutes("pocketcoin");

    // Seeding and all the credit updates commit together, so a failure part way does not leave
    // some columns filled and others not.
    auto tx = db_.transaction();
    const auto now = static_cast<std::int64_t>(std::time(nullptr));
    if (db_.setting("seeded").empty())
        seed(now);
    // Credits opened before their value was kept are valued at today's prices.
    const auto prices = pricesAt(now);
    // KVT amounts are in hundredths and the two node coins in hundred-millionths. At 0.90 KVT per
    // dollar, a credit of 900 is 900 * (1 / 0.90) / 100 = 10 dollars. Other currencies count as
    // cents. Rows that already have a value are left alone, so a later start does not revalue
    // them.
    db_.exec(
        "UPDATE credits SET usd_per_kvt=?, usd_per_btc=?, usd_per_pkoin=?, usd=amount*CASE coin WHEN "
        "'KVT' THEN ?1/100 WHEN 'BTC' THEN ?2/1e8 WHEN 'PKOIN' THEN ?3/1e8 ELSE 0.01 END WHERE usd IS NULL",
        1.0 / kvtPerUsd(), prices.usdPerBtc, prices.usdPerPkoin);
    // Needs the usd set by the statement before. A 10 dollar credit with 450 of 900 remaining
    // keeps 5; a zero amount gives 0 instead of a division by zero.
    db_.exec("UPDATE credits SET usd_left=CASE WHEN amount>0 THEN usd*remaining/amount ELSE 0 END WHERE "
             "usd_left IS NULL");
    // Credits opened before their fee and invoice were kept: the fee they still
    // hold is what they paid, and an invoice credit was opened as it was paid.
    db_.exec("UPDATE credits SET fee_paid=fee WHERE fee_paid IS NULL");
    // The ids are collected first so that the query is finished before the updates change the
    // column it filters on.
    std::vector<std::int64_t> unlinked;
    {
        auto s = db_.query("SELECT id FROM credits WHERE purpose='invoice' AND invoice_id IS NULL");
        while (s.step())
            unlinked.push_back(s.i64(0));
    }
    // One update per credit lets NOT EXISTS see the links made in earlier rounds: two credits with
    // the same user, time and amount get different invoices. Without a match invoice_id stays NULL
    // and is tried again at the next start.
    for (const auto id : unlinked)
        db_.exec("UPDATE credits SET invoice_id=(SELECT i.id FROM invoices i WHERE i.user_id=credits.user_id "
                 "AND i.paid=credits.created AND i.amount_cents=credits.amount AND NOT EXISTS(SELECT 1 FROM "
                 "credits k WHERE k.invoice_id=i.id) ORDER BY i.id LIMIT 1) WHERE id=?",
            id);
    tx.commit();
}

std::string Bank::handle(Port port, const std::string& target, const std::string& peer)
{
    const Query q = Query::parse(target);
    Ctx c { q, Lang::En, 0, 0, {}, Coin::Kvt, {}, {}, {} };
    c.lang = langFrom(q.value("language"));
    c.now = static_cast<std::int64_t>(std::time(nullptr));
    c.prices = pricesAt(c.now);
    c.coin = port == Port::Bitcoin ? Coin::Bitcoin : port == Port::Pocketcoin ? Coin::Pocketcoin : Coin::Kvt;
    c.peer = peer;
    // Checked after the language is known, so that the refusal can be worded in it.
    if (q.malformed())
        return tr(c.lang, Msg::BadChars, { q.malformedKey() });
    const auto& routes = port == Port::Main ? mainRoutes_
        : port == Port::Bitcoin             ? bitcoinRoutes_
                                            : pocketcoinRoutes_;
    const auto it = routes.find(q.value("type"));
    if (it == routes.end())
        return tr(c.lang, Msg::UnknownOperation);
    try {
        // Must come before the request id step and the handler, because it fills c.userId.
        if (it->second.needsToken && !authenticate(c))
            return it->second.list ? "-" : tr(c.lang, Msg::SessionInvalid);
        if (takesRequestId(it->second.handler) && q.has("request_id")) {
            c.requestId = q.value("request_id");
            // all_of is true for an empty string, so the empty id needs its own test below.
            const bool valid = c.requestId.size() <= 64
                && std::all_of(c.requestId.begin(), c.requestId.end(),
                    [](unsigned char ch) { return std::isalnum(ch) || ch == '-' || ch == '_'; });
            if (c.requestId.empty() || !valid)
                return tr(c.lang, Msg::RequestIdInvalid);
            c.requestDigest = requestDigest(q);
            // This transaction only covers the lookup and ends with the block, before the handler
            // runs. A request with the same id may finish in between; commitReply checks for that
            // again and throws Answered.
            auto tx = db_.transaction();
            if (auto kept = keptReply(c))
                return *kept;
        }
        // A refusal moved nothing and is not kept: its repeat is carried out.
        return (this->*(it->second.handler))(c);
    } catch (const Answered& a) {
        return a.text;
    } catch (const Refused& r) {
        return r.text;
    } catch (const std::exception& e) {
        // The detail goes to the error log, while the client gets a general message to try again.
        std::cerr << "kestrova-service: " << q.value("type") << ": " << e.what() << std::endl;
        return tr(c.lang, Msg::BusyRetry);
    }
}

// Throws, so nothing after a call runs. A transaction open in the handler is left without its
// commit.
void Bank::refuse(Ctx& c, Msg msg, std::initializer_list<std::string> args)
{
    throw Refused { tr(c.lang, msg, args) };
}

// With required false the parameter must still be present; it may just be empty.
std::string Bank::text(Ctx& c, const char* key, std::size_t maxLength, bool required, bool allowComma)
{
    auto value = c.q.get(key);
    if (!value || (required && value->empty()))
        refuse(c, Msg::MissingParam, { key });
    switch (checkText(*value, maxLength, allowComma)) {
    case TextCheck::TooLong:
        // No break is needed here or in the next case, as refuse does not return.
        refuse(c, Msg::TooLong, { key });
    case TextCheck::BadChars:
        refuse(c, Msg::BadChars, { key });
    case TextCheck::Ok:
        break;
    }
    return *value;
}

// An empty value is refused by text as missing, before it can count as a bad number.
std::int64_t Bank::amount(Ctx& c, const char* key, int decimals)
{
    const auto value = text(c, key, 40);
    auto parsed = parseAmount(value, decimals);
    if (!parsed)
        refuse(c, Msg::BadNumber, { key });
    return *parsed;
}

// Accepts true and false in any letter case; other spellings such as 1 or yes are refused.
bool Bank::flag(Ctx& c, const char* key)
{
    std::string value = text(c, key, 10);
    std::transform(
        value.begin(), value.end(), value.begin(), [](unsigned char ch) { return std::tolower(ch); });
    if (value != "true" && value != "false")
        refuse(c, Msg::BadChars, { key });
    return value == "true";
}

std::string Bank::email(Ctx& c, const char* key)
{
    std::string value = text(c, key, 100);
    std::replace(value.begin(), value.end(), '$', '@');
    std::transform(
        value.begin(), value.end(), value.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return value;
}

// Tokens are stored as hashes, so the given one is hashed for the lookup. A token whose expiry
// equals the current second no longer counts. c.userId changes only on success.
bool Bank::authenticate(Ctx& c)
{
    const std::string token = c.q.value("token");
    if (token.empty() || token.size() > 200)
        return false;
    auto tx = db_.transaction();
    auto id
        = db_.scalar("SELECT user_id FROM tokens WHERE token_hash=? AND expires>?", sha256Hex(token), c.now);
    tx.commit();
    if (!id)
        return false;
    c.userId = *id;
    return true;
}

// Counts block boundaries passed, not full block times elapsed. With 60 second blocks, from 119 to
// 121 is 2 - 1 = 1 confirmation, but from 120 to 179 is 0. A time in the future gives 0, and a
// block length below 1 is taken as 1 to avoid dividing by zero.
int Bank::confirmations(std::int64_t time, std::int64_t now) const
{
    const std::int64_t bs = std::max(1, config_.blockSeconds);
    return static_cast<int>(std::max<std::int64_t>(0, now / bs - time / bs));
}

// The result must be above zero because the constructor divides by it. A setting that is not a
// number parses as 0 and so falls back to the default rate.
double Bank::kvtPerUsd()
{
    const auto value = db_.setting("chf", kDefaultKvtRate);
    const double r = std::strtod(value.c_str(), nullptr);
    return r > 0 ? r : std::strtod(kDefaultKvtRate, nullptr);
}

// A stored value that is not a number makes stoll throw, which handle reports as a busy reply.
std::int64_t Bank::systemUser(const char* key)
{
    return std::stoll(db_.setting(key, "0"));
}

// The first call for a name creates its row and later ones add to it: 500 and then 200 leave 700.
// The conflict clause needs name to be unique in totals.
void Bank::addTotal(const std::string& name, std::int64_t amount)
{
    db_.exec("INSERT INTO totals(name,amount) VALUES(?,?) ON CONFLICT(name) DO UPDATE SET "
             "amount=amount+excluded.amount",
        name, amount);
}

// Changes the running total alone; no wallet balance moves here.
void Bank::mint(const std::string& coin, std::int64_t amount)
{
    addTotal("minted_" + coin, amount);
}

} // namespace kestrova::service
