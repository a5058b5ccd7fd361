// The readers on the replies of the bundled service, over HTTPS on free
// loopback ports: what the service writes is what the readers expect.
#include "ServiceClient.h"

#include "coins/Availability.h"
#include "coins/Groupings.h"
#include "coins/KeyPhrase.h"
#include "coins/KeyReplies.h"
#include "coins/NodeHistory.h"
#include "coins/Unspent.h"
#include "coins/WalletLoad.h"
#include "lists/Columns.h"
#include "payments/MarketData.h"
#include "session/Session.h"
#include "values/NumberFormat.h"

namespace kestrova::test {
namespace {

const NumberFormat kDot(QLocale::c());

// One service runs for the whole suite and keeps its state between tests, so each coin case
// registers a user of its own, such as "reader-bitcoin".
class NodeReplies : public ServiceTest {
protected:
    // A key import makes the node rescan for a while.
    static void SetUpTestSuite()
    {
        // The rescan lasts 600 seconds so that it is still running when the wallet is loaded again
        // after the key import. With a short one the last checks of the coin test would depend on
        // timing.
        startService({ true, 86400, 30, { QStringLiteral("--rescan-seconds"), QStringLiteral("600") } });
    }
    static void TearDownTestSuite() { stopService(); }

    // Sends one request to the port of the given coin with the session's credentials added, and
    // returns the raw reply text for a reader to parse.
    static QString ask(const Session& s, const std::string& coin, const std::string& type, const Params& more)
    {
        return QString::fromStdString(call(portOf(coin), type, with(credentials(s), more)));
    }
};

// The name is also spliced into request types, as in "get_bitcoin_available" and
// "bitcoin_importprivkey", so it must match the service's spelling exactly.
struct NodeCoinCase {
    std::string name; // "bitcoin", "pocketcoin"
    Coin coin;
    const char* code; // for the operator's credit command
};

// The steps build on each other: an empty wallet, two credits, the readers on that balance, the
// keys, and last the import. The import has to stay last because its rescan changes how the wallet
// loads.
TEST_F(NodeReplies, BalancesAddressesHistoryAndKeys)
{
    for (const NodeCoinCase& c : { NodeCoinCase { "bitcoin", Coin::Btc, "btc" },
             NodeCoinCase { "pocketcoin", Coin::Pkoin, "pkoin" } }) {
        SCOPED_TRACE(c.name);
        const Session s = registerUser("reader-" + c.name);
        const std::string wallet = createNodeWallet(s, c.name, "Main");
        ASSERT_FALSE(wallet.empty());
        const Params ofWallet { { "wallet_real_name", wallet }, { "confirmations", "0" } };

        TextTable outputs(column::unspent::Count, 10000);
        // A new wallet has no outputs, and a wallet name the service does not know ends in the
        // same status, so the status alone cannot tell the two apart.
        EXPECT_EQ(coins::readUnspent(ask(s, c.name, "listunspent", ofWallet), outputs, kDot).status,
            coins::UnspentRead::Zeros);
        EXPECT_EQ(
            coins::readUnspent(
                ask(s, c.name, "listunspent", { { "wallet_real_name", "nosuchwallet" } }), outputs, kDot)
                .status,
            coins::UnspentRead::Zeros);

        const QString email = QString::fromStdString(s.email);
        // This credit names no confirmations and must count as confirmed below, while the next one
        // has 2 and stays pending. Both are asserted because the later totals and row counts rest
        // on them.
        ASSERT_EQ(command({ "credit", "--coin", QLatin1String(c.code), "--email", email, "--wallet", "Main",
                      "--amount", "0.5" }),
            0);
        ASSERT_EQ(command({ "credit", "--coin", QLatin1String(c.code), "--email", email, "--wallet", "Main",
                      "--amount", "0.25", "--confirmations", "2" }),
            0);
        const coins::UnspentRead read
            = coins::readUnspent(ask(s, c.name, "listunspent", ofWallet), outputs, kDot);
        ASSERT_EQ(read.status, coins::UnspentRead::Read);
        EXPECT_DOUBLE_EQ(read.confirmed, 0.5);
        EXPECT_DOUBLE_EQ(read.pending, 0.25);
        EXPECT_EQ(outputs.rowCount(), 2);
        // Table rows count from 1, and a txid is 32 bytes written as 64 hex digits.
        EXPECT_EQ(outputs.text(1, column::unspent::Txid).size(), 64);

        TextTable addresses(column::coinAddress::Count, 10000);
        ASSERT_EQ(
            coins::readAddresses(c.coin,
                ask(s, c.name, "get_" + c.name + "_wallet_addresses", { { "wallet_real_name", wallet } }),
                addresses, kDot),
            1);
        // This address is the reference for the groupings, the history and the key request further
        // down.
        const QString address = addresses.text(1, column::coinAddress::Address);
        TextTable groupings(column::grouping::Count, 10001);
        ASSERT_EQ(
            coins::readGroupings(
                ask(s, c.name, "listaddressgroupings", { { "wallet_real_name", wallet } }), 1, groupings),
            1);
        EXPECT_EQ(groupings.text(1, column::grouping::Address), address);
        // Both credits went to the one address, so its group holds 0.5 + 0.25, written with eight
        // decimals.
        EXPECT_EQ(groupings.text(1, column::grouping::Amount), QStringLiteral("0.75000000"));
        EXPECT_EQ(coins::readGroupings(
                      ask(s, c.name, "listaddressgroupings", { { "wallet_real_name", "nosuchwallet" } }), 1,
                      groupings),
            0);

        TextTable history(column::coinHistory::Count, 10000);
        // Label, count and skip are sent empty, and both transactions must still come back.
        const QString transactions = ask(s, c.name, "listtransactions",
            { { "wallet_real_name", wallet }, { "label", "" }, { "count", "" }, { "skip", "" },
                { "include_watchonly", "true" } });
        coins::readHistory(transactions, history, kDot);
        ASSERT_EQ(history.rowCount(), 2);
        EXPECT_EQ(history.text(1, column::coinHistory::Replaceable), QStringLiteral("no"));
        EXPECT_EQ(history.text(1, column::coinHistory::Address), address);
        // With nothing remembered so far, the txid of row 1 becomes the remembered one, so this
        // also depends on the order of the history rows.
        EXPECT_EQ(coins::checkNewest(std::nullopt, history, transactions).remembered,
            history.text(1, column::coinHistory::Txid));

        EXPECT_TRUE(coins::readAvailability(ask(s, c.name, "get_" + c.name + "_available", {}), kDot).ok());

        const QString wif = coins::wifFromReply(ask(s, c.name, "get_" + c.name + "_wallet_wif",
            { { "wallet_real_name", wallet }, { "address", address.toStdString() }, { "passphrase", "" } }));
        KeyPhrase keys;
        // KeyPhrase has a Coin enumeration of its own, so the case's coin is mapped by hand. The
        // conversion succeeds only if the reply gave a key that can be read for that coin.
        EXPECT_TRUE(keys.wifToPhrase(
                            wif, c.coin == Coin::Btc ? KeyPhrase::Coin::Bitcoin : KeyPhrase::Coin::Pocketcoin)
                        .ok())
            << wif.toStdString();

        const coins::DumpReply dump = coins::readDump(ask(s, c.name, "get_" + c.name + "_dumpwallet",
            { { "wallet_real_name", wallet }, { "passphrase", "" } }));
        ASSERT_TRUE(dump.save);
        // The key fetched for the single address must also appear in the dump, which ties the two
        // key replies together.
        EXPECT_TRUE(dump.fileText.contains(wif));
        EXPECT_FALSE(coins::readDump(ask(s, c.name, "get_" + c.name + "_dumpwallet",
                                         { { "wallet_real_name", "nosuchwallet" }, { "passphrase", "" } }))
                         .save);

        const Params load { { "wallet_real_name", wallet }, { "confirmations", "0" } };
        // Loaded before the import, the wallet gives no rescan notice. The same request is
        // repeated afterwards, so the import alone accounts for the difference.
        EXPECT_FALSE(
            coins::readLoadReply(c.coin, ask(s, c.name, "load_wallet_" + c.name, load)).rescanNotice);
        // The imported key is the one just read from this wallet; the node must acknowledge it and
        // start its rescan all the same.
        EXPECT_TRUE(coins::isImportAcknowledged(ask(s, c.name, c.name + "_importprivkey",
            { { "wallet_real_name", wallet }, { "passphrase", "" }, { "wif", wif.toStdString() },
                { "label", "Restored address" } })));
        const coins::LoadReply rescanning
            = coins::readLoadReply(c.coin, ask(s, c.name, "load_wallet_" + c.name, load));
        EXPECT_TRUE(rescanning.rescanNotice);
        // During the rescan the reply tells the caller not to read the outputs, and the node's own
        // message closes the banner on a separate line.
        EXPECT_FALSE(rescanning.readOutputs);
        EXPECT_TRUE(rescanning.bannerText.endsWith(QStringLiteral("\r\nWallet already loading.")));
    }
}

// These replies come from the site port rather than a coin port and need no session.
TEST_F(NodeReplies, MarketSources)
{
    const Reading btcPerUsd = market::readBtcPerUsd(
        QString::fromStdString(get(service().sitePort(), "/tobtc?currency=USD&value=1")), kDot);
    ASSERT_TRUE(btcPerUsd.ok());
    // The reading is BTC per USD, so its reciprocal is the price in USD: 0.00001 would mean
    // 100000. A rate read the wrong way round would fail here.
    EXPECT_GT(1 / btcPerUsd.value, 90000.0);
    const Reading usdPerPkoin = market::readUsdPerPkoin(
        QString::fromStdString(get(service().sitePort(), "/ru/converter/pkoin/usd")), kDot);
    ASSERT_TRUE(usdPerPkoin.ok());
    // This rate runs the other way, USD for one PKOIN, and may lie between 0.4212 and 0.4412.
    EXPECT_NEAR(usdPerPkoin.value, 0.4312, 0.01);
    const Reading fee
        = market::readBtcNetworkFee(QString::fromStdString(get(service().sitePort(), "/mempool/fees")), kDot);
    ASSERT_TRUE(fee.ok());
    EXPECT_GT(fee.value, 0.0);
}

} // namespace
} // namespace kestrova::test
