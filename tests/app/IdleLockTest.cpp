/*
 * Checks that a signed-in client signs itself out when the idle limit passes, and what that
 * sign-out must clear, close and stop. The fixture signs in over prepared answers and holds the
 * client's timers, so a test moves from one state to the next by firing a timer and then settling
 * the tasks, events and fades. One test drives a table of situations through the same loop, others
 * look at the state after the lock, at a payment still running at the limit and at an expired
 * token. The last one works on a bare lock with its real timer. The order matters throughout:
 * answers are prepared before the step that asks for them, and old requests are drained before new
 * ones are checked.
 */
#include "support/ClientTimers.h"
#include "support/LedgerFixture.h"

#include "account/Account.h"
#include "coins/KeyPanel.h"
#include "navigation/Feedback.h"
#include "navigation/Navigator.h"
#include "navigation/Views.h"
#include "payments/Payments.h"
#include "screens/Screens.h"
#include "session/IdleLock.h"

#include <QSignalSpy>

#include <functional>
#include <memory>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// The token in this reply is what the session holds afterwards; the tests tell signed in from
// signed out by it.
const QString kSignIn
    = QStringLiteral(R"({"id":"7","name":"Ann","email":"ann$mail.example","passw":"s3cret",)"
                     R"("language":"en","token":"T0K","activ":"Y","iban":" ","holders_name":"Ann Example"})");
// The operation name serves three uses: to hold the answer back, to prepare it, and to recognise
// the request among those sent.
const QString kSend = QStringLiteral("send_raw_transaction_kestrova");

// A client signed in over a fake service, its KVT wallets read and the rates
// known. Its timers are held: the idle limit passes when the test says so.
class IdleLockTest : public LedgerTest {
protected:
    // The answers and the held timers must be in place before the sign-in reply is read, because
    // that reply sets off the wallet reads and arms the idle lock.
    void SetUp() override
    {
        LedgerTest::SetUp();
        knowRates();
        answerAll(replies::kWallets, replies::addresses(), QStringLiteral("[]"));
        timers = std::make_unique<ClientTimers>(*client);
        client->screens().startRefreshTimer();
        client->session().loginEmail.setText(QStringLiteral("ann@mail.example"));
        client->session().loginPassword.setText(QStringLiteral("s3cret"));
        client->account().readSignInReply(kSignIn);
        settle();
        // Every test starts from an armed lock on the KVT panel; without this a test that expects
        // no lock could pass for the wrong reason.
        ASSERT_TRUE(idle().isArmed());
        ASSERT_EQ(client->screens().shownPanel(), PanelKind::Kestrova);
    }
    void TearDown() override
    {
        // The holder was built on the client, so it goes before the base fixture is torn down.
        timers.reset();
        LedgerTest::TearDown();
    }

public:
    using LedgerTest::kvt;
    using LedgerTest::release;
    using LedgerTest::run;
    using LedgerTest::sent;

    IdleLock& idle() { return client->idleLock(); }
    Navigator& navigator() { return client->navigator(); }
    // Brings the client to rest: background tasks first, then the events they queued, then the
    // fades those events began. A failed ASSERT leaves just this helper, so the calling test goes
    // on with the failure recorded.
    void settle()
    {
        ASSERT_TRUE(client->tasks().waitForIdle());
        QCoreApplication::processEvents();
        navigator().finishFades();
    }
    // The limit has passed since the timer was last started.
    void limitPasses() { timers->fire(ClientTimers::IdleLimit); }
    // Judged by the token alone. After an expired token this stays false, since the token is kept
    // then; that test watches the signal instead.
    bool locked() const { return client->session().token.isEmpty(); }

    // A KVT send confirmed while the bank holds its answer back.
    void sendHeldBack()
    {
        // The hold comes before the confirmation; otherwise the answer could arrive at once and no
        // flow would be under way at the limit.
        holdAnswers(kSend);
        answer(kSend, QStringLiteral("Transaction success"));
        fill(Member::KvtSend, replies::address('D'), QStringLiteral("10"));
        client->payments().confirm(Member::KvtSend);
        ASSERT_TRUE(client->payments().flowsUnderWay());
    }

    // Held by pointer because it needs the client, which exists only after the base SetUp.
    std::unique_ptr<ClientTimers> timers;
};

// One row of the table: what happens before the limit, what is expected when it passes, and what
// follows if the client did not lock then. When lockedAtLimit is true, neither after nor
// lockedAtEnd is looked at.
struct Situation {
    const char* name;
    // Between the sign-in and the limit.
    std::function<void(IdleLockTest&)> before;
    bool lockedAtLimit;
    // After the limit passed, and then whether the client is locked at last.
    std::function<void(IdleLockTest&)> after;
    bool lockedAtEnd;
};

} // namespace

// Each round starts signed in and ends locked. With input before the limit, for instance, the
// first firing leaves the signal count at 0 and the second, in the row's after step, brings it to
// 1.
TEST_F(IdleLockTest, OnlyTheLimitWithoutInputLocksAndAFlowFinishesFirst)
{
    const auto nothing = [](IdleLockTest&) {};
    const auto flowEnds = [](IdleLockTest& t) {
        t.release();
        t.settle();
    };
    const Situation situations[] = {
        { "no input", nothing, true, nothing, true },
        // The timer waits on for the limit counted from the input.
        { "input before the limit", [](IdleLockTest& t) { t.idle().activity(); }, false,
            [](IdleLockTest& t) {
                // More than half the limit must remain, which shows that the count began anew at
                // the input although the timer itself has just fired.
                EXPECT_GT(t.idle().remainingMs(), t.idle().limitMs() / 2);
                t.limitPasses();
            },
            true },
        { "a flow in progress at the limit", [](IdleLockTest& t) { t.sendHeldBack(); }, false, flowEnds,
            true },
        { "a flow in progress, and input while it runs", [](IdleLockTest& t) { t.sendHeldBack(); }, false,
            [flowEnds](IdleLockTest& t) {
                // Input during the flow cancels the pending lock, so the end of the flow leaves
                // the client signed in and the watch armed.
                t.idle().activity();
                flowEnds(t);
                EXPECT_TRUE(t.idle().isArmed());
            },
            false },
        { "the five-minute refresh and other requests",
            [](IdleLockTest& t) {
                // Drains the requests sent so far, so that the check below sees only what this
                // step sent. Traffic of the client's own must go out and still not count as input.
                t.sent();
                t.timers->fire(ClientTimers::FiveMinuteRefresh);
                t.run([&t] { t.kvt().GetWallets(); });
                t.settle();
                EXPECT_TRUE(t.types(t.sent()).contains(QStringLiteral("get_kestrova_wallets")));
            },
            true, nothing, true },
    };
    for (const Situation& s : situations) {
        SCOPED_TRACE(s.name);
        // From the second round on the client is locked by the round before. The email survives a
        // lock, but the password has to be entered again.
        if (locked()) {
            client->session().loginPassword.setText(QStringLiteral("s3cret"));
            client->account().readSignInReply(kSignIn);
            settle();
        }
        ASSERT_TRUE(idle().isArmed());
        // A new spy in each round counts the signal from zero, so a lock that is announced twice
        // would show.
        QSignalSpy spy(&idle(), &IdleLock::locked);
        s.before(*this);
        limitPasses();
        EXPECT_EQ(spy.size(), s.lockedAtLimit ? 1 : 0);
        EXPECT_EQ(locked(), s.lockedAtLimit);
        if (!s.lockedAtLimit) {
            s.after(*this);
            EXPECT_EQ(spy.size(), s.lockedAtEnd ? 1 : 0);
            EXPECT_EQ(locked(), s.lockedAtEnd);
        }
        // Whichever way the round went, no payment may be left running for the next one.
        EXPECT_FALSE(client->payments().flowsUnderWay());
        settle();
        if (!locked()) {
            // Input came: the next limit without input locks.
            limitPasses();
            EXPECT_TRUE(locked());
        }
    }
}

// Fills every kind of secret and input first, then lets the limit pass and looks at each again.
// The ASSERTs before the limit make sure there was something to clear.
TEST_F(IdleLockTest, TheLockForgetsTheSessionAndKeepsTheEmail)
{
    Payments& payments = client->payments();
    for (Member member : { Member::KvtSend, Member::BtcSend, Member::Withdrawal }) {
        PaymentSheet& panel = payments.sheet(member);
        panel.amount.setText(QStringLiteral("10"));
        panel.usdAmount.setText(QStringLiteral("11"));
        panel.passphrase.setText(QStringLiteral("wallet secret"));
    }
    PaymentSheet& send = payments.sheet(Member::KvtSend);
    send.destination.setText(replies::address('D'));
    // The first tick calculates from the amount and address, and only then can the agreement be
    // set; the second tick takes it up and brings out the confirm button.
    payments.tick();
    send.confirmed.setValue(true);
    payments.tick();
    ASSERT_TRUE(send.view().confirmVisible);
    ASSERT_FALSE(send.view().lines[0].isEmpty());
    for (Coin coin : { Coin::Btc, Coin::Pkoin }) {
        KeyPanel& keys = client->keys(coin);
        keys.phraseText.setText(QStringLiteral("abandon ability"));
        keys.wifText.setText(QStringLiteral("L1aW4aubDFB7yfras2S1mN3bqg9nwySY8nkoLmJebSLD5BWv3ENZ"));
        keys.keyQrText.setText(keys.wifText.text());
    }
    // A different form field is filled on each of the three ledgers, so a ledger that the lock
    // skips would be noticed.
    client->kvt().forms.walletPassphrase.setText(QStringLiteral("new wallet secret"));
    client->bitcoin().forms.oldPassphrase.setText(QStringLiteral("old"));
    client->pocketcoin().forms.newPassphrase.setText(QStringLiteral("new"));
    client->account().profile.newPassword.setText(QStringLiteral("next password"));
    // Several views are opened on top of one another, so that closing them can be seen below.
    for (const QString& open : { view::SendKvt, view::KvtEncryptWallet, view::BtcKeys, view::QrCode,
             view::Settings, view::ScanQrCode })
        navigator().show(open);
    client->screens().openMenu();
    // The refresh answer must be ready before the purchases are resumed, for it is what keeps the
    // poll running until the limit.
    answer(QStringLiteral("refresh"), QStringLiteral("0"));
    payments.purchases().add({ Coin::Btc, QStringLiteral("12"), {}, {}, 0, {} });
    payments.resumePurchases(client->session().loginEmail.text());
    settle();
    ASSERT_TRUE(payments.polling());

    limitPasses();
    settle();

    const Session& session = client->session();
    EXPECT_TRUE(session.token.isEmpty());
    // The token is held in two places, and both have to be empty.
    EXPECT_TRUE(session.user.token.isEmpty());
    EXPECT_TRUE(session.loginPassword.isEmpty());
    EXPECT_EQ(session.loginEmail.text(), QStringLiteral("ann@mail.example"));
    EXPECT_TRUE(client->account().profile.newPassword.isEmpty());
    for (Member member : { Member::KvtSend, Member::BtcSend, Member::Withdrawal }) {
        const PaymentSheet& panel = payments.sheet(member);
        EXPECT_TRUE(panel.amount.isEmpty()) << int(member);
        EXPECT_TRUE(panel.usdAmount.isEmpty()) << int(member);
        EXPECT_TRUE(panel.passphrase.isEmpty()) << int(member);
        EXPECT_FALSE(panel.confirmed.value()) << int(member);
        EXPECT_FALSE(panel.view().confirmVisible) << int(member);
    }
    EXPECT_TRUE(send.view().lines[0].isEmpty()) << send.view().lines[0].toStdString();
    for (Coin coin : { Coin::Btc, Coin::Pkoin }) {
        KeyPanel& keys = client->keys(coin);
        EXPECT_TRUE(keys.phraseText.isEmpty());
        EXPECT_TRUE(keys.wifText.isEmpty());
        EXPECT_TRUE(keys.keyQrText.isEmpty());
    }
    EXPECT_TRUE(client->kvt().forms.walletPassphrase.isEmpty());
    EXPECT_TRUE(client->bitcoin().forms.oldPassphrase.isEmpty());
    EXPECT_TRUE(client->pocketcoin().forms.newPassphrase.isEmpty());

    EXPECT_TRUE(navigator().isShown(view::Account));
    EXPECT_TRUE(navigator().isShown(view::SignInForm));
    EXPECT_FALSE(client->screens().menuOpen.value());
    // All sub-panels and the main panels must be gone, since a view left open would still show the
    // old customer's data.
    QStringList closed = view::subPanels();
    closed << view::QrCode << view::Settings << view::ScanQrCode << view::Browser << view::ToolBar
           << view::Kestrova << view::Bitcoin << view::Pocketcoin << view::Fiat;
    for (const QString& name : closed)
        EXPECT_FALSE(navigator().isVisible(name)) << name.toStdString();
    EXPECT_EQ(client->banner().text(), QStringLiteral("Signed out after 10 minutes without activity."));
    EXPECT_EQ(client->banner().seconds(), 10);

    // Nothing of the old session goes out by a timer: no poll, no rereads.
    EXPECT_FALSE(payments.polling());
    EXPECT_FALSE(payments.afterSendPending());
    EXPECT_FALSE(idle().isArmed());
    // Drains what went out before, so that the list read after the two timers is empty only if
    // they sent nothing.
    sent();
    timers->fire(ClientTimers::FiveMinuteRefresh);
    payments.tick();
    settle();
    EXPECT_TRUE(sent().isEmpty());
}

// A flow that ended just before the limit arms its rereads; the lock drops
// them, since without the token each would meet the expired-token answer.
TEST_F(IdleLockTest, AFlowThatEndedAtTheLimitLeavesNoRequestBehind)
{
    sendHeldBack();
    limitPasses();
    ASSERT_TRUE(idle().waitingForFlow());
    // Drops the earlier requests; the list compared below then holds the released send alone,
    // without any reread after it.
    sent();
    release();
    settle();
    ASSERT_TRUE(locked());
    EXPECT_EQ(types(sent()), QStringList({ kSend }));
    EXPECT_FALSE(client->payments().afterSendPending());
    EXPECT_EQ(client->banner().text(), QStringLiteral("Signed out after 10 minutes without activity."));
    EXPECT_TRUE(client->payments().sheet(Member::KvtSend).amount.isEmpty());
}

// The token-expired answer leads to the log-in panel as it did: the session
// is over, and the limit passing then locks nothing more.
TEST_F(IdleLockTest, AnExpiredTokenEndsTheWatch)
{
    client->tokenExpiry().check(u"-", view::Kestrova);
    EXPECT_FALSE(idle().isArmed());
    EXPECT_EQ(client->banner().text(), QStringLiteral("Your Token is no longer valid"));
    // Token and password stay here, unlike after a lock, so the spy is what proves that nothing
    // was locked.
    EXPECT_EQ(client->session().token, QStringLiteral("T0K"));
    EXPECT_EQ(client->session().loginPassword.text(), QStringLiteral("s3cret"));
    QSignalSpy spy(&idle(), &IdleLock::locked);
    limitPasses();
    // Input after the session ended must not start the watch again.
    idle().activity();
    EXPECT_TRUE(spy.isEmpty());
}

// The timer itself, not held, with a limit of a few milliseconds.
TEST(IdleLockTimer, LocksOnItsOwnAndNeverWithoutALimit)
{
    IdleLock lock;
    QSignalSpy spy(&lock, &IdleLock::locked);
    lock.setLimitMs(20);
    lock.signedIn();
    // The wait ends as soon as the signal comes; ten seconds is just the upper bound for a slow
    // machine, against a limit of 20 ms.
    ASSERT_TRUE(spy.wait(10000));
    EXPECT_FALSE(lock.isArmed());

    // Zero minutes means no limit: signing in does not arm the lock, input does not either, and
    // the remaining time reads -1.
    lock.setMinutes(0);
    lock.signedIn();
    EXPECT_FALSE(lock.isArmed());
    lock.activity();
    EXPECT_EQ(lock.remainingMs(), -1);
}
