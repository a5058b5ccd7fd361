/*
 * Drives the delete, rename and create actions of three coins' wallets through one table of
 * callables and checks the requests that reach the service. Each test loads a coin's two wallets
 * with prepared replies, opens a question or a sub-panel, presses its button, waits until the
 * client's tasks are idle and then reads the recorded requests. Reading that record also empties
 * it, so the place of each read decides which requests an assertion covers. Panel fades are
 * finished by hand where a test needs the panel fully open or closed.
 */
#include "NodeReplies.h"
#include "support/LedgerFixture.h"

#include "navigation/Views.h"

#include <QTest>

#include <functional>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// What differs between the three coins' panels for their wallet actions.
struct CoinActions {
    const char* name;
    Coin coin;
    // Put into the operation names with arg(): "bitcoin" turns "get_%1_wallets" into
    // "get_bitcoin_wallets".
    const char* word; // in the service's operation names
    // The callables take the client as an argument and capture nothing, because the table is built
    // once, before a test has a client to pass.
    std::function<void(App&)> openEdit;
    std::function<void(App&)> edit;
    std::function<void(App&)> openCreate;
    std::function<void(App&)> create;
    // View name of the panel that openCreate shows, used to check that the panel has closed and to
    // hide it between coins.
    QString createPanel;
};

// The KVT row opens its panel with openAddWallet(), where the other two use openCreateWallet();
// such differences stay in this table, so the test bodies rarely need to ask which coin they run
// for.
const CoinActions kCoins[] = {
    { "KVT", Coin::Kvt, "kestrova", [](App& a) { a.kvt().openEditWallet(); },
        [](App& a) { a.kvt().EditWallet(); }, [](App& a) { a.kvt().openAddWallet(); },
        [](App& a) { a.kvt().CreateWallet(); }, view::KvtAddWallet },
    { "Bitcoin", Coin::Btc, "bitcoin", [](App& a) { a.bitcoin().openEditWallet(); },
        [](App& a) { a.bitcoin().EditWallet(); }, [](App& a) { a.bitcoin().openCreateWallet(); },
        [](App& a) { a.bitcoin().CreateWallet(); }, view::BtcCreateWallet },
    { "Pocketcoin", Coin::Pkoin, "pocketcoin", [](App& a) { a.pocketcoin().openEditWallet(); },
        [](App& a) { a.pocketcoin().EditWallet(); }, [](App& a) { a.pocketcoin().openCreateWallet(); },
        [](App& a) { a.pocketcoin().CreateWallet(); }, view::PkoinCreateWallet },
};

class WalletActionsTest : public LedgerTest {
protected:
    // Two wallets of the coin, the first current, with its addresses.
    void load(const CoinActions& c)
    {
        const QString word = QLatin1String(c.word);
        // KVT has its own set of prepared replies. The other two coins share the code below, where
        // the coin's word completes the operation names.
        if (c.coin == Coin::Kvt) {
            answerAll(replies::kWallets, replies::addresses(), QStringLiteral("[]"));
            run([this] { kvt().GetWallets(); });
        } else {
            // The replies are all set before GetWallets() runs, because reading the wallets goes
            // on to load one and to read its outputs, addresses and history.
            answer(QStringLiteral("get_%1_wallets").arg(word), coinWallets(word, 2));
            // A plain "+" is the answer for a loaded wallet. It lets the chain go on to the
            // unspent outputs without a notice.
            answer(QStringLiteral("load_wallet_%1").arg(word), QStringLiteral("+"));
            answer(QStringLiteral("listunspent"),
                unspentReply(
                    { { QStringLiteral("t1"), QStringLiteral("bc1qx"), QStringLiteral("0.5"), 6 } }));
            answer(QStringLiteral("listaddressgroupings"), QStringLiteral("[]"));
            answer(QStringLiteral("get_%1_wallet_addresses").arg(word),
                coinAddresses(c.coin == Coin::Btc ? QStringLiteral("bitcoin_address")
                                                  : QStringLiteral("pocketcoin_address"),
                    2));
            answer(QStringLiteral("listtransactions"),
                coinHistory(QStringLiteral("tx1"), QStringLiteral("0.5")));
            NodeLedger& node = client->nodeLedger(c.coin);
            run([&node] { node.GetWallets(); });
        }
        // A failed ASSERT leaves only this helper, not the test that called it, so the calling
        // test still runs on after the failure is recorded.
        ASSERT_TRUE(client->tasks().waitForIdle());
        // The tests count on row 1 being current here, because they later move to row 2 to tell
        // the two wallets apart.
        ASSERT_EQ(book(c).currentWallet(), 1);
        // Throws away the requests made by loading, so that a test's first look at the record
        // holds only what its own actions sent.
        sent();
    }
    WalletBook& book(const CoinActions& c) { return client->book(c.coin); }
    QString internalName(const CoinActions& c, int row)
    {
        // The KVT column index is used for all three coins, so their wallet tables must keep the
        // internal name in the same column.
        return book(c).wallets().text(row, column::kvtWallet::InternalName);
    }
    // The service requests of one kind sent since the last look.
    QList<QUrlQuery> sentOf(const QString& type)
    {
        // Requests of other kinds are dropped from the record too, since sent() empties it. A test
        // that needs two kinds from the same stretch must call sent() once and sort the result
        // itself.
        QList<QUrlQuery> found;
        for (const QUrlQuery& query : sent()) {
            if (query.queryItemValue(QStringLiteral("type")) == type)
                found << query;
        }
        return found;
    }
};

} // namespace

// A question or a sub-panel names the wallet or address current when the
// user was asked; moving the current wallet before OK (the newest-wallet
// timer, a refresh, a choice elsewhere) does not move the action.
TEST_F(WalletActionsTest, EachActionActsOnWhatTheUserWasAskedAbout)
{
    for (const CoinActions& c : kCoins) {
        SCOPED_TRACE(c.name);
        load(c);
        const QString word = QLatin1String(c.word);
        // Both names are read while row 1 is current; they are what the later requests must carry.
        const QString first = internalName(c, 1);
        const QString firstName = book(c).currentWalletName();

        book(c).askDeleteWallet();
        // The id has to be kept now, because the address question asked below becomes the last
        // one.
        const int deleteWallet = client->dialogs().lastId();
        book(c).setCurrentAddress(1);
        const QString address = book(c).currentAddressText();
        ASSERT_FALSE(address.isEmpty());
        book(c).askDeleteAddress();
        const int deleteAddress = client->dialogs().lastId();
        // The rename panel is opened with row 1 current as well, so two questions and one
        // sub-panel are now waiting on the first wallet.
        c.openEdit(*client);
        client->navigator().finishFades();

        // Moves both selections before anything is confirmed. An action that looked up the current
        // row only at OK would now name wallet 2 or address 2.
        book(c).setCurrentWallet(2);
        book(c).setCurrentAddress(2);
        client->dialogs().answer(deleteWallet, true);
        client->dialogs().answer(deleteAddress, true);
        ASSERT_TRUE(client->tasks().waitForIdle());
        const QString walletType = QStringLiteral("delete_wallet_%1").arg(word);
        const QString addressType = QStringLiteral("delete_address_%1").arg(word);
        // Read once for both kinds of request; a second read would find the record already empty.
        QList<QUrlQuery> queries = sent();
        // The checks inside the loop run only for requests that were sent. These flags make the
        // test fail when one of the deletions sent nothing.
        bool wallet = false;
        bool deletedAddress = false;
        for (const QUrlQuery& query : queries) {
            const QString type = query.queryItemValue(QStringLiteral("type"));
            if (type == walletType) {
                wallet = true;
                EXPECT_EQ(query.queryItemValue(QStringLiteral("wallet_real_name")), first);
                // The display name travels as wallet_name for KVT and as wallet_display_name for
                // the other coins.
                EXPECT_EQ(query.queryItemValue(c.coin == Coin::Kvt ? QStringLiteral("wallet_name")
                                                                   : QStringLiteral("wallet_display_name")),
                    firstName);
            } else if (type == addressType) {
                deletedAddress = true;
                EXPECT_EQ(query.queryItemValue(QStringLiteral("address")), address);
            }
        }
        EXPECT_TRUE(wallet && deletedAddress);

        // Chosen again after the deletions, so that the rename is confirmed with a wallet current
        // other than the one its panel was opened for.
        book(c).setCurrentWallet(2);
        (c.coin == Coin::Kvt ? kvt().forms : client->nodeLedger(c.coin).forms)
            .newWalletName.setText(QStringLiteral("Holiday"));
        c.edit(*client);
        ASSERT_TRUE(client->tasks().waitForIdle());
        const auto renames = sentOf(QStringLiteral("change_wallet_name_%1").arg(word));
        ASSERT_EQ(renames.size(), 1);
        EXPECT_EQ(renames.first().queryItemValue(QStringLiteral("wallet_real_name")), first);
        // Lets the rename panel finish closing before the next coin is loaded.
        client->navigator().finishFades();
    }
}

// A quick second press, or Enter, during the fade-out, and a press on a
// closed sub-panel, send nothing more.
TEST_F(WalletActionsTest, AConfirmActsOnceWhileItsSubPanelShows)
{
    for (const CoinActions& c : kCoins) {
        SCOPED_TRACE(c.name);
        load(c);
        const QString type = QStringLiteral("create_wallet_%1").arg(QLatin1String(c.word));
        // Pressed before the panel was ever opened, so no request may follow.
        c.create(*client);
        ASSERT_TRUE(client->tasks().waitForIdle());
        EXPECT_TRUE(sentOf(type).isEmpty()) << "the sub-panel was never opened";

        c.openCreate(*client);
        client->navigator().finishFades();
        // Four presses follow one opening: two at once, one after the tasks are idle but before
        // the fades are finished, and one after the panel has closed. Only the first may send.
        c.create(*client);
        c.create(*client);
        ASSERT_TRUE(client->tasks().waitForIdle());
        c.create(*client);
        client->navigator().finishFades();
        c.create(*client);
        ASSERT_TRUE(client->tasks().waitForIdle());
        EXPECT_EQ(sentOf(type).size(), 1);
        EXPECT_FALSE(client->navigator().isVisible(c.createPanel));

        // While one runs, the same action opened again does nothing.
        holdAnswers(type);
        c.openCreate(*client);
        client->navigator().finishFades();
        c.create(*client);
        // Waits for the request itself, since its answer is held back and the task cannot finish
        // yet. The successful look also takes that request out of the record.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sentOf(type).isEmpty(); }, 5000));
        c.openCreate(*client);
        client->navigator().finishFades();
        c.create(*client);
        // Lets the held answer through, without which the tasks could not become idle.
        release();
        ASSERT_TRUE(client->tasks().waitForIdle());
        // The first request was already taken by the wait above, so anything found here would come
        // from the second opening.
        EXPECT_TRUE(sentOf(type).isEmpty());
        client->navigator().hide(c.createPanel);
    }
}

// However the bank answers, and also when its answer is lost, the wallet
// list is read again; an empty answer shows no empty banner.
TEST_F(WalletActionsTest, TheWalletListIsReadAgainHoweverTheActionEnded)
{
    const struct {
        const char* name;
        // An empty string is still a reply, so "empty" and "lost" are different cases: the first
        // holds a value and the second holds none.
        std::optional<QString> reply; // none: the answer is lost
        // Whether the reply's text is expected in the banner.
        bool banner;
    } endings[] = {
        { "done", QStringLiteral("The wallet is now called Holiday."), true },
        { "refused", QStringLiteral("Wallet name is too long"), true },
        { "empty", QString(), false },
        { "lost", std::nullopt, false },
    };
    for (const CoinActions& c : kCoins) {
        for (const auto& e : endings) {
            SCOPED_TRACE(std::string(c.name) + ' ' + e.name);
            load(c);
            const QString word = QLatin1String(c.word);
            const QString type = QStringLiteral("change_wallet_name_%1").arg(word);
            // Tests whether there is a reply at all, not whether it has text, so the empty one is
            // sent as an answer.
            if (e.reply)
                answer(type, *e.reply);
            else
                loseAnswer(type);
            // A known text goes in first, so that an ending which must leave the banner alone can
            // be recognised by it.
            client->banner().show(QStringLiteral("before"), 1, 100);
            (c.coin == Coin::Kvt ? kvt().forms : client->nodeLedger(c.coin).forms)
                .newWalletName.setText(QStringLiteral("Holiday"));
            c.openEdit(*client);
            client->navigator().finishFades();
            c.edit(*client);
            ASSERT_TRUE(client->tasks().waitForIdle());
            QStringList kinds;
            for (const QUrlQuery& query : sent())
                kinds << query.queryItemValue(QStringLiteral("type"));
            // Requests without a type give empty strings. Removing them makes the entry after the
            // rename the next typed request.
            kinds.removeAll(QString());
            const int rename = int(kinds.indexOf(type));
            ASSERT_GE(rename, 0) << kinds.join(u' ').toStdString();
            // value() gives an empty string past the end of the list, so a missing read of the
            // wallets fails the comparison instead of indexing out of range.
            EXPECT_EQ(kinds.value(rename + 1), QStringLiteral("get_%1_wallets").arg(word))
                << kinds.join(u' ').toStdString();
            if (e.banner) {
                EXPECT_EQ(client->banner().text(), *e.reply);
            } else if (e.reply) {
                // Reached only by the empty reply. For a lost answer the banner's text is not
                // checked.
                EXPECT_EQ(client->banner().text(), QStringLiteral("before"));
            }
            loseAnswer({}, -1);
        }
    }
}
