/*
 * Runs the signed-in client against a real local service instead of canned replies. Every test
 * gets a fresh service, folder and client, signed in before the body starts. Ledger and key
 * actions work in background tasks, so the client must be idle again before a result is read. The
 * checks use lower bounds and text patterns, because the figures come from the service's demo
 * data.
 */
#include "support/SignedInClient.h"

#include "net/CurlTransport.h"

#include <QFileInfo>
#include <QTemporaryDir>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// The demo account signed in against the bundled service.
class NodeLedgerServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in here keeps the test body from running, so no test works with a client
        // that has no session.
        ASSERT_TRUE(service.start());
        client = signedIn(service, m_dir.path());
        ASSERT_FALSE(client->session().token.isEmpty());
    }
    // Starts the body as a task and gives it, with whatever it sets off, up to 30 seconds to
    // finish.
    void run(std::function<void()> body)
    {
        client->tasks().start(std::move(body));
        ASSERT_TRUE(client->tasks().waitForIdle(30000));
    }

    // Members are destroyed in reverse order: the client goes first, while its folder and the
    // service still exist.
    LocalService service;
    QTemporaryDir m_dir;
    std::unique_ptr<App> client;
};

} // namespace

TEST_F(NodeLedgerServiceTest, DemoCoinWalletsLoadWithBalancesAddressesHistoryAndPrices)
{
    for (Coin coin : { Coin::Btc, Coin::Pkoin }) {
        NodeLedger& ledger = client->nodeLedger(coin);
        run([&ledger] { ledger.GetWallets(); });
        ASSERT_TRUE(client->tasks().waitForIdle(30000));
        const QString unit = coin == Coin::Btc ? QStringLiteral(" BTC") : QStringLiteral(" PKOIN");
        EXPECT_GE(ledger.book().wallets().rowCount(), 1);
        EXPECT_FALSE(ledger.walletName.isEmpty());
        EXPECT_TRUE(ledger.available.text().endsWith(unit)) << ledger.available.text().toStdString();
        EXPECT_TRUE(ledger.fiat.text().contains(QStringLiteral(" USD"))) << ledger.fiat.text().toStdString();
        EXPECT_GE(ledger.book().addressModel().shownRows(), 1);
        EXPECT_GE(ledger.historyModel().shownRows(), 1);
        EXPECT_FALSE(client->busy().isOn());
    }
    EXPECT_GT(client->rates().usdPerBtc(), 0.0);
    EXPECT_TRUE(client->market().btcPriceLine.text().startsWith(QStringLiteral("1 BTC  =  ")));
    EXPECT_TRUE(client->market().pkoinPriceLine.text().startsWith(QStringLiteral("1 PKOIN  =  ")));
}

TEST_F(NodeLedgerServiceTest, KeyPanelRoundTripImportAndDump)
{
    NodeLedger& ledger = client->bitcoin();
    run([&ledger] { ledger.GetWallets(); });
    ASSERT_TRUE(client->tasks().waitForIdle(30000));
    client->keys(Coin::Btc).openKeys();
    ASSERT_TRUE(client->tasks().waitForIdle(30000));
    const QString wif = client->keys(Coin::Btc).wifText.text();
    // A compressed main-network key has 52 characters in this form; the same key written as a
    // phrase has 24 words.
    ASSERT_EQ(wif.size(), 52);
    EXPECT_EQ(client->keys(Coin::Btc).phraseText.text().split(u' ').size(), 24)
        << client->keys(Coin::Btc).phraseText.text().toStdString();
    // With the field emptied, the key can come back only from the phrase, which proves the
    // conversion in both directions.
    client->keys(Coin::Btc).wifText.clear();
    client->keys(Coin::Btc).phraseToWif();
    EXPECT_EQ(client->keys(Coin::Btc).wifText.text(), wif);

    client->keys(Coin::Btc).askImport();
    // The import waits for a yes in the dialog that was opened last.
    client->dialogs().answer(client->dialogs().lastId(), true);
    ASSERT_TRUE(client->tasks().waitForIdle(30000));
    EXPECT_TRUE(client->banner().text().startsWith(QStringLiteral("Address successfully imported!")))
        << client->banner().text().toStdString();

    client->keys(Coin::Btc).dumpWallet();
    ASSERT_TRUE(client->tasks().waitForIdle(30000));
    const QFileInfo dump(client->keys(Coin::Btc).dumpPath());
    ASSERT_TRUE(dump.exists()) << client->banner().text().toStdString();
    // Group and other bits only; the owner's rights are checked apart, so that a file nobody can
    // write does not pass.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(dump.permissions() & others, QFileDevice::Permissions()); // 0600
    EXPECT_TRUE(dump.permissions() & QFileDevice::WriteOwner);
}
