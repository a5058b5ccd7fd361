/*
 * Drives the two node coins' ledgers and the bitcoin key panel with canned replies, and checks the
 * requests sent, the figures shown and the notices raised. A test sets its replies first, starts
 * an action, waits until the tasks are idle and then reads the results. Reading the wallet list
 * makes a wallet current and loads it on the node, and the reads of unspent outputs, groupings,
 * addresses and history follow. Replies stay in force until a test replaces them, so the order of
 * answers and actions matters. List positions count from 0, wallet numbers and table rows from 1.
 */
#include "NodeReplies.h"
#include "support/LedgerFixture.h"

#include "coins/KeyReplies.h"
#include "coins/Unspent.h"
#include "navigation/Views.h"
#include "texts/Texts.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Key 1 as a compressed main-network key.
const QString kWif = QStringLiteral("KwDiBf89QgGbjEhKnhXJuH7LrciVrZi3qYjgd9M7rFU73sVHnoWn");

// Adds bitcoin replies and a temporary folder to the common ledger fixture.
class NodeLedgerTest : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        // Wallet dumps are written to disk, so the session points at a folder that vanishes with
        // the test. The base set-up has to run first, as it provides the client.
        client->session().baseFolder = m_dir.path();
    }
    NodeLedger& btc() { return client->bitcoin(); }
    NodeLedger& pkoin() { return client->pocketcoin(); }
    // Sets the replies for a whole load without sending anything. The "+" is the node's plain yes
    // to loading a wallet.
    void answerBitcoin(int wallets, const QString& unspent, const QString& history)
    {
        answer(QStringLiteral("get_bitcoin_wallets"), coinWallets(QStringLiteral("bitcoin"), wallets));
        answer(QStringLiteral("load_wallet_bitcoin"), QStringLiteral("+"));
        answer(QStringLiteral("listunspent"), unspent);
        answer(QStringLiteral("listaddressgroupings"), kTwoGroupings);
        answer(QStringLiteral("get_bitcoin_wallet_addresses"),
            coinAddresses(QStringLiteral("bitcoin_address"), 3));
        answer(QStringLiteral("listtransactions"), history);
    }
    // The usual starting point: two wallets, the first one current, 0.5 BTC with six confirmations
    // and tx1 as the top of the history. Tests that expect a notice, or none, build on tx1 being
    // remembered from this read.
    void loadBitcoin()
    {
        answerBitcoin(2,
            unspentReply({ { QStringLiteral("t1"), QStringLiteral("bc1qx"), QStringLiteral("0.5"), 6 } }),
            coinHistory(QStringLiteral("tx1"), QStringLiteral("0.5")));
        run([this] { btc().GetWallets(); });
        ASSERT_TRUE(client->tasks().waitForIdle());
    }
    // The service's requests, without the price and fee sources.
    QStringList serviceTypes()
    {
        // Taking the sent requests also empties the record, so the next call sees later ones only.
        // That is why tests call sent() and drop the result just before the action they want to
        // observe.
        QStringList list = types(sent());
        list.removeAll(QString());
        return list;
    }
    QString value(const QUrlQuery& query, const char* key)
    {
        return query.queryItemValue(QString::fromLatin1(key));
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(NodeLedgerTest, WalletChoiceUnloadsThePreviousWalletThenLoadsAndReadsInOrder)
{
    loadBitcoin();
    const QStringList chain { "listunspent", "listaddressgroupings", "get_bitcoin_wallet_addresses",
        "listtransactions" };
    // Drops the requests of the first load, so that the list below begins with the unload.
    sent();
    // Position 1 is the second wallet. The change goes through the selection model, as a click in
    // the list would.
    btc()
        .book()
        .walletSelection(NodeLedger::MainList)
        .setCurrentIndex(btc().book().walletModel().index(1), QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(client->tasks().waitForIdle());
    const QList<QUrlQuery> queries = sent();
    QStringList sentTypes = types(queries);
    sentTypes.removeAll(QString());
    // The reads go out together once the wallet is loaded.
    EXPECT_EQ(sentTypes.mid(0, 2), QStringList({ "unload_wallet_bitcoin", "load_wallet_bitcoin" }));
    // The four reads run side by side and may arrive in a different order each time, so both lists
    // are sorted before they are compared.
    EXPECT_EQ(sorted(sentTypes.mid(2)), sorted(chain));
    QList<QUrlQuery> service;
    // Keeps the whole queries, not just their types, and drops the price and fee requests, so that
    // index 0 is the unload and index 1 the load.
    for (const QUrlQuery& query : queries) {
        if (!value(query, "type").isEmpty())
            service << query;
    }
    // The unload must still name the old wallet although the choice has already moved on to the
    // new one.
    EXPECT_EQ(value(service[0], "wallet_real_name"), QStringLiteral("bitcoin_5_1"));
    EXPECT_EQ(value(service[1], "wallet_real_name"), QStringLiteral("bitcoin_5_2"));
    EXPECT_EQ(btc().loadedWallet(), QStringLiteral("bitcoin_5_2"));
    // A choice in the main list is carried over to the send list.
    EXPECT_EQ(btc().book().walletSelection(NodeLedger::SendList).currentIndex().row(), 1);
}

TEST_F(NodeLedgerTest, FirstChoiceSendsNoUnloadAndTheChainFillsTheCard)
{
    // Six confirmations make the 0.5 available, while two leave the 0.25 pending; together they
    // give the total of 0.75. The trailing zeros of the reply are not shown.
    answerBitcoin(2,
        unspentReply({ { QStringLiteral("t1"), QStringLiteral("bc1qx"), QStringLiteral("0.50000000"), 6 },
            { QStringLiteral("t2"), QStringLiteral("bc1qy"), QStringLiteral("0.25000000"), 2 } }),
        coinHistory(QStringLiteral("tx1"), QStringLiteral("0.5")));
    run([this] { btc().GetWallets(); });
    ASSERT_TRUE(client->tasks().waitForIdle());
    // The node's reads go out together once the wallet is loaded.
    const QStringList sentTypes = serviceTypes();
    EXPECT_EQ(sentTypes.mid(0, 2), QStringList({ "get_bitcoin_wallets", "load_wallet_bitcoin" }));
    EXPECT_EQ(sorted(sentTypes.mid(2)),
        QStringList(
            { "get_bitcoin_wallet_addresses", "listaddressgroupings", "listtransactions", "listunspent" }));
    EXPECT_EQ(btc().walletName.text(), QStringLiteral("Wallet 1"));
    EXPECT_EQ(btc().available.text(), QStringLiteral("0.5 BTC"));
    EXPECT_EQ(btc().panelAvailable.text(), QStringLiteral("0.5 BTC"));
    EXPECT_EQ(btc().pending.text(), QStringLiteral("BTC pending: 0.25 BTC"));
    EXPECT_EQ(btc().total.text(), QStringLiteral("BTC total: 0.75 BTC"));
    // The wallet list shows the available 0.5, not the total of 0.75.
    EXPECT_EQ(btc().book().wallets().text(1, column::coinWallet::Balance), QStringLiteral("0.5"));
    EXPECT_EQ(btc().unspentModel().shownRows(), 2);
    EXPECT_EQ(btc().book().addressModel().shownRows(), 3);
    // Groupings are counted apart from the three addresses, although both stand in the same model.
    EXPECT_EQ(btc().book().addressModel().shownGroupings(), 2);
    EXPECT_EQ(btc().historyModel().shownRows(), 1);
    EXPECT_FALSE(client->busy().isOn());
}

// A wallet that is still loading stops the reads on both coins. A node that is still starting
// raises the notice for pocketcoin but not for bitcoin, and the reads go on for both.
TEST_F(NodeLedgerTest, LoadRepliesDecideWhetherTheChainGoesOn)
{
    const QString loading = QStringLiteral(
        R"({"result":null,"error":{"code":-4,"message":"Wallet already loading."},"id":"loadwallet"})");
    const QString starting = QStringLiteral(
        R"({"result":null,"error":{"code":-28,"message":"Loading block index..."},"id":"loadwallet"})");
    const struct {
        const char* name;
        Coin coin;
        QString reply;
        bool readsOn;
        bool notice;
    } cases[] = {
        { "bitcoin rescanning", Coin::Btc, loading, false, true },
        { "pocketcoin rescanning", Coin::Pkoin, loading, false, true },
        { "pocketcoin node starting", Coin::Pkoin, starting, true, true },
        { "bitcoin other error", Coin::Btc, starting, true, false },
        { "loaded", Coin::Pkoin, QStringLiteral("+"), true, false },
    };
    for (const auto& c : cases) {
        const bool pocketcoin = c.coin == Coin::Pkoin;
        answer(pocketcoin ? QStringLiteral("get_pocketcoin_wallets") : QStringLiteral("get_bitcoin_wallets"),
            coinWallets(pocketcoin ? QStringLiteral("pocketcoin") : QStringLiteral("bitcoin"), 1));
        answer(pocketcoin ? QStringLiteral("load_wallet_pocketcoin") : QStringLiteral("load_wallet_bitcoin"),
            c.reply);
        // This list is empty because the loop looks at which requests go out, not at the figures
        // they bring.
        answer(QStringLiteral("listunspent"), unspentReply({}));
        // Clears the banner, so that the text of the case before cannot pass for a notice of this
        // one.
        client->banner().show(QString(), 0, 100);
        sent();
        NodeLedger& ledger = client->nodeLedger(c.coin);
        run([&ledger] { ledger.GetWallets(); });
        ASSERT_TRUE(client->tasks().waitForIdle());
        const QStringList sentTypes = serviceTypes();
        // The first and the last of the reads stand for the whole chain.
        EXPECT_EQ(sentTypes.contains(QStringLiteral("listunspent")), c.readsOn) << c.name;
        EXPECT_EQ(sentTypes.contains(QStringLiteral("listtransactions")), c.readsOn) << c.name;
        // Three of the five cases load the same pocketcoin wallet again, and still no unload goes
        // out for it.
        EXPECT_FALSE(sentTypes.contains(QStringLiteral("unload_wallet_pocketcoin"))) << c.name;
        EXPECT_EQ(client->banner().text().startsWith(
                      texts::tr("Technical work in progress, blockchain rescan. Wait a "
                                "bit and try again. Sorry for the inconvenience.")),
            c.notice)
            << c.name;
        if (c.notice) {
            // The notice ends with the node's own message, so the expected ending is picked by the
            // error code in the reply.
            const QString message = c.reply.contains(u"-28") ? QStringLiteral("Loading block index...")
                                                             : QStringLiteral("Wallet already loading.");
            EXPECT_TRUE(client->banner().text().endsWith(message)) << c.name;
        }
    }
}

TEST_F(NodeLedgerTest, WalletNotLoadedGivesZerosOnBothCoinsAndTheChainGoesOn)
{
    for (Coin coin : { Coin::Btc, Coin::Pkoin }) {
        const bool pocketcoin = coin == Coin::Pkoin;
        answer(pocketcoin ? QStringLiteral("get_pocketcoin_wallets") : QStringLiteral("get_bitcoin_wallets"),
            coinWallets(pocketcoin ? QStringLiteral("pocketcoin") : QStringLiteral("bitcoin"), 1));
        answer(pocketcoin ? QStringLiteral("load_wallet_pocketcoin") : QStringLiteral("load_wallet_bitcoin"),
            QStringLiteral("+"));
        // Uses the reader's own constant, so the test follows if the recognised reply changes.
        answer(QStringLiteral("listunspent"), QString::fromUtf16(coins::kWalletNotLoadedReply));
        sent();
        NodeLedger& ledger = client->nodeLedger(coin);
        run([&ledger] { ledger.GetWallets(); });
        ASSERT_TRUE(client->tasks().waitForIdle());
        EXPECT_TRUE(serviceTypes().contains(QStringLiteral("listtransactions")));
        // A wallet the node does not have loaded counts as a known zero. This differs from an
        // unreadable reply, which leaves the last figures standing, as the next test shows.
        EXPECT_EQ(ledger.available.text(), pocketcoin ? QStringLiteral("0 PKOIN") : QStringLiteral("0 BTC"));
        EXPECT_EQ(ledger.fiat.text(), QStringLiteral("0 USD, 0 KVT"));
        EXPECT_EQ(ledger.book().wallets().text(1, column::coinWallet::Balance), QStringLiteral("0"));
    }
}

TEST_F(NodeLedgerTest, AnUnreadableUnspentReplyKeepsTheLastGoodFigures)
{
    loadBitcoin();
    ASSERT_EQ(btc().available.text(), QStringLiteral("0.5 BTC"));
    // Bare words in place of the numbers make this invalid JSON. Taking it as an empty list would
    // show a balance of zero for a wallet that holds 0.5 BTC.
    answer(QStringLiteral("listunspent"),
        QStringLiteral(R"({"result":[{"txid":"t","amount":zero,"confirmations":x}]})"));
    // Choosing the current wallet again repeats its reads.
    btc().ChangeWallet(1);
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_EQ(btc().available.text(), QStringLiteral("0.5 BTC"));
    EXPECT_EQ(btc().unspentModel().shownRows(), 1);
    // The unreadable reply does not end the chain: the history is still asked for.
    EXPECT_TRUE(serviceTypes().contains(QStringLiteral("listtransactions")));
}

TEST_F(NodeLedgerTest, CopyTakesAddressRowsThenGroupingRows)
{
    loadBitcoin();
    // Positions run through the three addresses first and then through the groupings. Position 2
    // is the third address; position 4 less the three addresses leaves 1, the second grouping.
    const struct {
        int position;
        const char* copied;
    } cases[] = {
        { 2, "bc1qaddress3" }, // address row 3
        { 4, "bc1qgroup2" }, // grouping row 2
        { 0, "bc1qaddress1" },
    };
    for (const auto& c : cases) {
        btc().book().addressChosen(c.position);
        EXPECT_EQ(btc().book().lastCopiedAddress(), QLatin1String(c.copied)) << c.position;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QLatin1String(c.copied)) << c.position;
        EXPECT_EQ(client->banner().text(), QStringLiteral("Copied!"));
    }
    // The QR shows the address link with its label.
    QSignalSpy qr(&btc().book(), &WalletBook::qrRequested);
    // The loop ended on the first address, so the third is chosen again before its code is asked
    // for.
    btc().book().addressChosen(2);
    btc().book().showAddressQr();
    ASSERT_EQ(qr.count(), 1);
    EXPECT_EQ(qr.first().at(0).toString(), QStringLiteral("bitcoin:bc1qaddress3"));
    EXPECT_EQ(qr.first().at(1).toString(), QStringLiteral("label 3"));
    // The last copied address is the coin's own.
    EXPECT_TRUE(pkoin().book().lastCopiedAddress().isEmpty());
}

TEST_F(NodeLedgerTest, ManagementRequestsCarryTheirFieldsAndPocketcoinLoadsFirst)
{
    answer(QStringLiteral("get_pocketcoin_wallets"), coinWallets(QStringLiteral("pocketcoin"), 2));
    answer(QStringLiteral("load_wallet_pocketcoin"), QStringLiteral("+"));
    run([this] { pkoin().GetWallets(); });
    ASSERT_TRUE(client->tasks().waitForIdle());
    sent();
    // The ampersand checks the escaping: sent as it is, it would end the field and cut the label
    // to "rent ".
    pkoin().forms.addressLabel.setText(QStringLiteral("rent & co"));
    // Index 1 of the type list must reach the service as p2sh-segwit.
    pkoin().forms.addressType.setIndex(1);
    pkoin().openCreateAddress();
    // Ends the fade of the opened panel at once instead of waiting for the animation.
    client->navigator().finishFades();
    pkoin().CreateNewAddress();
    ASSERT_TRUE(client->tasks().waitForIdle());
    const QList<QUrlQuery> queries = sent();
    // The new address is read with the others.
    const QStringList sentTypes = types(queries);
    // The load goes out again ahead of the new address, although reading the wallet list has
    // already loaded this wallet.
    ASSERT_EQ(
        sentTypes.mid(0, 2), QStringList({ "load_wallet_pocketcoin", "create_new_address_pocketcoin" }));
    // Just the address reads follow: a new address changes neither the unspent outputs nor the
    // history, and the exact list would show any further request.
    ASSERT_EQ(
        sorted(sentTypes.mid(2)), QStringList({ "get_pocketcoin_wallet_addresses", "listaddressgroupings" }));
    EXPECT_EQ(value(queries[1], "label"), QStringLiteral("rent & co"));
    EXPECT_EQ(value(queries[1], "address_type"), QStringLiteral("p2sh-segwit"));
    EXPECT_EQ(value(queries[1], "wallet_real_name"), QStringLiteral("pocketcoin_5_1"));

    // An empty new name asks for one and sends nothing.
    pkoin().forms.newWalletName.clear();
    pkoin().openEditWallet();
    client->navigator().finishFades();
    pkoin().EditWallet();
    EXPECT_EQ(client->banner().text(), QStringLiteral("Wallet name required..."));
    // Checked without waiting, because the refusal must come before a task is started.
    EXPECT_FALSE(client->tasks().activeCount() > 0);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(NodeLedgerTest, DeletingTheLastWalletSendsNothingForIt)
{
    loadBitcoin();
    sent();
    // The list is read again after the deletion, so the empty reply has to be in place before the
    // dialog is answered.
    answer(QStringLiteral("get_bitcoin_wallets"), QStringLiteral("[]"));
    answer(QStringLiteral("delete_wallet_bitcoin"), QStringLiteral("Wallet deleted"));
    btc().book().askDeleteWallet();
    client->dialogs().answer(client->dialogs().lastId(), true);
    ASSERT_TRUE(client->tasks().waitForIdle());
    // The exact list proves that no unload, load or read follows for the wallet that is gone.
    EXPECT_EQ(serviceTypes(), QStringList({ "delete_wallet_bitcoin", "get_bitcoin_wallets" }));
    EXPECT_EQ(btc().book().walletModel().shownRows(), 0);
    EXPECT_EQ(btc().book().addressModel().shownRows(), 0);
    EXPECT_EQ(btc().historyModel().shownRows(), 0);
    // Without a wallet the field is blank; "0 BTC" would claim a balance that was read.
    EXPECT_TRUE(btc().available.isEmpty());
}

TEST_F(NodeLedgerTest, ANewWalletIsChosenTwoSecondsLater)
{
    loadBitcoin();
    answer(QStringLiteral("create_wallet_bitcoin"), QStringLiteral("Wallet created"));
    // Three wallets from here on, so the new one is number 3 and stands at position 2.
    answer(QStringLiteral("get_bitcoin_wallets"), coinWallets(QStringLiteral("bitcoin"), 3));
    btc().forms.walletName.setText(QStringLiteral("Travel"));
    btc().openCreateWallet();
    client->navigator().finishFades();
    btc().CreateWallet();
    ASSERT_TRUE(client->tasks().waitForIdle());
    // Right after the creation the old wallet is still current; the move to the new one waits for
    // a timer.
    EXPECT_EQ(btc().book().currentWallet(), 1);
    // The limit of three seconds leaves one second of slack over the delay. The wait keeps the
    // event loop running, without which the timer could not fire.
    ASSERT_TRUE(QTest::qWaitFor([this] { return btc().book().currentWallet() == 3; }, 3000));
    // The late choice starts a load of its own, which has to end before the loaded wallet is
    // checked.
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_EQ(btc().loadedWallet(), QStringLiteral("bitcoin_5_3"));
    EXPECT_EQ(btc().book().walletSelection(NodeLedger::MainList).currentIndex().row(), 2);
}

TEST_F(NodeLedgerTest, KeyPanelExportsConvertsAndImports)
{
    loadBitcoin();
    // The reply is a JSON string that holds a JSON object, with its quotes escaped, so it takes
    // two steps of decoding to reach the key. The raw literal keeps the backslashes as they are.
    answer(QStringLiteral("get_bitcoin_wallet_wif"),
        QStringLiteral(R"("{\"result\":\"%1\",\"error\":null,\"id\":\"dumpprivkey\"}\n")").arg(kWif));
    client->keys(Coin::Btc).openKeys();
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_TRUE(client->navigator().isVisible(view::BtcKeys));
    EXPECT_EQ(client->keys(Coin::Btc).wifText.text(), kWif);
    EXPECT_EQ(client->keys(Coin::Btc).keyQrText.text(), kWif);
    EXPECT_EQ(client->keys(Coin::Btc).phraseText.text().split(u' ').size(), 24);
    // The export names the first address when none was copied.
    EXPECT_EQ(btc().book().lastCopiedAddress(), QStringLiteral("bc1qaddress1"));

    // Emptied first, so the key that appears must have been made from the phrase.
    client->keys(Coin::Btc).wifText.clear();
    client->keys(Coin::Btc).phraseToWif();
    EXPECT_EQ(client->keys(Coin::Btc).wifText.text(), kWif);

    // The acknowledgement the reader knows gives the success text; the rescan reply gives the
    // request to wait. Both need the dialog answered anew, so its id is fetched in each turn.
    const struct {
        QString reply;
        const char* start;
    } imports[] = {
        { QString::fromUtf16(coins::kImportAcknowledged), "Address successfully imported!" },
        { QStringLiteral("Wallet is rescanning"), "Wait for the address to be imported." },
    };
    for (const auto& c : imports) {
        answer(QStringLiteral("bitcoin_importprivkey"), c.reply);
        client->keys(Coin::Btc).askImport();
        client->dialogs().answer(client->dialogs().lastId(), true);
        ASSERT_TRUE(client->tasks().waitForIdle());
        EXPECT_TRUE(client->banner().text().startsWith(QLatin1String(c.start))) << c.start;
    }
}

// The key panel shows, copies and restores only a key of the current wallet
// that it read or made itself.
TEST_F(NodeLedgerTest, KeyPanelHoldsNoKeyThatIsNotItsOwn)
{
    // Gives the second wallet an address of its own, so that the export request shows whose
    // address was used. This reply is bound to the wallet's name and holds although loadBitcoin
    // sets the general one afterwards.
    answerFor(QStringLiteral("get_bitcoin_wallet_addresses"), QStringLiteral("bitcoin_5_2"),
        coinAddresses(QStringLiteral("bitcoin_address"), 1).replace("bc1qaddress1", "bc1qsecond"));
    loadBitcoin();
    KeyPanel& keys = client->keys(Coin::Btc);
    const QString wif
        = QStringLiteral(R"("{\"result\":\"%1\",\"error\":null,\"id\":\"dumpprivkey\"}\n")").arg(kWif);
    answer(QStringLiteral("get_bitcoin_wallet_wif"), wif);
    keys.openKeys();
    ASSERT_TRUE(client->tasks().waitForIdle());
    ASSERT_EQ(keys.keyQrText.text(), kWif);

    // A phrase that converts to nothing leaves no older key to restore.
    keys.phraseText.setText(QStringList(23, QStringLiteral("abandon")).join(u' '));
    keys.phraseToWif();
    EXPECT_TRUE(keys.wifText.isEmpty());
    EXPECT_TRUE(keys.keyQrText.isEmpty());
    // An unchanged id afterwards means that no import dialog was opened, since there is no key to
    // import.
    const int asked = client->dialogs().lastId();
    keys.askImport();
    EXPECT_EQ(client->dialogs().lastId(), asked);

    // Opening again shows no earlier key while the export runs, nor after an
    // answer that holds none.
    answer(QStringLiteral("get_bitcoin_wallet_wif"),
        QStringLiteral(
            R"({"result":null,"error":{"code":-4,"message":"Private key for address is not known"}})"));
    keys.phraseText.clear();
    keys.openKeys();
    EXPECT_TRUE(keys.keyQrText.isEmpty());
    ASSERT_TRUE(client->tasks().waitForIdle());
    // The phrase field carries the message here, while the key and its code stay empty, so the
    // message cannot be copied as a key.
    EXPECT_EQ(keys.phraseText.text(), QStringLiteral("Private key is not correct"));
    EXPECT_TRUE(keys.wifText.isEmpty());
    EXPECT_TRUE(keys.keyQrText.isEmpty());

    // After a change of wallet the export asks for an address of the new one.
    btc().book().addressChosen(0);
    ASSERT_EQ(btc().book().lastCopiedAddress(), QStringLiteral("bc1qaddress1"));
    // The change comes from the send list, so the panel must follow the current wallet whichever
    // list set it.
    btc()
        .book()
        .walletSelection(NodeLedger::SendList)
        .setCurrentIndex(btc().book().walletModel().index(1), QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(client->tasks().waitForIdle());
    sent();
    answer(QStringLiteral("get_bitcoin_wallet_wif"), wif);
    keys.openKeys();
    ASSERT_TRUE(client->tasks().waitForIdle());
    const QList<QUrlQuery> queries = sent();
    ASSERT_FALSE(queries.isEmpty());
    // The export is the last request. It must carry the second wallet's name and bc1qsecond, not
    // the bc1qaddress1 that was copied before the change.
    EXPECT_EQ(value(queries.last(), "wallet_real_name"), QStringLiteral("bitcoin_5_2"));
    EXPECT_EQ(value(queries.last(), "address"), QStringLiteral("bc1qsecond"));
    EXPECT_EQ(value(queries.last(), "passphrase"), QStringLiteral("s3cret"));
}

TEST_F(NodeLedgerTest, WalletDumpIsTheOwnersAloneAndLeavesTheClipboard)
{
    loadBitcoin();
    const QString dump = QStringLiteral("# Wallet dump created by the node\n# * Created on 2026-12-14\n"
                                        "cVdhKEY 2026-12-14T00:00:00Z label=#1 # addr=bc1qaddress1\n");
    answer(QStringLiteral("get_bitcoin_dumpwallet"), dump);
    client->keys(Coin::Btc).dumpWallet();
    ASSERT_TRUE(client->tasks().waitForIdle());
    const QFileInfo file(client->keys(Coin::Btc).dumpPath());
    ASSERT_TRUE(file.exists());
    // The rights of group and others must all be off, because the dump holds private keys.
    EXPECT_EQ(file.permissions()
            & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                | QFileDevice::WriteOther),
        QFileDevice::Permissions());
    EXPECT_TRUE(file.permissions() & QFileDevice::ReadOwner);
    EXPECT_TRUE(client->banner().text().endsWith(file.absoluteFilePath()));
    // The dump also goes to the clipboard. The hint checked below marks it as a secret, which asks
    // clipboard managers that know the type to keep it out of their history.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), dump);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));

    // An error reply writes no file over the old one.
    answer(QStringLiteral("get_bitcoin_dumpwallet"), QStringLiteral("Wallet not found."));
    client->keys(Coin::Btc).dumpWallet();
    ASSERT_TRUE(client->tasks().waitForIdle());
    // Reading the file now covers two things: the first dump was written in full, and the plain
    // error text after it did not replace it.
    QFile saved(file.absoluteFilePath());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), dump);
}

TEST_F(NodeLedgerTest, OpeningChainsSendTheirRequestsInOrder)
{
    answerAll(replies::kOneWallet, replies::addresses(), QStringLiteral("[]"));
    answer(QStringLiteral("getscheduledpayment"), QStringLiteral("[]"));
    answer(QStringLiteral("getpayment"), QStringLiteral("[]"));
    // The comma is a decimal mark here, and the amount must read as 1.5.
    answer(QStringLiteral("get_bitcoin_available"), QStringLiteral("1,5"));
    sent();
    client->screens().RectKestrovaVisible();
    ASSERT_TRUE(client->tasks().waitForIdle());
    // Taken with the untyped requests, as this check counts them too. Sorting puts the three empty
    // names first.
    const QStringList kvtTypes = types(sent());
    // The price and fee sources carry no type: the empty names are them. The
    // wallet's addresses and history wait for the wallet list; the rest goes together.
    EXPECT_EQ(sorted(kvtTypes),
        QStringList({ "", "", "", "get_kestrova_wallet_addresses", "get_kestrova_wallets",
            "getscheduledpayment", "listtransactions_kestrova" }));
    // The sorted comparison above says nothing about order, so the two requests that depend on the
    // wallet list are checked apart.
    EXPECT_TRUE(before(
        kvtTypes, QStringLiteral("get_kestrova_wallets"), QStringLiteral("get_kestrova_wallet_addresses")));
    EXPECT_TRUE(before(
        kvtTypes, QStringLiteral("get_kestrova_wallets"), QStringLiteral("listtransactions_kestrova")));
    EXPECT_DOUBLE_EQ(client->rates().pkoinNetworkFee(), 0.000003);

    client->screens().RectFiatVisible();
    ASSERT_TRUE(client->tasks().waitForIdle());
    // The record was emptied above, so these are the requests of the second screen alone.
    EXPECT_EQ(sorted(serviceTypes()), QStringList({ "get_bitcoin_available", "getpayment" }));
    EXPECT_EQ(btc().serviceAvailable(), 1.5);
}

TEST_F(NodeLedgerTest, ANewIncomingTransactionRaisesTheNoticeWithTheCoin)
{
    loadBitcoin();
    EXPECT_TRUE(notices->notices.isEmpty());
    // A new id at the top of the same wallet's history. The first read had remembered tx1, so tx2
    // is news.
    answer(QStringLiteral("listtransactions"), coinHistory(QStringLiteral("tx2"), QStringLiteral("0.25")));
    btc().search();
    ASSERT_TRUE(client->tasks().waitForIdle());
    ASSERT_EQ(notices->notices.size(), 1);
    EXPECT_TRUE(notices->notices.first().contains(QStringLiteral("0.25BTC")))
        << notices->notices.first().toStdString();

    // A wallet chosen in the main list brings another history: no notice.
    answer(QStringLiteral("listtransactions"), coinHistory(QStringLiteral("tx3"), QStringLiteral("1")));
    // Wallet 2 has not been read before, so its tx3 is remembered without a notice and the count
    // stays at 1.
    btc()
        .book()
        .walletSelection(NodeLedger::MainList)
        .setCurrentIndex(btc().book().walletModel().index(1), QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_EQ(notices->notices.size(), 1);
}

TEST_F(NodeLedgerTest, AReadFoundByLabelCountOrSkipRaisesNoNotice)
{
    loadBitcoin();
    // Pointers to members let one loop fill and clear the three filter fields of the same ledger.
    const struct {
        TextField NodeLedger::*filter;
        const char* value;
    } filters[] = {
        { &NodeLedger::labelFilter, "Salary" },
        { &NodeLedger::countFilter, "5" },
        { &NodeLedger::skipFilter, "1" },
    };
    qsizetype raised = 0;
    for (const auto& f : filters) {
        (btc().*f.filter).setText(QLatin1String(f.value));
        // The id differs from the remembered one and would raise a notice if a filtered list were
        // compared, or would spoil the next comparison if it were remembered.
        answer(QStringLiteral("listtransactions"),
            coinHistory(QStringLiteral("found ") + f.value, QStringLiteral("0.1")));
        btc().search();
        ASSERT_TRUE(client->tasks().waitForIdle());
        EXPECT_EQ(notices->notices.size(), raised) << f.value;
        // The whole list's top is compared with the whole list's last top.
        (btc().*f.filter).clear();
        // With the filter cleared, the top is compared with the last unfiltered one. The ids run
        // from tx1 over "new Salary" and "new 5" to "new 1", so the count grows by one in each
        // turn and ends at 3.
        answer(QStringLiteral("listtransactions"),
            coinHistory(QStringLiteral("new ") + f.value, QStringLiteral("0.2")));
        btc().search();
        ASSERT_TRUE(client->tasks().waitForIdle());
        EXPECT_EQ(notices->notices.size(), ++raised) << f.value;
    }
}

// Each wallet's history is compared with that wallet's own last read: a
// choice in the send or exchange list, a deleted wallet and a new session
// bring no notice for money that did not arrive, and money that did is news.
TEST_F(NodeLedgerTest, EachWalletIsComparedWithItsOwnLastRead)
{
    const QString history = QStringLiteral("listtransactions");
    // Wallet 2 answers with tx2, while wallet 1 falls back to the general reply with tx1. One
    // memory shared by both would see a changed top at every switch.
    answerFor(
        history, QStringLiteral("bitcoin_5_2"), coinHistory(QStringLiteral("tx2"), QStringLiteral("0.7")));
    loadBitcoin();
    // Takes the list and a position from 0, then waits, so that one wallet's reads are over before
    // the next choice.
    const auto choose = [this](NodeLedger::WalletList list, int position) {
        btc().book().walletSelection(list).setCurrentIndex(
            btc().book().walletModel().index(position), QItemSelectionModel::ClearAndSelect);
        ASSERT_TRUE(client->tasks().waitForIdle());
    };
    // Goes to wallet 2, back to wallet 1 and to wallet 2 again, through two different lists.
    choose(NodeLedger::SendList, 1);
    choose(NodeLedger::ExchangeList, 0);
    choose(NodeLedger::SendList, 1);
    EXPECT_EQ(btc().history().text(1, column::coinHistory::Txid), QStringLiteral("tx2"));

    // Wallet 1 goes; the list then holds wallet 2 alone, which becomes current.
    choose(NodeLedger::MainList, 0);
    answer(QStringLiteral("get_bitcoin_wallets"),
        QStringLiteral(
            R"([{"id":2,"userid":5,"wallet_display_name":"Wallet 2","wallet_real_name":"bitcoin_5_2",)"
            R"("passphrase":"s3cret","utime":1765700000}])"));
    btc().book().askDeleteWallet();
    client->dialogs().answer(client->dialogs().lastId(), true);
    ASSERT_TRUE(client->tasks().waitForIdle());
    // Wallet 2 has moved up to the first place. Its last read must be found by the wallet and not
    // by its place: compared with the tx1 once read there, tx2 would raise a notice.
    EXPECT_EQ(btc().book().currentWalletInternalName(), QStringLiteral("bitcoin_5_2"));
    EXPECT_EQ(btc().history().text(1, column::coinHistory::Txid), QStringLiteral("tx2"));
    EXPECT_TRUE(notices->notices.isEmpty()) << notices->notices.join(u'\n').toStdString();

    answerFor(
        history, QStringLiteral("bitcoin_5_2"), coinHistory(QStringLiteral("tx3"), QStringLiteral("0.1")));
    // Number 1 now means wallet 2, and tx3 in place of its tx2 is money that did arrive.
    btc().ChangeWallet(1);
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_EQ(notices->notices.size(), 1);

    // Drops what was remembered, as for a new session. The next read counts as a first one, so tx4
    // stays silent and the count remains 1.
    btc().forgetNewest();
    answerFor(
        history, QStringLiteral("bitcoin_5_2"), coinHistory(QStringLiteral("tx4"), QStringLiteral("0.1")));
    btc().ChangeWallet(1);
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_EQ(notices->notices.size(), 1);
}

TEST_F(NodeLedgerTest, AfterTheLastWalletAReplyWithoutRecordsEmptiesTheLists)
{
    // The first three replies say that there are no wallets, also as null or with blanks around
    // the list. The last two say nothing certain, so what is shown must stay.
    const struct {
        QString reply;
        bool empties;
    } cases[] = {
        { QStringLiteral("[]"), true },
        { QStringLiteral("null"), true },
        { QStringLiteral(" [] \n"), true },
        // An error, or a body lost on the way, says nothing about the wallets.
        { QString(), false },
        { QStringLiteral("The service is busy. Please try again."), false },
    };
    for (const auto& c : cases) {
        // Fills the lists again in each turn, as the turn before may have emptied them; otherwise
        // a later case could pass on lists that were already empty.
        loadBitcoin();
        ASSERT_EQ(btc().book().walletModel().shownRows(), 2);
        answer(QStringLiteral("get_bitcoin_wallets"), c.reply);
        run([this] { btc().GetWallets(); });
        EXPECT_EQ(btc().book().walletModel().shownRows(), c.empties ? 0 : 2) << c.reply.toStdString();
        EXPECT_EQ(btc().historyModel().shownRows(), c.empties ? 0 : 1) << c.reply.toStdString();
        EXPECT_EQ(btc().available.isEmpty(), c.empties) << c.reply.toStdString();
    }
}

TEST_F(NodeLedgerTest, WithoutAWalletNoRequestNamesOne)
{
    answer(QStringLiteral("get_bitcoin_wallets"), QStringLiteral("[]"));
    answerAll(QStringLiteral("[]"), QStringLiteral("[]"), QStringLiteral("[]"));
    // Both ledgers read their empty lists first, so the calls below meet a known absence of
    // wallets.
    run([this] {
        btc().GetWallets();
        kvt().GetWallets();
    });
    sent();
    // Each call is made directly, without the screens in between, so it has to notice by itself
    // that no wallet is current.
    btc().search();
    client->keys(Coin::Btc).openKeys();
    client->keys(Coin::Btc).GetWif();
    client->keys(Coin::Btc).dumpWallet();
    client->keys(Coin::Btc).askImport();
    kvt().search();
    // A request sent from a task would show up late, so the record is read after the tasks are
    // done.
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(client->navigator().isVisible(view::BtcKeys)) << "the key panel still opens";
}
