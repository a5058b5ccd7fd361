/*
 * Fills a database with the service's own accounts, exchange reserves and a demo customer, credits
 * a wallet on an operator's order, and checks the books. Where seed and credit bring money in,
 * they raise a wallet's holdings and call mint with the same amount; audit later adds up the
 * holdings and compares them with the recorded totals. Changing one side without the other
 * therefore shows up as a problem line. Amounts are integers, KVT in hundredths and the two node
 * coins in units of 1e-8, while the exchange's USD values are floating point.
 */
#include "Bank.h"

#include <cmath>
#include <ctime>

namespace kestrova::service {

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kBtc = 100000000;

} // namespace

// The order of steps matters: the treasury address and the exchange wallets are read back further
// down, and the seeded mark comes last. No transaction is opened here, so the caller has to hold
// one if a stop halfway is to leave nothing behind.
void Bank::seed(std::int64_t now)
{
    db_.setSetting("version", "1.33");
    db_.setSetting("chf", kDefaultKvtRate);
    db_.setSetting("chfauto", "");
    db_.setSetting("exchange_passphrase_hash", hashSecret(kExchangeAccount, config_.hashIterations));
    db_.setSetting("treasury_address", newKvtAddress());

    auto systemAccount = [&](const char* email, const char* name) {
        db_.exec("INSERT INTO users(email,name,pass_hash,language,active,created,system) "
                 "VALUES(?,?,'!','en',0,?,1)",
            std::string(email), std::string(name), now);
        // Read before another insert on this connection can replace it.
        return db_.lastInsertId();
    };
    const auto exchange = systemAccount("exchange@kestrova.internal", "Kestrova exchange");
    const auto fees = systemAccount("fees@kestrova.internal", "Kestrova Bank fees");
    for (auto [user, real] :
        { std::pair { exchange, kExchangeAccount }, std::pair { fees, kBankFeeAccount } }) {
        // The same name serves as display and real name, and for all three coins: real_name is
        // unique among KVT wallets, and among node wallets only together with the coin.
        addKvtAddress(createWallet(Coin::Kvt, user, real, real, std::nullopt, now), std::nullopt, now);
        for (Coin coin : { Coin::Bitcoin, Coin::Pocketcoin })
            addNodeAddress(coin, createWallet(coin, user, real, real, std::nullopt, now),
                coin == Coin::Bitcoin ? "bech32" : "legacy", std::nullopt, now);
    }
    // Reserves of the exchange account.
    const std::int64_t deskKvt = 100000000; // 1 000 000 KVT in cents
    // Sets the balance instead of adding to it, as the wallet was made just above. The mint below
    // must carry the same amount, or audit reports a difference.
    db_.exec("UPDATE kvt_wallets SET balance=? WHERE real_name=?", deskKvt, std::string(kExchangeAccount));
    mint("KVT", deskKvt);
    // Multiplying before dividing keeps the half coin: 5 * 100000000 / 2 is 250000000, or 2.5 BTC,
    // while 5 / 2 in integers would give 2.
    for (auto [coin, amount] :
        { std::pair { Coin::Bitcoin, 5 * kBtc / 2 }, std::pair { Coin::Pocketcoin, 50000 * kBtc } }) {
        const auto desk = walletByReal(coin, kExchangeAccount);
        auto s = db_.query("SELECT address FROM node_addresses WHERE wallet_id=?", desk->id);
        s.step();
        nodeReceive(coin, desk->id, s.text(0), amount, std::string("Exchange reserve"), now - 60 * kDay);
        mint(coinCode(coin), amount);
    }

    // The demo customer: KVT in two wallets, Bitcoin and Pocketcoin with a history.
    const auto demo = createUser(demoEmail(), "Demo Client", demoPassword(), "en", true, now - 40 * kDay);
    const std::string treasury = db_.setting("treasury_address");
    // Relies on createUser having made a KVT wallet for the new account. Its creation time is then
    // moved back to match the account's, ahead of the first deposit.
    auto s = db_.query("SELECT id FROM kvt_wallets WHERE user_id=?", demo);
    s.step();
    const auto main = s.i64(0);
    db_.exec("UPDATE kvt_wallets SET created=? WHERE id=?", now - 40 * kDay, main);
    // Balance, issued total and history row change together. The id ends in the time modulo
    // 100000, which keeps the two deposits below apart: they lie 27 days or 2332800 seconds from
    // each other, a shift of 32800.
    auto kvtDeposit = [&](std::int64_t wallet, std::int64_t cents, const char* comment, std::int64_t when) {
        db_.exec("UPDATE kvt_wallets SET balance=balance+? WHERE id=?", cents, wallet);
        mint("KVT", cents);
        kvtRecord(wallet, "receive", "KVTDEMO" + std::to_string(when % 100000), treasury,
            std::string(comment), cents, 0, when);
    };
    kvtDeposit(main, 125000, "Card top-up", now - 30 * kDay);
    const auto savings = createWallet(
        Coin::Kvt, demo, "Savings", "kvt" + randomHex(8), std::string("Savings2026"), now - 20 * kDay);
    const auto savingsAddress = addKvtAddress(savings, std::string("Rainy day"), now - 20 * kDay);
    // Runs after the top-up, so that main has received 125000 cents before 20000 leave it. The
    // address made just above is the receiving one.
    kvtMove(main, savings, 20000, 200, savingsAddress, firstKvtAddress(main), std::string("Monthly saving"),
        now - 12 * kDay, "KVTDEMOSAVE");
    addKvtAddress(main, std::string("Shop"), now - 9 * kDay);
    kvtDeposit(main, 8050, "Refund from shop", now - 3 * kDay);

    const auto btc = createWallet(
        Coin::Bitcoin, demo, "Bitcoin main", "btc" + randomHex(8), std::nullopt, now - 35 * kDay);
    const auto segwit = addNodeAddress(Coin::Bitcoin, btc, "bech32", std::string("Savings"), now - 35 * kDay);
    const auto nested
        = addNodeAddress(Coin::Bitcoin, btc, "p2sh-segwit", std::string("Exchange"), now - 20 * kDay);
    addNodeAddress(Coin::Bitcoin, btc, "legacy", std::nullopt, now - 5 * kDay);
    // Pairs the received output with a mint of the same amount, as audit expects unspent outputs
    // to equal what was minted less fees and external payments.
    auto nodeDeposit = [&](Coin coin, std::int64_t wallet, const std::string& address, std::int64_t amount,
                           std::int64_t when) {
        nodeReceive(coin, wallet, address, amount, std::nullopt, when);
        mint(coinCode(coin), amount);
    };
    nodeDeposit(Coin::Bitcoin, btc, segwit, 5000000, now - 30 * kDay);
    nodeDeposit(Coin::Bitcoin, btc, nested, 1250000, now - 12 * kDay);
    {
        // createWallet returned only the id, and the real name was built in the call from random
        // hex, so it is read back for walletByReal.
        auto w = db_.query("SELECT real_name FROM node_wallets WHERE id=?", btc);
        w.step();
        const auto wallet = walletByReal(Coin::Bitcoin, w.text(0));
        // Paid after the deposits of 5000000 and 1250000 units, which give the wallet outputs to
        // spend.
        nodePay(Coin::Bitcoin, *wallet, "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq",
            Spend { 300000, 2100, 3000 }, now - 7 * kDay);
    }
    // Dated two block times back, just as credit() would date it for a confirmation count of 2, so
    // the wallet also shows a recent deposit.
    nodeDeposit(Coin::Bitcoin, btc, segwit, 200000, now - 2 * config_.blockSeconds);
    const auto cold = createWallet(Coin::Bitcoin, demo, "Cold storage", "btc" + randomHex(8),
        std::string("ColdVault2026"), now - 10 * kDay);
    addNodeAddress(Coin::Bitcoin, cold, "bech32", std::nullopt, now - 10 * kDay);

    const auto pkoin = createWallet(
        Coin::Pocketcoin, demo, "Pocketcoin", "pkoin" + randomHex(8), std::nullopt, now - 25 * kDay);
    const auto p1 = addNodeAddress(Coin::Pocketcoin, pkoin, "legacy", std::string("Posts"), now - 25 * kDay);
    const auto p2 = addNodeAddress(Coin::Pocketcoin, pkoin, "legacy", std::nullopt, now - 6 * kDay);
    nodeDeposit(Coin::Pocketcoin, pkoin, p1, 150 * kBtc, now - 20 * kDay);
    nodeDeposit(Coin::Pocketcoin, pkoin, p2, 2550000000, now - 5 * kDay);

    // Writes a history row only and moves no balance. The first row below describes the 1250.00
    // KVT that kvtDeposit has already booked for the same time.
    auto bank = [&](std::int64_t cents, const char* description, const char* reference, const char* bot,
                    const char* card, const char* toCard, std::int64_t when) {
        db_.exec(
            "INSERT INTO bank_history(user_id,cost_cents,commission,description,transaction_id,bot,quittance,"
            "card_mask,to_card,utime) VALUES(?,?,' ',?,?,?,?,?,?,?)",
            demo, cents, std::string(description), std::string(reference), std::string(bot),
            "Q" + randomHex(5), std::string(card), std::string(toCard), when);
    };
    bank(125000, "Purchase of 1250.00 KVT", "KB-DEMO-1", "Kestrova Pay", "Bank transfer",
        "Kestrova Bank CH93 **** 5295 7", now - 30 * kDay);
    bank(-12000, "Withdrawal to Demo Client", "WD-DEMO-1", "SEPA transfer", "KVT wallet", "DE89 **** 3000",
        now - 8 * kDay);

    // Written last, so the mark is set only when the steps above have not thrown.
    db_.setSetting("seeded", "1");
}

// Adds new money to a customer's wallet, found by real or display name. A throw after the
// transaction has begun rolls back through its destructor. The confirmation count matters for node
// coins only.
void Bank::credit(Coin coin, const std::string& email, const std::string& wallet,
    const std::string& amountText, int confirmationCount)
{
    const auto amount = parseAmount(amountText, coin == Coin::Kvt ? 2 : 8);
    if (!amount || *amount <= 0)
        throw std::runtime_error("the amount must be a positive number");
    const auto now = static_cast<std::int64_t>(std::time(nullptr));
    auto tx = db_.transaction();
    const auto user = db_.scalar("SELECT id FROM users WHERE email=?", email);
    if (!user)
        throw std::runtime_error("no account with the e-mail " + email);
    if (coin == Coin::Kvt) {
        // Display names need not be unique, so the oldest matching wallet is taken.
        const auto id
            = db_.scalar("SELECT id FROM kvt_wallets WHERE user_id=? AND (real_name=? OR display_name=?) "
                         "ORDER BY id LIMIT 1",
                *user, wallet, wallet);
        if (!id)
            throw std::runtime_error("the account has no KVT wallet " + wallet);
        db_.exec("UPDATE kvt_wallets SET balance=balance+? WHERE id=?", *amount, *id);
        mint("KVT", *amount);
        kvtRecord(*id, "receive", "KVTC" + randomHex(5), db_.setting("treasury_address"),
            std::string("Credit by the service operator"), *amount, 0, now);
    } else {
        const auto id
            = db_.scalar("SELECT id FROM node_wallets WHERE coin=? AND user_id=? AND (real_name=? OR "
                         "display_name=?) ORDER BY id LIMIT 1",
                coinCode(coin), *user, wallet, wallet);
        if (!id)
            throw std::runtime_error("the account has no " + coinCode(coin) + " wallet " + wallet);
        // A node coin has to arrive at an address: the wallet's first one is used, and a new one
        // is made only when it has none.
        auto s = db_.query("SELECT address FROM node_addresses WHERE wallet_id=? ORDER BY id LIMIT 1", *id);
        const std::string address = s.step()
            ? s.text(0)
            : addNodeAddress(coin, *id, coin == Coin::Bitcoin ? "bech32" : "legacy", std::nullopt, now);
        // Backdating stands in for confirmations: with blocks of 600 seconds, a count of 3 dates
        // the deposit 1800 seconds ago.
        nodeReceive(coin, *id, address, *amount, std::string("Credit by the service operator"),
            now - static_cast<std::int64_t>(confirmationCount) * config_.blockSeconds);
        mint(coinCode(coin), *amount);
    }
    tx.commit();
}

// Returns one line for each mismatch found, and an empty list when the books agree. It only reads,
// so nothing is committed.
std::vector<std::string> Bank::audit()
{
    std::vector<std::string> problems;
    // Keeps other writers out, so that the sums below come from one state and not from the middle
    // of a transfer.
    auto tx = db_.transaction();
    // A total that was never written counts as 0.
    auto total = [&](const std::string& name) {
        return db_.scalar("SELECT amount FROM totals WHERE name=?", name).value_or(0);
    };
    const auto kvt = db_.scalar("SELECT IFNULL(SUM(balance),0) FROM kvt_wallets").value_or(0);
    if (kvt != total("minted_KVT"))
        problems.push_back("KVT balances " + formatAmount(kvt, 2) + " differ from KVT issued "
            + formatAmount(total("minted_KVT"), 2));
    // The sum alone would not show this: balances of -500 and 1500 add up to the same 1000 as a
    // correct pair.
    if (db_.scalar("SELECT COUNT(*) FROM kvt_wallets WHERE balance<0").value_or(0) > 0)
        problems.push_back("a KVT wallet has a negative balance");
    for (const std::string code : { "BTC", "PKOIN" }) {
        const auto held = db_.scalar("SELECT IFNULL(SUM(amount),0) FROM utxos WHERE coin=? AND spent=0", code)
                              .value_or(0);
        // What came in, less what left for good. With 250000000 units minted, 300000 paid outside
        // and 2100 in network fees, 249697900 must remain unspent.
        const auto expected
            = total("minted_" + code) - total("network_fees_" + code) - total("external_" + code);
        if (held != expected)
            problems.push_back(code + " outputs " + formatAmount(held, 8) + " differ from the expected "
                + formatAmount(expected, 8));
        if (db_.scalar("SELECT COUNT(*) FROM utxos WHERE coin=? AND amount<=0", code).value_or(0) > 0)
            problems.push_back("a " + code + " output is not positive");
    }
    // The 1e-9 margins absorb floating point error. Rows older than the USD columns hold NULL
    // there, and a comparison with NULL does not count them.
    if (db_.scalar("SELECT COUNT(*) FROM credits WHERE remaining<0 OR fee<0 OR usd_left<-1e-9 OR "
                   "usd_left>usd+1e-9")
            .value_or(0)
        > 0)
        problems.push_back("an exchange credit is negative or above its value");
    // The exchange never pays out more than it received, but for rounding to a coin's smallest unit.
    auto takes = db_.query(
        "SELECT u.email, IFNULL((SELECT SUM(usd) FROM credits WHERE user_id=u.id),0), IFNULL((SELECT "
        "SUM(usd) FROM payouts WHERE user_id=u.id),0), IFNULL((SELECT SUM(rounding_usd) FROM payouts WHERE "
        "user_id=u.id),0) FROM users u ORDER BY u.id");
    double received = 0, paid = 0, rounding = 0;
    // Rounds to whole cents for the message only; the comparisons use the unrounded values.
    auto usd = [](double v) { return formatAmount(static_cast<std::int64_t>(std::llround(v * 100)), 2); };
    while (takes.step()) {
        received += takes.f64(1);
        paid += takes.f64(2);
        rounding += takes.f64(3);
        // A payout may exceed the credits by its recorded rounding: 100.004 paid against 100
        // passes with 0.005 of rounding, but not with 0.001.
        if (takes.f64(2) > takes.f64(1) + takes.f64(3) + 1e-6)
            problems.push_back("the exchange paid " + takes.text(0) + " " + usd(takes.f64(2))
                + " USD against " + usd(takes.f64(1)) + " USD received");
    }
    // Checks the sum over all users too. It does not replace the check for each user, where one
    // user's surplus cannot hide another's excess.
    if (paid > received + rounding + 1e-6)
        problems.push_back(
            "the exchange paid out " + usd(paid) + " USD against " + usd(received) + " USD received");
    // Each kind of credit pays out only its own kind of payout: withdrawals
    // against transfers made for them, deliveries against paid invoices.
    auto kinds
        = db_.query("SELECT u.email, k.purpose,"
                    " IFNULL((SELECT SUM(usd) FROM credits WHERE user_id=u.id AND purpose=k.purpose),0),"
                    " IFNULL((SELECT SUM(usd) FROM payouts WHERE user_id=u.id AND purpose=k.purpose),0),"
                    " IFNULL((SELECT SUM(rounding_usd) FROM payouts WHERE user_id=u.id AND "
                    "purpose=k.purpose),0)"
                    " FROM users u JOIN (SELECT DISTINCT user_id, purpose FROM payouts WHERE purpose IS "
                    "NOT NULL) k ON k.user_id=u.id ORDER BY u.id, k.purpose");
    while (kinds.step()) {
        if (kinds.f64(3) > kinds.f64(2) + kinds.f64(4) + 1e-6)
            problems.push_back("the exchange paid " + kinds.text(0) + " " + usd(kinds.f64(3)) + " USD of "
                + kinds.text(1) + " payouts against " + usd(kinds.f64(2)) + " USD of " + kinds.text(1)
                + " credits");
    }
    // A credit given back in part keeps the fee of the part it still holds.
    auto refunds
        = db_.query("SELECT u.email, k.id, k.fee_paid-k.fee, k.fee_paid, k.returned, k.amount, k.coin"
                    " FROM credits k JOIN users u ON u.id=k.user_id WHERE k.fee_paid IS NOT NULL AND"
                    " ((k.fee_paid-k.fee)*k.amount > k.fee_paid*k.returned OR k.returned>k.amount)"
                    " ORDER BY k.id");
    while (refunds.step()) {
        // The refunded coin decides the scale: 150000000 units of BTC are 1.5 coins, while other
        // currencies count in hundredths.
        const int decimals = refunds.text(6) == "BTC" || refunds.text(6) == "PKOIN" ? 8 : 2;
        auto amount = [&](int column) { return formatAmount(refunds.i64(column), decimals); };
        problems.push_back("credit " + std::to_string(refunds.i64(1)) + " of " + refunds.text(0)
            + " gave back " + amount(2) + " of its fee of " + amount(3) + " with " + amount(4) + " of "
            + amount(5) + " " + refunds.text(6) + " returned");
    }
    return problems;
}

} // namespace kestrova::service
