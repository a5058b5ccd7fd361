// Ledgers that stay consistent through the client's flows: sends, the
// exchange in both directions, withdrawal, purchase and many clients at once.
#include "ServiceClient.h"
#include "ServiceDatabase.h"

#include <atomic>
#include <cmath>
#include <functional>
#include <latch>
#include <thread>

namespace kestrova::test {
namespace {

// The client's number texts: plain number text and its roundings.
std::string plain(double v)
{
    // Both branches look for the shortest text that strtod reads back to exactly v, so nothing is
    // lost on the way to the service. When none round-trips, the last and longest attempt stays in
    // the buffer.
    char buffer[64];
    if (std::fabs(v) >= 1e-4) { // scientific form only below 0.0001
        for (int decimals = 0; decimals <= 15; ++decimals) {
            std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
            if (std::strtod(buffer, nullptr) == v)
                break;
        }
        return buffer;
    }
    // Zero also lands here, since it is below 1e-4, and comes out as "0" at the first digit.
    for (int digits = 1; digits <= 15; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, v);
        if (std::strtod(buffer, nullptr) == v)
            break;
    }
    std::string text = buffer;
    // printf pads the exponent to two digits; atoi drops the padding and keeps the sign. 0.000024
    // prints as "2.4e-05" and leaves as "2.4E-5".
    if (const auto e = text.find('e'); e != std::string::npos)
        text = text.substr(0, e) + "E" + std::to_string(std::atoi(text.c_str() + e + 1));
    return text;
}
// nearbyint follows the current rounding mode, by default half to even: 0.125 becomes 12.5 and
// then 0.12, not 0.13. Swapping in std::round would shift such ties by a cent.
double cents(double v)
{
    return std::nearbyint(v * 100) / 100;
}
double round7(double v)
{
    return std::nearbyint(v * 1e7) / 1e7;
}
double round8(double v)
{
    return std::nearbyint(v * 1e8) / 1e8;
}

// Compared as a whole text, so a change of wording in the service's reply must be repeated here.
const std::string kIdReused
    = "This request_id was already used for a different request. Nothing was carried out.";

class serviceLedger : public ServiceTest {
protected:
    // googletest calls this once for the suite, so its tests share one running service. Accounts,
    // invoices and ledger entries of one test are still there for the next, which is why the tests
    // register their own users.
    static void SetUpTestSuite() { startService({ true, 86400, -1, {} }); }
    static void TearDownTestSuite() { stopService(); }

    // The rates as the client reads them from the service's own sources.
    struct Rates {
        // usdPerPkoin and usdPerBtc are dollars per coin, and both fees are in coins. kvtRate is
        // KVT per US dollar: KVT divided by it give dollars, so at 0.9 the 100 KVT of a withdrawal
        // become 111.11 USD.
        double btcPerUsd, usdPerBtc, usdPerPkoin, bitcoinFee, pocketcoinFee = 0.000003, kvtRate;
    };

    static Rates rates()
    {
        // The empty braces zero the other members but keep the default of pocketcoinFee, which is
        // not fetched below.
        Rates r {};
        r.btcPerUsd = std::stod(get(service().sitePort(), "/tobtc?currency=USD&value=1"));
        r.usdPerBtc = 1 / r.btcPerUsd;
        r.usdPerPkoin = std::stod(scrapePkoinPrice(get(service().sitePort(), "/ru/converter/pkoin/usd")));
        // The fee rate is scaled to a whole fee in bitcoin: a rate of 8 gives 8 * 300 * 1e-8 =
        // 0.000024, the same figure as the 2.4E-5 written out in the sends with fixed amounts.
        r.bitcoinFee = std::stod(mempoolPriority(get(service().sitePort(), "/mempool/fees"))) * 300 * 1e-8;
        r.kvtRate = std::stod(valueOf(onMain("settings", { { "language", "en" } }), "chf"));
        return r;
    }

    // Takes the first wallet of the list. at() throws on an empty list, so a missing wallet fails
    // the test at this point instead of sending a request with no wallet.
    static std::string mainWallet(const Session& s) { return kvtWallets(s).at(0).at("wallet_real_name"); }
    // Reads the balance of the first wallet alone; KVT held in a further wallet, such as the
    // sealed one below, must be read with kvtBalance.
    static double kvt(const Session& s) { return std::stod(kvtBalance(s, mainWallet(s))); }
    static void expectBalanced()
    {
        // The command fills the text before the message is built, so a failed audit prints its own
        // findings. As the service is shared, a finding may come from an earlier test of the same
        // run.
        QString audit;
        EXPECT_EQ(command({ "audit" }, &audit), 0) << audit.toStdString();
    }

    // An invoice of `usd` for `bought` coins, paid by the operator's command; its number.
    static std::string paidInvoice(
        const Session& s, const char* currency, double usd, const std::string& bought)
    {
        // The amount is the price in US dollars, rounded to the cent; amount_currency holds the
        // coins bought and goes out as the caller wrote it.
        const auto reply = onMain("invoice",
            with(credentials(s),
                { { "currency", currency }, { "amount", plain(cents(usd)) }, { "amount_currency", bought },
                    { "utime", "1700000000" }, { "comment", "" } }));
        // The number is what stands between "Invoice No. " and the next colon. The 12 is the
        // length of that marker and must change with it. Without the marker the number stays
        // empty, and a failing command shows the reply.
        const auto at = reply.find("Invoice No. ");
        const std::string number
            = at == std::string::npos ? std::string() : reply.substr(at + 12, reply.find(':', at) - at - 12);
        EXPECT_EQ(command({ "pay-invoice", "--email", QString::fromStdString(s.email), "--id",
                      QString::fromStdString(number) }),
            0)
            << reply;
        return number;
    }

    // Builds the request alone. The KVT transfer that a withdrawal is paid against has to be sent
    // beforehand, and `usd` is in dollars, not KVT.
    static Params withdrawalOf(const Session& s, const std::string& usd)
    {
        return with(credentials(s),
            { { "iban", "DE89 3704 0044 0532 0130 00" }, { "amount", usd }, { "name", "Holder Name" },
                { "utime", "1700000000" } });
    }
};

// The two good transfers run in order on the same pair of wallets, so the second row's balances
// build on the first: 100 - 10.5 = 89.5, then 89.5 - 10 = 79.5 for the payer.
TEST_F(serviceLedger, KvtTransferMovesMoneyAndFeesAsSent)
{
    const auto a = funded("payer", "kvt", "Main", "100");
    const auto b = registerUser("payee");
    const auto to = firstKvtAddress(b, mainWallet(b));
    struct Case {
        std::string subtract, amount, sent, fee;
        double payerAfter, payeeAfter;
    };
    // Sender pays: 10 + 0.5 leave, 10 arrive. Recipient pays: 10 leave, 9.5 arrive.
    for (const auto& c :
        { Case { "True", "10", "10", "0.5", 89.5, 10 }, Case { "False", "10", "9.5", "0.5", 79.5, 19.5 } }) {
        // For KVT "True" puts the fee on top of the amount and "False" takes it out of what
        // arrives. The flag of a coin send works the other way round, as the last send of the next
        // test shows.
        const auto reply
            = sendKvt(a, { mainWallet(a), to, c.amount, "", "Lunch", c.subtract, c.sent, c.fee });
        EXPECT_NE(reply.find("success"), std::string::npos) << reply;
        EXPECT_DOUBLE_EQ(kvt(a), c.payerAfter);
        EXPECT_DOUBLE_EQ(kvt(b), c.payeeAfter);
    }
    // The amount says 10 while the sum to arrive says 9, with the fee on top: the service has to
    // compare the figures with each other and not pick one.
    EXPECT_EQ(sendKvt(a, { mainWallet(a), to, "10", "", "", "True", "9", "0.5" }).find("success"),
        std::string::npos)
        << "figures that do not agree";
    // 100 plus the fee of 1 would take 101 from a wallet that holds 79.5 by now.
    EXPECT_EQ(sendKvt(a, { mainWallet(a), to, "100", "", "", "True", "100", "1" }).find("success"),
        std::string::npos)
        << "more than the balance";
    EXPECT_EQ(sendKvt(a, { mainWallet(a), "kvx" + std::string(47, '1'), "1", "", "", "True", "1", "0.5" })
                  .find("success"),
        std::string::npos);
    expectBalanced();
}

// Covers a coin send that stays inside the service: it must be booked out of one wallet and appear
// as an unspent output of the other.
TEST_F(serviceLedger, NodeSendToAServiceAddressCreditsThatWallet)
{
    const auto s = registerUser("miner");
    const auto from = createNodeWallet(s, "bitcoin", "Bitcoin");
    ASSERT_EQ(command({ "credit", "--coin", "btc", "--email", QString::fromStdString(s.email), "--wallet",
                  "Bitcoin", "--amount", "0.01" }),
        0);
    const auto to = createNodeWallet(s, "bitcoin", "Vault", "Vault-pass1");
    const auto address = nodeAddresses(s, "bitcoin", to).at(0).at("bitcoin_address");
    // The last three figures are fees: the seventh repeats the network fee here, the eighth is the
    // bank fee and the ninth the network fee. In the exchange sends further down, the seventh is
    // the network and bank fee together.
    const auto txid = sendNode(
        s, "bitcoin", { from, address, "0.003", "", "False", "0.003", "2.4E-5", "0.0001", "2.4E-5" });
    // A transaction id has 64 characters, and that length is how the tests tell an accepted coin
    // send from a refusal text.
    ASSERT_EQ(txid.size(), 64u) << txid;
    // In units of 1e-8 coin: 1000000 credited, less 300000 sent, 2400 network fee and 10000 bank
    // fee leaves 687600.
    EXPECT_EQ(nodeBalanceSats(s, "bitcoin", from), 1000000 - 300000 - 2400 - 10000);
    // A second, older output makes the confirmation counts distinguishable: the credit reports 3,
    // while the send just made still reports 0.
    ASSERT_EQ(command({ "credit", "--coin", "btc", "--email", QString::fromStdString(s.email), "--wallet",
                  "Vault", "--amount", "0.0001", "--confirmations", "3" }),
        0);
    const auto arrived = unspent(s, "bitcoin", to);
    // Fatal on a wrong size, because the lines below index both entries.
    ASSERT_EQ(arrived.size(), 2u);
    EXPECT_EQ(arrived[1].at("confirmations"), "3") << "confirmations count the blocks since the output";
    EXPECT_EQ(arrived[0].at("txid"), txid);
    EXPECT_EQ(arrived[0].at("amount"), "0.00300000");
    EXPECT_EQ(arrived[0].at("confirmations"), "0");

    // Sending from the encrypted wallet needs its real passphrase, not the list's marker.
    const auto marker = nodeWallets(s, "bitcoin").at(1).at("passphrase");
    const auto back = nodeAddresses(s, "bitcoin", from).at(0).at("bitcoin_address");
    // None of the three may open the wallet, the empty text included. A refused attempt must also
    // leave the outputs unspent, since the same wallet pays in the next step.
    for (const auto& wrong : { std::string("guess"), marker, std::string() })
        EXPECT_NE(sendNode(s, "bitcoin",
                      { to, back, "0.001", wrong, "False", "0.001", "2.4E-5", "0.0001", "2.4E-5" })
                      .size(),
            64u);
    // With "True" a coin send takes the fees out of the amount: 0.001 - 0.0001 - 0.000024 =
    // 0.000876 arrives.
    EXPECT_EQ(sendNode(s, "bitcoin",
                  { to, back, "0.001", "Vault-pass1", "True", "0.000876", "2.4E-5", "0.0001", "2.4E-5" })
                  .size(),
        64u);
    expectBalanced();
}

// The client's figures of a KVT to coin exchange of `amount` KVT, as its
// calculator rounds them: KVT to the cent, coins to 8 decimals, the coins
// received to 7.
struct KvtToCoin {
    double a, coinBank, coinFees, kvtBank, transfer, received;
};
KvtToCoin kvtToCoin(double amount, double usdPerCoin, double network, double minBank, double R)
{
    KvtToCoin f {};
    f.a = cents(amount);
    // KVT to dollars by dividing by R, then dollars to coins. The value stays unrounded, and
    // coinBank is taken from it as it is.
    const double worth = (1.0 / usdPerCoin) / R * f.a;
    f.coinBank = std::max(minBank, round8(worth * 0.0275));
    // The network fee is rounded before it is added, because it also travels as a field of its own
    // and the parts have to add up to the total.
    f.coinFees = round8(round8(network) + f.coinBank);
    f.kvtBank = std::max(0.5, cents(f.a * 0.0275));
    // The coin fees are charged in KVT through dollars rounded to the cent: 0.00032956 * 50000
    // gives 16.48 USD, times 0.9 is 14.832, and 500 + 14.832 + 13.75 rounds to 528.58. Joining the
    // roundings into one can move the result by a cent.
    const double total = cents(cents(f.coinFees * usdPerCoin) * R + f.a + f.kvtBank);
    // transfer goes without the KVT bank fee, which the send names separately and the wallet pays
    // on top. Rounding again removes the binary residue of the subtraction.
    f.transfer = cents(total - f.kvtBank);
    f.received = round7(worth - f.coinFees);
    return f;
}

// The figures of a coin to KVT exchange of `amount` coins.
struct CoinToKvt {
    double a, coinBank, coinFees, kvtBank, received;
};
// 0.005 coins at 50000 USD and R 0.9 are worth 225 KVT. The KVT bank fee is 6.19, so 218.81 are
// received. The coin-side bank fee of 0.0001375 and the network fee are paid on top of the coins
// and do not lower that figure.
CoinToKvt coinToKvt(double amount, double usdPerCoin, double network, double minBank, double R)
{
    CoinToKvt f {};
    f.a = round8(amount);
    f.coinBank = std::max(minBank, round8(f.a * 0.0275));
    f.coinFees = round8(round8(network) + f.coinBank);
    // The fee comes from the unrounded KVT value, with 0.5 as its floor; the floor applies up to
    // about 18.18 KVT.
    f.kvtBank = std::max(0.5, cents(f.a * usdPerCoin * R * 0.0275));
    f.received = cents(f.a * usdPerCoin * R - f.kvtBank);
    return f;
}

// The first of `count` amounts from `from` by `step` whose fee, taken by the
// client from the unrounded value, falls short of 2.75 % of the rounded base
// the service sees by more than half a unit: `unit` is 1e8 for coins, 100 for
// KVT. Such an amount is refused when the service forgets the rounding.
template <typename Fee> double edgeAmount(double from, double step, int count, Fee fee)
{
    // The callback returns the fee and its base already scaled to whole units, which is why no
    // unit is passed in. With a base of 10020 units, 2.75 % is 275.55; a fee of 275 is chosen, as
    // 275.5 is still below it.
    for (int i = 0; i < count; ++i) {
        const double amount = from + i * step;
        const auto [paid, base] = fee(amount);
        // The 1e-6 keeps floating point noise from passing for a real shortfall at exactly half a
        // unit.
        if (paid + 0.5 + 1e-6 < 0.0275 * base)
            return amount;
    }
    // When no amount qualifies, the first one is used: the exchange is still tested, though not at
    // the rounding edge.
    return from;
}

TEST_F(serviceLedger, KvtForBitcoinAndPocketcoinTheClientsWay)
{
    // Enough for both rounds: the search below ends under 520 KVT, and each round adds its fees to
    // that.
    const auto s = funded("buyer", "kvt", "Main", "2400");
    const auto r = rates();
    struct Coin {
        std::string name;
        double usdPerCoin, network, minBank;
    };
    double expectedKvt = 2400;
    for (const auto& coin : { Coin { "bitcoin", r.usdPerBtc, r.bitcoinFee, 0.0001 },
             Coin { "pocketcoin", r.usdPerPkoin, r.pocketcoinFee, 0.01 } }) {
        SCOPED_TRACE(coin.name);
        const auto wallet = createNodeWallet(s, coin.name, "Target " + coin.name);
        const auto address = nodeAddresses(s, coin.name, wallet).at(0).at(coin.name + "_address");
        // Large enough that the coin-side bank fee is above its minimum for Bitcoin too.
        const auto figures = [&](double amount) {
            return kvtToCoin(amount, coin.usdPerCoin, coin.network, coin.minBank, r.kvtRate);
        };
        // The base is put together from received and coinFees, the rounded figures that the payout
        // request carries, since the service does not see the client's unrounded worth. The factor
        // 1.0 turns the whole units back into doubles for the comparison.
        const double amount = edgeAmount(500, 0.01, 2000, [&](double a) {
            const KvtToCoin f = figures(a);
            return std::pair { std::llround(f.coinBank * 1e8) * 1.0,
                std::llround((f.received + f.coinFees) * 1e8) * 1.0 };
        });
        const KvtToCoin f = figures(amount);

        // The transfer has to come first: it opens the credit that the payout below is settled
        // against.
        const auto first = sendKvt(s,
            { mainWallet(s), "$swapdesk$", plain(f.transfer), "", "Exchange KVT for BTC. x", "true",
                plain(f.transfer), plain(f.kvtBank) });
        ASSERT_NE(first.find("success"), std::string::npos) << first;
        // Takes the bank fee as a parameter so that the same payout can be tried with a fee that
        // is too low and then with the right one. The total fee is recomputed along with it, to
        // keep the figures consistent.
        auto payout = [&](double bank) {
            return sendNode(s, coin.name,
                { "$swapdesk$", address, plain(f.received), "$swapdesk$", "false", plain(f.received),
                    plain(round8(round8(coin.network) + bank)), plain(bank), plain(round8(coin.network)) });
        };
        // 2.75 % of the coin value, not of that value times R squared.
        const auto tooLow = payout(round8(f.coinBank * r.kvtRate));
        // rfind with position 0 tests for a prefix; the minimum named after it depends on the
        // rates and is not compared.
        EXPECT_EQ(tooLow.rfind("The bank fee for this transfer is at least ", 0), 0u) << tooLow;
        const auto second = payout(f.coinBank);
        ASSERT_EQ(second.size(), 64u) << second << " for " << plain(amount) << " KVT";
        expectedKvt -= f.transfer + f.kvtBank;
        // Both the transfer and its bank fee leave the wallet. The tolerance is a little over one
        // cent.
        EXPECT_NEAR(kvt(s), expectedKvt, 0.011);
        // The target wallet gets the received figure in full; coinFees were already taken off in
        // kvtToCoin.
        EXPECT_EQ(nodeBalanceSats(s, coin.name, wallet), std::llround(f.received * 1e8));
    }
    expectBalanced();
}

// The same exchange in the other direction: coins go in first, then KVT are paid out to one wallet
// that collects the proceeds of both rounds.
TEST_F(serviceLedger, BitcoinAndPocketcoinForKvtTheClientsWay)
{
    const auto s = registerUser("seller");
    const auto r = rates();
    struct Coin {
        std::string name;
        double usdPerCoin, network, amount, step;
    };
    const auto kvtAddress = firstKvtAddress(s, mainWallet(s));
    double expectedKvt = 0;
    for (const auto& coin : { Coin { "bitcoin", r.usdPerBtc, r.bitcoinFee, 0.005, 1e-6 },
             Coin { "pocketcoin", r.usdPerPkoin, r.pocketcoinFee, 250, 0.001 } }) {
        SCOPED_TRACE(coin.name);
        const auto wallet = createNodeWallet(s, coin.name, "Source");
        // The credit exceeds the largest amount the search can pick plus its fees: below 0.007 of
        // 0.01 bitcoin, and below 252 plus about 7 of 300 pocketcoin.
        ASSERT_EQ(command({ "credit", "--coin", coin.name == "bitcoin" ? "btc" : "pkoin", "--email",
                      QString::fromStdString(s.email), "--wallet", QString::fromStdString(wallet), "--amount",
                      coin.name == "bitcoin" ? "0.01" : "300" }),
            0);
        const auto figures = [&](double amount) {
            // One minimum serves both coins here, because 2.75 % of 250 pocketcoin is 6.875 and
            // far above any floor in this test.
            return coinToKvt(amount, coin.usdPerCoin, coin.network, 0.0001, r.kvtRate);
        };
        // Here the KVT side is the one at the edge, so fee and base are counted in cents.
        const double amount = edgeAmount(coin.amount, coin.step, 2000, [&](double a) {
            const CoinToKvt f = figures(a);
            return std::pair { std::llround(f.kvtBank * 100) * 1.0,
                std::llround((f.received + f.kvtBank) * 100) * 1.0 };
        });
        const CoinToKvt f = figures(amount);

        const auto first = sendNode(s, coin.name,
            { wallet, "$swapdesk$", plain(f.a), "", "false", plain(f.a), plain(f.coinFees), plain(f.coinBank),
                plain(round8(coin.network)) });
        ASSERT_EQ(first.size(), 64u) << first;
        const auto second = sendKvt(s,
            { "$swapdesk$", kvtAddress, plain(f.received), "$swapdesk$", "Exchange BTC for KVT. ", "true",
                plain(f.received), plain(f.kvtBank) });
        ASSERT_NE(second.find("succes"), std::string::npos) << second << " for " << plain(amount);
        // The KVT bank fee is already out of received, so the wallet gains that figure with
        // nothing further deducted.
        expectedKvt += f.received;
        EXPECT_NEAR(kvt(s), expectedKvt, 0.011);
    }
    expectBalanced();
}

// Plays a client whose second step fails: the KVT are already in the exchange, the coin payout is
// refused, and the client asks for its money back with a negative transfer.
TEST_F(serviceLedger, AFailedPayoutIsCompensatedOnce)
{
    const auto s = funded("undo", "kvt", "Main", "200");
    const auto before = kvt(s);
    const auto first = sendKvt(s,
        { mainWallet(s), "$swapdesk$", "103.5", "", "Exchange KVT for BTC. undo", "true", "103.5", "2.75" });
    ASSERT_NE(first.find("success"), std::string::npos);
    // 103.5 plus the fee of 2.75 leave the wallet, so 93.75 of the 200 remain.
    EXPECT_DOUBLE_EQ(kvt(s), before - 106.25);
    // The address is malformed, so the payout fails after the KVT have moved.
    const auto payout = sendNode(s, "bitcoin",
        { "$swapdesk$", "bc1qnotanaddress", "0.001", "$swapdesk$", "false", "0.001", "0.000124", "0.0001",
            "0.000024" });
    ASSERT_NE(payout.size(), 64u);
    // A send with negative amount and fee from the same wallet returns the transfer. As nothing
    // was paid out, the whole 106.25 comes back, fee included.
    const KvtSend undo { mainWallet(s), "$swapdesk$", "-103.5", "", "undo", "true", "-103.5", "-2.75" };
    EXPECT_NE(sendKvt(s, undo).find("success"), std::string::npos);
    EXPECT_DOUBLE_EQ(kvt(s), before);
    // The first return used up the credit. Were the same request accepted again, the wallet would
    // rise above the 200 it started with.
    EXPECT_EQ(sendKvt(s, undo).find("success"), std::string::npos) << "returned only once";
    EXPECT_DOUBLE_EQ(kvt(s), before);
    expectBalanced();
}

// Follows a withdrawal through its two steps, the KVT transfer and then the request for dollars,
// and then repeats it with a bad account number.
TEST_F(serviceLedger, WithdrawalToAnIban)
{
    const auto s = funded("saver", "kvt", "Main", "300");
    const auto r = rates();
    const Params bankAccount = { { "iban", "DE89 3704 0044 0532 0130 00" },
        { "amount", plain(cents(100 / r.kvtRate)) }, { "name", "Saver Holder" }, { "utime", "1700000000" } };
    // 100 KVT with the 6% fee: the transfer carries the total, the fee inside it.
    const KvtSend transfer { mainWallet(s), "$swapdesk$", "106.00", "", "Withdrawal KVT to IBAN. rent",
        "true", "106.00", "6" };
    ASSERT_NE(sendKvt(s, transfer).find("success"), std::string::npos);
    // Unlike an exchange, the fee of 6 is part of the 106 and not added to it: 300 - 106 = 194,
    // not 188.
    EXPECT_DOUBLE_EQ(kvt(s), 194);
    const auto reply = onMain("withdrawal", with(credentials(s), bankAccount));
    EXPECT_NE(reply.find("accepted"), std::string::npos) << reply;
    const auto history
        = scanRecords(onMain("getpayment",
                          { { "email", s.email }, { "passw", s.password }, { "language", "en" },
                              { "token", s.token }, { "comment", "" }, { "utime_from", "0" },
                              { "utime_to", "4000000000" }, { "language", "en" } }),
            { { "id", false, ',', "})" }, { "cost" }, { "sender_commission" }, { "description" },
                { "transaction_id" }, { "to_card" }, { "utime", true, '"', ",", true } });
    // The payment history holds the bank payment alone; the KVT transfer behind it is not listed
    // there.
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].at("cost"), "-" + plain(cents(100 / r.kvtRate)));
    // The commission is a single blank, not an empty text or a zero.
    EXPECT_EQ(history[0].at("sender_commission"), " ");
    // The account number is masked to its first and last four characters, counted without the
    // grouping spaces: "...0130 00" ends in 3000.
    EXPECT_EQ(history[0].at("to_card"), "DE89 **** 3000");
    EXPECT_EQ(history[0].at("utime").size(), 10u);

    // A refused withdrawal gives the transferred KVT back.
    ASSERT_NE(sendKvt(s, transfer).find("success"), std::string::npos);
    auto refused = bankAccount;
    // Element 0 is the IBAN, so bankAccount must keep it first. The check digits 00 do not fit
    // this account number, whereas 89 do.
    refused[0].second = "DE00 3704 0044 0532 0130 00";
    EXPECT_NE(onMain("withdrawal", with(credentials(s), refused)).find("returned"), std::string::npos);
    // The second transfer had brought the wallet down to 88; the refusal itself returns the 106,
    // with no compensation request from the client.
    EXPECT_DOUBLE_EQ(kvt(s), 194);
    expectBalanced();
}

// Orders the steps of a purchase: invoice, payment, announcement by refresh, delivery. The same
// delivery is tried before the payment, after it and once more, and only the middle attempt may
// pass.
TEST_F(serviceLedger, PurchaseAgainstAnInvoice)
{
    const auto s = registerUser("purchaser");
    const auto r = rates();
    const auto wallet = createNodeWallet(s, "bitcoin", "Purchases");
    const auto address = nodeAddresses(s, "bitcoin", wallet).at(0).at("bitcoin_address");
    const double amount = 0.002;
    // A purchase pays 1 % with the same floor: 1 % of 0.002 is 0.00002, so the floor of 0.0001
    // applies.
    const double bank = std::max(0.0001, round8(amount * 0.01));
    const double total = amount + bank + r.bitcoinFee;
    // The price covers coins, bank fee and network fee, plus 2.75 % on their sum. At 50000 USD per
    // bitcoin and a network fee of 0.000024 that is 0.002124 * 1.0275 * 50000 = 109.12 USD.
    const double cost = cents((total + total * 0.0275) / r.btcPerUsd);
    const auto invoice = onMain("invoice",
        with(credentials(s),
            { { "currency", "BTC" }, { "amount", plain(cost) }, { "amount_currency", plain(round7(amount)) },
                { "utime", "1700000000" }, { "comment", "first" } }));
    ASSERT_GT(invoice.size(), 1u);
    EXPECT_NE(invoice.find(plain(cost)), std::string::npos) << invoice;

    const NodeSend delivery { "$swapdesk$", address, plain(round8(amount)), "$swapdesk$", "false",
        plain(round8(amount)), plain(round8(r.bitcoinFee)), plain(round8(bank)),
        plain(round8(r.bitcoinFee)) };
    EXPECT_NE(sendNode(s, "bitcoin", delivery).size(), 64u) << "nothing is delivered before the payment";
    // An answer of at most one character means that there is nothing to announce; a later test
    // shows it to be "0".
    EXPECT_LT(onMain("refresh", credentials(s)).size(), 2u);
    // No invoice number is given here; the account has a single invoice.
    ASSERT_EQ(command({ "pay-invoice", "--email", QString::fromStdString(s.email) }), 0);
    EXPECT_NE(onMain("refresh", credentials(s)).find("BTC Payment was successful!"), std::string::npos);
    EXPECT_LT(onMain("refresh", credentials(s)).size(), 2u) << "a payment is announced once";
    EXPECT_EQ(sendNode(s, "bitcoin", delivery).size(), 64u);
    // The buyer receives the full 0.002: the fees were paid with the invoice and are not taken
    // from the coins.
    EXPECT_EQ(nodeBalanceSats(s, "bitcoin", wallet), 200000);
    EXPECT_NE(sendNode(s, "bitcoin", delivery).size(), 64u) << "one payment, one delivery";
    expectBalanced();
}

TEST_F(serviceLedger, ScheduledPaymentStaysUntilPaid)
{
    const auto s = funded("tenant", "kvt", "Main", "50");
    const auto landlord = registerUser("landlord");
    const auto to = firstKvtAddress(landlord, mainWallet(landlord));
    ASSERT_EQ(
        command({ "schedule", "--email", QString::fromStdString(s.email), "--currency", "KVT", "--address",
            QString::fromStdString(to), "--amount", "12.5", "--description", "Rent for May" }),
        0);
    const Params request = with(credentials(s), {});
    const auto rows = scanRecords(onMain("getscheduledpayment", request),
        { { "address" }, { "amount" }, { "description" }, { "currency" } });
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("address"), to);
    EXPECT_EQ(rows[0].at("amount"), "12.5");
    EXPECT_EQ(rows[0].at("description"), "Rent for May");
    EXPECT_EQ(rows[0].at("currency"), "KVT");
    // An ordinary send with the entry's address, amount and description settles the scheduled
    // payment. No separate request removes it, yet the list is empty afterwards.
    ASSERT_NE(
        sendKvt(s, { mainWallet(s), to, "12.5", "", "Rent for May", "True", "12.5", "0.5" }).find("success"),
        std::string::npos);
    EXPECT_EQ(onMain("getscheduledpayment", request), "[]");
}

// Two accounts pay each other from six threads while balances are being read. A lost update or a
// half-booked transfer would show in the final sums or in the audit.
TEST_F(serviceLedger, ParallelClientsKeepTheBalances)
{
    const auto a = funded("alice", "kvt", "Main", "1000");
    const auto b = funded("bob", "kvt", "Main", "1000");
    const auto walletA = mainWallet(a), walletB = mainWallet(b);
    const auto addressA = firstKvtAddress(a, walletA), addressB = firstKvtAddress(b, walletB);
    // Each thread makes 40 sends and 20 reads. Even if every send of one side went first, A would
    // spend 210 and B 240 of their 1000, so no send can fail for lack of funds.
    constexpr int kThreads = 6, kRequests = 60;
    std::atomic<int> fromA { 0 }, fromB { 0 }, failures { 0 };
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop variable changes while the threads start; the
        // rest is shared by reference and outlives them through the join below.
        threads.emplace_back([&, t] {
            const bool isA = t % 2 == 0;
            for (int i = 0; i < kRequests; ++i) {
                if (i % 3 == 2) {
                    if (kvtWallets(isA ? a : b).empty())
                        ++failures;
                    continue;
                }
                // A pays the fee on top, so 1.75 leave and 1.25 arrive. B lets the recipient pay,
                // so 2 leave and 1.5 arrive. The differing sums keep a mix-up of the two
                // directions from cancelling out.
                const auto reply = isA
                    ? sendKvt(a, { walletA, addressB, "1.25", "", "ping", "True", "1.25", "0.5" })
                    : sendKvt(b, { walletB, addressA, "2", "", "pong", "False", "1.5", "0.5" });
                if (reply.find("success") == std::string::npos)
                    ++failures;
                else
                    ++(isA ? fromA : fromB);
            }
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(failures, 0);
    // 6 * 60 * 2 / 3 = 240 sends, all of them counted as successes.
    EXPECT_EQ(fromA + fromB, kThreads * kRequests * 2 / 3);
    // With 120 sends each way A ends at 1000 - 210 + 180 = 970 and B at 1000 - 240 + 150 = 910.
    EXPECT_NEAR(kvt(a), 1000 - 1.75 * fromA + 1.5 * fromB, 1e-6);
    EXPECT_NEAR(kvt(b), 1000 - 2.0 * fromB + 1.25 * fromA, 1e-6);
    expectBalanced();
}

// A client that lost an answer sends the request again with the same id.
TEST_F(serviceLedger, ARepeatedRequestIdMovesKvtOnce)
{
    const auto a = funded("repeater", "kvt", "Main", "100");
    const auto b = registerUser("repeatee");
    const auto toB = firstKvtAddress(b, mainWallet(b));
    const KvtSend ten { mainWallet(a), toB, "10", "", "once", "True", "10", "0.5" };
    const auto first = sendKvt(a, ten, "pay-1");
    ASSERT_NE(first.find("success"), std::string::npos) << first;
    // The whole reply must be the same text, so the client cannot tell the repeat from the lost
    // answer.
    EXPECT_EQ(sendKvt(a, ten, "pay-1"), first);
    EXPECT_EQ(sendKvt(a, { mainWallet(a), toB, "20", "", "", "True", "20", "0.5" }, "pay-1"), kIdReused)
        << "the id answers only the request it was kept for";
    EXPECT_DOUBLE_EQ(kvt(a), 89.5);
    EXPECT_DOUBLE_EQ(kvt(b), 10);

    const auto second = sendKvt(a, ten, "pay-2");
    EXPECT_NE(second.find("success"), std::string::npos) << second;
    // The same transfer under a new id is a new transfer with its own reply, not a match on the
    // contents.
    EXPECT_NE(second, first);
    EXPECT_DOUBLE_EQ(kvt(a), 79);
    // The id "pay-1" is already taken in the other account. B holds 20 after two payments, so
    // sending 5 with a fee of 0.5 leaves 14.5, and A rises to 84.
    const auto back = sendKvt(
        b, { mainWallet(b), firstKvtAddress(a, mainWallet(a)), "5", "", "", "True", "5", "0.5" }, "pay-1");
    EXPECT_NE(back.find("success"), std::string::npos) << "an id belongs to its account: " << back;
    EXPECT_DOUBLE_EQ(kvt(b), 14.5);

    // A refusal moved nothing and is not kept: the id is free for a request that passes.
    const auto refused = sendKvt(a, { mainWallet(a), toB, "500", "", "", "True", "500", "5" }, "pay-3");
    EXPECT_EQ(refused.rfind("Insufficient funds", 0), 0u) << refused;
    // Reuses the id of the refused 500 for a different request, which would meet the reuse refusal
    // had the service kept it. 84 - 10.5 leaves 73.5.
    const auto passed = sendKvt(a, ten, "pay-3");
    EXPECT_NE(passed.find("success"), std::string::npos) << passed;
    EXPECT_EQ(sendKvt(a, ten, "pay-3"), passed);
    EXPECT_DOUBLE_EQ(kvt(a), 73.5);
    EXPECT_NE(sendKvt(a, ten).find("success"), std::string::npos);
    EXPECT_NE(sendKvt(a, ten).find("success"), std::string::npos) << "without an id every request acts";
    EXPECT_DOUBLE_EQ(kvt(a), 52.5);
    expectBalanced();
}

TEST_F(serviceLedger, RequestsWithOneIdAtOnceMoveOnce)
{
    // The passphrase's slow check keeps every request in flight while the others arrive.
    const auto a = registerUser("eager");
    const auto safe = sealedKvtWallet(a, "Safe", "Safe-pass1", "100");
    ASSERT_FALSE(safe.empty());
    const auto b = registerUser("awaited");
    const KvtSend ten { safe, firstKvtAddress(b, mainWallet(b)), "10", "Safe-pass1", "", "True", "10",
        "0.5" };
    constexpr int kRounds = 2, kThreads = 6;
    for (int round = 0; round < kRounds; ++round) {
        // Sized in advance so that each thread writes its own slot; no lock is needed and the
        // vector does not move.
        std::vector<std::string> replies(kThreads);
        // Holds the threads until all six have arrived, so the requests leave as close together as
        // possible. A latch cannot be reset, so each round makes its own.
        std::latch start(kThreads);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                start.arrive_and_wait();
                // The id is shared within a round and changes between rounds, so each round should
                // move 10.5 once.
                replies[t] = sendKvt(a, ten, "together-" + std::to_string(round));
            });
        }
        for (auto& t : threads)
            t.join();
        EXPECT_NE(replies[0].find("success"), std::string::npos) << replies[0];
        // The requests that did not carry out the transfer must wait for the one that does and
        // return its reply, not an error about work in progress.
        for (const auto& reply : replies)
            EXPECT_EQ(reply, replies[0]) << "round " << round;
    }
    // Two rounds take 21 from the sealed wallet's 100 and leave 79; twelve separate transfers
    // would have asked for 126.
    EXPECT_DOUBLE_EQ(std::stod(kvtBalance(a, safe)), 100 - kRounds * 10.5);
    EXPECT_DOUBLE_EQ(kvt(b), kRounds * 10);
    expectBalanced();
}

TEST_F(serviceLedger, NodeSendsAndWithdrawalsKeepTheirReplyToo)
{
    const auto s = funded("keeper", "kvt", "Main", "300");
    const auto from = createNodeWallet(s, "bitcoin", "Spend");
    ASSERT_EQ(command({ "credit", "--coin", "btc", "--email", QString::fromStdString(s.email), "--wallet",
                  "Spend", "--amount", "0.01" }),
        0);
    const auto to
        = nodeAddresses(s, "bitcoin", createNodeWallet(s, "bitcoin", "Keep")).at(0).at("bitcoin_address");
    const NodeSend send { from, to, "0.003", "", "False", "0.003", "2.4E-5", "0.0001", "2.4E-5" };
    const auto txid = sendNode(s, "bitcoin", send, "node-1");
    ASSERT_EQ(txid.size(), 64u) << txid;
    // Repeating the send must return the first transaction id; the balance below shows the amount
    // and its fees deducted once.
    EXPECT_EQ(sendNode(s, "bitcoin", send, "node-1"), txid);
    EXPECT_EQ(nodeBalanceSats(s, "bitcoin", from), 1000000 - 300000 - 2400 - 10000);

    ASSERT_NE(
        sendKvt(s,
            { mainWallet(s), "$swapdesk$", "106.00", "", "Withdrawal KVT to IBAN. ", "true", "106.00", "6" })
            .find("success"),
        std::string::npos);
    const Params withdrawal = with(credentials(s),
        { { "iban", "DE89 3704 0044 0532 0130 00" }, { "amount", plain(cents(100 / rates().kvtRate)) },
            { "name", "Keeper Holder" }, { "utime", "1700000000" } });
    const auto accepted = onMain("withdrawal", withRequestId(withdrawal, "wd-1"));
    EXPECT_NE(accepted.find("accepted"), std::string::npos) << accepted;
    // The first request has used up the open transfer, so a second run could not be accepted
    // again. The equal reply and the single entry in the history show that the kept answer was
    // returned.
    EXPECT_EQ(onMain("withdrawal", withRequestId(withdrawal, "wd-1")), accepted);
    const auto history = onMain("getpayment",
        { { "email", s.email }, { "passw", s.password }, { "language", "en" }, { "token", s.token },
            { "comment", "" }, { "utime_from", "0" }, { "utime_to", "4000000000" }, { "language", "en" } });
    EXPECT_EQ(scanRecords(history, { { "transaction_id" } }).size(), 1u) << history;
    EXPECT_DOUBLE_EQ(kvt(s), 194);
    expectBalanced();
}

TEST_F(serviceLedger, ARequestIdOutsideItsFormIsRefusedAndMovesNothing)
{
    const auto a = funded("malformed", "kvt", "Main", "100");
    ASSERT_EQ(command({ "credit", "--coin", "btc", "--email", QString::fromStdString(a.email), "--wallet",
                  QString::fromStdString(createNodeWallet(a, "bitcoin", "Coins")), "--amount", "0.01" }),
        0);
    const auto b = registerUser("unpaid");
    const KvtSend ten { mainWallet(a), firstKvtAddress(b, mainWallet(b)), "10", "", "", "True", "10", "0.5" };
    const NodeSend coins { nodeWallets(a, "bitcoin").at(0).at("wallet_real_name"),
        "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq", "0.003", "", "False", "0.003", "2.4E-5", "0.0001",
        "2.4E-5" };
    const Params withdrawal = with(credentials(a),
        { { "iban", "DE89 3704 0044 0532 0130 00" }, { "amount", "10" }, { "name", "A B" },
            { "utime", "1" } });
    // Shared by all three kinds of request, so the check has to run before their own: none of them
    // may reach the point of judging wallet, address or transfer.
    const std::string refused
        = "The parameter request_id must hold 1 to 64 Latin letters, digits, hyphens or "
          "underscores. Nothing was carried out.";
    // An empty id counts as malformed, unlike a request that carries no id at all, which is simply
    // carried out. The last entry is accented letters in UTF-8, whose bytes fall outside the plain
    // Latin range.
    for (const std::string& id : { std::string(), std::string(65, 'a'), std::string("two words"),
             std::string("dot.ted"), std::string("a$b"), std::string("\xc3\xa9t\xc3\xa9") }) {
        EXPECT_EQ(sendKvt(a, ten, id), refused) << id;
        EXPECT_EQ(sendNode(a, "bitcoin", coins, id), refused) << id;
        EXPECT_EQ(onMain("withdrawal", withRequestId(withdrawal, id)), refused) << id;
    }
    EXPECT_DOUBLE_EQ(kvt(a), 100);
    EXPECT_EQ(nodeBalanceSats(a, "bitcoin", coins.wallet), 1000000);
    // 31 + 31 + 2 = 64 characters, the upper limit, using both permitted signs as well as letters
    // and digits.
    const std::string longest = std::string(31, 'Z') + std::string(31, '9') + "-_";
    EXPECT_NE(sendKvt(a, ten, longest).find("success"), std::string::npos);
    EXPECT_DOUBLE_EQ(kvt(a), 89.5);
    expectBalanced();
}

// 500 KVT go into the exchange with their 13.75 fee. A compensation brings
// back the share of the fee of what it returns, whatever its fee_bank asks,
// and the credit pays out only what is left of it.
TEST_F(serviceLedger, ACompensationGivesBackOnlyItsShareOfTheFee)
{
    struct Case {
        const char* returned;
        double feeBack, left;
    };
    // The fee share is 13.75 * returned / 500, cut down to the cent: 0.01 gives 0.000275 and so 0,
    // 250 gives 6.875 and so 6.87, and 500 gives the full 13.75.
    for (const Case c : { Case { "0.01", 0, 499.99 }, Case { "250", 6.87, 250 }, Case { "500", 13.75, 0 } }) {
        SCOPED_TRACE(c.returned);
        const auto s = funded("compensated", "kvt", "Main", "600");
        const auto wallet = mainWallet(s);
        ASSERT_NE(
            sendKvt(s, { wallet, "$swapdesk$", "500", "", "Exchange KVT for BTC. ", "true", "500", "13.75" })
                .find("success"),
            std::string::npos);
        const std::string back = std::string("-") + c.returned;
        // The request asks for the whole fee back in all three cases, so the balance shows whether
        // the service works out the share itself.
        const auto undo = sendKvt(s, { wallet, "$swapdesk$", back, "", "", "true", back, "-13.75" });
        ASSERT_NE(undo.find("success"), std::string::npos) << undo;
        // For 250 this is 600 - 513.75 + 250 + 6.87 = 343.12.
        EXPECT_NEAR(kvt(s), 600 - 513.75 + std::stod(c.returned) + c.feeBack, 1e-9);
        // KVT are paid out at the credit's own price: what is left to the cent.
        const auto own = firstKvtAddress(s, wallet);
        // The excess is tried first and has to leave the credit as it was, because the exact
        // remainder is paid out next. When nothing is left, even a single cent must be refused.
        EXPECT_EQ(payOutKvt(s, own, c.left + 0.01).find("success"), std::string::npos) << "a cent more";
        if (c.left > 0) {
            const auto rest = payOutKvt(s, own, c.left);
            EXPECT_NE(rest.find("success"), std::string::npos) << rest;
        }
        expectBalanced();
    }
}

// KVT sent into the exchange for anything but a withdrawal do not leave as
// US dollars without the withdrawal's 6 % fee: 199.99 KVT are not 222.21 USD.
TEST_F(serviceLedger, AWithdrawalPaysOutOnlyAgainstATransferForIt)
{
    struct Case {
        const char* name;
        // Returns void because the ASSERT macros inside leave by a plain return. They end the
        // lambda alone, not the test, which then goes on with its checks.
        std::function<void(const Session&)> credit;
    };
    // Three ways to get a credit without a withdrawal transfer, each worth about 199.99 KVT or
    // more than enough to look usable. At 0.9 KVT per dollar, 199.99 KVT make 222.21 USD, the sum
    // asked for below.
    const Case cases[] = {
        { "an exchange transfer",
            [](const Session& s) {
                const auto reply = sendKvt(s,
                    { mainWallet(s), "$swapdesk$", "199.99", "", "Exchange KVT for BTC. ", "true", "199.99",
                        "5.50" });
                ASSERT_NE(reply.find("success"), std::string::npos) << reply;
            } },
        { "a coin deposit",
            [](const Session& s) {
                const auto wallet = createNodeWallet(s, "bitcoin", "Deposit");
                ASSERT_EQ(command({ "credit", "--coin", "btc", "--email", QString::fromStdString(s.email),
                              "--wallet", QString::fromStdString(wallet), "--amount", "0.01" }),
                    0);
                const auto txid = sendNode(s, "bitcoin",
                    { wallet, "$swapdesk$", "0.005", "", "False", "0.005", "2.4E-5", "0.0001375", "2.4E-5" });
                ASSERT_EQ(txid.size(), 64u) << txid;
            } },
        { "a paid invoice", [](const Session& s) { paidInvoice(s, "KVT", 222.21, "199.99"); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = funded("withdrawer", "kvt", "Main", "300");
        c.credit(s);
        // Read after the credit is set up, since the exchange transfer has already taken 205.49
        // KVT from the wallet. The refusal must neither take nor return anything.
        const double before = kvt(s);
        EXPECT_EQ(onMain("withdrawal", withdrawalOf(s, "222.21")),
            "A withdrawal pays out only against your transfer for a withdrawal, and there is none open.");
        EXPECT_DOUBLE_EQ(kvt(s), before);
        expectBalanced();
    }
}

// A paid invoice of 0.01 USD does not bring later exchange payouts down to
// the purchase's 1 % fee: a payout is charged by the credit it settles.
TEST_F(serviceLedger, APaidInvoiceDoesNotLowerTheFeeOfOtherPayouts)
{
    const auto s = funded("discounted", "kvt", "Main", "1000");
    // Opens a tiny purchase credit that is not delivered in this test, so it lies open beside both
    // exchanges.
    paidInvoice(s, "KVT", 0.01, "0.01");
    const auto r = rates();
    const auto btcWallet = createNodeWallet(s, "bitcoin", "Exchanged");
    ASSERT_EQ(command({ "credit", "--coin", "btc", "--email", QString::fromStdString(s.email), "--wallet",
                  QString::fromStdString(btcWallet), "--amount", "0.01" }),
        0);
    const auto btcAddress = nodeAddresses(s, "bitcoin", btcWallet).at(0).at("bitcoin_address");
    const auto kvtAddress = firstKvtAddress(s, mainWallet(s));
    const double network = round8(r.bitcoinFee);
    const KvtToCoin out = kvtToCoin(500, r.usdPerBtc, r.bitcoinFee, 0.0001, r.kvtRate);
    const CoinToKvt in = coinToKvt(0.005, r.usdPerBtc, r.bitcoinFee, 0.0001, r.kvtRate);
    struct Case {
        const char* name;
        // `first` makes the transfer that opens the exchange credit, and `payout` then settles it.
        // The lambdas hold references to the figures above and so must run within this test.
        std::function<bool()> first;
        std::function<std::string(bool purchaseFee)> payout; // the client's, or at 1 %
        std::size_t accepted; // 64 for a transaction id, else a reply holding "succes"
    };
    const Case cases[] = {
        { "KVT for Bitcoin",
            [&] {
                return sendKvt(s,
                           { mainWallet(s), "$swapdesk$", plain(out.transfer), "", "Exchange KVT for BTC. ",
                               "true", plain(out.transfer), plain(out.kvtBank) })
                           .find("success")
                    != std::string::npos;
            },
            [&](bool purchaseFee) {
                // For 0.0107816 coins, 1 % is 0.00010782, against about 0.00030556 at the
                // exchange's 2.75 %; the gap is wide enough for a clear refusal.
                const double bank
                    = purchaseFee ? std::max(0.0001, round8(out.received * 0.01)) : out.coinBank;
                return sendNode(s, "bitcoin",
                    { "$swapdesk$", btcAddress, plain(out.received), "$swapdesk$", "false",
                        plain(out.received), plain(round8(network + bank)), plain(bank), plain(network) });
            },
            64 },
        { "Bitcoin for KVT",
            [&] {
                return sendNode(s, "bitcoin",
                           { btcWallet, "$swapdesk$", plain(in.a), "", "false", plain(in.a),
                               plain(in.coinFees), plain(in.coinBank), plain(network) })
                           .size()
                    == 64;
            },
            [&](bool purchaseFee) {
                const double bank = purchaseFee ? std::max(0.5, cents(in.received * 0.01)) : in.kvtBank;
                return sendKvt(s,
                    { "$swapdesk$", kvtAddress, plain(in.received), "$swapdesk$", "Exchange BTC for KVT. ",
                        "true", plain(in.received), plain(bank) });
            },
            0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.first());
        // The cheap payout goes first, while the credit is still open. Its refusal must not
        // consume the credit, or the properly charged payout after it would fail.
        const auto discounted = c.payout(true);
        EXPECT_EQ(discounted.rfind("The bank fee for this transfer is at least ", 0), 0u) << discounted;
        const auto charged = c.payout(false);
        if (c.accepted == 64)
            EXPECT_EQ(charged.size(), 64u) << charged;
        else
            EXPECT_NE(charged.find("succes"), std::string::npos) << charged;
        expectBalanced();
    }
}

// A refresh answer lost on the way loses no purchase: a paid invoice is
// reported again, a minute on, until a delivery of it settles its credit;
// new payments come first, and each delivery settles its own invoice.
TEST_F(serviceLedger, APaidInvoiceIsReportedAgainUntilItIsDelivered)
{
    const auto s = registerUser("forgetful");
    const auto r = rates();
    const auto address = firstKvtAddress(s, mainWallet(s));
    // Selects the account's row id inside the SQL text, so the update below touches this account's
    // invoices and no others.
    const std::string user = "(SELECT id FROM users WHERE email='" + s.email + "')";
    auto refresh = [&] { return onMain("refresh", credentials(s)); };
    // Moves the time of the last report back by 60 instead of waiting a minute. Invoices not yet
    // reported hold 0 and are left alone, so they still count as new.
    auto aMinuteOn = [&] {
        sqlCount(service().dataDir(),
            "UPDATE invoices SET reported=reported-60 WHERE reported>0 AND user_id=" + user);
    };
    // The client's price of a KVT purchase: the amount and its fee, 2.75 % more, in US dollars.
    auto cost
        = [&](double amount) { return (amount + std::max(0.5, cents(amount * 0.01))) * 1.0275 / r.kvtRate; };
    // No invoice number goes along with a delivery, so the amount is what tells the two paid
    // invoices apart.
    auto deliver = [&](const char* amount) {
        return sendKvt(s, { "$swapdesk$", address, amount, "$swapdesk$", "", "true", amount, "0.5" });
    };

    const auto first = paidInvoice(s, "KVT", cost(10), "10");
    const auto lost = refresh();
    ASSERT_EQ(lost.rfind("KVT Payment was successful! Invoice No. " + first + ",", 0), 0u) << lost;
    EXPECT_EQ(refresh(), "0") << "not again at once";
    aMinuteOn();
    EXPECT_EQ(refresh(), lost) << "the same words, so a client that took it delivers nothing more";

    const auto second = paidInvoice(s, "KVT", cost(20), "20");
    // Now both could be reported: the first is due again and the second is new. The next two
    // answers show that the new one comes first and that each answer names one invoice.
    aMinuteOn();
    EXPECT_EQ(refresh().rfind("KVT Payment was successful! Invoice No. " + second + ",", 0), 0u);
    EXPECT_EQ(refresh(), lost);
    // Delivered out of order on purpose of the check: settling simply the oldest credit would
    // silence the first invoice, which the refresh below still expects.
    EXPECT_NE(deliver("20").find("success"), std::string::npos);
    aMinuteOn();
    EXPECT_EQ(refresh(), lost) << "the second invoice's delivery settled the second one";
    EXPECT_NE(deliver("10").find("success"), std::string::npos);
    aMinuteOn();
    EXPECT_EQ(refresh(), "0");
    // The two deliveries bring 10 and 20 in full; their fees were part of the invoice price.
    EXPECT_DOUBLE_EQ(kvt(s), 30);
    expectBalanced();
}

// A request id answers only the request it was first used for: any other
// request under it is refused and moves nothing; the same request again, even
// with a passphrase typed, gets the kept reply.
TEST_F(serviceLedger, ARequestIdAnswersOnlyTheRequestItWasFirstUsedFor)
{
    const auto a = funded("reuser", "kvt", "Main", "100");
    const auto coins = createNodeWallet(a, "bitcoin", "Coins");
    ASSERT_EQ(command({ "credit", "--coin", "btc", "--email", QString::fromStdString(a.email), "--wallet",
                  QString::fromStdString(coins), "--amount", "0.01" }),
        0);
    const auto b = registerUser("reused");
    const auto toB = firstKvtAddress(b, mainWallet(b));
    const KvtSend ten { mainWallet(a), toB, "10", "", "rent", "True", "10", "0.5" };
    const auto first = sendKvt(a, ten, "same-1");
    ASSERT_NE(first.find("success"), std::string::npos) << first;
    struct Case {
        const char* name;
        std::function<std::string()> send;
    };
    // Each case changes one thing against the kept request: the amount, the comment, or the kind
    // of request. All share the id "same-1", so ids are not counted separately for KVT, coins and
    // withdrawals.
    const Case cases[] = {
        { "50 KVT",
            [&] {
                return sendKvt(a, { mainWallet(a), toB, "50", "", "rent", "True", "50", "0.5" }, "same-1");
            } },
        { "another comment",
            [&] {
                return sendKvt(a, { mainWallet(a), toB, "10", "", "gift", "True", "10", "0.5" }, "same-1");
            } },
        { "a Bitcoin send",
            [&] {
                return sendNode(a, "bitcoin",
                    { coins, "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq", "0.003", "", "False", "0.003",
                        "2.4E-5", "0.0001", "2.4E-5" },
                    "same-1");
            } },
        { "a withdrawal",
            [&] { return onMain("withdrawal", withRequestId(withdrawalOf(a, "10"), "same-1")); } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.send(), kIdReused) << c.name;
    // The first transfer alone has moved money: 100 - 10.5.
    EXPECT_DOUBLE_EQ(kvt(a), 89.5);
    EXPECT_EQ(nodeBalanceSats(a, "bitcoin", coins), 1000000);
    KvtSend typed = ten;
    // The passphrase is not part of what makes two requests the same, so a client that asks for it
    // again on a retry still gets the first reply and B still holds 10.
    typed.passphrase = "typed again";
    EXPECT_EQ(sendKvt(a, typed, "same-1"), first);
    EXPECT_DOUBLE_EQ(kvt(b), 10);
    expectBalanced();
}

} // namespace
} // namespace kestrova::test
