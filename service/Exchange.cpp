/*
 * Ties what a customer pays in to what may be paid out, by means of credits: a settled invoice or
 * a transfer into the exchange adds a credit valued in US dollars, and a payout or refund draws it
 * down. The prices are stored with the credit when it is made, and later conversions use those
 * instead of the prices of their own moment. Invoices become paid by falling due or by payInvoice,
 * and both ways end in settleInvoice, which leaves a credit and a bank history row. Helpers that
 * open no transaction write inside their caller's, so the rows of one operation belong together.
 */
#include "Bank.h"
#include "FeeRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace kestrova::service {

namespace {

constexpr std::int64_t kMaxInvoiceCents = 10000000; // 100 000 USD
// Counts unpaid invoices only, so a settled one makes room for the next.
constexpr int kMaxOpenInvoices = 20;
// A paid invoice whose coins have not gone out is reported again after this
// long, in case the answer that reported it was lost.
constexpr std::int64_t kReportAgainSeconds = 60;

// US dollars per whole coin that a credit is valued at.
struct Rates {
    // The members are filled by position from usd_per_kvt, usd_per_btc and usd_per_pkoin, so this
    // order has to match the column order in the credit queries.
    double kvt = 0, btc = 0, pkoin = 0;
};

// Divides the price of a whole coin by its number of minor units. At 50,000 dollars per BTC, one
// satoshi comes to 0.0005 dollars.
double usdPerMinor(const Rates& rates, const std::string& coin)
{
    if (coin == "KVT")
        return rates.kvt / 100;
    if (coin == "BTC")
        return rates.btc / 1e8;
    if (coin == "PKOIN")
        return rates.pkoin / 1e8;
    // Any code not named above lands here as well, so a new coin needs its own branch or it would
    // be valued in cents.
    return 0.01; // USD
}

// Used for the refusal text; the calculations keep the unrounded value.
std::string usdText(double usd)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", usd);
    return buffer;
}

// Drops spaces and raises letters before cutting, so "de00 1234 5678" gives "DE00 **** 5678". At
// least four characters must remain, since size() - 4 would wrap round below that; opWithdrawal
// calls this after isValidIban.
std::string maskIban(const std::string& iban)
{
    std::string compact;
    for (char ch : iban)
        if (ch != ' ')
            compact += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return compact.substr(0, 4) + " **** " + compact.substr(compact.size() - 4);
}

} // namespace

// Checks the passphrase of the exchange account and, when it is right, brings an older hash up to
// the configured strength. It opens transactions of its own, so callers run it before they open
// theirs.
void Bank::exchangePassphrase(Ctx& c, const std::string& given)
{
    std::string hash;
    {
        // Ends with this block, so the hashing below does not run inside a transaction.
        auto tx = db_.transaction();
        hash = db_.setting("exchange_passphrase_hash");
    }
    if (!verifySecret(hash, given))
        refuse(c, Msg::ExchangePassphrase);
    // The plain passphrase is at hand here and known to be right, which is what a stronger hash
    // needs.
    if (secretIterations(hash) >= config_.hashIterations)
        return;
    const std::string upgraded = hashSecret(given, config_.hashIterations);
    auto tx = db_.transaction();
    // The old hash in the condition guards against a change made while the new one was computed:
    // no row matches then, and the newer setting stays.
    db_.exec("UPDATE settings SET value=? WHERE key='exchange_passphrase_hash' AND value=?", upgraded, hash);
    tx.commit();
}

// A payout settles the customer's newest open credits of its purpose, the
// credit of the transfer or invoice it answers, and uses them up: what a
// credit is worth beyond its payout stays with the exchange.
void Bank::consumeCredits(Ctx& c, const std::string& coin, std::int64_t minor, const std::string& purpose,
    std::optional<std::int64_t> only)
{
    struct Open {
        std::int64_t id;
        double usdLeft, perMinor; // perMinor: the payout coin at the credit's prices
    };
    // Filled completely before any credit changes: the total must be known before the payout is
    // accepted, and the updates below alter usd_left, on which this query selects.
    std::vector<Open> open;
    double capacity = 0, usdLeft = 0;
    {
        // `only` is bound twice: empty, it leaves in all open credits of the purpose; set, it
        // narrows the choice to that one credit, still limited to this user and purpose.
        auto s = db_.query("SELECT id,usd_left,usd_per_kvt,usd_per_btc,usd_per_pkoin FROM credits WHERE "
                           "user_id=? AND usd_left>0 AND purpose=? AND (? IS NULL OR id=?) ORDER BY id DESC",
            c.userId, purpose, only, only);
        while (s.step()) {
            // Each credit converts at its own stored prices, so equal dollars in two credits may
            // cover different amounts of the payout coin.
            const Open o { s.i64(0), s.f64(1), usdPerMinor({ s.f64(2), s.f64(3), s.f64(4) }, coin) };
            // Written as a negation so that NaN is dropped too; a price of zero would make the
            // division below infinite.
            if (!(o.perMinor > 0))
                continue;
            capacity += o.usdLeft / o.perMinor;
            usdLeft += o.usdLeft;
            open.push_back(o);
        }
    }
    // Credits without a usable price were skipped above, so a customer who has no others is
    // refused here too.
    if (open.empty())
        refuse(c, purpose == "withdrawal" ? Msg::WithdrawalNoCredit : Msg::ExchangeNoCredit);
    // No room beyond rounding to the payout coin's smallest unit.
    if (static_cast<double>(minor) > capacity + 0.5 + 1e-9)
        refuse(c, Msg::ExchangeCreditShort,
            { usdText(usdLeft), usdText(static_cast<double>(minor) * open.front().perMinor) });
    // `need` is what is still to be covered in the payout coin, `paid` its dollar value so far,
    // and `unit` the dollars per minor unit of the credit used last.
    double need = static_cast<double>(minor), paid = 0, unit = 0;
    for (const auto& o : open) {
        if (need <= 0)
            break;
        const double take = std::min(need, o.usdLeft / o.perMinor);
        paid += take * o.perMinor;
        need -= take;
        unit = o.perMinor;
        // Zeroed even when just a part was taken: with credits that cover 100 and 80, a payout of
        // 150 takes 50 of the second and its other 30 go as well. Older credits that the loop does
        // not reach stay open.
        db_.exec("UPDATE credits SET usd_left=0, remaining=0 WHERE id=?", o.id);
    }
    // Something is left when the credits ran out within the tolerance allowed above. It is valued
    // at the last credit's price, so the recorded dollars stand for the full amount paid out.
    paid += need * unit; // the rounding, at most half a unit
    // rounding_usd holds half a minor unit at the last credit's price, the tolerance of this row.
    // refundCredit writes 0 there, as it works in the credit's own coin.
    db_.exec(
        "INSERT INTO payouts(user_id,coin,amount,usd,rounding_usd,created,purpose) VALUES(?,?,?,?,?,?,?)",
        c.userId, coin, minor, paid, 0.5 * unit, c.now, purpose);
}

// Values the amount in dollars and stores it with the prices used, so that later payouts do not
// depend on the market. Returns the id of the new credit.
std::int64_t Bank::addCredit(std::int64_t userId, const std::string& coin, std::int64_t amount,
    std::int64_t fee, std::optional<std::int64_t> sourceWallet, const std::string& purpose, std::int64_t now)
{
    // The client prices an exchange with what it read minutes before: the
    // credit's own coin counts at the highest price served in that time, the
    // coins it may be paid out in at the lowest.
    const PriceRange range = recentPriceRange(now);
    // A lower payout price lets the same dollars cover more coins. With BTC between 60,000 and
    // 61,000 in the window, a KVT credit of 600 dollars stores 60,000 and covers 0.01 BTC, while a
    // BTC credit is valued at 61,000.
    const Rates rates { 1.0 / kvtPerUsd(), coin == "BTC" ? range.highBtc : range.lowBtc,
        coin == "PKOIN" ? range.highPkoin : range.lowPkoin };
    // An invoice credit comes in as "USD", so its 5,000 cents are 50 dollars whatever the prices.
    const double usd = static_cast<double>(amount) * usdPerMinor(rates, coin);
    // Amount, fee and dollars are each stored twice: refundCredit lowers remaining, fee and
    // usd_left, and leaves amount, fee_paid and usd at their opening values.
    db_.exec(
        "INSERT INTO credits(user_id,coin,amount,remaining,fee,fee_paid,source_wallet_id,purpose,created,"
        "usd,usd_left,usd_per_kvt,usd_per_btc,usd_per_pkoin) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
        userId, coin, amount, amount, fee, fee, sourceWallet, purpose, now, usd, usd, rates.kvt, rates.btc,
        rates.pkoin);
    // Has to be read before any other insert on this connection.
    return db_.lastInsertId();
}

// Gives back part or all of a credit, with its share of the fee, and returns the total moved, or 0
// when there is no such credit. The balances it changes are KVT, so the credit must be in KVT. It
// does not compare the owners of credit and wallet; that is up to the caller.
std::int64_t Bank::refundCredit(Ctx& c, std::int64_t creditId, std::int64_t back, std::int64_t maxFee,
    std::int64_t walletId, const std::string& paymentId, const std::optional<std::string>& comment)
{
    auto s = db_.query("SELECT user_id,coin,remaining,usd_left,usd_per_kvt,usd_per_btc,usd_per_pkoin,fee,"
                       "purpose FROM credits WHERE id=?",
        creditId);
    if (!s.step())
        return 0;
    const auto userId = s.i64(0), before = s.i64(2), fee = s.i64(7);
    const std::string coin = s.text(1), purpose = s.text(8);
    const double usdLeft = s.f64(3), perMinor = usdPerMinor({ s.f64(4), s.f64(5), s.f64(6) }, coin);
    // opKvtSend accepts a return that is one cent above what remains, and this cap keeps
    // `remaining` from going below zero.
    back = std::min(back, before);
    // The fee comes back in proportion to what comes back, rounded down; the
    // last of the credit brings the rest of it.
    const auto share = back == before ? fee : fee * back / std::max<std::int64_t>(1, before);
    // With 1,000 left, a fee of 28 and 400 coming back, the share is 28 * 400 / 1000 = 11. The
    // remaining 600 later bring the other 17. `maxFee` can lower the share but not raise it, and a
    // negative one gives 0.
    const auto feeBack = std::clamp<std::int64_t>(maxFee, 0, share);
    const auto remaining = before - back;
    // A finished credit gets exactly 0, because a tiny rest from the floating-point subtraction
    // would still count as open where queries ask for usd_left>0. The inner min keeps the result
    // from turning negative.
    const double left = remaining > 0 ? usdLeft - std::min(usdLeft, static_cast<double>(back) * perMinor) : 0;
    db_.exec("UPDATE credits SET remaining=?, usd_left=?, fee=fee-?, returned=returned+? WHERE id=?",
        remaining, left, feeBack, back, creditId);
    // Booked as a payout worth exactly the drop in usd_left, so the dollars that leave a credit
    // this way can be found in payouts.
    db_.exec(
        "INSERT INTO payouts(user_id,coin,amount,usd,rounding_usd,created,purpose) VALUES(?,?,?,?,0,?,?)",
        userId, coin, back, usdLeft - left, c.now, purpose);
    // The amount comes out of the exchange account and the fee out of the bank's fee account,
    // where kvtMove had put them, so the sum of the balances does not change.
    const auto desk = walletByReal(Coin::Kvt, kExchangeAccount);
    db_.exec("UPDATE kvt_wallets SET balance=balance-? WHERE id=?", back, desk->id);
    db_.exec(
        "UPDATE kvt_wallets SET balance=balance-? WHERE real_name=?", feeBack, std::string(kBankFeeAccount));
    db_.exec("UPDATE kvt_wallets SET balance=balance+? WHERE id=?", back + feeBack, walletId);
    // The fee is recorded as 0 because the returned fee is already part of the incoming amount.
    kvtRecord(walletId, "refund", paymentId, firstKvtAddress(desk->id), comment, back + feeBack, 0, c.now);
    return back + feeBack;
}

// Sends the newest open withdrawal credit back to the wallet it came from. Returns the amount as
// text, or nothing when there is no such credit or no wallet to return it to.
std::optional<std::string> Bank::returnWithdrawalCredit(Ctx& c)
{
    auto s = db_.query(
        "SELECT id,remaining,fee,source_wallet_id FROM credits WHERE user_id=? AND coin='KVT' AND "
        "purpose='withdrawal' AND remaining>0 ORDER BY id DESC LIMIT 1",
        c.userId);
    if (!s.step() || s.isNull(3))
        return std::nullopt;
    const auto id = s.i64(0), back = s.i64(1), fee = s.i64(2), walletId = s.i64(3);
    // The stored wallet id is used only if that wallet still exists and belongs to this customer.
    if (!db_.scalar("SELECT id FROM kvt_wallets WHERE id=? AND user_id=?", walletId, c.userId))
        return std::nullopt;
    // Passing all that remains and the whole fee closes the credit in one step. The payment id
    // comes from the credit: 42 gives "KVTR42".
    const auto moved = refundCredit(
        c, id, back, fee, walletId, "KVTR" + std::to_string(id), std::string("Withdrawal returned"));
    return formatAmount(moved, 2);
}

// Finds the invoice that a payout delivers by comparing the amount bought with the amount sent.
// The result is the id of the invoice's credit, not of the invoice, and goes to consumeCredits as
// `only`.
std::optional<std::int64_t> Bank::deliveredInvoice(Ctx& c, const std::string& currency, std::int64_t sent)
{
    // The client names the coins bought to 8 decimals; 7 would be 5 satoshis off at most.
    const int decimals = currency == "BTC" ? 8 : 2;
    const std::int64_t slack = currency == "BTC" ? 5 : 0;
    // The join leaves out unpaid invoices, which have no credit yet, and those whose credit is
    // used up. With two equal amounts the older invoice is taken first.
    auto s
        = db_.query("SELECT k.id,i.amount_currency FROM invoices i JOIN credits k ON k.invoice_id=i.id WHERE "
                    "i.user_id=? AND i.currency=? AND k.usd_left>0 ORDER BY i.id",
            c.userId, currency);
    while (s.step()) {
        const auto bought = parseAmount(s.text(1), decimals);
        if (bought && std::llabs(*bought - sent) <= slack)
            return s.i64(0);
    }
    return std::nullopt;
}

// Marks an invoice as paid and creates the credit that its delivery will use. It needs an open
// transaction, since these writes belong together.
void Bank::settleInvoice(std::int64_t invoiceId, std::int64_t now)
{
    auto s = db_.query(
        "SELECT user_id,currency,amount_cents,amount_currency FROM invoices WHERE id=? AND paid IS NULL",
        invoiceId);
    // Also the way out for an invoice already paid, so a second call cannot add a second credit.
    if (!s.step())
        return;
    const auto userId = s.i64(0);
    const auto currency = s.text(1);
    const auto cents = s.i64(2);
    const auto bought = s.text(3);
    db_.exec("UPDATE invoices SET paid=? WHERE id=?", now, invoiceId);
    // The credit is for the price in US cents, not for the coins bought; the purpose "invoice"
    // keeps it apart from exchange and withdrawal credits.
    const auto credit = addCredit(userId, "USD", cents, 0, std::nullopt, "invoice", now);
    // deliveredInvoice and opRefresh find the credit through this link.
    db_.exec("UPDATE credits SET invoice_id=? WHERE id=?", invoiceId, credit);
    const std::string number = std::to_string(invoiceId);
    // Money coming in has a positive cost_cents, a withdrawal a negative one.
    db_.exec(
        "INSERT INTO bank_history(user_id,cost_cents,commission,description,transaction_id,bot,quittance,"
        "card_mask,to_card,utime) VALUES(?,?,' ',?,?,'Kestrova Pay',?,'Bank transfer',?,?)",
        userId, cents, "Purchase of " + bought + " " + currency + ", invoice No. " + number, "KB-" + number,
        "Q" + randomHex(5), std::string("Kestrova Bank CH93 **** 5295 7"), now);
}

void Bank::settleDueInvoices(std::int64_t userId, std::int64_t now)
{
    // A negative delay switches this automatic settlement off. With 0, an invoice is due at the
    // next refresh or payment listing.
    if (config_.invoiceDelaySeconds < 0)
        return;
    // The ids are collected first because settleInvoice changes the `paid` column that the query
    // selects on.
    std::vector<std::int64_t> due;
    {
        auto s = db_.query(
            "SELECT id FROM invoices WHERE user_id=? AND paid IS NULL AND created+?<=? ORDER BY id", userId,
            config_.invoiceDelaySeconds, now);
        while (s.step())
            due.push_back(s.i64(0));
    }
    for (auto id : due)
        settleInvoice(id, now);
}

// Ticks off at most one open entry per payment, the oldest one that the amount covers.
void Bank::markScheduledDone(std::int64_t userId, const std::string& currency, const std::string& address,
    std::int64_t amountMinor, int decimals)
{
    auto s
        = db_.query("SELECT id,amount FROM scheduled WHERE user_id=? AND currency=? AND address=? AND done=0 "
                    "ORDER BY id",
            userId, currency, address);
    while (s.step()) {
        const auto due = parseAmount(s.text(1), decimals);
        // One minor unit short still counts, so 999 settles an entry of 1,000, and so does any
        // larger payment. Entries whose amount does not parse with these decimals are passed over.
        if (due && amountMinor + 1 >= *due) {
            db_.exec("UPDATE scheduled SET done=1 WHERE id=?", s.i64(0));
            return;
        }
    }
}

std::string Bank::opInvoice(Ctx& c)
{
    const std::string currency = text(c, "currency", 10);
    if (currency != "BTC" && currency != "KVT")
        refuse(c, Msg::CurrencyInvalid);
    const auto cents = amount(c, "amount", 2);
    const auto bought = amount(c, "amount_currency", currency == "BTC" ? 8 : 2);
    const std::string when = text(c, "utime", 20, false);
    const std::string comment = text(c, "comment", 300, false);
    if (cents <= 0 || bought <= 0)
        refuse(c, Msg::AmountInvalid);
    if (cents > kMaxInvoiceCents)
        refuse(c, Msg::InvoiceTooLarge, { formatAmount(kMaxInvoiceCents, 2) });
    // Without a time the invoice gets the current one; a given time must parse as a number without
    // decimals.
    const auto utime = when.empty() ? std::optional<std::int64_t>(c.now) : parseAmount(when, 0);
    if (!utime)
        refuse(c, Msg::BadNumber, { "utime" });
    // The count and the insert share one transaction, so the limit is tested against the state the
    // insert adds to.
    auto tx = db_.transaction();
    if (db_.scalar("SELECT COUNT(*) FROM invoices WHERE user_id=? AND paid IS NULL", c.userId).value_or(0)
        >= kMaxOpenInvoices)
        refuse(c, Msg::LimitReached, { std::to_string(kMaxOpenInvoices) });
    // Written with the same number of decimals that deliveredInvoice later parses.
    const std::string boughtText = formatAmount(bought, currency == "BTC" ? 8 : 2);
    db_.exec("INSERT INTO invoices(user_id,currency,amount_cents,amount_currency,comment,utime,created) "
             "VALUES(?,?,?,?,?,?,?)",
        c.userId, currency, cents, boughtText, comment, *utime, c.now);
    const auto id = db_.lastInsertId();
    tx.commit();
    return tr(
        c.lang, Msg::InvoiceCreated, { std::to_string(id), formatAmount(cents, 2), boughtText, currency });
}

// Reports at most one paid invoice per call, so several of them take several refreshes.
std::string Bank::opRefresh(Ctx& c)
{
    auto tx = db_.transaction();
    // Runs before the query so that an invoice falling due now is already in this answer.
    settleDueInvoices(c.userId, c.now);
    // `reported` is when the invoice was last reported (0: never). A paid
    // invoice is reported until its delivery settles its credit, since the
    // answer that reported it may have been lost: new ones first, then the
    // one reported longest ago, each again only after a while.
    auto s = db_.query("SELECT id,currency,amount_cents FROM invoices i WHERE user_id=? AND paid IS NOT NULL"
                       " AND (reported=0 OR (reported<=? AND EXISTS(SELECT 1 FROM credits WHERE"
                       " invoice_id=i.id AND usd_left>0))) ORDER BY reported, id LIMIT 1",
        c.userId, c.now - kReportAgainSeconds);
    if (!s.step()) {
        tx.commit();
        return tr(c.lang, Msg::NoNewPayment);
    }
    const auto id = s.i64(0);
    auto reply
        = tr(c.lang, Msg::PaymentSuccessful, { s.text(1), std::to_string(id), formatAmount(s.i64(2), 2) });
    // Moves the invoice to the back of the order and keeps it quiet until kReportAgainSeconds have
    // passed.
    db_.exec("UPDATE invoices SET reported=? WHERE id=?", c.now, id);
    tx.commit();
    return reply;
}

// Second half of a withdrawal: opKvtSend has already moved the KVT to the exchange and left a
// "withdrawal" credit, which is paid out here to a bank account.
std::string Bank::opWithdrawal(Ctx& c)
{
    // Opened before the fields are read, because even a malformed field leads to the handler
    // below, which writes.
    auto tx = db_.transaction();
    std::string iban, name;
    std::int64_t cents = 0;
    try {
        iban = text(c, "iban", 50);
        cents = amount(c, "amount", 2);
        name = text(c, "name", 100);
        if (cents <= 0)
            refuse(c, Msg::AmountInvalid);
        if (!isValidIban(iban))
            refuse(c, Msg::IbanInvalid);
        // Refuses before its first write, so the handler finds the credits unchanged.
        consumeCredits(c, "USD", cents, "withdrawal");
    } catch (const Refused& r) {
        // The KVT already moved to the exchange come back rather than wait.
        const auto back = returnWithdrawalCredit(c);
        // With nothing to give back, the customer gets the original refusal.
        if (!back)
            throw;
        return commitReply(c, tx, tr(c.lang, Msg::WithdrawalReturned, { r.text }));
    }
    // The reference contains the row's own id, so the row starts as "pending" and is updated once
    // the id is known: row 12 becomes "WD-12".
    db_.exec(
        "INSERT INTO bank_history(user_id,cost_cents,commission,description,transaction_id,bot,quittance,"
        "card_mask,to_card,utime) VALUES(?,?,' ',?,?,'SEPA transfer',?,'KVT wallet',?,?)",
        c.userId, -cents, "Withdrawal to " + name, std::string("pending"), "Q" + randomHex(5), maskIban(iban),
        c.now);
    const auto id = db_.lastInsertId();
    const std::string reference = "WD-" + std::to_string(id);
    db_.exec("UPDATE bank_history SET transaction_id=? WHERE id=?", reference, id);
    return commitReply(
        c, tx, tr(c.lang, Msg::WithdrawalAccepted, { formatAmount(cents, 2), maskIban(iban), reference }));
}

std::string Bank::opPayments(Ctx& c)
{
    const std::string filter = text(c, "comment", 100, false);
    const std::string from = text(c, "utime_from", 20, false);
    const std::string to = text(c, "utime_to", 20, false);
    const auto fromTime = from.empty() ? std::optional<std::int64_t>(0) : parseAmount(from, 0);
    // Half the largest value stands for "no upper end".
    const auto toTime = to.empty() ? std::optional<std::int64_t>(INT64_MAX / 2) : parseAmount(to, 0);
    if (!fromTime)
        refuse(c, Msg::BadNumber, { "utime_from" });
    if (!toTime)
        refuse(c, Msg::BadNumber, { "utime_to" });
    auto tx = db_.transaction();
    // Due invoices are settled first so that their history rows appear in this listing.
    settleDueInvoices(c.userId, c.now);
    // The filter is bound three times: an empty one switches the search off, otherwise it must
    // occur in the description or the transaction id.
    auto s = db_.query(
        "SELECT id,cost_cents,commission,description,transaction_id,bot,quittance,card_mask,to_card,"
        "utime FROM bank_history WHERE user_id=? AND utime>=? AND utime<=? AND (?='' OR "
        "instr(IFNULL(description,''),?)>0 OR instr(transaction_id,?)>0) ORDER BY utime DESC, id DESC "
        "LIMIT 10000",
        c.userId, *fromTime, *toTime, filter, filter, filter);
    std::string out = "[";
    while (s.step()) {
        // utime is a JSON string here but a plain number in opScheduled.
        appendRecord(out,
            "{\"id\":" + std::to_string(s.i64(0)) + ",\"cost\":" + jsonText(formatAmount(s.i64(1), 2))
                + ",\"sender_commission\":" + jsonText(s.text(2)) + ",\"description\":"
                + jsonTextOrNull(s.optText(3)) + ",\"transaction_id\":" + jsonText(s.text(4))
                + ",\"bot\":" + jsonText(s.text(5)) + ",\"quittance\":" + jsonText(s.text(6))
                + ",\"sender_card_mask2\":" + jsonText(s.text(7)) + ",\"to_card\":" + jsonText(s.text(8))
                + ",\"utime\":" + jsonText(std::to_string(s.i64(9))) + "}");
    }
    // The listing may have settled invoices, and those writes have to be kept.
    tx.commit();
    return out + "]";
}

std::string Bank::opScheduled(Ctx& c)
{
    auto tx = db_.transaction();
    auto s = db_.query(
        "SELECT id,address,amount,description,currency,created FROM scheduled WHERE user_id=? AND done=0 "
        "ORDER BY id",
        c.userId);
    std::string out = "[";
    while (s.step()) {
        appendRecord(out,
            "{\"id\":" + std::to_string(s.i64(0)) + ",\"address\":" + jsonText(s.text(1))
                + ",\"amount\":" + jsonText(s.text(2)) + ",\"description\":" + jsonText(s.text(3))
                + ",\"currency\":" + jsonText(s.text(4)) + ",\"utime\":" + std::to_string(s.i64(5)) + "}");
    }
    return out + "]";
}

// Settles an invoice without waiting for the configured delay and returns its id. There is no
// customer request here, so failures are thrown as runtime_error instead of going through refuse.
std::int64_t Bank::payInvoice(const std::string& email, std::optional<std::int64_t> id)
{
    auto tx = db_.transaction();
    const auto user = db_.scalar("SELECT id FROM users WHERE email=? AND system=0", email);
    if (!user)
        throw std::runtime_error("no account with the e-mail " + email);
    // A given id must be an unpaid invoice of this user; without one the oldest unpaid invoice is
    // taken.
    const auto invoice = id
        ? db_.scalar("SELECT id FROM invoices WHERE id=? AND user_id=? AND paid IS NULL", *id, *user)
        : db_.scalar("SELECT id FROM invoices WHERE user_id=? AND paid IS NULL ORDER BY id LIMIT 1", *user);
    if (!invoice)
        throw std::runtime_error("no unpaid invoice found");
    settleInvoice(*invoice, static_cast<std::int64_t>(std::time(nullptr)));
    tx.commit();
    return *invoice;
}

void Bank::schedule(const std::string& email, const std::string& currency, const std::string& address,
    const std::string& amount, const std::string& description)
{
    if (currency != "KVT" && currency != "BTC")
        throw std::runtime_error("the currency must be KVT or BTC");
    // Parsed just to test it: the text is stored as given, and markScheduledDone parses it again
    // when a payment goes out.
    if (!parseAmount(amount, 8) || *parseAmount(amount, 8) <= 0)
        throw std::runtime_error("the amount must be a positive number");
    // The address format depends on the currency, so this relies on the currency check above.
    if (currency == "KVT" ? !isKvtAddress(address) : !isValidNodeAddress(address, Coin::Bitcoin))
        throw std::runtime_error("the address is not a " + currency + " address");
    if (checkText(description, 300) != TextCheck::Ok || checkText(amount, 40) != TextCheck::Ok)
        throw std::runtime_error(
            "the description is too long or holds quotes, backslashes, braces or brackets");
    auto tx = db_.transaction();
    const auto user = db_.scalar("SELECT id FROM users WHERE email=? AND system=0", email);
    if (!user)
        throw std::runtime_error("no account with the e-mail " + email);
    db_.exec("INSERT INTO scheduled(user_id,currency,address,amount,description,created) VALUES(?,?,?,?,?,?)",
        *user, currency, address, amount, description, static_cast<std::int64_t>(std::time(nullptr)));
    tx.commit();
}

} // namespace kestrova::service
