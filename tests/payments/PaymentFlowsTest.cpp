/*
 * Drives the payment panels of a complete client over a fake bank and checks which requests go
 * out, what the user is told and how the panels are left. A test sets replies by request type with
 * answer, takes one away with loseAnswer, fills a panel, calls confirm, waits until the tasks are
 * idle and then inspects sent(). As sent() hands over the requests made since its last call, tests
 * also call it just to drop what their preparation sent. The later tests open further App objects
 * over the same purchases file to play a restart or a new sign-in.
 */
#include "support/LedgerFixture.h"

#include "navigation/Dialogs.h"
#include "navigation/Feedback.h"
#include "navigation/Views.h"
#include "payments/Payments.h"
#include "screens/Screens.h"
#include "values/LocalTime.h"

#include <QFile>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <limits>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// As long as the hexadecimal form of a transaction id. A Bitcoin or Pocketcoin send answered with
// it counts as made, while a sentence such as "Insufficient funds" counts as a refusal.
const QString kTxid = QString(64, u'a');
const QString kBtcAddress = QStringLiteral("bc1q") + QString(38, u'q');

// The payment panels over a fake service, with the KVT and Bitcoin wallets
// read and the rates known.
class PaymentFlowsTest : public LedgerTest {
protected:
    // The base class goes first because the steps below need its client. Each reply is set before
    // the read that asks for it, and the wallets are loaded before a test fills a panel, since the
    // figures are checked against them.
    void SetUp() override
    {
        LedgerTest::SetUp();
        knowRates();
        answerAll(replies::kWallets, replies::addresses(), QStringLiteral("[]"));
        run([this] { kvt().GetWallets(); });
        answer(QStringLiteral("get_bitcoin_wallets"),
            QStringLiteral(
                R"([{"id":1,"userid":5,"wallet_display_name":"Bitcoin main","wallet_real_name":"btc_5_1",)"
                R"("passphrase":"null","utime":1765700000}])"));
        answer(QStringLiteral("load_wallet_bitcoin"), QStringLiteral("+"));
        // One unspent output of 0.5 BTC gives the wallet enough for the sends of 0.005 and 0.01
        // used below, fees included.
        answer(QStringLiteral("listunspent"),
            QStringLiteral(R"({"result":[{"txid":"t1","address":"bc1qx","amount":0.5,"confirmations":9}],)"
                           R"("error":null,"id":"listunspent"})"));
        run([this] { client->bitcoin().GetWallets(); });
        ASSERT_TRUE(client->tasks().waitForIdle());
        // Drops the requests of the preparation, so that a test's first sent() starts with its
        // own.
        sent();
    }
    Payments& payments() { return client->payments(); }
    PaymentSheet& sheet(Member member) { return payments().sheet(member); }
    // The current KVT wallet's history: one send an hour ago.
    void sentAnHourAgo(const QString& address, const QString& amount, const QString& comment)
    {
        // The amount fills both amount fields and is passed with its minus sign, as a send is kept
        // in the history. The time is counted back from now, which keeps the row an hour old
        // whenever the tests run.
        answer(QStringLiteral("listtransactions_kestrova"),
            replies::history(
                { QStringLiteral(R"({"id":7,"tr_type":"send","payment_id":"P","status":"completed",)"
                                 R"("address":"%1","wallet_real_name":"kvt_5_1","comment":"%2",)"
                                 R"("amount":"%3","bank_fee":"0.5","amount_res":"%3","utime":%4})")
                        .arg(address, comment, amount)
                        .arg(localtime::toUnixSeconds(QDateTime::currentDateTime()) - 3600) }));
        run([this] { kvt().GetTransactions(1); });
    }
    // Decoding lets an address such as "$swapdesk$" be compared as plain text. A missing key gives
    // an empty string just like an empty value, so a test that cares about absence has to ask
    // hasQueryItem.
    QString value(const QUrlQuery& query, const char* key)
    {
        return query.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
    }
};

} // namespace

TEST_F(PaymentFlowsTest, KvtSendOfTenSendsTheFiguresAndArmsTheRefresh)
{
    // The panel is shown first, so that its closing after the send can be observed.
    client->navigator().show(view::SendKvt);
    answer(QStringLiteral("send_raw_transaction_kestrova"), QStringLiteral("Transaction success"));
    // Leaves the panel calculated and agreed to, so that confirm can follow at once.
    fill(Member::KvtSend, replies::address('D'), QStringLiteral("10"));
    payments().confirm(Member::KvtSend);
    // A second press while the first send runs sends nothing more.
    payments().confirm(Member::KvtSend);
    // The flow runs as a task, so nothing about its requests or its outcome may be checked before
    // the client is idle.
    ASSERT_TRUE(client->tasks().waitForIdle());
    const QList<QUrlQuery> queries = sent();
    ASSERT_EQ(types(queries), QStringList({ "send_raw_transaction_kestrova" }));
    EXPECT_EQ(value(queries[0], "wallet_real_name"), QStringLiteral("kvt_5_1"));
    EXPECT_EQ(value(queries[0], "address"), replies::address('D'));
    EXPECT_EQ(value(queries[0], "amount"), QStringLiteral("10"));
    EXPECT_EQ(value(queries[0], "subtractfeefromamount"), QStringLiteral("True"));
    EXPECT_EQ(value(queries[0], "passphrase"), QString());
    EXPECT_EQ(client->banner().text(), QStringLiteral("Transaction success"));
    // The wallets are not read again at once: the refresh is armed and runs later, which is why
    // the request list above holds the send alone.
    EXPECT_TRUE(payments().afterSendPending());
    // Hiding a panel is animated; ending the fade by hand saves the test from waiting for it.
    client->navigator().finishFades();
    EXPECT_FALSE(client->navigator().isVisible(view::SendKvt));
    // The confirm button comes back through the event loop, so pending events have to be handled
    // before inFlight is read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(sheet(Member::KvtSend).inFlight.value());
}

TEST_F(PaymentFlowsTest, AConfirmRightAfterTheLastEditSendsWhatTheFieldsHold)
{
    answer(QStringLiteral("send_raw_transaction_kestrova"), QStringLiteral("Transaction success"));
    PaymentSheet& panel = sheet(Member::KvtSend);
    panel.destination.setText(replies::address('D'));
    panel.amount.setText(QStringLiteral("10"));
    // The agreement box appears only once a tick has calculated the fields, so one is needed
    // before it can be ticked.
    payments().tick();
    ASSERT_TRUE(panel.view().checkBoxVisible);
    // Ticked, edited and confirmed within one calculator period.
    panel.confirmed.setValue(true);
    panel.amount.setText(QStringLiteral("7"));
    // No tick lies between the last edit and this call, so the view still holds the figures for
    // 10. Sending 7 shows that confirm calculates from the fields itself instead of trusting the
    // view.
    payments().confirm(Member::KvtSend);
    ASSERT_TRUE(client->tasks().waitForIdle());
    const QList<QUrlQuery> queries = sent();
    ASSERT_EQ(types(queries), QStringList({ "send_raw_transaction_kestrova" }));
    EXPECT_EQ(value(queries[0], "amount"), QStringLiteral("7"));
}

TEST_F(PaymentFlowsTest, BitcoinSendWithATransactionIdReloadsTheWallet)
{
    // A Bitcoin send is recognised as made by a transaction id, not by the success sentence a KVT
    // send gets.
    answer(QStringLiteral("send_raw_transaction_bitcoin"), kTxid);
    fill(Member::BtcSend, kBtcAddress, QStringLiteral("0.005"));
    payments().confirm(Member::BtcSend);
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_EQ(types(sent()), QStringList({ "send_raw_transaction_bitcoin" }));
    EXPECT_EQ(client->banner().text(), QStringLiteral("Successfully!"));
    // The wallet list and the wallet are read again, once the bank has booked the send.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !payments().afterSendPending(); }, 5000));
    ASSERT_TRUE(client->tasks().waitForIdle());
    QStringList sentTypes = types(sent());
    // Requests without a type show up as empty entries and would shift the positions compared
    // below.
    sentTypes.removeAll(QString());
    ASSERT_GE(sentTypes.size(), 2);
    // The order matters: the wallet list is read before the wallet is unloaded. What follows these
    // two is left open.
    EXPECT_EQ(sentTypes.mid(0, 2), QStringList({ "get_bitcoin_wallets", "unload_wallet_bitcoin" }));

    // A refusal is shown, the panel stays open.
    client->navigator().show(view::SendBtc);
    answer(QStringLiteral("send_raw_transaction_bitcoin"), QStringLiteral("Insufficient funds"));
    fill(Member::BtcSend, kBtcAddress, QStringLiteral("0.005"));
    payments().confirm(Member::BtcSend);
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_EQ(client->banner().text(), QStringLiteral("Insufficient funds"));
    EXPECT_TRUE(client->navigator().isShown(view::SendBtc));
    // A refusal has to release the busy state too, or the client would stay blocked behind a panel
    // that is still open.
    EXPECT_FALSE(client->busy().isOn());
}

// A flow that ends leaves nothing confirmed on its panel: after a payment the
// bank made, its amount is gone too; after a refusal or a lost answer the
// figures stay to be checked. Either way a second payment needs the agreement
// ticked again.
TEST_F(PaymentFlowsTest, AConcludedFlowLeavesNoSecondPaymentOnePressAway)
{
    const QString type = QStringLiteral("send_raw_transaction_kestrova");
    // The three ways a send can end. The amount is cleared only when the bank has said that the
    // payment was made; in the other two cases it is kept for the user to check.
    const struct {
        const char* name;
        std::optional<QString> reply; // none: lost
        bool amountKept;
    } endings[] = {
        { "done", QStringLiteral("Payment sent (success). Payment ID: 7"), false },
        { "refused", QStringLiteral("Insufficient funds"), true },
        { "lost", std::nullopt, true },
    };
    PaymentSheet& panel = sheet(Member::KvtSend);
    for (const auto& e : endings) {
        if (e.reply)
            answer(type, *e.reply);
        else
            loseAnswer(type);
        fill(Member::KvtSend, replies::address('D'), QStringLiteral("10"));
        payments().confirm(Member::KvtSend);
        ASSERT_TRUE(client->tasks().waitForIdle()) << e.name;
        QCoreApplication::processEvents();
        EXPECT_FALSE(panel.confirmed.value()) << e.name;
        // Read without a tick in between, so the end of the flow itself must have refreshed the
        // view.
        EXPECT_FALSE(panel.view().confirmVisible) << e.name;
        EXPECT_EQ(panel.amount.text(), e.amountKept ? QStringLiteral("10") : QString()) << e.name;
        // A further tick recalculates from the fields and must not bring the confirm button back,
        // even where the amount was kept.
        payments().tick();
        EXPECT_FALSE(panel.view().confirmVisible) << e.name;
        // Throws away the requests of the first press, so that the check below sees the second
        // press alone.
        sent();
        payments().confirm(Member::KvtSend);
        ASSERT_TRUE(client->tasks().waitForIdle());
        EXPECT_TRUE(types(sent()).isEmpty()) << e.name << ": a second press sends nothing";
        // Switches the loss off again. The lost ending also leaves a dialog open, which is closed
        // without agreeing to anything.
        loseAnswer(QString(), -1);
        if (client->dialogs().hasPending())
            client->dialogs().answer(client->dialogs().lastId(), false);
    }
}

TEST_F(PaymentFlowsTest, AFailedCoinStepOfAKvtExchangeIsCompensatedAndShown)
{
    // The available Bitcoin is read before the panel is filled, as in the other tests here in
    // which the exchange pays out Bitcoin.
    answer(QStringLiteral("get_bitcoin_available"), QStringLiteral("2"));
    run([this] { client->bitcoin().GetAvailableSt(); });
    answer(QStringLiteral("send_raw_transaction_kestrova"), QStringLiteral("Transaction success"));
    answer(QStringLiteral("send_raw_transaction_bitcoin"), QStringLiteral("Exchange reserve too low"));
    sent();
    fill(Member::KvtToBtc, kBtcAddress, QStringLiteral("100"));
    payments().confirm(Member::KvtToBtc);
    ASSERT_TRUE(client->tasks().waitForIdle());
    const QList<QUrlQuery> queries = sent();
    // The KVT transfer succeeds, the payout is refused, and a second KVT request undoes the first.
    // The undo is right because a refusal is a definite answer; a lost payout is not undone, as a
    // later test shows.
    ASSERT_EQ(types(queries),
        QStringList({ "send_raw_transaction_kestrova", "send_raw_transaction_bitcoin",
            "send_raw_transaction_kestrova" }));
    EXPECT_EQ(value(queries[0], "address"), QStringLiteral("$swapdesk$"));
    // The compensating request gives the same figures back with a leading "-".
    EXPECT_EQ(value(queries[2], "amount"), u'-' + value(queries[0], "amount"));
    EXPECT_EQ(value(queries[2], "fee_bank"), u'-' + value(queries[0], "fee_bank"));
    // The banner keeps the reason of the refusal; the successful answer to the undo must not cover
    // it.
    EXPECT_EQ(client->banner().text(), QStringLiteral("Exchange reserve too low"));
}

TEST_F(PaymentFlowsTest, TheExchangeAccountIsASetting)
{
    // Set before the confirm, as the flow takes the address of its transfer from the session. The
    // exchange test before this one sees "$swapdesk$" in the same place.
    client->session().exchangeAccount = QStringLiteral("desk-2");
    answer(QStringLiteral("send_raw_transaction_kestrova"), QStringLiteral("refused"));
    fill(Member::Withdrawal, QStringLiteral("DE89370400440532013000"), QStringLiteral("100"));
    // The name goes in after fill, so the panel is calculated, agreed to and calculated again by
    // hand before the confirm.
    sheet(Member::Withdrawal).holder.setText(QStringLiteral("Ann Example"));
    payments().tick();
    sheet(Member::Withdrawal).confirmed.setValue(true);
    payments().tick();
    payments().confirm(Member::Withdrawal);
    ASSERT_TRUE(client->tasks().waitForIdle());
    const QList<QUrlQuery> queries = sent();
    // One request in the list also means that no withdrawal order followed: the order must not be
    // placed when the KVT did not leave the wallet.
    ASSERT_EQ(types(queries), QStringList({ "send_raw_transaction_kestrova" }));
    EXPECT_EQ(value(queries[0], "address"), QStringLiteral("desk-2"));
    // A refused transfer is shown and nothing more is sent.
    EXPECT_EQ(client->banner().text(), QStringLiteral("refused"));
}

TEST_F(PaymentFlowsTest, ARepeatedSendAsksOnceMore)
{
    // The history holds -10 and the panel will hold 10, so the comparison with earlier sends has
    // to disregard the sign.
    sentAnHourAgo(replies::address('D'), QStringLiteral("-10"), QStringLiteral("null"));
    answer(QStringLiteral("send_raw_transaction_kestrova"), QStringLiteral("Transaction success"));
    sent();
    fill(Member::KvtSend, replies::address('D'), QStringLiteral("10"));
    payments().confirm(Member::KvtSend);
    // The question comes up inside confirm, before any task starts, so it can be checked without
    // waiting.
    EXPECT_TRUE(client->dialogs().hasPending());
    EXPECT_TRUE(sent().isEmpty());
    client->dialogs().answer(client->dialogs().lastId(), true);
    ASSERT_TRUE(client->tasks().waitForIdle());
    // One send after one OK: the question holds the payment back and does not add a second one.
    EXPECT_EQ(types(sent()), QStringList({ "send_raw_transaction_kestrova" }));

    // Another amount goes at once.
    fill(Member::KvtSend, replies::address('D'), QStringLiteral("11"));
    // Same recipient as the send in the history, yet 11 is not 10: address and amount have to
    // match together for the question to appear.
    payments().confirm(Member::KvtSend);
    EXPECT_FALSE(client->dialogs().hasPending());
    ASSERT_TRUE(client->tasks().waitForIdle());
}

TEST_F(PaymentFlowsTest, TheTickRestsWhileTheScanPanelIsShown)
{
    PaymentSheet& panel = sheet(Member::KvtSend);
    // The destination alone is not enough for the agreement box; the amount follows while the scan
    // panel is already open.
    panel.destination.setText(replies::address('D'));
    client->navigator().show(view::ScanQrCode);
    panel.amount.setText(QStringLiteral("10"));
    payments().tick();
    // The tick ran but left the view as it was, without the new amount. Once the panel is hidden,
    // the next tick works from the fields as they then stand.
    EXPECT_FALSE(panel.view().checkBoxVisible);
    client->navigator().hide(view::ScanQrCode);
    payments().tick();
    EXPECT_TRUE(panel.view().checkBoxVisible);
}

namespace {

// One flow that loses one answer. The same table drives the check of the requests, of the message
// and of whether the panel stays open.
struct LostCase {
    const char* name;
    Member member;
    QString destination;
    QString amount;
    QString lostType; // the request whose answer is lost
    int lostAfter; // after this many of its type
    // The lost request is the last entry, so a single entry means that nothing is certain to have
    // moved, and two mean that the transfer was confirmed before the second answer got lost.
    QStringList sent; // the money requests sent, in order
    // Compared word for word, so the figures follow from the rates of the fixture. A KVT send of
    // 10 leaves the wallet as 10 + 0.5 = 10.50, and a withdrawal of 100 KVT at a rate of 0.9 is to
    // bring 100 / 0.9 = 111.11 USD.
    QString told;
};

} // namespace

// However a flow loses an answer, it ends: the user is told what moved and
// which step is in doubt, nothing is compensated on a guess, the wallets
// involved are read again and the confirm button comes back.
TEST_F(PaymentFlowsTest, ALostAnswerEndsTheFlowSaysWhatMovedAndReadsTheWalletsAgain)
{
    // These four types are the requests that move money. The filter in the loop keeps them and
    // discards reads, so a new kind of payment request has to be added in both places.
    const QString kvt = QStringLiteral("send_raw_transaction_kestrova");
    const QString btc = QStringLiteral("send_raw_transaction_bitcoin");
    const QString pkoin = QStringLiteral("send_raw_transaction_pocketcoin");
    const QString order = QStringLiteral("withdrawal");
    const QString iban = QStringLiteral("DE89370400440532013000");
    const QString pkoinAddress = QStringLiteral("P") + QString(33, u'p');
    // What left the wallet is said with its fees, and what was to arrive.
    const LostCase cases[] = {
        { "KVT send", Member::KvtSend, replies::address('D'), QStringLiteral("10"), kvt, 0, { kvt },
            QStringLiteral(
                "The bank's answer to your transfer of 10.50 KVT, fees included, did not arrive, so it "
                "may or may not have been made; it was to bring 10.00 KVT. Check your KVT wallet's "
                "history before you try again.") },
        { "Bitcoin send", Member::BtcSend, kBtcAddress, QStringLiteral("0.005"), btc, 0, { btc },
            QStringLiteral(
                "The bank's answer to your transfer of 0.0052 BTC, fees included, did not arrive, so "
                "it may or may not have been made; it was to bring 0.005 BTC. Check your Bitcoin "
                "wallet's history before you try again.") },
        { "KVT to BTC, the transfer", Member::KvtToBtc, kBtcAddress, QStringLiteral("100"), kvt, 0, { kvt },
            QStringLiteral(
                "The bank's answer to your transfer of 111.75 KVT, fees included, did not arrive, so "
                "it may or may not have been made; it was to bring 0.0020222 BTC. Check your KVT "
                "wallet's history before you try again.") },
        { "KVT to BTC, the payout", Member::KvtToBtc, kBtcAddress, QStringLiteral("100"), btc, 0,
            { kvt, btc },
            QStringLiteral(
                "111.75 KVT, fees included, left your wallet for the exchange, but its answer on the "
                "payout of 0.0020222 BTC did not arrive. Check your Bitcoin wallet's history before "
                "you try again.") },
        { "KVT to PKOIN, the payout", Member::KvtToPkoin, pkoinAddress, QStringLiteral("100"), pkoin, 0,
            { kvt, pkoin },
            QStringLiteral(
                "105.50 KVT, fees included, left your wallet for the exchange, but its answer on the "
                "payout of 216.1111081 PKOIN did not arrive. Check your Pocketcoin wallet's history "
                "before you try again.") },
        { "BTC to KVT, the transfer", Member::BtcToKvt, replies::address('D'), QStringLiteral("0.01"), btc, 0,
            { btc },
            QStringLiteral(
                "The bank's answer to your transfer of 0.010375 BTC, fees included, did not arrive, "
                "so it may or may not have been made; it was to bring 437.63 KVT. Check your "
                "Bitcoin wallet's history before you try again.") },
        { "BTC to KVT, the payout", Member::BtcToKvt, replies::address('D'), QStringLiteral("0.01"), kvt, 0,
            { btc, kvt },
            QStringLiteral(
                "0.010375 BTC, fees included, left your wallet for the exchange, but its answer on "
                "the payout of 437.63 KVT did not arrive. Check your KVT wallet's history before "
                "you try again.") },
        { "withdrawal, the transfer", Member::Withdrawal, iban, QStringLiteral("100"), kvt, 0, { kvt },
            QStringLiteral(
                "The bank's answer to your transfer of 106.00 KVT, fees included, did not arrive, so "
                "it may or may not have been made; it was to bring 111.11 USD. Check your KVT "
                "wallet's history before you try again.") },
        { "withdrawal, the order", Member::Withdrawal, iban, QStringLiteral("100"), order, 0, { kvt, order },
            QStringLiteral(
                "106.00 KVT, fees included, left your wallet for the exchange, but the bank's answer "
                "on the withdrawal of 111.11 USD to your bank account did not arrive. Check your KVT "
                "wallet's history and your bank account before you try again.") },
    };
    // Both coins need an available figure, as the table has an exchange into each of them.
    answer(QStringLiteral("get_bitcoin_available"), QStringLiteral("2"));
    answer(QStringLiteral("get_pocketcoin_available"), QStringLiteral("100000"));
    run([this] {
        client->bitcoin().GetAvailableSt();
        client->pocketcoin().GetAvailableSt();
    });
    // Each step is answered with success here, so the one lost answer is the sole reason for a
    // flow in the table to stop.
    answer(kvt, QStringLiteral("Transaction success"));
    answer(btc, kTxid);
    answer(pkoin, kTxid);
    answer(order, QStringLiteral("Withdrawal accepted"));
    // Indexed by the value of Member, so the entries must keep the order of the enum. The
    // purchases have no entry, and a case for one would read past the end.
    const QString viewOf[]
        = { view::SendKvt, view::SendPkoin, view::ExchangeKvtToBtc, view::ExchangeKvtToPkoin,
              view::ExchangePkoinToKvt, view::SendBtc, view::ExchangeBtcToKvt, view::Withdrawal };
    for (const LostCase& c : cases) {
        // The refresh a case before armed has run.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !payments().afterSendPending(); }, 5000));
        // The refresh of the case before sends requests and changes wallets; it has to be finished
        // before this case fills its panel.
        ASSERT_TRUE(client->tasks().waitForIdle());
        const QString panel = viewOf[int(c.member)];
        client->navigator().show(panel);
        // Removes the text of the case before, which could otherwise be mistaken for this case's
        // banner.
        client->banner().dismiss();
        // Created anew for each case, so the count of one below covers this case alone.
        QSignalSpy told(&client->dialogs(), &Dialogs::informationShown);
        sheet(Member::Withdrawal).holder.setText(QStringLiteral("Ann Example"));
        fill(c.member, c.destination, c.amount);
        // Called after fill and before the loss is set, so that the list begins with the flow's
        // first request.
        sent();
        loseAnswer(c.lostType, c.lostAfter);
        payments().confirm(c.member);
        ASSERT_TRUE(client->tasks().waitForIdle()) << c.name;
        QCoreApplication::processEvents();

        QStringList money = types(sent());
        // A copy taken before the filter, because the check that no wallet has been read yet needs
        // the reads as well.
        const QStringList after = money;
        money.erase(std::remove_if(money.begin(), money.end(),
                        [&](const QString& type) {
                            return type != kvt && type != btc && type != pkoin && type != order;
                        }),
            money.end());
        // Nothing is sent again and nothing undone on a guess.
        EXPECT_EQ(money, c.sent) << c.name;
        // An ASSERT, since the next line would read from an empty list if nothing had been told.
        ASSERT_EQ(told.size(), 1) << c.name;
        // The signal carries the dialog's id first and its text second, hence index 1.
        EXPECT_EQ(told.first().at(1).toString(), c.told) << c.name;
        // The general message about a bank that cannot be reached must not appear as well: it
        // would say nothing about the money in doubt.
        EXPECT_FALSE(client->banner().isShown()
            && client->banner().text().contains(QLatin1String("cannot be reached")))
            << c.name;
        EXPECT_FALSE(sheet(c.member).inFlight.value()) << c.name;
        EXPECT_FALSE(client->busy().isOn()) << c.name;
        // The wallets involved are read again, once the bank has booked what it did.
        const bool kvtInvolved = c.member != Member::BtcSend;
        const bool btcInvolved
            = c.member == Member::BtcSend || c.member == Member::KvtToBtc || c.member == Member::BtcToKvt;
        // Armed but not yet run: a read at this moment could show the balance from before the
        // payment was booked.
        EXPECT_TRUE(payments().afterSendPending()) << c.name;
        EXPECT_FALSE(after.contains(QStringLiteral("get_kestrova_wallets"))) << c.name;
        ASSERT_TRUE(QTest::qWaitFor([this] { return !payments().afterSendPending(); }, 5000));
        ASSERT_TRUE(client->tasks().waitForIdle());
        const QStringList reads = types(sent());
        EXPECT_EQ(reads.contains(QStringLiteral("get_kestrova_wallets")), kvtInvolved) << c.name;
        EXPECT_EQ(reads.contains(QStringLiteral("get_bitcoin_wallets")), btcInvolved) << c.name;
        // Money that moved for certain closes the panel, so that nothing invites a second confirm.
        client->navigator().finishFades();
        // With {kvt} alone the transfer is in doubt and the panel stays for another look; with
        // {kvt, btc} the KVT has left the wallet and the panel must be gone.
        EXPECT_EQ(client->navigator().isShown(panel), c.sent.size() == 1) << c.name;
        // Ends the loss and closes the message, so that the next case starts with neither.
        loseAnswer(QString(), -1);
        client->dialogs().answer(client->dialogs().lastId(), true);
    }
}

TEST_F(PaymentFlowsTest, ARefusedPayoutIsUndoneButALostUndoIsOnlyTold)
{
    answer(QStringLiteral("get_bitcoin_available"), QStringLiteral("2"));
    run([this] { client->bitcoin().GetAvailableSt(); });
    answer(QStringLiteral("send_raw_transaction_kestrova"), QStringLiteral("Transaction success"));
    answer(QStringLiteral("send_raw_transaction_bitcoin"), QStringLiteral("Exchange reserve too low"));
    // The 1 lets the first KVT request, the transfer, be answered and loses the answer to the
    // second, which is the undo.
    loseAnswer(QStringLiteral("send_raw_transaction_kestrova"), 1);
    QSignalSpy told(&client->dialogs(), &Dialogs::informationShown);
    fill(Member::KvtToBtc, kBtcAddress, QStringLiteral("100"));
    sent();
    payments().confirm(Member::KvtToBtc);
    ASSERT_TRUE(client->tasks().waitForIdle());
    // Cut to three because reads of the wallets may follow. The undo must not appear twice, since
    // the bank may have carried out the first one.
    EXPECT_EQ(types(sent()).mid(0, 3),
        QStringList({ "send_raw_transaction_kestrova", "send_raw_transaction_bitcoin",
            "send_raw_transaction_kestrova" }));
    ASSERT_EQ(told.size(), 1);
    // The message separates what is certain, the transfer and the refusal, from the one thing in
    // doubt, the return of the KVT.
    EXPECT_EQ(told.first().at(1).toString(),
        QStringLiteral(
            "111.75 KVT, fees included, left your wallet for the exchange and the payout of 0.0020222 "
            "BTC was refused, but the answer on returning the KVT did not arrive. Check your KVT "
            "wallet's history before you try again."));
}

// A bank that reads request ids answers a repeated one with its first answer,
// so the dialog may offer to try the lost step again, with the same id.
TEST_F(PaymentFlowsTest, TryAgainSendsTheLostStepOnceMoreWithItsRequestId)
{
    // Must be set before the confirm: it decides whether the requests carry an id and whether a
    // lost step may be offered again.
    client->session().service.requestIds = true;
    answer(QStringLiteral("get_bitcoin_available"), QStringLiteral("2"));
    run([this] { client->bitcoin().GetAvailableSt(); });
    answer(QStringLiteral("send_raw_transaction_kestrova"), QStringLiteral("Transaction success"));
    answer(QStringLiteral("send_raw_transaction_bitcoin"), kTxid);
    // Takes away one answer. The loss is not switched off before the retry below, and the retry
    // still gets its reply.
    loseAnswer(QStringLiteral("send_raw_transaction_bitcoin"));
    QSignalSpy asked(&client->dialogs(), &Dialogs::confirmationAsked);
    fill(Member::KvtToBtc, kBtcAddress, QStringLiteral("100"));
    sent();
    payments().confirm(Member::KvtToBtc);
    ASSERT_TRUE(client->tasks().waitForIdle());
    const QList<QUrlQuery> first = sent();
    // A question instead of a notice, because the user now has a choice to make.
    ASSERT_EQ(asked.size(), 1);
    const int dialog = asked.first().at(0).toInt();
    EXPECT_EQ(client->dialogs().okText(dialog), QStringLiteral("Try again"));

    client->dialogs().answer(dialog, true);
    ASSERT_TRUE(client->tasks().waitForIdle());
    const QList<QUrlQuery> again = sent();
    ASSERT_EQ(types(again).first(), QStringLiteral("send_raw_transaction_bitcoin"));
    // The transfer was answered the first time, so the retry resumes at the payout; starting over
    // would take the KVT twice.
    EXPECT_EQ(types(again).count(QStringLiteral("send_raw_transaction_kestrova")), 0);
    const QString transferId = value(first[0], "request_id");
    const QString payoutId = value(first[1], "request_id");
    EXPECT_EQ(transferId.size(), 32);
    // Each step needs an id of its own. With a shared one the bank would take the payout for a
    // repeat of the transfer and return the transfer's answer.
    EXPECT_NE(transferId, payoutId);
    // The same id as before is what makes the repeat harmless: had the bank already paid out, it
    // would answer again without paying again.
    EXPECT_EQ(value(again[0], "request_id"), payoutId);
    EXPECT_EQ(client->banner().text(), QStringLiteral("Successfully!"));
}

TEST_F(PaymentFlowsTest, NoRequestIdGoesToABankThatDoesNotReadThem)
{
    answer(QStringLiteral("send_raw_transaction_kestrova"), QStringLiteral("Transaction success"));
    fill(Member::KvtSend, replies::address('D'), QStringLiteral("10"));
    sent();
    payments().confirm(Member::KvtSend);
    ASSERT_TRUE(client->tasks().waitForIdle());
    const QList<QUrlQuery> queries = sent();
    ASSERT_EQ(types(queries), QStringList({ "send_raw_transaction_kestrova" }));
    // Asks for the item itself, because value() would give an empty string for a missing id and
    // for an empty one alike.
    EXPECT_FALSE(queries[0].hasQueryItem(QStringLiteral("request_id")));
}

TEST_F(PaymentFlowsTest, ARateThatIsNotAFiniteNumberAboveZeroTakesEveryConfirmAway)
{
    answer(QStringLiteral("send_raw_transaction_kestrova"), QStringLiteral("Transaction success"));
    for (const double rate :
        { std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), 0.0, -0.9 }) {
        // Each round starts from a usable rate, so the panel is filled and agreed to before the
        // rate is spoilt. The agreement is thus already there when the confirm has to disappear.
        client->rates().setKvtRate(0.9);
        fill(Member::Withdrawal, QStringLiteral("DE89370400440532013000"), QStringLiteral("100"));
        // The values need different checks: NaN compares false with everything, so a test for "not
        // above zero" written as rate <= 0 would let it pass, and infinity is above zero but not
        // finite.
        client->rates().setKvtRate(rate);
        payments().tick();
        EXPECT_FALSE(sheet(Member::Withdrawal).view().confirmVisible) << rate;
        sent();
        // Called although the button is hidden: the refusal must lie in confirm itself and not
        // just in what the view shows.
        payments().confirm(Member::Withdrawal);
        ASSERT_TRUE(client->tasks().waitForIdle());
        EXPECT_TRUE(sent().isEmpty()) << rate;
    }
}

TEST_F(PaymentFlowsTest, OkInTheRepeatQuestionChecksTheFiguresAgain)
{
    sentAnHourAgo(replies::address('D'), QStringLiteral("-10"), QStringLiteral("null"));
    answer(QStringLiteral("send_raw_transaction_kestrova"), QStringLiteral("Transaction success"));
    fill(Member::KvtSend, replies::address('D'), QStringLiteral("10"));
    sent();
    payments().confirm(Member::KvtSend);
    // An ASSERT, because the rest makes sense only while the payment is held back by the question.
    ASSERT_TRUE(client->dialogs().hasPending());
    // While the question is open the amount grows past the balance.
    sheet(Member::KvtSend).amount.setText(QStringLiteral("1000"));
    // OK answers a question asked about 10, but the panel now says 1000. Neither amount may go
    // out: the flow goes through the checks again with the present fields and stops there.
    client->dialogs().answer(client->dialogs().lastId(), true);
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(PaymentFlowsTest, ARepeatedExchangeOrWithdrawalAsksOnceMore)
{
    // The service keeps a withdrawal's transfer as the KVT that went to the exchange.
    fill(Member::Withdrawal, QStringLiteral("DE89370400440532013000"), QStringLiteral("100"));
    // The row names the address of the transfer and not the IBAN, so the comparison cannot rest on
    // the destination typed in the panel. It shows -100, the amount without the fees, although 106
    // leaves the wallet.
    sentAnHourAgo(
        replies::address('X'), QStringLiteral("-100"), QStringLiteral("Withdrawal KVT to IBAN. rent"));
    sent();
    payments().confirm(Member::Withdrawal);
    EXPECT_TRUE(client->dialogs().hasPending());
    EXPECT_TRUE(sent().isEmpty());
    // Declining leaves the payment unsent, so the next attempt starts from a clean panel.
    client->dialogs().answer(client->dialogs().lastId(), false);
    // Another amount goes at once.
    answer(QStringLiteral("send_raw_transaction_kestrova"), QStringLiteral("refused"));
    // 90 is not the 100 in the history, so no question is due. The reply "refused" then ends the
    // flow at its transfer.
    fill(Member::Withdrawal, QStringLiteral("DE89370400440532013000"), QStringLiteral("90"));
    payments().confirm(Member::Withdrawal);
    EXPECT_FALSE(client->dialogs().hasPending());
    ASSERT_TRUE(client->tasks().waitForIdle());
}

TEST_F(PaymentFlowsTest, WhatTheBoxShowsIsWhatTheRequestCarries)
{
    answer(QStringLiteral("send_raw_transaction_kestrova"), QStringLiteral("Transaction success"));
    // Three decimals on purpose: 10.006 is rounded to 10.01, and 10.01 / 0.9 gives the 11.12 USD
    // in the line below.
    fill(Member::KvtSend, replies::address('D'), QStringLiteral("10.006"));
    EXPECT_EQ(sheet(Member::KvtSend).view().lines[3],
        QStringLiteral("Transferred to recipient = 10.01 KVT [11.12 USD]"));
    sent();
    payments().confirm(Member::KvtSend);
    ASSERT_TRUE(client->tasks().waitForIdle());
    const QList<QUrlQuery> queries = sent();
    ASSERT_EQ(queries.size(), 1);
    // The rounded figure has to go out. Sending the typed 10.006 would have the bank book
    // something the user was not shown.
    EXPECT_EQ(value(queries[0], "amount"), QStringLiteral("10.01"));
    EXPECT_EQ(value(queries[0], "amount_send"), QStringLiteral("10.01"));
    // The fee travels beside the amount: 10.01 and 0.5 make up the 10.51 KVT that the send costs.
    EXPECT_EQ(value(queries[0], "fee_bank"), QStringLiteral("0.5"));
}

namespace {

// The number stands in the text twice, as the invoice's number and inside its reference, and one
// arg call fills both. The price is fixed, so it does not follow the amount bought.
QString invoiceReply(int number, const QString& what)
{
    return QStringLiteral("Invoice No. %1: pay 51.42 USD for %2 to Kestrova Bank, reference KB-%1.")
        .arg(number)
        .arg(what);
}

// The invoice number is what ties a report to a purchase; coin and price are the same for several
// invoices below.
QString paidReply(const char* coin, int number)
{
    return QStringLiteral("%1 Payment was successful! Invoice No. %2, 51.42 USD.")
        .arg(QLatin1String(coin))
        .arg(number);
}

} // namespace

// Every invoice the bank accepted is kept; each payment the poll reports
// delivers its own invoice's coins, once.
TEST_F(PaymentFlowsTest, EveryInvoiceIsDeliveredOnceForThePaymentReported)
{
    answer(QStringLiteral("get_bitcoin_available"), QStringLiteral("2"));
    run([this] { client->bitcoin().GetAvailableSt(); });
    answer(QStringLiteral("send_raw_transaction_bitcoin"), kTxid);
    answer(QStringLiteral("send_raw_transaction_kestrova"), QStringLiteral("Transaction success"));
    // Confirms one purchase and waits for its invoice, so that the invoices enter the book in the
    // order of the calls, each with its own reply.
    const auto buy
        = [this](Member member, const QString& address, const QString& amount, const QString& reply) {
              answer(QStringLiteral("invoice"), reply);
              fill(member, address, amount);
              payments().confirm(member);
              ASSERT_TRUE(client->tasks().waitForIdle());
          };
    // Plays one poll. The request list is emptied before the poll, so a later look at it finds
    // what this report and the ones after it caused.
    const auto report = [this](const QString& reply) {
        answer(QStringLiteral("refresh"), reply);
        sent();
        payments().RefreshPayments();
        ASSERT_TRUE(client->tasks().waitForIdle());
    };
    // The deliveries a report started, as (type, amount, address).
    const auto delivered = [this](int deliveries = 1) {
        // Each delivery goes a second after the one before.
        QTest::qWait(1000 * deliveries + 300);
        // The wait above covers the delay before a delivery starts, one second for each, with 300
        // ms to spare. This one covers the request itself.
        EXPECT_TRUE(client->tasks().waitForIdle());
        QStringList out;
        for (const QUrlQuery& query : sent()) {
            const QString type = query.queryItemValue(QStringLiteral("type"));
            // Reads and polls are left out, so the result lists nothing but payouts in the order
            // they were sent.
            if (type.startsWith(QLatin1String("send_raw_transaction")))
                out << type + u' ' + value(query, "amount") + u' ' + value(query, "address");
        }
        return out;
    };
    const QString kvtAddress = replies::address('E');

    buy(Member::BtcPurchase, kBtcAddress, QStringLiteral("0.001"),
        invoiceReply(7, QStringLiteral("0.001 BTC")));
    buy(Member::KvtPurchase, kvtAddress, QStringLiteral("20"), invoiceReply(8, QStringLiteral("20 KVT")));
    buy(Member::BtcPurchase, kBtcAddress, QStringLiteral("0.003"),
        invoiceReply(9, QStringLiteral("0.003 BTC")));
    // Three invoices are open at once, two of them for Bitcoin to the same address, so a report
    // can be matched by its number but not by coin or address.
    EXPECT_EQ(payments().purchases().pending().size(), 3);
    EXPECT_TRUE(payments().polling());

    // Number 9 is the newest of the three. The delivery of 0.003 and not 0.001 shows that the
    // number decides, not the order of buying.
    report(paidReply("BTC", 9));
    EXPECT_EQ(delivered(), QStringList({ "send_raw_transaction_bitcoin 0.003 " + kBtcAddress }));
    // The same payment reported again delivers nothing.
    report(paidReply("BTC", 9));
    EXPECT_EQ(delivered(), QStringList());
    // Two payments reported close together: each delivers once, and each
    // delivery's answer is shown.
    QStringList shown;
    // The banner holds one text at a time, so the two answers replace each other. Collecting each
    // change lets both be found afterwards.
    QObject::connect(&client->banner(), &Banner::changed, client.get(),
        [this, &shown] { shown << client->banner().text(); });
    report(paidReply("KVT", 8));
    // Comes before the first delivery has started, since deliveries wait a second. Each report
    // therefore has to keep its own purchase in the queue.
    report(paidReply("BTC", 7));
    // The argument 2 stretches the wait to 2300 ms, enough for two deliveries a second apart.
    EXPECT_EQ(delivered(2),
        QStringList({ "send_raw_transaction_kestrova 20 " + kvtAddress,
            "send_raw_transaction_bitcoin 0.001 " + kBtcAddress }));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return shown.contains(QStringLiteral("Transaction success")) && shown.contains(kTxid); }, 8000))
        << shown.join(u'|').toStdString();
    EXPECT_TRUE(payments().purchases().isEmpty());
    // Polling serves the open invoices and stops once the last one has been delivered.
    EXPECT_FALSE(payments().polling());
}

TEST_F(PaymentFlowsTest, APollIsNotStartedWhileOneRuns)
{
    // The reply "0" reports no payment, so a poll causes no further request.
    answer(QStringLiteral("refresh"), QStringLiteral("0"));
    sent();
    payments().RefreshPayments();
    // Called before the event loop had a turn, so the first poll still counts as running and this
    // call sends nothing.
    payments().RefreshPayments();
    ASSERT_TRUE(client->tasks().waitForIdle());
    // Lets the end of the first poll be handled; after that the next call has to be accepted
    // again, which the last lines check.
    QCoreApplication::processEvents();
    EXPECT_EQ(types(sent()), QStringList({ "refresh" }));
    payments().RefreshPayments();
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_EQ(types(sent()), QStringList({ "refresh" }));
}

// Invoices wait in a file of the user's: a client started again delivers
// what was paid while it was closed.
TEST_F(PaymentFlowsTest, APurchasePaidWhileTheClientWasClosedIsDeliveredAfterTheNextSignIn)
{
    QTemporaryDir dir;
    // The folder "data" does not exist yet, so keeping the purchases has to create it.
    const QString path = dir.filePath(QStringLiteral("data/pending-purchases.json"));
    client->keepPurchasesIn(path);
    client->session().loginEmail.setText(QStringLiteral("ann@mail.example"));
    // Opens the book under this account. The second client below has to name the same account to
    // find the invoice.
    payments().resumePurchases(client->session().loginEmail.text());
    answer(QStringLiteral("get_bitcoin_available"), QStringLiteral("2"));
    run([this] { client->bitcoin().GetAvailableSt(); });
    answer(QStringLiteral("invoice"), invoiceReply(11, QStringLiteral("0.002 BTC")));
    fill(Member::BtcPurchase, kBtcAddress, QStringLiteral("0.002"));
    payments().confirm(Member::BtcPurchase);
    ASSERT_TRUE(client->tasks().waitForIdle());
    ASSERT_TRUE(QFile::exists(path));
    // No read permission for the group or for others, as the file tells what a customer bought and
    // where it goes.
    EXPECT_EQ(QFile(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);

    // A new client over the same file, signed in as the same account.
    QStringList urls;
    // The transport is called from the client's worker threads while the test reads the list,
    // hence the lock. Both are declared before the App, so they still exist while it is being
    // destroyed.
    QMutex mutex;
    auto transport = std::make_unique<FakeTransport>([&](const QString& url) -> std::optional<QByteArray> {
        QMutexLocker lock(&mutex);
        urls << url;
        // The poll is told that invoice 11 is paid; any other request gets a transaction id, which
        // the delivery takes as success.
        if (url.contains(QLatin1String("type=refresh")))
            return paidReply("BTC", 11).toUtf8();
        return kTxid.toUtf8();
    });
    App again(std::move(transport));
    again.keepPurchasesIn(path);
    // Written with a capital "A", unlike at the first sign-in: the account is found whatever the
    // case of the letters.
    again.payments().resumePurchases(QStringLiteral("Ann@mail.example"));
    // The invoice read from the file is enough to start the polling; this client has not confirmed
    // anything itself.
    ASSERT_TRUE(again.payments().polling());
    again.payments().RefreshPayments();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QMutexLocker lock(&mutex);
            return !urls.filter(QStringLiteral("send_raw_transaction_bitcoin")).isEmpty();
        },
        5000));
    // Waits without holding the mutex. Locked here, the transport could not record its calls and
    // the tasks would not finish.
    ASSERT_TRUE(again.tasks().waitForIdle());
    QMutexLocker lock(&mutex);
    const QString delivery = urls.filter(QStringLiteral("send_raw_transaction_bitcoin")).first();
    // The "&" on both sides pins the whole value, so neither 0.0021 nor another key that ends in
    // "amount" would match.
    EXPECT_TRUE(delivery.contains(QStringLiteral("&amount=0.002&"))) << delivery.toStdString();
    EXPECT_TRUE(again.payments().purchases().isEmpty());
    EXPECT_FALSE(again.payments().polling());
}

// A payment report is never dropped without a word: one that names a number
// the invoice's reply did not give goes to the oldest invoice given none; one
// of an invoice being delivered (the bank reports it until its delivery) is
// no news; one for no invoice this client waits for is shown as it came.
TEST_F(PaymentFlowsTest, APaymentReportIsNeverDroppedWithoutAWord)
{
    answer(QStringLiteral("get_bitcoin_available"), QStringLiteral("2"));
    run([this] { client->bitcoin().GetAvailableSt(); });
    // Amounts of the Bitcoin payouts sent since the last look, which is enough to tell none, one
    // and a doubled delivery apart.
    const auto deliveries = [this] {
        QStringList out;
        for (const QUrlQuery& query : sent()) {
            if (value(query, "type") == QLatin1String("send_raw_transaction_bitcoin"))
                out << value(query, "amount");
        }
        return out;
    };
    const auto report = [this](const QString& reply) {
        answer(QStringLiteral("refresh"), reply);
        // A known text goes up first, so that it can be seen afterwards whether the report
        // replaced it.
        client->banner().show(QStringLiteral("before"), 1, 100);
        payments().RefreshPayments();
        ASSERT_TRUE(client->tasks().waitForIdle());
    };
    // The reply names no number, so this purchase can only be matched later as one that was given
    // none.
    answer(QStringLiteral("invoice"), QStringLiteral("Pay 51.42 USD to Kestrova Bank."));
    fill(Member::BtcPurchase, kBtcAddress, QStringLiteral("0.004"));
    payments().confirm(Member::BtcPurchase);
    ASSERT_TRUE(client->tasks().waitForIdle());
    ASSERT_EQ(payments().purchases().pending().size(), 1);
    sent();

    // Held: the bank reports the payment again before its delivery answered.
    holdAnswers(QStringLiteral("send_raw_transaction_bitcoin"));
    answer(QStringLiteral("send_raw_transaction_bitcoin"), kTxid);
    // Reports number 12, which no reply has mentioned. The open purchase without a number takes
    // it, and the report itself is shown.
    report(paidReply("BTC", 12));
    EXPECT_EQ(client->banner().text(), paidReply("BTC", 12));
    // Waits until the delivery has been sent and hangs on its held answer; only then does the
    // second report meet a delivery under way.
    ASSERT_TRUE(QTest::qWaitFor([this] { return client->tasks().activeCount() > 0; }, 3000));
    client->banner().show(QStringLiteral("before"), 1, 100);
    payments().RefreshPayments();
    // A fixed wait, because the client cannot become idle while the answer is held back.
    QTest::qWait(300);
    EXPECT_EQ(client->banner().text(), QStringLiteral("before")) << "no news";
    release();
    ASSERT_TRUE(QTest::qWaitFor([this] { return payments().purchases().isEmpty(); }, 3000));
    ASSERT_TRUE(client->tasks().waitForIdle());
    // Two reports, one payout: the repeated report must not have started a second delivery.
    EXPECT_EQ(deliveries(), QStringList({ "0.004" }));

    // For no invoice waited for: said, delivered nothing.
    report(paidReply("BTC", 40));
    EXPECT_EQ(client->banner().text(), paidReply("BTC", 40));
    // Longer than the second a delivery waits before it goes, so one started by mistake would show
    // up in the check below.
    QTest::qWait(1300);
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_TRUE(deliveries().isEmpty());
}

// A delivery whose answer was lost stays in the book: the next sign-in
// delivers it again with its one request id, so the bank delivers once; a
// bank that reads no ids cannot be asked again, and the user is told what
// to check.
TEST_F(PaymentFlowsTest, ADeliveryWithoutAnAnswerIsTriedAgainWithItsIdAfterTheNextSignIn)
{
    // Both kinds of bank go through the same loss; what may follow at the next sign-in differs,
    // and the branch at the end checks it.
    for (const bool ids : { true, false }) {
        SCOPED_TRACE(ids ? "the bank reads request ids" : "it does not");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pending-purchases.json"));
        // Each round gets a file of its own, so nothing of the first round's purchase is found in
        // the second.
        client->keepPurchasesIn(path);
        client->session().service.requestIds = ids;
        payments().resumePurchases(QStringLiteral("ann@mail.example"));
        answer(QStringLiteral("get_bitcoin_available"), QStringLiteral("2"));
        run([this] { client->bitcoin().GetAvailableSt(); });
        answer(QStringLiteral("invoice"), invoiceReply(21, QStringLiteral("0.002 BTC")));
        fill(Member::BtcPurchase, kBtcAddress, QStringLiteral("0.002"));
        payments().confirm(Member::BtcPurchase);
        ASSERT_TRUE(client->tasks().waitForIdle());
        answer(QStringLiteral("refresh"), paidReply("BTC", 21));
        // The payment is reported and the delivery goes out, but its answer is lost: the bank may
        // or may not have paid the Bitcoin.
        loseAnswer(QStringLiteral("send_raw_transaction_bitcoin"));
        payments().RefreshPayments();
        ASSERT_TRUE(QTest::qWaitFor([this] { return client->dialogs().hasPending(); }, 3000));
        ASSERT_TRUE(client->tasks().waitForIdle());
        loseAnswer(QString(), -1);
        // The purchase must stay in the book, marked as being delivered. Removed, it would be
        // forgotten; left unmarked, it would look like an invoice still waiting for its payment.
        ASSERT_EQ(payments().purchases().pending().size(), 1);
        EXPECT_TRUE(payments().purchases().pending().first().delivering());
        // Turns the offer down or closes the notice, so that the delivery is still undecided when
        // the second client opens the file.
        client->dialogs().answer(client->dialogs().lastId(), false);

        QStringList urls;
        QMutex mutex;
        auto transport
            = std::make_unique<FakeTransport>([&](const QString& url) -> std::optional<QByteArray> {
                  QMutexLocker lock(&mutex);
                  urls << url;
                  return kTxid.toUtf8();
              });
        App again(std::move(transport));
        // Opens the same file as a client started again would. The first client stays alive so
        // that its copy of the purchase can be compared further down.
        again.keepPurchasesIn(path);
        again.session().service.requestIds = ids;
        QSignalSpy told(&again.dialogs(), &Dialogs::informationShown);
        again.payments().resumePurchases(QStringLiteral("ann@mail.example"));
        if (ids) {
            // No report is polled here: the mark in the file alone makes the new client deliver
            // again.
            ASSERT_TRUE(QTest::qWaitFor([&] { return again.payments().purchases().isEmpty(); }, 5000));
            ASSERT_TRUE(again.tasks().waitForIdle());
            QMutexLocker lock(&mutex);
            const QStringList delivered = urls.filter(QStringLiteral("send_raw_transaction_bitcoin"));
            ASSERT_EQ(delivered.size(), 1);
            // The id is taken from the first client's book. An equal id lets the bank see the
            // repeat as one delivery; a new id could pay the Bitcoin twice.
            EXPECT_TRUE(delivered.first().contains(
                QStringLiteral("request_id=") + payments().purchases().pending().first().deliveryId));
            EXPECT_EQ(told.size(), 0);
        } else {
            // Without ids a repeat could pay twice, so the purchase leaves the book at once and
            // the user gets a message in place of a request.
            EXPECT_TRUE(again.payments().purchases().isEmpty());
            ASSERT_EQ(told.size(), 1);
            EXPECT_TRUE(told.first().at(1).toString().startsWith(QStringLiteral("Your payment arrived")));
            QMutexLocker lock(&mutex);
            EXPECT_TRUE(urls.filter(QStringLiteral("send_raw_transaction_bitcoin")).isEmpty());
        }
        // Takes the first client off this round's file before the temporary directory is removed
        // and the next round begins.
        client->keepPurchasesIn({});
    }
}

// A link or a scan may fill the purchase panel between the confirm and the
// request: the invoice, and the delivery it waits for, are what was confirmed.
TEST_F(PaymentFlowsTest, APurchaseInvoicesWhatWasConfirmed)
{
    answer(QStringLiteral("get_bitcoin_available"), QStringLiteral("2"));
    run([this] { client->bitcoin().GetAvailableSt(); });
    answer(QStringLiteral("invoice"), invoiceReply(41, QStringLiteral("0.002 BTC")));
    fill(Member::BtcPurchase, kBtcAddress, QStringLiteral("0.002"));
    sent();
    // Starts the invoice as a task. The two edits that follow run before the test waits for it, so
    // they fall between the confirm and its outcome.
    payments().confirm(Member::BtcPurchase);
    sheet(Member::BtcPurchase).destination.setText(QStringLiteral("bc1q") + QString(38, u'z'));
    sheet(Member::BtcPurchase).amount.setText(QStringLiteral("0.5"));
    ASSERT_TRUE(client->tasks().waitForIdle());
    QStringList amounts;
    for (const QUrlQuery& query : sent()) {
        if (query.queryItemValue(QStringLiteral("type")) == QLatin1String("invoice"))
            amounts << value(query, "amount_currency");
    }
    // The invoice must ask for 0.002. Had the task read the panel when it ran, it could have
    // billed the 0.5 typed in the meantime.
    EXPECT_EQ(amounts, QStringList({ QStringLiteral("0.002") }));
    ASSERT_EQ(payments().purchases().pending().size(), 1);
    // The book has to hold the confirmed address as well, because the delivery is made from the
    // book long after the panel has changed.
    EXPECT_EQ(payments().purchases().pending().first().fields.destination, kBtcAddress);
}

// A customer's token expires and another signs in at the same client: no
// step of the first one's money goes out under the second's sign-in. A
// delivery waits in its account's book and goes at that account's next
// sign-in, once; a "Try again" of a lost step is not sent, and says so.
TEST_F(PaymentFlowsTest, NoPaymentOfOneCustomerGoesOutAfterAnotherSignedIn)
{
    // Changes the account in the session before the purchases are resumed. The bank's form of the
    // address has "$" in place of "@"; a copy is converted, since replace works in place.
    const auto signInAs = [this](const QString& email) {
        client->session().user.email = QString(email).replace(u'@', u'$');
        client->session().loginEmail.setText(email);
        payments().resumePurchases(email);
    };
    // Collects request ids and not amounts, so that a delivery can be recognised as the very one
    // that was waiting.
    const auto sentOf = [this](const char* type) {
        QStringList ids;
        for (const QUrlQuery& query : sent()) {
            if (query.queryItemValue(QStringLiteral("type")) == QLatin1String(type))
                ids << value(query, "request_id");
        }
        return ids;
    };
    client->session().service.requestIds = true;
    answer(QStringLiteral("get_bitcoin_available"), QStringLiteral("2"));
    run([this] { client->bitcoin().GetAvailableSt(); });
    answer(QStringLiteral("send_raw_transaction_bitcoin"), kTxid);
    answer(QStringLiteral("send_raw_transaction_kestrova"), QStringLiteral("Transaction success"));
    QTemporaryDir dir;
    client->keepPurchasesIn(dir.filePath(QStringLiteral("pending-purchases.json")));

    {
        SCOPED_TRACE("a delivery waiting for its turn");
        signInAs(QStringLiteral("ann@mail.example"));
        answer(QStringLiteral("invoice"), invoiceReply(31, QStringLiteral("0.002 BTC")));
        fill(Member::BtcPurchase, kBtcAddress, QStringLiteral("0.002"));
        payments().confirm(Member::BtcPurchase);
        ASSERT_TRUE(client->tasks().waitForIdle());
        answer(QStringLiteral("refresh"), paidReply("BTC", 31));
        payments().RefreshPayments();
        ASSERT_TRUE(client->tasks().waitForIdle());
        // The delivery has its id but is still waiting out its second, which is the moment the
        // other customer signs in.
        ASSERT_EQ(payments().purchases().pending().size(), 1);
        const QString deliveryId = payments().purchases().pending().first().deliveryId;
        sent();

        signInAs(QStringLiteral("bob@mail.example"));
        // Longer than the delivery's delay, so its turn comes while bob is signed in and has to
        // pass without a request.
        QTest::qWait(1300);
        ASSERT_TRUE(client->tasks().waitForIdle());
        EXPECT_TRUE(sentOf("send_raw_transaction_bitcoin").isEmpty());

        // The poll no longer reports the payment, so the delivery that follows must come from
        // ann's book and not from a new report.
        answer(QStringLiteral("refresh"), QStringLiteral("0"));
        signInAs(QStringLiteral("ann@mail.example"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return payments().purchases().isEmpty(); }, 5000));
        ASSERT_TRUE(client->tasks().waitForIdle());
        // One request, with the id assigned before the change of customer: the delivery was put
        // off, neither dropped nor made anew.
        EXPECT_EQ(sentOf("send_raw_transaction_bitcoin"), QStringList({ deliveryId }));
    }
    {
        SCOPED_TRACE("trying a lost payout again");
        // Ann is signed in again at this point. The KVT transfer gets its answer and the payout
        // does not, so a "Try again" question stays open.
        loseAnswer(QStringLiteral("send_raw_transaction_bitcoin"));
        QSignalSpy asked(&client->dialogs(), &Dialogs::confirmationAsked);
        QSignalSpy told(&client->dialogs(), &Dialogs::informationShown);
        fill(Member::KvtToBtc, kBtcAddress, QStringLiteral("100"));
        payments().confirm(Member::KvtToBtc);
        ASSERT_TRUE(client->tasks().waitForIdle());
        ASSERT_EQ(asked.size(), 1);
        // Ends the loss before the answer is given, so a payout sent by mistake would complete and
        // be seen.
        loseAnswer(QString(), -1);
        sent();

        signInAs(QStringLiteral("bob@mail.example"));
        // The OK comes under bob's sign-in to a question about ann's payout, so the flow has to
        // compare its own customer with the present one before it sends.
        client->dialogs().answer(asked.first().at(0).toInt(), true);
        ASSERT_TRUE(client->tasks().waitForIdle());
        QCoreApplication::processEvents();
        EXPECT_TRUE(sentOf("send_raw_transaction_bitcoin").isEmpty());
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told.first().at(1).toString(),
            QStringLiteral("Not sent: ann@mail.example is no longer signed in."));
        // Giving up must also release the panel; otherwise bob could not confirm an exchange of
        // his own.
        EXPECT_FALSE(sheet(Member::KvtToBtc).inFlight.value());
    }
}

namespace {

// Answers from a table; the payout waits until the transfers are aborted, as
// quitting aborts them.
class QuittingTransport : public Transport {
public:
    // Runs on a worker thread, so waiting here blocks that flow and not the test. The loop ends
    // through abortAll alone; without that call the payout would hang.
    QByteArray get(const QString& url, Delivery, Peer) override
    {
        const QString type = QUrlQuery(QUrl(url).query()).queryItemValue(QStringLiteral("type"));
        if (type == QLatin1String("send_raw_transaction_bitcoin")) {
            // Raised before the wait begins, so the test can tell that the transfer was answered
            // and the payout is out.
            payoutSent = true;
            while (!aborted)
                QThread::msleep(5);
            // Failing as Aborted tells the flow that the transfer was cut off on this side, which
            // leaves open whether the bank paid out.
            throw TransportFailure(TransportFailure::Kind::Aborted);
        }
        if (type == QLatin1String("send_raw_transaction_kestrova"))
            return "Transaction success";
        if (type == QLatin1String("get_bitcoin_available"))
            return "2";
        return {};
    }
    void abortAll() override { aborted = true; }

    // Atomic, as one thread sets each flag while another one reads it.
    std::atomic<bool> payoutSent { false };
    std::atomic<bool> aborted { false };
};

} // namespace

// Quitting while an exchange waits for its payout asks first; quit anyway,
// and the next sign-in says what moved and what to check.
TEST_F(PaymentFlowsTest, QuittingInTheMiddleOfAnExchangeAsksAndIsToldAtTheNextSignIn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pending-purchases.json"));
    const QString email = QStringLiteral("ann@mail.example");
    {
        auto owned = std::make_unique<QuittingTransport>();
        // Kept for watching payoutSent after the App has taken ownership. It may be used only
        // while that App exists, hence inside this block.
        QuittingTransport* transport = owned.get();
        App quitting(std::move(owned));
        quitting.keepPurchasesIn(path);
        quitting.payments().resumePurchases(email);
        Rates& rates = quitting.rates();
        rates.setKvtRate(0.9);
        rates.setBtcPerUsd(0.00002);
        rates.setBtcNetworkFee(0.0001);
        // Writes the wallet straight into the book instead of reading it from the bank. The
        // balance of 500 covers the 111.75 KVT that the exchange takes.
        quitting.kvt().book().wallets().set(1, column::kvtWallet::Id, u"1");
        quitting.kvt().book().wallets().set(1, column::kvtWallet::InternalName, u"kvt_5_1");
        quitting.kvt().book().wallets().set(1, column::kvtWallet::Passphrase, u"null");
        quitting.kvt().book().wallets().set(1, column::kvtWallet::Balance, u"500");
        quitting.requests().start([&quitting] { quitting.bitcoin().GetAvailableSt(); });
        ASSERT_TRUE(quitting.tasks().waitForIdle());
        PaymentSheet& panel = quitting.payments().sheet(Member::KvtToBtc);
        panel.destination.setText(kBtcAddress);
        panel.amount.setText(QStringLiteral("100"));
        quitting.payments().tick();
        panel.confirmed.setValue(true);
        quitting.payments().tick();
        ASSERT_TRUE(panel.view().confirmVisible) << panel.view().lines[0].toStdString();
        quitting.payments().confirm(Member::KvtToBtc);
        // From here on the KVT has left the wallet and the payout is open, the point at which
        // quitting has consequences for the money.
        ASSERT_TRUE(QTest::qWaitFor([&] { return transport->payoutSent.load(); }, 5000));
        EXPECT_TRUE(quitting.payments().flowsUnderWay());

        QSignalSpy asked(&quitting.dialogs(), &Dialogs::confirmationAsked);
        QSignalSpy exits(&quitting.screens(), &Screens::exitRequested);
        // The window may not close yet, so the answer is false and the question is asked instead.
        EXPECT_FALSE(quitting.screens().closeRequested());
        quitting.screens().requestExit();
        // Closing the window and asking for the exit are two ways out, and each has to ask.
        ASSERT_EQ(asked.size(), 2);
        for (const auto& question : asked)
            EXPECT_EQ(
                question.at(1).toString(), QStringLiteral("A payment is still in progress. Quit anyway?"));
        quitting.dialogs().answer(quitting.dialogs().lastId(), true);
        // One exit for one OK. The App is destroyed at the end of this block, so what the next
        // client knows about the payout has to come from the file.
        EXPECT_EQ(exits.size(), 1);
    }

    // Replies with nothing to each request, so the message below cannot stem from the bank.
    auto transport = std::make_unique<FakeTransport>([](const QString&) { return QByteArray(); });
    App again(std::move(transport));
    again.keepPurchasesIn(path);
    QSignalSpy told(&again.dialogs(), &Dialogs::informationShown);
    again.payments().resumePurchases(email);
    // Told within resumePurchases itself, without a wait: the figures were kept in the file
    // together with the open flow.
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().at(1).toString().startsWith(QStringLiteral(
        "111.75 KVT, fees included, left your wallet for the exchange, but its answer on the payout "
        "of 0.0020222 BTC did not arrive.")))
        << told.first().at(1).toString().toStdString();
    EXPECT_TRUE(again.payments().afterSendPending()) << "the wallets involved are read again";
    // Told once.
    App third(std::make_unique<FakeTransport>());
    third.keepPurchasesIn(path);
    QSignalSpy toldAgain(&third.dialogs(), &Dialogs::informationShown);
    // The same account over the same file: the second client has told the message, so the note
    // must be gone from the file by now.
    third.payments().resumePurchases(email);
    EXPECT_EQ(toldAgain.size(), 0);
}
