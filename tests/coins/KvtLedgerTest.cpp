/*
 * Checks the KVT ledger and its wallet book against canned replies instead of a running service. A
 * test sets the reply for a request type, triggers a read or an action, waits for the client's
 * tasks and then compares both the requests sent and the state shown. The current wallet links
 * most of it: it is a number counted from 1 that the wallet lists, labels, address read, history
 * read and deletion share, while list positions count from 0. A wallet read comes first, because
 * the address and history requests carry the real name of the wallet it yields.
 */
#include "support/LedgerFixture.h"

#include "navigation/Views.h"
#include "values/LocalTime.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using namespace kestrova;
using namespace kestrova::test;

namespace {

class KvtLedgerTest : public LedgerTest {
protected:
    // Gives the two demo wallets, two addresses and one transaction, number 101, as replies and
    // reads them in. The last call empties the record of sent requests, so a test sees just the
    // ones it causes itself.
    void loadDemo()
    {
        answerAll(replies::kWallets, replies::addresses(),
            replies::history({ replies::transaction(101, QStringLiteral("25.5")) }));
        run([this] { kvt().GetWallets(); });
        sent();
    }
    QString value(const QUrlQuery& query, const char* key)
    {
        return query.queryItemValue(QString::fromLatin1(key));
    }
    // Stands for a user's choice in one of the wallet lists, with the position counted from 0, and
    // waits for whatever reads it sets off.
    void choose(KvtLedger::WalletList list, int position)
    {
        kvt().book().walletSelection(list).setCurrentIndex(
            kvt().book().walletModel().index(position), QItemSelectionModel::ClearAndSelect);
        ASSERT_TRUE(client->tasks().waitForIdle());
    }
    // The marked position counted from 0, or -1 when the list marks nothing.
    int marked(KvtLedger::WalletList list) { return kvt().book().walletSelection(list).currentIndex().row(); }
};

} // namespace

TEST_F(KvtLedgerTest, WalletReadGoesOnWithAddressesAndHistoryOfTheCurrentWallet)
{
    loadDemo();
    EXPECT_EQ(kvt().book().wallets().rowCount(), 2);
    EXPECT_EQ(kvt().book().wallets().text(2, column::kvtWallet::Balance), QStringLiteral("12.34"));
    EXPECT_EQ(kvt().book().addresses().rowCount(), 2);
    EXPECT_EQ(kvt().history().rowCount(), 1);
    EXPECT_EQ(kvt().book().walletModel().rowCount(), 2);
    EXPECT_EQ(kvt().walletName.text(), QStringLiteral("Main"));
    // The service sends the balance as 150.00; the label drops the zeros after the point.
    EXPECT_EQ(kvt().available(KvtLedger::MainList).text(), QStringLiteral("150 KVT"));
    // Both boxes make room for one row more than they hold: two addresses give 3 rows of 50, and
    // the single transaction below gives 2 rows of 60.
    EXPECT_EQ(kvt().addressBoxHeight(), 245); // 3 x 50 + 95
    EXPECT_EQ(kvt().historyBoxHeight(), 215); // 2 x 60 + 95
    EXPECT_FALSE(client->busy().isOn());

    kvt().refreshKvt();
    ASSERT_TRUE(client->tasks().waitForIdle());
    const auto queries = sent();
    const QStringList sentTypes = types(queries);
    // The wallet list has to be asked for first. The two reads after it may come in either order,
    // so they are compared sorted.
    ASSERT_EQ(sentTypes.value(0), QStringLiteral("get_kestrova_wallets"));
    ASSERT_EQ(sorted(sentTypes.mid(1)),
        QStringList({ "get_kestrova_wallet_addresses", "listtransactions_kestrova" }));
    EXPECT_EQ(value(queries[1], "wallet_real_name"), QStringLiteral("kvt_5_1"));
    EXPECT_EQ(value(queries[2], "wallet_real_name"), QStringLiteral("kvt_5_1"));
}

// The service answers a lone dash when the token has expired. From the wallet or address request
// that leads back to sign-in; from the history request it just empties the history.
TEST_F(KvtLedgerTest, ExpiredTokenFromTheListsReturnsToSignInButNotFromTheHistory)
{
    struct Case {
        // Null stands for the normal wallet reply; the other replies are used as written.
        const char* wallets;
        const char* addresses;
        const char* history;
        bool expired;
        QStringList requests;
    };
    const QString wallets = replies::kWallets;
    // In the first case the wallet read itself fails, so nothing further is requested. In the
    // other two the wallets arrive and both follow-up reads go out.
    const Case cases[] = {
        { "-", "", "", true, { "get_kestrova_wallets" } },
        { nullptr, "-", "[]", true,
            { "get_kestrova_wallets", "get_kestrova_wallet_addresses", "listtransactions_kestrova" } },
        { nullptr, "[]", "-", false,
            { "get_kestrova_wallets", "get_kestrova_wallet_addresses", "listtransactions_kestrova" } },
    };
    for (const Case& c : cases) {
        // The case before may have switched to the account panel and left its message in the
        // banner, so both are put back before the next one.
        client->navigator().show(view::Kestrova);
        client->navigator().hide(view::Account);
        client->banner().show(QString(), 1, 100);
        answerAll(c.wallets ? QString::fromLatin1(c.wallets) : wallets, QString::fromLatin1(c.addresses),
            QString::fromLatin1(c.history));
        run([this] { kvt().GetWallets(); });
        EXPECT_EQ(sorted(types(sent())), sorted(c.requests));
        // Comparing the condition with the expected flag checks both directions: the message must
        // appear on expiry and must be absent otherwise.
        EXPECT_EQ(client->banner().text() == QStringLiteral("Your Token is no longer valid"), c.expired);
        EXPECT_EQ(client->navigator().isVisible(view::Account), c.expired);
        EXPECT_EQ(client->navigator().isVisible(view::Kestrova), !c.expired);
    }
    // The expired history read emptied the list down to its placeholder.
    EXPECT_TRUE(kvt().historyModel().isPlaceholder(0));
}

// Whichever list the user chooses in, and whether or not the KVT panel
// shows, every list marks the current wallet and every label shows its
// balance, also after the list was read again.
TEST_F(KvtLedgerTest, EveryListMarksTheCurrentWalletAndEveryLabelShowsIt)
{
    loadDemo();
    const auto expectEverywhere = [this](int row, const char* available) {
        // WalletListCount comes after the last list in the enumeration, so a list added before it
        // is checked here too.
        for (int list = 0; list < KvtLedger::WalletListCount; ++list) {
            EXPECT_EQ(marked(KvtLedger::WalletList(list)), row) << list;
            EXPECT_EQ(kvt().available(KvtLedger::WalletList(list)).text(), QLatin1String(available)) << list;
        }
    };
    expectEverywhere(0, "150 KVT");
    const QString historyBefore = kvt().history().text(1, column::kvtHistory::Id);

    // Position 1 is the second wallet, number 2, with a balance of 12.34.
    choose(KvtLedger::WithdrawalList, 1);
    EXPECT_EQ(kvt().book().currentWallet(), 2);
    expectEverywhere(1, "12.34 KVT");
    EXPECT_EQ(kvt().walletName.text(), QStringLiteral("Savings"));
    EXPECT_TRUE(sent().isEmpty()); // only a main-list choice reads
    EXPECT_EQ(kvt().history().text(1, column::kvtHistory::Id), historyBefore);

    choose(KvtLedger::SendList, 0);
    expectEverywhere(0, "150 KVT");
    EXPECT_EQ(kvt().walletName.text(), QStringLiteral("Main"));

    // Read again while the fiat panel shows (after a withdrawal, say): the
    // lists keep their mark and the labels take the new balance.
    answer(QStringLiteral("get_kestrova_wallets"), QString(replies::kWallets).replace("150.00", "100.00"));
    // With another panel in front, the KVT lists must still be updated: the canned balance was
    // changed from 150.00 to 100.00, and the labels have to show it.
    client->navigator().show(view::Fiat);
    run([this] { kvt().GetWallets(); });
    expectEverywhere(0, "100 KVT");
}

// A choice in the main list reads addresses and history of the chosen wallet. Two history requests
// are expected along with one for addresses, and all three must name the new wallet, not the one
// left.
TEST_F(KvtLedgerTest, MainChoiceReadsTheChosenWalletsAddressesAndHistory)
{
    loadDemo();
    choose(KvtLedger::MainList, 1);
    const auto queries = sent();
    ASSERT_EQ(sorted(types(queries)),
        QStringList(
            { "get_kestrova_wallet_addresses", "listtransactions_kestrova", "listtransactions_kestrova" }));
    for (const QUrlQuery& query : queries)
        EXPECT_EQ(value(query, "wallet_real_name"), QStringLiteral("kvt_5_2"));
    EXPECT_EQ(marked(KvtLedger::WithdrawalList), 1);
    // The other wallet's history is no news.
    EXPECT_TRUE(notices->notices.isEmpty());
}

TEST_F(KvtLedgerTest, DeletingTheLastWalletBringsTheCurrentNumberBackInside)
{
    loadDemo();
    // Selects the second wallet, Savings, through the session rather than a list; the book asks
    // about whichever wallet is current when the question is raised.
    client->session().setSelectedWallet(Coin::Kvt, 2);
    kvt().book().askDeleteWallet();
    EXPECT_EQ(client->dialogs().lastId() > 0, true);
    // These replies are set before the question is answered, because the confirmation starts the
    // deletion and the reads that follow it. The wallet list now holds a single wallet.
    answerAll(replies::kOneWallet, replies::addresses(), QStringLiteral("[]"));
    answer(QStringLiteral("delete_wallet_kestrova"), QStringLiteral("Wallet deleted"));
    client->dialogs().answer(client->dialogs().lastId(), true);
    ASSERT_TRUE(client->tasks().waitForIdle());
    auto queries = sent();
    const QStringList sentTypes = types(queries);
    // The list is read again after the deletion, and addresses and history follow once it is known
    // which wallet is current.
    ASSERT_EQ(sentTypes.mid(0, 2), QStringList({ "delete_wallet_kestrova", "get_kestrova_wallets" }));
    ASSERT_EQ(sorted(sentTypes.mid(2)),
        QStringList({ "get_kestrova_wallet_addresses", "listtransactions_kestrova" }));
    EXPECT_EQ(value(queries[0], "wallet_name"), QStringLiteral("Savings"));
    EXPECT_EQ(value(queries[0], "wallet_real_name"), QStringLiteral("kvt_5_2"));
    // Number 2 no longer exists, so the address read must already name the first wallet, kvt_5_1.
    EXPECT_EQ(value(firstOf(queries, QStringLiteral("get_kestrova_wallet_addresses")), "wallet_real_name"),
        QStringLiteral("kvt_5_1"));
    EXPECT_EQ(kvt().book().currentWallet(), 1);
    EXPECT_EQ(client->banner().text(), QStringLiteral("Wallet deleted"));

    // No wallet left: nothing is asked about the deleted one.
    answerAll(QStringLiteral("[]"), replies::addresses(), QStringLiteral("[]"));
    // The last wallet goes now. Replies for addresses and history are ready, but neither may be
    // requested, since there is no wallet to name.
    kvt().book().askDeleteWallet();
    client->dialogs().answer(client->dialogs().lastId(), true);
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_EQ(types(sent()), QStringList({ "delete_wallet_kestrova", "get_kestrova_wallets" }));
    EXPECT_TRUE(kvt().book().walletModel().isPlaceholder(0));
    EXPECT_TRUE(kvt().book().addressModel().isPlaceholder(0));
    EXPECT_TRUE(kvt().historyModel().isPlaceholder(0));
    // One placeholder row: 1 x 50 + 95 = 145.
    EXPECT_EQ(kvt().addressBoxHeight(), 145);
    EXPECT_TRUE(kvt().walletName.text().isEmpty());

    // With no wallet the delete button asks nothing.
    const int asked = client->dialogs().lastId();
    kvt().book().askDeleteWallet();
    // The id of the last question has not moved, so none was raised.
    EXPECT_EQ(client->dialogs().lastId(), asked);
}

TEST_F(KvtLedgerTest, DeletionQuestionsNameWhatIsDeletedAndCancelSendsNothing)
{
    loadDemo();
    QStringList questions;
    QStringList handlers;
    // The slot just records; the test answers through the last id, so it can cancel one question
    // and confirm the other.
    QObject::connect(&client->dialogs(), &Dialogs::confirmationAsked, client.get(),
        [&](int, const QString& question, const QString& handler) {
            questions << question;
            handlers << handler;
        });
    kvt().book().askDeleteWallet();
    client->dialogs().answer(client->dialogs().lastId(), false);
    // Addresses are numbered from 1 like the wallets, so 2 is the one ending the question below
    // with address B.
    client->session().setSelectedAddress(Coin::Kvt, 2);
    kvt().book().askDeleteAddress();
    answer(QStringLiteral("delete_address_kestrova"), QStringLiteral("Address deleted"));
    client->dialogs().answer(client->dialogs().lastId(), true);
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_EQ(questions,
        QStringList({ "Are you sure you want to delete the wallet Main?",
            QString("Are you sure you want to delete the address " + replies::address('B') + "?") }));
    // The handler name travels with the question and tells the two kinds of deletion apart.
    EXPECT_EQ(handlers, QStringList({ "OnDeleteWalletDialog", "OnDeleteAddressDialog" }));
    const auto queries = sent();
    ASSERT_FALSE(queries.isEmpty());
    // The cancelled wallet deletion was recorded in the same list of requests, had it sent one.
    // With the address deletion in first place, it sent nothing.
    EXPECT_EQ(types(queries).first(), QStringLiteral("delete_address_kestrova"));
    EXPECT_EQ(value(queries.first(), "address"), replies::address('B'));
}

// Each sub-panel acts on the wallet current when it opened, shows the reply
// and reads again what its action changed.
TEST_F(KvtLedgerTest, ManagementOperationsSendTheirFieldsShowTheReplyAndReadAgain)
{
    loadDemo();
    struct Case {
        // The sub-panel is opened by one method and its action run by another, both as member
        // pointers, so one loop can drive five operations. The reads are the requests expected
        // after the action, in any order.
        void (KvtLedger::*open)();
        void (KvtLedger::*operation)();
        int wallet;
        const char* type;
        QString subPanel;
        QList<std::pair<const char*, QString>> values;
        QStringList reads;
    };
    // The fields are filled once for all cases. Opening a panel must leave them alone, or the
    // values expected in the requests would be missing.
    WalletForms& forms = kvt().forms;
    forms.walletName.setText(QStringLiteral("Travel & fun"));
    forms.walletPassphrase.setText(QStringLiteral("p#1"));
    forms.newWalletName.setText(QStringLiteral("Daily"));
    forms.encryptPassphrase.setText(QStringLiteral("enc"));
    forms.oldPassphrase.setText(QStringLiteral("old"));
    forms.newPassphrase.setText(QStringLiteral("new"));
    const QStringList wallets { "get_kestrova_wallets", "get_kestrova_wallet_addresses",
        "listtransactions_kestrova" };
    // Both passphrase cases open the same lock panel. Main has number 1 and gets the encrypt
    // panel, Savings has number 2 and gets the one for changing the passphrase. A new address
    // leaves the wallets and the history as they were, so that case expects the address read
    // alone.
    const Case cases[] = {
        { &KvtLedger::openAddWallet, &KvtLedger::CreateWallet, 1, "create_wallet_kestrova",
            view::KvtAddWallet, { { "wallet_name", "Travel & fun" }, { "passphrase", "p#1" } }, wallets },
        { &KvtLedger::openEditWallet, &KvtLedger::EditWallet, 1, "change_wallet_name_kestrova",
            view::KvtEditWallet, { { "wallet_name", "Daily" }, { "wallet_real_name", "kvt_5_1" } }, wallets },
        { &KvtLedger::openLockPanel, &KvtLedger::EncryptWallet, 1, "encrypt_wallet_kestrova",
            view::KvtEncryptWallet,
            { { "wallet_name", "Main" }, { "wallet_real_name", "kvt_5_1" }, { "passphrase", "enc" } },
            wallets },
        { &KvtLedger::openLockPanel, &KvtLedger::ChangePassphrase, 2, "change_wallet_pass_kestrova",
            view::KvtChangePassphrase,
            { { "wallet_name", "Savings" }, { "passphrase_old", "old" }, { "passphrase_new", "new" } },
            wallets },
        { &KvtLedger::openAddAddress, &KvtLedger::CreateNewAddressKestrova, 1, "create_new_address_kestrova",
            view::KvtAddAddress, { { "wallet_real_name", "kvt_5_1" }, { "label", "" } },
            { "get_kestrova_wallet_addresses" } },
    };
    for (const Case& c : cases) {
        // Set before the panel opens, because an action applies to the wallet that was current at
        // that moment.
        kvt().book().setCurrentWallet(c.wallet);
        (kvt().*c.open)();
        // Running the fades out here and again after the action makes the visibility check at the
        // end see the finished state, not a panel still fading.
        client->navigator().finishFades();
        answer(QString::fromLatin1(c.type), QStringLiteral("Done: ") + QString::fromLatin1(c.type));
        (kvt().*c.operation)();
        ASSERT_TRUE(client->tasks().waitForIdle());
        client->navigator().finishFades();
        const auto queries = sent();
        const QStringList sentTypes = types(queries);
        EXPECT_EQ(sentTypes.value(0), QLatin1String(c.type));
        // The action itself must be the first request; the reads behind it are compared sorted, as
        // their order is not fixed.
        EXPECT_EQ(sorted(sentTypes.mid(1)), sorted(c.reads)) << c.type;
        ASSERT_FALSE(queries.isEmpty());
        for (const auto& [key, expected] : c.values)
            EXPECT_EQ(value(queries.first(), key), expected) << c.type << ' ' << key;
        EXPECT_EQ(client->banner().text(), QStringLiteral("Done: ") + QString::fromLatin1(c.type));
        // The reply stays up for three seconds, longer than the one second of the copy message.
        EXPECT_EQ(client->banner().seconds(), 3);
        EXPECT_EQ(client->banner().height(), 150);
        EXPECT_FALSE(client->navigator().isVisible(c.subPanel));
    }
    EXPECT_EQ(forms.walletName.text(), QStringLiteral("Travel & fun")); // fields keep their text
}

// One button serves two panels, and the current wallet decides which: number 1 leads to
// encryption, number 2 to a change of passphrase.
TEST_F(KvtLedgerTest, LockButtonOpensEncryptOrChangePassphrase)
{
    loadDemo();
    kvt().openLockPanel();
    EXPECT_TRUE(client->navigator().isVisible(view::KvtEncryptWallet));
    client->session().setSelectedWallet(Coin::Kvt, 2);
    kvt().openLockPanel();
    EXPECT_TRUE(client->navigator().isVisible(view::KvtChangePassphrase));
}

TEST_F(KvtLedgerTest, NewTopTransactionRaisesOneNoticeAndNothingElseDoes)
{
    loadDemo();
    // Sets the history reply and reads the history of the wallet current at that moment. The
    // number is taken before the task starts.
    const auto read = [&](const QString& history) {
        answer(QStringLiteral("listtransactions_kestrova"), history);
        const int row = kvt().book().currentWallet();
        run([&] { kvt().GetTransactions(row); });
    };
    const QString older = replies::transaction(101, QStringLiteral("25.5"));
    const QString newer = replies::transaction(102, QStringLiteral("7"));
    const QString sent = replies::transaction(103, QStringLiteral("-3"));
    // The expected time goes through the same conversion as the notice, so the text matches
    // whatever time zone the machine uses.
    const QString time = localtime::unixText(u"1765700400", QLocale::c());

    // Number 101 was already on top after loadDemo(), so this read changes nothing.
    read(replies::history({ older }));
    EXPECT_TRUE(notices->notices.isEmpty());
    read(replies::history({ newer, older }));
    // Number 102 stands above the known 101. The notice names its shortened address, its amount of
    // 7 and its time.
    ASSERT_EQ(notices->notices.size(), 1);
    EXPECT_EQ(notices->notices.first(),
        QString("New incoming transaction|You have a new transaction: kvx7777...777C, 7KVT, " + time));

    // The user's own send is no news.
    read(replies::history({ sent, newer, older }));
    // The amount of -3 marks a payment out. It becomes the new top without a notice.
    EXPECT_EQ(notices->notices.size(), 1);
    // Two that came in name the newest and count the other.
    read(replies::history({ replies::transaction(105, QStringLiteral("2")),
        replies::transaction(104, QStringLiteral("1")), sent, newer, older }));
    // Numbers 105 and 104 lie above the last known top, 103. One notice covers both: it names 105
    // with its amount of 2 and counts 104 as one more.
    ASSERT_EQ(notices->notices.size(), 2);
    EXPECT_TRUE(notices->notices.last().endsWith(QStringLiteral(", and 1 more")))
        << notices->notices.last().toStdString();
    EXPECT_TRUE(notices->notices.last().contains(QStringLiteral(", 2KVT, ")));

    // A shorter list with the same top, an empty list and a reply that is no list must each pass
    // without a notice.
    read(replies::history({ replies::transaction(105, QStringLiteral("2")) }));
    read(QStringLiteral("[]"));
    read(QStringLiteral("Service error"));
    EXPECT_EQ(notices->notices.size(), 2);

    // After an empty list the first transaction is news.
    read(replies::history({ replies::transaction(106, QStringLiteral("1")) }));
    EXPECT_EQ(notices->notices.size(), 3);

    // A changed filter, range or a search brings another top: not news.
    kvt().labelFilter.setText(QStringLiteral("rent"));
    // Number 101 is on top again under the new filter. A different top counts as news just when
    // the same question was asked before.
    read(replies::history({ older }));
    kvt().range.to.setValue(kvt().range.to.value().addDays(-1));
    read(replies::history({ newer }));
    answer(QStringLiteral("listtransactions_kestrova"), replies::history({ older }));
    // Here neither filter nor range has changed since the last read; the search itself must keep
    // the new top from being reported.
    kvt().search();
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_EQ(notices->notices.size(), 3);

    // Each wallet is compared with its own last read: choosing another wallet
    // in any list and back is no news, ...
    const QString other = replies::history({ replies::transaction(200, QStringLiteral("2")) });
    // The loop goes from wallet 1 to wallet 2, back to 1 and to 2 again, so it ends with wallet 2
    // current. Their histories have 200 and 101 on top, which would look like news at each change
    // if there were one shared mark for both wallets.
    for (auto list : { KvtLedger::SendList, KvtLedger::ExchangeBtcList, KvtLedger::MainList }) {
        const bool toOther = kvt().book().currentWallet() == 1;
        const QString itsHistory = toOther ? other : replies::history({ older });
        answer(QStringLiteral("listtransactions_kestrova"), itsHistory);
        kvt().walletChosen(list, toOther ? 1 : 0);
        ASSERT_TRUE(client->tasks().waitForIdle());
        // Reads the same history a second time, now as an ordinary refresh of the chosen wallet;
        // it still has to stay quiet.
        read(itsHistory);
    }
    EXPECT_EQ(notices->notices.size(), 3);
    // ... but what reached a wallet while another was shown is.
    read(replies::history(
        { replies::transaction(300, QStringLiteral("4")), replies::transaction(200, QStringLiteral("2")) }));
    // Wallet 2 was last read with 200 on top, so 300 above it is news.
    EXPECT_EQ(notices->notices.size(), 4);
    // A new session knows nothing of the last one's wallets.
    kvt().forgetNewest();
    // With the marks gone this counts as a first read: 301 is taken as the known top and not
    // reported.
    read(replies::history({ replies::transaction(301, QStringLiteral("4")) }));
    EXPECT_EQ(notices->notices.size(), 4);
}

TEST_F(KvtLedgerTest, NoWalletTakesTheWaitOverlayAway)
{
    answerAll(QStringLiteral("[]"), replies::addresses(), QStringLiteral("[]"));
    // A blocking start shows the wait overlay at once, before the reply is in. An empty wallet
    // list ends the chain early, with no address or history read to follow, so the overlay has to
    // go on this path too.
    client->requests().startBlocking([this] { kvt().GetWallets(); });
    EXPECT_TRUE(client->navigator().isVisible(view::Wait));
    ASSERT_TRUE(client->tasks().waitForIdle());
    // Lets events still queued for this thread run before the overlay is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(types(sent()), QStringList({ "get_kestrova_wallets" }));
    EXPECT_FALSE(client->navigator().isVisible(view::Wait));
}

TEST_F(KvtLedgerTest, HistoryRangeIsSentAsLocalClockSeconds)
{
    loadDemo();
    // Setting the end moves the start along with it: 30 April is 31 days before 31 May, at the
    // same time of day.
    kvt().range.to.setValue(QDateTime(QDate(2026, 5, 31), QTime(14, 30)));
    EXPECT_EQ(kvt().range.from.value(), QDateTime(QDate(2026, 4, 30), QTime(14, 30)));
    kvt().labelFilter.setText(QStringLiteral("rent"));
    kvt().search();
    ASSERT_TRUE(client->tasks().waitForIdle());
    const auto queries = sent();
    // A search asks for the history alone and does not read wallets or addresses again.
    ASSERT_EQ(queries.size(), 1);
    // Gives the seconds for 14:30 as if the clock showed UTC. The request must carry the local
    // clock reading in this form, so 14:30 on the user's clock is sent as 14:30 UTC and not
    // shifted by the time zone.
    const auto utc = [](int year, int month, int day) {
        return QString::number(
            QDateTime(QDate(year, month, day), QTime(14, 30), QTimeZone::utc()).toSecsSinceEpoch());
    };
    EXPECT_EQ(value(queries[0], "utime_from"), utc(2026, 4, 30));
    EXPECT_EQ(value(queries[0], "utime_to"), utc(2026, 5, 31));
    EXPECT_EQ(value(queries[0], "comment"), QStringLiteral("rent"));
}

TEST_F(KvtLedgerTest, DefaultRangeFollowsTheClockUntilTheUserSetsADate)
{
    loadDemo();
    const QDateTime before = QDateTime::currentDateTime();
    // A few milliseconds pass so that the end of the range, set anew by the search, is strictly
    // later than the time noted above.
    QTest::qWait(5);
    kvt().search();
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_GT(kvt().range.to.value(), before);
    // The start moves with the end and keeps its distance of 31 days.
    EXPECT_EQ(kvt().range.from.value(), kvt().range.to.value().addDays(-31));
    EXPECT_TRUE(kvt().range.followsClock());

    const QDateTime chosen(QDate(2026, 1, 15), QTime(9, 0));
    // Setting one of the two dates is enough to stop the range from following the clock. The start
    // becomes 12 January 2026, 9:00.
    kvt().range.from.setValue(chosen.addDays(-3));
    EXPECT_FALSE(kvt().range.followsClock());
    kvt().search();
    ASSERT_TRUE(client->tasks().waitForIdle());
    // A further search must leave the chosen date as it is instead of moving the range to the
    // present.
    EXPECT_EQ(kvt().range.from.value(), chosen.addDays(-3));
}

TEST(LocalTime, SecondsRoundHalvesToEvenBothWays)
{
    const QDate epoch(1970, 1, 1);
    // A half goes to the even neighbour: 1.5 and 2.5 seconds both give 2, while 2.501 is past the
    // half and gives 3. The clock reading is taken as it stands, so midnight on this date counts
    // as 0 in any time zone.
    EXPECT_EQ(localtime::toUnixSeconds(QDateTime(epoch, QTime(0, 0, 1, 500))), 2);
    EXPECT_EQ(localtime::toUnixSeconds(QDateTime(epoch, QTime(0, 0, 2, 500))), 2);
    EXPECT_EQ(localtime::toUnixSeconds(QDateTime(epoch, QTime(0, 0, 2, 501))), 3);
    EXPECT_EQ(localtime::toUnixSeconds(QDateTime(epoch, QTime(0, 0, 0, 499))), 0);
    const QDateTime local(QDate(2026, 12, 14), QTime(23, 59, 59));
    // Converting there and back has to give the same local time, or a date would shift between
    // request and display.
    EXPECT_EQ(localtime::fromUnixSeconds(localtime::toUnixSeconds(local)), local);
    // Text that is not a number gives an empty string instead of a date.
    EXPECT_TRUE(localtime::unixText(u"abc", QLocale::c()).isEmpty());
}

TEST_F(KvtLedgerTest, TapsCopyAddressesAndPaymentIds)
{
    loadDemo();
    // Position 1 in the list is address number 2. Choosing it also copies it and confirms with a
    // banner of one second.
    kvt().book().addressChosen(1);
    EXPECT_EQ(kvt().book().currentAddress(), 2);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), replies::address('B'));
    EXPECT_EQ(client->banner().text(), QStringLiteral("Copied!"));
    EXPECT_EQ(client->banner().seconds(), 1);

    QSignalSpy qr(&kvt().book(), &WalletBook::qrRequested);
    kvt().book().showAddressQr();
    ASSERT_EQ(qr.count(), 1);
    // The first argument is the scheme followed by the address, the second the label of that
    // address.
    EXPECT_EQ(qr.first().at(0).toString(), QString("kestrova:" + replies::address('B')));
    EXPECT_EQ(qr.first().at(1).toString(), QStringLiteral("rent"));

    // A tap on a history row copies the payment id, not the address.
    kvt().historyRowTapped(0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("PAY-1"));

    // The third argument leaves the payment id empty. The tap then replaces PAY-1 on the clipboard
    // with empty text, so no id of another payment stays behind.
    answer(
        QStringLiteral("listtransactions_kestrova"), replies::history({ replies::transaction(5, "1", "") }));
    run([this] { kvt().GetTransactions(1); });
    kvt().historyRowTapped(0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
}

// A wallet-list reply that is no list (an error text, a lost body) tells
// nothing about the wallets: what is shown stays.
TEST_F(KvtLedgerTest, AWalletReplyThatIsNoListKeepsTheLists)
{
    const struct {
        QString reply;
        bool empties;
    } cases[] = {
        { QStringLiteral("[]"), true },
        { QStringLiteral("null"), true },
        { QString(), false },
        { QStringLiteral("Service temporarily unavailable"), false },
    };
    for (const auto& c : cases) {
        // Loads the demo again in each round, so that a case which emptied the lists does not
        // decide the outcome of the next.
        loadDemo();
        answer(QStringLiteral("get_kestrova_wallets"), c.reply);
        run([this] { kvt().GetWallets(); });
        const std::string reply = c.reply.toStdString();
        // shownRows() does not count the placeholder, so an emptied list gives 0 here.
        EXPECT_EQ(kvt().book().walletModel().shownRows(), c.empties ? 0 : 2) << reply;
        EXPECT_EQ(kvt().book().addressModel().shownRows(), c.empties ? 0 : 2) << reply;
        EXPECT_EQ(kvt().historyModel().shownRows(), c.empties ? 0 : 1) << reply;
        EXPECT_EQ(kvt().walletName.isEmpty(), c.empties) << reply;
        // No address or history request follows in any of the cases: either there is no wallet
        // left to ask about, or nothing was learnt about the wallets.
        EXPECT_EQ(types(sent()), QStringList { "get_kestrova_wallets" }) << reply;
    }
}

// The current address is one the user chose, in the wallet it belongs to:
// another wallet's list marks none, Copy then copies nothing and the QR shows
// the scheme alone.
TEST_F(KvtLedgerTest, TheAddressListMarksOnlyAnAddressTheUserChose)
{
    // Sets an address list for the second wallet alone, with a single entry. The general reply set
    // by loadDemo() still serves the first wallet.
    answerFor(QStringLiteral("get_kestrova_wallet_addresses"), QStringLiteral("kvt_5_2"),
        QStringLiteral(R"([{"id":21,"kestrova_address":"%1","wallet_display_name":"Savings",)"
                       R"("wallet_real_name":"kvt_5_2","label":"null","address_type":"kestrova","utime":1}])")
            .arg(replies::address('S')));
    loadDemo();
    const auto marked = [this] { return kvt().book().addressSelection().currentIndex().row(); };
    QCoreApplication::processEvents();
    // Just loading the addresses marks none of them; that takes a choice by the user.
    EXPECT_EQ(marked(), -1);
    EXPECT_TRUE(kvt().book().currentAddressText().isEmpty());

    kvt().book().addressChosen(1);
    // Reading the same wallet again keeps the choice, although the rows were delivered anew.
    run([this] { kvt().GetWallets(); });
    EXPECT_EQ(marked(), 1);
    EXPECT_EQ(kvt().book().currentAddressText(), replies::address('B'));

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    choose(KvtLedger::MainList, 1);
    EXPECT_EQ(kvt().book().addresses().rowCount(), 1);
    // The address chosen was number 2 of the first wallet. This list has one row, and neither that
    // number nor its only row may be marked in its place.
    EXPECT_EQ(marked(), -1);
    QSignalSpy qr(&kvt().book(), &WalletBook::qrRequested);
    // Without a current address the copy leaves the clipboard untouched, so the text placed there
    // before must still be found.
    kvt().book().copyAddress();
    kvt().book().showAddressQr();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    // The QR of no address is the scheme alone.
    ASSERT_EQ(qr.count(), 1);
    EXPECT_EQ(qr.first().at(0).toString(), QStringLiteral("kestrova:"));
    EXPECT_TRUE(qr.first().at(1).toString().isEmpty());
}
