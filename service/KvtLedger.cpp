/*
 * Keeps KVT wallets as database rows: a transfer changes balances and writes history, and the
 * listings return JSON text. Amounts are whole cents inside and become decimal text on output.
 * opKvtSend is the centre and has several routes: a payout from the exchange account uses up
 * credits, a negative amount returns an earlier exchange, a payment to the exchange creates a
 * credit, and the rest goes to another wallet. kvtMove makes the balance changes and history rows
 * of a transfer together, inside the transaction its caller has opened.
 */
#include "Bank.h"
#include "FeeRules.h"

#include <cstdlib>

namespace kestrova::service {

namespace {

constexpr int kKvtDecimals = 2;
constexpr int kMaxWallets = 50;
constexpr int kMaxAddresses = 1000;

// The random hex digits are raised to capitals along with the prefix. Sender and recipient rows of
// one transfer carry the same id.
std::string newPaymentId(const char* prefix)
{
    std::string id = prefix + randomHex(6);
    for (auto& ch : id)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return id;
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    // Searching backwards from position 0 can match only at the start, so the rest of the text is
    // not scanned.
    return text.rfind(prefix, 0) == 0;
}

} // namespace

std::string Bank::addKvtAddress(
    std::int64_t walletId, const std::optional<std::string>& label, std::int64_t now)
{
    std::string address = newKvtAddress();
    // An empty label is stored as NULL, so the listings show null instead of an empty string.
    db_.exec("INSERT INTO kvt_addresses(wallet_id,address,label,created) VALUES(?,?,?,?)", walletId, address,
        label && !label->empty() ? label : std::nullopt, now);
    return address;
}

std::string Bank::firstKvtAddress(std::int64_t walletId)
{
    auto s = db_.query("SELECT address FROM kvt_addresses WHERE wallet_id=? ORDER BY id LIMIT 1", walletId);
    // Without an address the result is the word "null" as text, and history rows store it like any
    // address.
    return s.step() ? s.text(0) : std::string("null");
}

void Bank::kvtRecord(std::int64_t walletId, const char* type, const std::string& paymentId,
    const std::string& address, const std::optional<std::string>& comment, std::int64_t amount,
    std::int64_t fee, std::int64_t now)
{
    // The fee counts on the paying side only: -1,000 with a fee of 10 results in -1,010, while an
    // incoming 1,000 stays 1,000.
    const std::int64_t result = amount < 0 ? amount - fee : amount;
    db_.exec("INSERT INTO "
             "kvt_history(wallet_id,tr_type,payment_id,status,address,comment,amount,bank_fee,amount_res,"
             "utime) VALUES(?,?,?,'completed',?,?,?,?,?,?)",
        walletId, type, paymentId, address, comment && !comment->empty() ? comment : std::nullopt, amount,
        fee, result, now);
}

// Takes the amount and fee from the sender, and gives the amount to the recipient and the fee to
// the bank's fee account, so the sum of the balances stays the same. It does not test the sender's
// balance; opKvtSend does that before each call.
void Bank::kvtMove(std::int64_t fromWallet, std::int64_t toWallet, std::int64_t sent, std::int64_t fee,
    const std::string& toAddress, const std::string& fromAddress, const std::optional<std::string>& comment,
    std::int64_t now, const std::string& paymentId)
{
    db_.exec("UPDATE kvt_wallets SET balance=balance-? WHERE id=?", sent + fee, fromWallet);
    db_.exec("UPDATE kvt_wallets SET balance=balance+? WHERE id=?", sent, toWallet);
    if (fee != 0)
        db_.exec(
            "UPDATE kvt_wallets SET balance=balance+? WHERE real_name=?", fee, std::string(kBankFeeAccount));
    // The two rows mirror each other: each names the other side's address, and the fee appears in
    // the sender's row alone.
    kvtRecord(fromWallet, "send", paymentId, toAddress, comment, -sent, fee, now);
    kvtRecord(toWallet, "receive", paymentId, fromAddress, comment, sent, 0, now);
}

std::string Bank::opKvtWallets(Ctx& c)
{
    auto tx = db_.transaction();
    auto s
        = db_.query("SELECT id,user_id,display_name,real_name,marker,balance,created FROM kvt_wallets WHERE "
                    "user_id=? ORDER BY id",
            c.userId);
    std::string out = "[";
    while (s.step()) {
        appendRecord(out,
            "{\"id\":" + std::to_string(s.i64(0)) + ",\"userid\":" + std::to_string(s.i64(1))
                + ",\"wallet_display_name\":" + jsonText(s.text(2)) + ",\"wallet_real_name\":"
                + jsonText(s.text(3)) + ",\"passphrase\":" + jsonTextOrNull(s.optText(4))
                + ",\"amount\":" + jsonText(formatAmount(s.i64(5), kKvtDecimals))
                + ",\"utime\":" + std::to_string(s.i64(6)) + "}");
    }
    return out + "]";
}

std::string Bank::opKvtAddresses(Ctx& c)
{
    const std::string real = text(c, "wallet_real_name", 60);
    auto tx = db_.transaction();
    const auto w = wallet(c, real);
    // Selects by wallet id alone; that the wallet is this customer's rests on the lookup before
    // it.
    auto s
        = db_.query("SELECT id,address,label,created FROM kvt_addresses WHERE wallet_id=? ORDER BY id", w.id);
    std::string out = "[";
    while (s.step()) {
        appendRecord(out,
            "{\"id\":" + std::to_string(s.i64(0)) + ",\"kestrova_address\":" + jsonText(s.text(1))
                + ",\"wallet_display_name\":" + jsonText(w.display)
                + ",\"wallet_real_name\":" + jsonText(w.real) + ",\"label\":" + jsonTextOrNull(s.optText(2))
                + ",\"address_type\":\"kestrova\",\"utime\":" + std::to_string(s.i64(3)) + "}");
    }
    return out + "]";
}

std::string Bank::opKvtCreateWallet(Ctx& c)
{
    const std::string name = text(c, "wallet_name", 60);
    const std::string passphrase = text(c, "passphrase", 128, false);
    auto tx = db_.transaction();
    // Counted in the same transaction that creates the wallet, so the limit holds for the state
    // the insert adds to.
    if (db_.scalar("SELECT COUNT(*) FROM kvt_wallets WHERE user_id=?", c.userId).value_or(0) >= kMaxWallets)
        refuse(c, Msg::LimitReached, { std::to_string(kMaxWallets) });
    // The real name is generated, so two wallets may share a display name and still be told apart.
    const auto id = createWallet(Coin::Kvt, c.userId, name, "kvt" + randomHex(8), passphrase, c.now);
    // Gives the wallet an address at once, which firstKvtAddress then finds for the history rows.
    addKvtAddress(id, std::nullopt, c.now);
    tx.commit();
    return tr(c.lang, Msg::WalletCreated, { name });
}

std::string Bank::opKvtCreateAddress(Ctx& c)
{
    const std::string label = text(c, "label", 60, false);
    const std::string real = text(c, "wallet_real_name", 60);
    auto tx = db_.transaction();
    const auto w = wallet(c, real);
    if (db_.scalar("SELECT COUNT(*) FROM kvt_addresses WHERE wallet_id=?", w.id).value_or(0) >= kMaxAddresses)
        refuse(c, Msg::LimitReached, { std::to_string(kMaxAddresses) });
    const auto address = addKvtAddress(w.id, label, c.now);
    tx.commit();
    return tr(c.lang, Msg::AddressCreated, { address });
}

std::string Bank::opKvtHistory(Ctx& c)
{
    const std::string real = text(c, "wallet_real_name", 60);
    const std::string filter = text(c, "comment", 100, false);
    const std::string from = text(c, "utime_from", 20, false);
    const std::string to = text(c, "utime_to", 20, false);
    const auto fromTime = from.empty() ? std::optional<std::int64_t>(0) : parseAmount(from, 0);
    const auto toTime = to.empty() ? std::optional<std::int64_t>(INT64_MAX / 2) : parseAmount(to, 0);
    // The refusal names utime_from when that one was given and does not parse, even if both are
    // bad; otherwise the fault lies with utime_to.
    if (!fromTime || !toTime)
        refuse(c, Msg::BadNumber, { from.empty() || parseAmount(from, 0) ? "utime_to" : "utime_from" });
    auto tx = db_.transaction();
    const auto w = wallet(c, real);
    // An empty filter switches the search off; otherwise it must occur in the comment or the
    // payment id. Newest rows come first, so the row limit cuts off the oldest.
    auto s = db_.query(
        "SELECT id,tr_type,payment_id,status,address,comment,amount,bank_fee,amount_res,utime FROM "
        "kvt_history WHERE wallet_id=? AND utime>=? AND utime<=? AND (?='' OR instr(IFNULL(comment,''),?)>0 "
        "OR instr(payment_id,?)>0) ORDER BY utime DESC, id DESC LIMIT 10000",
        w.id, *fromTime, *toTime, filter, filter, filter);
    std::string out = "[";
    while (s.step()) {
        appendRecord(out,
            "{\"id\":" + std::to_string(s.i64(0)) + ",\"tr_type\":" + jsonText(s.text(1))
                + ",\"payment_id\":" + jsonText(s.text(2)) + ",\"status\":" + jsonText(s.text(3))
                + ",\"address\":" + jsonText(s.text(4)) + ",\"wallet_real_name\":" + jsonText(w.real)
                + ",\"comment\":" + jsonTextOrNull(s.optText(5))
                + ",\"amount\":" + jsonText(formatAmount(s.i64(6), kKvtDecimals))
                + ",\"bank_fee\":" + jsonText(formatAmount(s.i64(7), kKvtDecimals))
                + ",\"amount_res\":" + jsonText(formatAmount(s.i64(8), kKvtDecimals))
                + ",\"utime\":" + std::to_string(s.i64(9)) + "}");
    }
    return out + "]";
}

// Checks the client's figures against each other, then picks the route by sender, sign and
// recipient. Passphrases are checked before the transaction opens, and the balance, fee and credit
// checks run inside it.
std::string Bank::opKvtSend(Ctx& c)
{
    const std::string real = text(c, "wallet_real_name", 60);
    const std::string address = text(c, "address", 60);
    const std::int64_t a = amount(c, "amount", kKvtDecimals);
    const std::string passphrase = text(c, "passphrase", 128, false);
    const std::string comment = text(c, "comment", 300, false);
    // When set, the fee comes on top: an amount of 10,000 with a fee of 100 sends 10,000.
    // Otherwise the fee is taken out and 9,900 are sent.
    const bool senderPays = flag(c, "subtractfeefromamount");
    const std::int64_t sent = amount(c, "amount_send", kKvtDecimals);
    const std::int64_t fee = amount(c, "fee_bank", kKvtDecimals);
    const bool toExchange = address == kExchangeAccount;
    // One negative figure is enough to make this a return. It must then go to the exchange with
    // amount and sent both negative and the fee not positive, so mixed signs are refused.
    const bool compensation = a < 0 || sent < 0 || fee < 0;
    if (compensation ? !(toExchange && a < 0 && sent < 0 && fee <= 0) : (sent <= 0 || fee < 0))
        refuse(c, Msg::AmountInvalid);
    // Allows one cent, as the figures arrive already rounded.
    if (std::llabs(sent - (senderPays ? a : a - fee)) > 1)
        refuse(c, Msg::FiguresDisagree);
    const std::string paymentId = newPaymentId("KVT");

    if (real == kExchangeAccount) {
        exchangePassphrase(c, passphrase);
        auto tx = db_.transaction();
        const auto dest = db_.scalar("SELECT wallet_id FROM kvt_addresses WHERE address=?", address);
        const auto desk = walletByReal(Coin::Kvt, kExchangeAccount);
        // Refuses an unknown address and also the exchange account's own, which would pay the
        // exchange from itself.
        if (!dest || *dest == desk->id)
            refuse(c, isKvtAddress(address) && !dest ? Msg::AddressUnknownKvt : Msg::AddressInvalid);
        if (desk->balance < sent + fee)
            refuse(c, Msg::ExchangeReserves, { "KVT" });
        // The fee rule is that of the credit the payout settles.
        const auto invoice = deliveredInvoice(c, "KVT", sent);
        // The client takes 2.75 % of the coin's KVT value and sends that value
        // less the fee rounded to the cent: the base here may be half a cent off.
        const FeeRule& rule = invoice ? fees::kKvtPurchase : fees::kKvtExchange;
        // For an invoice the base is what is sent, for an exchange the value before the fee is
        // taken off. The slack is the rate times half a cent, the effect that rounding the base
        // can have on the fee.
        checkBankFee(c, fee, rule, static_cast<double>(invoice ? sent : sent + fee), kKvtDecimals,
            invoice ? 0.0 : rule.rate * 0.5);
        // The credit has to cover the fee too. A matched invoice limits this to its own credit;
        // otherwise open exchange credits are used, newest first.
        consumeCredits(c, "KVT", sent + fee, invoice ? "invoice" : "exchange", invoice);
        kvtMove(desk->id, *dest, sent, fee, address, firstKvtAddress(desk->id), comment, c.now, paymentId);
        return commitReply(c, tx, tr(c.lang, Msg::KvtSent, { paymentId }));
    }

    Wallet w = unlockWallet(c, real, passphrase);
    auto tx = db_.transaction();
    // `w` was fetched before the transaction opened, so it is checked again inside it, ahead of
    // the balance tests.
    recheckWallet(c, w);
    const auto desk = walletByReal(Coin::Kvt, kExchangeAccount);

    if (compensation) {
        // Looks for an exchange credit that came from this same wallet. One cent of difference is
        // allowed, so a return of 500 matches a credit with 499 left, and refundCredit then caps
        // it at 499.
        const auto credit
            = db_.scalar("SELECT id FROM credits WHERE user_id=? AND source_wallet_id=? AND coin='KVT' AND "
                         "purpose='exchange' AND remaining>=? ORDER BY id DESC LIMIT 1",
                c.userId, w.id, -sent - 1);
        if (!credit)
            refuse(c, Msg::ExchangeNothingToReturn);
        // The signs are turned because refundCredit takes positive figures; the fee acts as an
        // upper limit there.
        refundCredit(c, *credit, -sent, -fee, w.id, paymentId, comment);
        return commitReply(c, tx, tr(c.lang, Msg::ExchangeReturned));
    }

    // Paying the exchange account's own address counts as paying "$swapdesk$".
    const auto dest = db_.scalar("SELECT wallet_id FROM kvt_addresses WHERE address=?", address);
    if (toExchange || (dest && *dest == desk->id)) {
        // A withdrawal transfer carries its fee inside the amount (amount = total).
        const bool withdrawal = startsWith(comment, "Withdrawal KVT to IBAN.");
        // Nothing would be left to credit once the fee is taken out.
        if (withdrawal && sent <= fee)
            refuse(c, Msg::FiguresDisagree);
        // A withdrawal of 1,060 with a fee of 60 credits 1,000. For an exchange the fee comes on
        // top, and all that is sent is credited.
        const std::int64_t credited = withdrawal ? sent - fee : sent;
        if (withdrawal) // the client rounds amount and fee apart: the base may be a cent off
            checkBankFee(c, fee, fees::kKvtWithdrawal, static_cast<double>(credited), kKvtDecimals,
                fees::kKvtWithdrawal.rate);
        else
            checkBankFee(c, fee, fees::kKvtExchange, exchangedKvt(sent, kvtPerUsd(), c.now), kKvtDecimals);
        // Covers both cases: for a withdrawal the sum is again the amount sent.
        if (w.balance < credited + fee)
            refuse(c, Msg::InsufficientFunds, { formatAmount(w.balance, kKvtDecimals), "KVT" });
        kvtMove(w.id, desk->id, credited, fee, firstKvtAddress(desk->id), firstKvtAddress(w.id), comment,
            c.now, paymentId);
        // Records the source wallet, which a later return needs, and the purpose, which keeps
        // withdrawal credits from paying for an exchange.
        addCredit(c.userId, "KVT", credited, fee, w.id, withdrawal ? "withdrawal" : "exchange", c.now);
        return commitReply(c, tx, tr(c.lang, Msg::KvtSent, { paymentId }));
    }

    if (!dest)
        refuse(c, isKvtAddress(address) ? Msg::AddressUnknownKvt : Msg::AddressInvalid);
    // The amount would come straight back and only the fee would be lost.
    if (*dest == w.id)
        refuse(c, Msg::SelfSend);
    // The base is the amount before any fee is taken off, so 10,000 needs a fee of 100 even when
    // 9,900 arrive.
    checkBankFee(c, fee, fees::kKvtSend, static_cast<double>(a), kKvtDecimals);
    if (w.balance < sent + fee)
        refuse(c, Msg::InsufficientFunds, { formatAmount(w.balance, kKvtDecimals), "KVT" });
    kvtMove(w.id, *dest, sent, fee, address, firstKvtAddress(w.id), comment, c.now, paymentId);
    // Compares what arrives, not the amount entered, so a fee taken out of it can leave the
    // scheduled payment open.
    markScheduledDone(c.userId, "KVT", address, sent, kKvtDecimals);
    return commitReply(c, tx, tr(c.lang, Msg::KvtSent, { paymentId }));
}

} // namespace kestrova::service
