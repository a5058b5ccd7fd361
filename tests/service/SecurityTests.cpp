// What the service checks on its own: tokens, ownership, the exchange
// account's payouts, and hostile parameter values.
#include "ServiceClient.h"

#include <QThread>

#include <set>

namespace kestrova::test {
namespace {

class serviceSecurity : public ServiceTest {
protected:
    static void SetUpTestSuite() { startService({ true, 86400, -1, {} }); }
    static void TearDownTestSuite() { stopService(); }

    static std::string mainWallet(const Session& s) { return kvtWallets(s).at(0).at("wallet_real_name"); }
};

TEST_F(serviceSecurity, AnotherCustomersWalletsAreOutOfReach)
{
    const auto owner = demo();
    const auto intruder = registerUser("intruder");
    const auto wallet = mainWallet(owner);
    const auto balance = kvtBalance(owner, wallet);
    const auto theirs = firstKvtAddress(intruder, mainWallet(intruder));

    EXPECT_EQ(onMain("get_kestrova_wallet_addresses",
                  { { "email", intruder.email }, { "passw", intruder.password }, { "language", "en" },
                      { "token", intruder.token }, { "wallet_real_name", wallet }, { "language", "en" } })
                  .find("kvx"),
        std::string::npos);
    EXPECT_EQ(sendKvt(intruder, { wallet, theirs, "10", "", "", "True", "10", "0.5" }).find("success"),
        std::string::npos);
    for (const char* type :
        { "change_wallet_name_kestrova", "delete_wallet_kestrova", "encrypt_wallet_kestrova" })
        EXPECT_EQ(onMain(type,
                      with(credentials(intruder),
                          { { "wallet_name", "Mine now" }, { "wallet_real_name", wallet },
                              { "passphrase", "taken" } })),
            "Wallet not found.")
            << type;
    EXPECT_EQ(kvtBalance(owner, wallet), balance);
    EXPECT_EQ(kvtWallets(owner).at(0).at("wallet_display_name"), "Main");
    EXPECT_EQ(kvtWallets(owner).at(0).at("passphrase"), "null");

    const auto btc = nodeWallets(owner, "bitcoin").at(0).at("wallet_real_name");
    const auto address = nodeAddresses(owner, "bitcoin", btc).at(0).at("bitcoin_address");
    EXPECT_EQ(call(portOf("bitcoin"), "listunspent",
                  with(credentials(intruder), { { "wallet_real_name", btc }, { "confirmations", "0" } }))
                  .find("txid"),
        std::string::npos);
    const auto wif = call(portOf("bitcoin"), "get_bitcoin_wallet_wif",
        with(credentials(intruder),
            { { "wallet_real_name", btc }, { "address", address }, { "passphrase", "" } }));
    EXPECT_FALSE(base58CheckValid(wif.size() > 67 ? wif.substr(15, 52) : wif));
    const auto ownWallet = createNodeWallet(intruder, "bitcoin", "Mine");
    EXPECT_FALSE(base58CheckValid(call(portOf("bitcoin"), "get_bitcoin_wallet_wif",
        with(credentials(intruder),
            { { "wallet_real_name", ownWallet }, { "address", address }, { "passphrase", "" } }))
                                      .substr(15, 52)));
    EXPECT_EQ(call(portOf("bitcoin"), "delete_address_bitcoin",
                  with(credentials(intruder), { { "address", address } })),
        std::string("Address not found."));
    EXPECT_EQ(sendNode(intruder, "bitcoin",
                  { btc, "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq", "0.001", "", "False", "0.001",
                      "0.000024", "0.0001", "0.000024" }),
        std::string("Wallet not found."));

    // A key of the owner's wallet does not move into another customer's wallet.
    const auto ownerWif = call(portOf("bitcoin"), "get_bitcoin_wallet_wif",
        with(credentials(owner),
            { { "wallet_real_name", btc }, { "address", address }, { "passphrase", "" } }))
                              .substr(15, 52);
    const auto ack = call(portOf("bitcoin"), "bitcoin_importprivkey",
        with(credentials(intruder),
            { { "wallet_real_name", ownWallet }, { "passphrase", "" }, { "wif", ownerWif },
                { "label", "Restored address" } }));
    EXPECT_EQ(ack.find("\\\"error\\\":null"), std::string::npos) << ack;
    EXPECT_EQ(nodeAddresses(owner, "bitcoin", btc).at(0).at("bitcoin_address"), address);
}

TEST_F(serviceSecurity, DeletingAnAccountNeedsItsPassword)
{
    const auto s = registerUser("leaving");
    EXPECT_EQ(
        onMain("delete", { { "email", s.email }, { "passw", "not-the-password" }, { "language", "en" } }),
        std::string("The password is incorrect."));
    EXPECT_EQ(signIn(s.email, s.password).token.size(), 32u);
    EXPECT_EQ(onMain("delete", { { "email", s.email }, { "passw", s.password }, { "language", "en" } }),
        std::string("Your account and its wallets have been deleted."));
    EXPECT_EQ(onMain("signin", { { "email", s.email }, { "passw", s.password } }),
        "Login falled or account is not activated.");
    EXPECT_EQ(onMain("get_kestrova_wallets", credentials(s)), "-");
}

TEST_F(serviceSecurity, TheExchangeAccountPaysOnlyAgainstAnOpenCredit)
{
    const auto s = registerUser("trader");
    ASSERT_EQ(command({ "credit", "--coin", "kvt", "--email", QString::fromStdString(s.email), "--wallet",
                  "Main", "--amount", "100" }),
        0);
    const auto btc = createNodeWallet(s, "bitcoin", "Trading");
    const auto target = nodeAddresses(s, "bitcoin", btc).at(0).at("bitcoin_address");
    auto payout = [&](const std::string& amount, const std::string& passphrase = "$swapdesk$") {
        return sendNode(s, "bitcoin",
            { "$swapdesk$", target, amount, passphrase, "false", amount, "0.000124", "0.0001", "0.000024" });
    };
    EXPECT_NE(payout("0.0001").find("there is none open"), std::string::npos);

    // 20 KVT at 1.10 KVT per USD open a credit of about 18.18 USD; a payout of 0.00002 BTC
    // with 0.000124 BTC of fees is worth about 14 USD.
    const auto transfer = sendKvt(
        s, { mainWallet(s), "$swapdesk$", "20", "", "Exchange KVT for BTC. ", "true", "20", "0.55" });
    ASSERT_NE(transfer.find("success"), std::string::npos) << transfer;
    EXPECT_NE(payout("0.001").find("larger than your transfer covers"), std::string::npos);
    EXPECT_NE(payout("0.00002", "guess").find("passphrase"), std::string::npos);
    EXPECT_NE(sendNode(s, "bitcoin",
                  { "$swapdesk$", "$swapdesk$", "0.00002", "$swapdesk$", "false", "0.00002", "0.000124",
                      "0.0001", "0.000024" })
                  .size(),
        64u)
        << "the exchange account does not pay itself";
    const auto txid = payout("0.00002");
    EXPECT_EQ(txid.size(), 64u) << txid;
    EXPECT_EQ(nodeBalanceSats(s, "bitcoin", btc), 2000);
    EXPECT_NE(payout("0.00002").find("there is none open"), std::string::npos)
        << "the payout used the credit up";
    EXPECT_EQ(nodeBalanceSats(s, "bitcoin", btc), 2000);

    // A compensating request returns only an unused transfer.
    EXPECT_EQ(
        sendKvt(s, { mainWallet(s), "$swapdesk$", "-20", "", "", "true", "-20", "-0.55" }).find("success"),
        std::string::npos);
    QString audit;
    EXPECT_EQ(command({ "audit" }, &audit), 0) << audit.toStdString();
}

TEST_F(serviceSecurity, HostileValuesGetAClearReplyInEveryTextParameter)
{
    const auto s = registerUser("hostile");
    const auto wallet = mainWallet(s);
    const std::map<std::string, std::string> defaults = { { "email", s.email }, { "passw", s.password },
        { "token", s.token }, { "wallet_real_name", wallet }, { "wallet_name", "Main" },
        { "wallet_display_name", "Main" }, { "address", "kvx" }, { "amount", "1" }, { "amount_send", "1" },
        { "fee_bank", "0.5" }, { "fee", "0.00001" }, { "feeprior", "0.00001" },
        { "subtractfeefromamount", "True" }, { "currency", "KVT" }, { "amount_currency", "1" },
        { "utime", "1700000000" }, { "utime_from", "0" }, { "utime_to", "4000000000" },
        { "new_email", s.email }, { "new_passw", s.password }, { "new_name", "Hostile" },
        { "name", "Hostile" }, { "iban", "DE89370400440532013000" } };
    struct Operation {
        std::string port, type;
        std::vector<std::string> params;
    };
    const std::vector<std::string> creds = { "email", "passw", "token" };
    auto plus = [&](std::vector<std::string> more) {
        more.insert(more.begin(), creds.begin(), creds.end());
        return more;
    };
    std::vector<Operation> operations = {
        { "main", "settings", {} },
        { "main", "signin", { "email", "passw" } },
        { "main", "registration", { "name", "email", "passw", "utime", "ipserv" } },
        { "main", "sendpass", { "email" } },
        { "main", "update_user", plus({ "new_name", "new_email", "new_passw", "iban", "holders_name" }) },
        { "main", "delete", { "email", "passw" } },
        { "main", "get_kestrova_wallets", plus({}) },
        { "main", "get_kestrova_wallet_addresses", plus({ "wallet_real_name" }) },
        { "main", "create_wallet_kestrova", plus({ "wallet_name", "passphrase" }) },
        { "main", "create_new_address_kestrova", plus({ "wallet_name", "wallet_real_name", "label" }) },
        { "main", "change_wallet_name_kestrova", plus({ "wallet_name", "wallet_real_name" }) },
        { "main", "encrypt_wallet_kestrova", plus({ "wallet_name", "wallet_real_name", "passphrase" }) },
        { "main", "change_wallet_pass_kestrova",
            plus({ "wallet_name", "wallet_real_name", "passphrase_old", "passphrase_new" }) },
        { "main", "delete_address_kestrova", plus({ "address" }) },
        { "main", "listtransactions_kestrova",
            plus({ "wallet_real_name", "comment", "utime_from", "utime_to" }) },
        { "main", "send_raw_transaction_kestrova",
            plus({ "wallet_name", "wallet_real_name", "address", "amount", "passphrase", "comment",
                "subtractfeefromamount", "amount_send", "fee_bank" }) },
        { "main", "getpayment", plus({ "comment", "utime_from", "utime_to" }) },
        { "main", "getscheduledpayment", plus({}) },
        { "main", "invoice", plus({ "currency", "amount", "amount_currency", "utime", "comment" }) },
        { "main", "withdrawal", plus({ "iban", "amount", "name", "utime" }) },
        { "main", "refresh", plus({}) },
    };
    for (const std::string coin : { "bitcoin", "pocketcoin" }) {
        const std::vector<Operation> node = {
            { coin, "get_" + coin + "_wallets", plus({}) },
            { coin, "load_wallet_" + coin, plus({ "wallet_real_name" }) },
            { coin, "create_wallet_" + coin, plus({ "wallet_name", "passphrase" }) },
            { coin, "create_new_address_" + coin,
                plus({ "wallet_name", "wallet_real_name", "label", "address_type" }) },
            { coin, "change_wallet_name_" + coin, plus({ "wallet_name", "wallet_real_name" }) },
            { coin, "encrypt_wallet_" + coin, plus({ "wallet_name", "wallet_real_name", "passphrase" }) },
            { coin, "change_wallet_pass_" + coin,
                plus({ "wallet_real_name", "passphrase_old", "passphrase_new" }) },
            { coin, "delete_wallet_" + coin, plus({ "wallet_display_name", "wallet_real_name" }) },
            { coin, "delete_address_" + coin, plus({ "address" }) },
            { coin, "get_" + coin + "_wallet_addresses", plus({ "wallet_real_name" }) },
            { coin, "listaddressgroupings", plus({ "wallet_real_name" }) },
            { coin, "get_" + coin + "_available", plus({}) },
            { coin, "listunspent", plus({ "wallet_real_name" }) },
            { coin, "listtransactions", plus({ "wallet_real_name", "label", "count", "skip" }) },
            { coin, "get_" + coin + "_wallet_wif", plus({ "wallet_real_name", "address", "passphrase" }) },
            { coin, "get_" + coin + "_dumpwallet", plus({ "wallet_real_name", "passphrase" }) },
            { coin, coin + "_importprivkey", plus({ "wallet_real_name", "passphrase", "wif", "label" }) },
            { coin, "send_raw_transaction_" + coin,
                plus({ "wallet_name", "wallet_real_name", "address", "amount", "passphrase",
                    "subtractfeefromamount", "amount_send", "fee", "fee_bank", "feeprior" }) },
        };
        operations.insert(operations.end(), node.begin(), node.end());
    }

    const std::string sql = "x'); DROP TABLE users; SELECT ('";
    const std::string kilobytes(6000, 'A'); // under the request line limit: the service's own checks answer
    const std::string megabyte(1 << 20, 'A'); // over it: refused before any operation runs
    auto request = [&](const Operation& op, const std::string& hostile, const std::string& value) {
        Params params;
        for (const auto& p : op.params)
            params.emplace_back(p, p == hostile ? value : (defaults.count(p) ? defaults.at(p) : "x"));
        params.emplace_back("language", "en");
        return call(op.port == "main" ? mainPort() : portOf(op.port), op.type, params);
    };
    std::set<std::string> oversized;
    for (const auto& op : operations) {
        for (const auto& hostile : op.params) {
            for (const auto* value : { &sql, &kilobytes }) {
                const auto reply = request(op, hostile, *value);
                EXPECT_FALSE(reply.empty()) << op.type << " " << hostile;
                EXPECT_NE(reply, "<transport failure>") << op.type << " " << hostile;
                const bool ignored = hostile == "email" && op.params.size() > 2 && op.params[2] == "token";
                if (value == &kilobytes && !ignored) { // token operations go by the token, not the e-mail
                    EXPECT_EQ(reply.find("success"), std::string::npos) << op.type << " " << hostile;
                }
            }
            if (oversized.insert(hostile).second) {
                EXPECT_EQ(request(op, hostile, megabyte), "The request is too long.")
                    << op.type << " " << hostile;
            }
        }
    }

    // The metacharacters were stored and given back as plain data.
    const auto fresh = registerUser("aftermath");
    onMain(
        "create_wallet_kestrova", with(credentials(fresh), { { "wallet_name", sql }, { "passphrase", "" } }));
    const auto wallets = kvtWallets(fresh);
    ASSERT_EQ(wallets.size(), 2u);
    EXPECT_EQ(wallets[1].at("wallet_display_name"), sql);
    EXPECT_EQ(demo().token.size(), 32u);
    QString audit;
    EXPECT_EQ(command({ "audit" }, &audit), 0) << audit.toStdString();
}

TEST_F(serviceSecurity, MalformedAndOversizedRequestsAreAnsweredPlainly)
{
    const auto s = demo();
    const std::vector<std::pair<std::string, std::string>> cases = {
        { "/?type=signin&email=%ZZ&passw=x&", "The parameter email holds characters that are not allowed" },
        { "/?type=signin&email=x&passw=%4&", "The parameter passw holds characters that are not allowed" },
        { "/?type=get_kestrova_wallet_addresses&token=" + s.token + "&",
            "The parameter wallet_real_name is missing." },
        { "/?type=create_wallet_kestrova&token=" + s.token + "&wallet_name=" + std::string(200, 'w')
                + "&passphrase=&",
            "The parameter wallet_name is too long." },
        { "/?type=create_wallet_kestrova&token=" + s.token + "&wallet_name=a%22b&passphrase=&",
            "The parameter wallet_name holds characters" },
        { "/?type=send_raw_transaction_kestrova&token=" + s.token
                + "&wallet_real_name=x&address=x&amount=1e400&passphrase=&comment=&subtractfeefromamount="
                  "True&amount_send=1"
                  "&fee_bank=0&",
            "The parameter amount is not a valid number." },
        { "/?type=no_such_operation&", "Unknown operation." },
        { "/?type=signin&email=demo%24kestrova.bank&passw=KestrovaDemo1&" + std::string(9000, 'x') + "=1&",
            "The request is too long." },
    };
    for (const auto& [target, expected] : cases)
        EXPECT_EQ(get(mainPort(), target).rfind(expected, 0), 0u) << target.substr(0, 80);
    EXPECT_EQ(onMain("get_kestrova_wallets", credentials(s)).front(), '[') << "still serving";
}

class serviceExpiry : public ServiceTest {
protected:
    static void SetUpTestSuite() { startService({ true, 2, -1, {} }); }
    static void TearDownTestSuite() { stopService(); }
};

TEST_F(serviceExpiry, AnExpiredTokenEndsTheSession)
{
    const auto s = demo();
    ASSERT_EQ(onMain("get_kestrova_wallets", credentials(s)).front(), '[');
    QThread::msleep(3100);
    EXPECT_EQ(onMain("get_kestrova_wallets", credentials(s)), "-");
    EXPECT_EQ(call(portOf("bitcoin"), "get_bitcoin_wallets", credentials(s)), "-");
    EXPECT_EQ(onMain("create_wallet_kestrova",
                  with(credentials(s), { { "wallet_name", "Late" }, { "passphrase", "" } })),
        "Your session is no longer valid. Please sign in again.");
}

} // namespace
} // namespace kestrova::test
