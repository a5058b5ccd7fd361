/*
 * Checks what one request inside a task chain does to the screen and to the code waiting for its
 * reply: overlay, busy state, banner, continuation, and how the transport is asked to deliver it.
 * The handler built in SetUp() consults m_answer at each call, so a test scripts the bank by
 * assigning m_answer before it starts a chain. An empty optional stands for a failed transport.
 * Chains go on after start() has returned, so a test calls settle() or waits for a condition
 * before it looks at the result.
 */
#include "support/ClientFixture.h"

#include "navigation/Views.h"
#include "texts/Texts.h"

#include <QTest>
#include <QThread>

#include <atomic>

using namespace kestrova;

namespace {

const QString kUnreachable
    = QStringLiteral("Kestrova Bank cannot be reached. Check your connection and try again.");

class RequestStepTest : public test::ClientFixture {
protected:
    void SetUp() override
    {
        m_client = makeClient([this](const QString& url) { return answer(url); });
    }

    std::optional<QByteArray> answer(const QString& url)
    {
        // Calling an empty std::function would throw bad_function_call, so a test that sets
        // nothing gets the plain reply below.
        if (m_answer)
            return m_answer(url);
        return QByteArray("ok");
    }

    // Runs one request step in a chain that blocks the screen.
    void runStep(const Requests::Step& step, std::function<void(const QString&)> then)
    {
        Requests& requests = m_client->requests();
        // The chain can outlive this call, so it holds its own step and then; requests refers to
        // the object inside m_client, which must stay until the chain has ended.
        requests.startBlocking([&requests, step, then = std::move(then), this] {
            requests.request([this] { return m_client->session().url(Op::KvtWallets); }, then, step);
        });
    }

    void settle()
    {
        // A failed ASSERT leaves this helper but not the test that called it, so the caller's
        // checks still run.
        ASSERT_TRUE(m_client->tasks().waitForIdle());
        QCoreApplication::processEvents();
    }

    bool waitShown() const { return m_client->navigator().isShown(view::Wait); }

    std::unique_ptr<App> m_client;
    std::function<std::optional<QByteArray>(const QString&)> m_answer;
};

} // namespace

// However a request ends, the spinner and the wait overlay go; only a failed
// transport says so, and only a reply reaches the continuation.
TEST_F(RequestStepTest, EveryEndTakesTheFeedbackAway)
{
    // An empty answer falls back to "ok". The two rows replying "-" differ in expiryPanel alone:
    // with a panel named the reply raises the token banner, without one it passes as ordinary, and
    // the continuation runs in both.
    const struct {
        const char* name;
        std::function<std::optional<QByteArray>(const QString&)> answer;
        QString expiryPanel;
        bool continuationFails;
        bool continues;
        QString banner;
    } cases[] = {
        { "reply", {}, {}, false, true, {} },
        { "transport failure", [](const QString&) { return std::nullopt; }, {}, false, false, kUnreachable },
        { "expired token", [](const QString&) { return QByteArray("-"); }, view::Kestrova, false, true,
            QStringLiteral("Your Token is no longer valid") },
        { "the same reply where no expiry is checked", [](const QString&) { return QByteArray("-"); }, {},
            false, true, {} },
        { "fault in the continuation", {}, {}, true, true, {} },
    };
    for (const auto& c : cases) {
        // The framework has called SetUp() once already; calling it again per row swaps in a new
        // client, so a banner or hold left by one row can't reach the next.
        SetUp();
        m_answer = c.answer;
        bool continued = false;
        const bool fails = c.continuationFails;
        runStep({ .expiryPanel = c.expiryPanel }, [&continued, fails](const QString&) {
            continued = true;
            if (fails)
                throw std::logic_error("row 0");
        });
        // The test has run no events since runStep(), so the overlay must be up by the time
        // startBlocking() returns.
        EXPECT_TRUE(waitShown()) << c.name;
        settle();
        EXPECT_EQ(continued, c.continues) << c.name;
        EXPECT_FALSE(m_client->busy().isOn()) << c.name;
        EXPECT_FALSE(waitShown()) << c.name;
        EXPECT_FALSE(m_client->waitHolds().isHeld()) << c.name;
        // A hidden banner counts as empty text, so a row with an empty banner expects none on
        // screen.
        EXPECT_EQ(m_client->banner().isShown() ? m_client->banner().text() : QString(), c.banner) << c.name;
    }
}

TEST_F(RequestStepTest, ShutdownEndsTheChainWithoutAWord)
{
    std::atomic<bool> inGet { false };
    std::atomic<bool> release { false };
    m_answer = [&](const QString&) -> std::optional<QByteArray> {
        inGet = true;
        while (!release)
            QThread::msleep(1);
        // The same answer raises the unreachable banner in the table above, so its absence here is
        // down to the shutdown.
        return std::nullopt;
    };
    bool continued = false;
    runStep({}, [&continued](const QString&) { continued = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return inGet.load(); }, 5000));
    // The timer fires only when events run, and the release therefore comes from within shutdown()
    // or after it. A shutdown() that waited for the request without running events would hang
    // here.
    QTimer::singleShot(20, [&release] { release = true; });
    m_client->tasks().shutdown();
    QCoreApplication::processEvents();
    EXPECT_FALSE(continued);
    EXPECT_FALSE(m_client->banner().isShown());
    EXPECT_FALSE(m_client->busy().isOn());
    EXPECT_FALSE(m_client->waitHolds().isHeld());
}

TEST_F(RequestStepTest, OneBannerPerFailureBurstAndBackgroundRefreshesStayQuiet)
{
    int shown = 0;
    // The count must still be 1 after dismiss() below, so dismissing a banner may not emit
    // changed.
    QObject::connect(&m_client->banner(), &Banner::changed, [&shown] { ++shown; });
    bool reachable = false;
    m_answer = [&](const QString&) -> std::optional<QByteArray> {
        if (reachable)
            return QByteArray("ok");
        return std::nullopt;
    };
    Requests& requests = m_client->requests();
    const auto chain = [&] { requests.get([this] { return m_client->session().url(Op::Settings); }); };

    requests.start(chain);
    requests.start(chain);
    settle();
    EXPECT_EQ(shown, 1) << "two chains failing together";

    m_client->banner().dismiss();
    {
        // The scope ends before settle(), so a chain has to take on its background state when it
        // is started, not when its request fails.
        const auto quiet = requests.backgroundScope();
        requests.start(chain);
    }
    settle();
    EXPECT_EQ(shown, 1) << "the five-minute refresh while the bank is still away";

    reachable = true;
    requests.start(chain);
    settle();
    reachable = false;
    {
        // Also a background chain, yet a banner is expected: the request that got through in
        // between makes the next failure news again.
        const auto quiet = requests.backgroundScope();
        requests.start(chain);
    }
    settle();
    EXPECT_EQ(shown, 2) << "a new failure after a request got through";
}

TEST_F(RequestStepTest, ChainsStartedByABlockingChainKeepTheOverlayUntilTheyEnd)
{
    std::atomic<bool> release { false };
    m_answer = [&](const QString& url) -> std::optional<QByteArray> {
        if (url.contains(QLatin1String("type=get_kestrova_wallets"))) {
            while (!release)
                QThread::msleep(1);
        }
        return QByteArray("ok");
    };
    Requests& requests = m_client->requests();
    bool firstDone = false;
    requests.startBlocking([&] {
        requests.request([this] { return m_client->session().url(Op::SignIn); },
            [&](const QString&) {
                // Like a sign-in opening the KVT panel, whose chain goes on alone.
                requests.start(
                    [&] { requests.get([this] { return m_client->session().url(Op::KvtWallets); }); });
                firstDone = true;
            });
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstDone; }, 5000));
    // Gives the first chain time to finish, so that the overlay checked next is held by the second
    // chain alone.
    QTest::qWait(20);
    EXPECT_TRUE(waitShown());
    EXPECT_TRUE(m_client->busy().isOn());
    // Has to come before settle(), as the tasks can't go idle while the handler still loops.
    release = true;
    settle();
    EXPECT_FALSE(waitShown());
    EXPECT_FALSE(m_client->busy().isOn());
}

TEST_F(RequestStepTest, RequestsThatChangeAnythingAreSentAtMostOnce)
{
    Requests& requests = m_client->requests();
    // The calls name no delivery, so the client has to pick it per request; the chain sends them
    // one after another, which fixes the order of the list.
    requests.start([&] {
        requests.get([this] { return m_client->session().url(Op::KvtWallets); });
        requests.get([this] { return m_client->session().url(Op::Withdrawal); });
        requests.get([this] { return m_client->session().url(Op::MarketBtcPrice); });
    });
    settle();
    EXPECT_EQ(m_transport->deliveries(),
        QList<Delivery>({ Delivery::MayRepeat, Delivery::AtMostOnce, Delivery::MayRepeat }));
}

TEST_F(RequestStepTest, TheBanksCaIsOfferedOnlyForRequestsToTheBank)
{
    Session& session = m_client->session();
    session.serviceHost = QStringLiteral("bank.example");
    session.siteHost = QStringLiteral("www.bank.example");
    // Sharing the site's host makes the price request one to the bank; the fees host matches
    // neither bank host and is expected as Public.
    session.priceBtcHost = QStringLiteral("www.bank.example");
    session.feesBtcHost = QStringLiteral("fees.example:8443");
    Requests& requests = m_client->requests();
    requests.start([&] {
        for (Op op : { Op::Settings, Op::BtcWallets, Op::MarketBtcPrice, Op::MarketBtcFees })
            requests.get([&session, op] { return session.url(op); });
    });
    settle();
    EXPECT_EQ(m_transport->peers(), QList<Peer>({ Peer::Bank, Peer::Bank, Peer::Bank, Peer::Public }));

    // Scheme, host and port all count. The host is compared without regard to case and in full, so
    // a longer name that merely begins with the site's is refused. The service host needs one of
    // its own ports, while the site host passes with 443 or no port given.
    const struct {
        const char* url;
        bool bank;
    } cases[] = {
        { "https://bank.example:38006/?type=settings&", true },
        { "https://BANK.example:38007/", true },
        { "https://bank.example:38009/", false },
        { "https://bank.example/", false },
        { "https://www.bank.example/tobtc", true },
        { "https://www.bank.example:443/x", true },
        { "http://www.bank.example/", false },
        { "https://www.bank.example.evil.example/", false },
        { "https://fees.example:8443/mempool/fees", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(session.isBankUrl(QLatin1String(c.url)), c.bank) << c.url;
}
