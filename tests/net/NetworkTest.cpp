// The client against the bundled service through the loopback relay, which
// counts connections, refuses them or loses answers on purpose.
#include "support/ServiceSession.h"
#include "support/ServiceSuite.h"

#include "account/Account.h"
#include "app/App.h"
#include "navigation/Feedback.h"
#include "net/CurlTransport.h"
#include "net/Requests.h"
#include "net/ServiceCatalogue.h"
#include "screens/Screens.h"

#include <QCoreApplication>
#include <QMutex>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>

using namespace kestrova;

namespace {

const QString kUnreachable
    = QStringLiteral("Kestrova Bank cannot be reached. Check your connection and try again.");

// Messages above debug level, from any thread.
struct Messages {
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtDebugMsg || type == QtInfoMsg)
            return;
        QMutexLocker lock(&mutex);
        seen << QStringLiteral("%1: %2").arg(QLatin1String(context.category), text);
    }
    static inline QMutex mutex;
    static inline QStringList seen;
};

class NetworkTest : public test::ServiceSuite {
protected:
    // A client on the log-in panel whose requests go through a relay of its own.
    void start(test::Relay::Options options)
    {
        m_relay = std::make_unique<test::Relay>(*s_service, options);
        ASSERT_TRUE(m_relay->start());
        auto transport = std::make_unique<CurlTransport>();
        m_transport = transport.get();
        m_client = std::make_unique<App>(std::move(transport));
        m_client->session().baseFolder = m_dir.path();
        m_client->startup().windowShown();
        m_client->startup().stopTimer();
        m_client->settings().load();
        m_client->useCaFile(s_service->caFile());
        test::useLocalService(m_client->session(), *s_service);
        test::useRelay(m_client->session(), *m_relay);
        m_client->screens().continueFromWelcome();
        m_client->navigator().finishFades();
    }

    void idle()
    {
        ASSERT_TRUE(m_client->tasks().waitForIdle(30000));
        QCoreApplication::processEvents();
        m_client->navigator().finishFades();
    }

    void signIn()
    {
        m_client->account().SettSignin();
        idle();
    }

    bool signedIn() { return m_client->navigator().isShown(view::Kestrova); }

    // Starts a request of the catalogue on a task of its own; the catalogue
    // says whether it may be sent again.
    void send(Op op, std::atomic<int>* answered = nullptr)
    {
        m_client->requests().start([this, op, answered] {
            const QString reply
                = m_client->requests().get([this, op] { return m_client->session().url(op); });
            if (answered && !reply.isEmpty())
                ++*answered;
        });
    }
    QString bannerText() { return m_client->banner().isShown() ? m_client->banner().text() : QString(); }

    // Neither the spinner nor the wait overlay is left on.
    void expectFeedbackGone()
    {
        EXPECT_FALSE(m_client->busy().isOn());
        EXPECT_FALSE(m_client->waitHolds().isHeld());
        EXPECT_FALSE(m_client->navigator().isShown(view::Wait));
    }

    QString mainUrl(Op op) { return m_client->session().url(op); }

    QTemporaryDir m_dir;
    std::unique_ptr<test::Relay> m_relay;
    CurlTransport* m_transport = nullptr;
    std::unique_ptr<App> m_client;
};

} // namespace

// The start of a session sends what needs nothing of each other together,
// over a few kept connections of each place.
TEST_F(NetworkTest, TheStartOfASessionTravelsOverAFewConnectionsPerPlace)
{
    start({});
    signIn();
    ASSERT_TRUE(signedIn());
    // main, Bitcoin, Pocketcoin, site (prices and fees)
    const QList<int> connections = m_relay->connections();
    for (int place : { 0, 3 }) {
        EXPECT_GE(connections.value(place), 1) << place;
        EXPECT_LE(connections.value(place), CurlTransport::kConnectionsPerPlace) << place;
    }
    EXPECT_EQ(connections.value(1) + connections.value(2), 0);
    EXPECT_EQ(m_transport->connectionsOpened(), connections.value(0) + connections.value(3));
}

TEST_F(NetworkTest, ABankThatCannotBeReachedAtSignInIsSaidAndTheOverlayGoes)
{
    start({});
    m_relay->refuse(true);
    signIn();
    EXPECT_FALSE(signedIn());
    EXPECT_EQ(bannerText(), kUnreachable);
    expectFeedbackGone();

    m_relay->refuse(false);
    m_client->banner().dismiss();
    signIn();
    EXPECT_TRUE(signedIn());
    EXPECT_NE(bannerText(), kUnreachable);
}

TEST_F(NetworkTest, AnAnswerLostInTheMiddleOfTheChainEndsItAndTheRefreshWorksAgain)
{
    start({ .readHttp = true });
    // libcurl sends a read again once when its kept connection dies without an
    // answer; the second answer is lost too.
    m_relay->loseAnswer(QStringLiteral("listtransactions_kestrova"), 2);
    signIn();
    EXPECT_TRUE(signedIn());
    EXPECT_EQ(bannerText(), kUnreachable);
    expectFeedbackGone();
    const QStringList sent = m_relay->requests();
    // The lost answer ends its step, which nothing needs: it is not asked
    // again (but for libcurl's one resend on a kept connection), and the steps
    // beside it ran.
    const qsizetype histories = sent.count(QStringLiteral("listtransactions_kestrova"));
    EXPECT_TRUE(histories == 1 || histories == 2) << sent.join(u' ').toStdString();
    EXPECT_TRUE(sent.contains(QStringLiteral("get_kestrova_wallet_addresses")))
        << sent.join(u' ').toStdString();

    m_relay->loseAnswer(QStringLiteral("listtransactions_kestrova"), 0);
    m_client->banner().dismiss();
    m_client->screens().refreshShown();
    idle();
    expectFeedbackGone();
    EXPECT_FALSE(m_client->banner().isShown());
    EXPECT_GT(m_client->kvt().historyModel().shownRows(), 0);
}

// Requests that do not wait for each other go side by side over a few kept
// connections to their place, and the next burst finds them open.
TEST_F(NetworkTest, ABurstOfIndependentRequestsTravelsOverAFewKeptConnections)
{
    start({ .delayMs = 40 });
    m_relay->command(QStringLiteral("reset"));
    for (int burst = 0; burst < 2; ++burst) {
        std::atomic<int> answered { 0 };
        for (int i = 0; i < 10; ++i)
            send(Op::Settings, &answered);
        idle();
        EXPECT_EQ(answered, 10) << "burst " << burst;
    }
    EXPECT_EQ(m_relay->connections(), QList<int>({ CurlTransport::kConnectionsPerPlace, 0, 0, 0 }));
    EXPECT_EQ(m_transport->connectionsOpened(), CurlTransport::kConnectionsPerPlace);
    expectFeedbackGone();
}

// The places the user is about to need are warmed, and their requests then
// come on the connections the warm-ups opened.
TEST_F(NetworkTest, TheLogInPanelTheSideMenuAndTheCoinPanelsWarmTheConnectionsTheirRequestsReuse)
{
    start({ .readHttp = true });
    for (const QString& typed : { QStringLiteral("K"), QStringLiteral("Ke"), QStringLiteral("Kes") })
        m_client->account().passwordTyped(typed);
    idle();
    EXPECT_EQ(m_relay->connections(), QList<int>({ 1, 0, 0, 0 })) << "the password's first key";
    EXPECT_FALSE(m_client->busy().isOn()) << "a warm-up turns no spinner";
    signIn();
    ASSERT_TRUE(signedIn());
    EXPECT_LE(m_relay->connections().value(0), CurlTransport::kConnectionsPerPlace);

    m_client->screens().openMenu();
    idle();
    const QList<int> warmed = m_relay->connections();
    // A coin wallet's four reads go out together: as many connections.
    EXPECT_EQ(warmed.mid(1, 2), QList<int>({ 4, 4 })) << "the ports of the panels the menu lists";
    m_client->screens().closeMenu();
    m_client->screens().openPanel(PanelKind::Bitcoin);
    idle();
    EXPECT_LE(m_relay->connections().value(1), CurlTransport::kConnectionsPerPlace);

    // On each warmed connection the warm-up came first and requests followed it.
    const QList<test::Relay::Placed> placed = m_relay->placed();
    QMap<int, QStringList> byConnection;
    for (const auto& request : placed)
        byConnection[request.connection] << request.operation;
    for (const int connection : { placed.value(0).connection }) {
        const QStringList on = byConnection.value(connection);
        ASSERT_GE(on.size(), 3) << on.join(u' ').toStdString();
        EXPECT_EQ(on.mid(0, 3),
            QStringList({ QStringLiteral("HEAD/"), QStringLiteral("settings"), QStringLiteral("signin") }))
            << on.join(u' ').toStdString();
    }
    const QString bitcoinWallets = catalogueEntry(Op::BtcWallets).type;
    bool bitcoinAfterWarmUp = false;
    for (const QStringList& on : byConnection) {
        if (on.contains(bitcoinWallets))
            bitcoinAfterWarmUp = on.first() == QLatin1String("HEAD/");
    }
    EXPECT_TRUE(bitcoinAfterWarmUp);
}

// A warm-up the peer refuses, or whose connection it closes, shows nothing,
// logs nothing above debug level and counts no failure; the next request
// gets through.
TEST_F(NetworkTest, AWarmUpThePeerClosedCostsNothingVisible)
{
    const struct {
        const char* name;
        bool refused;
        int mainConnections; // after the warm-up and a sign-in
    } cases[] = {
        { "refused", true, 1 + CurlTransport::kConnectionsPerPlace },
        { "closed once open", false, 1 + CurlTransport::kConnectionsPerPlace },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start({});
        m_relay->refuse(c.refused);
        Messages::seen.clear();
        const QtMessageHandler previous = qInstallMessageHandler(&Messages::record);
        m_client->requests().warm(Endpoint::Main);
        idle();
        if (!c.refused)
            m_relay->cut();
        qInstallMessageHandler(previous);
        EXPECT_TRUE(Messages::seen.isEmpty()) << Messages::seen.join(u'\n').toStdString();
        EXPECT_FALSE(m_client->banner().isShown());
        EXPECT_FALSE(m_client->connectionNotice().isDown());
        expectFeedbackGone();

        m_relay->refuse(false);
        signIn();
        EXPECT_TRUE(signedIn());
        EXPECT_FALSE(m_client->banner().isShown() && bannerText() == kUnreachable);
        EXPECT_LE(m_relay->connections().value(0), c.mainConnections);
        m_client.reset();
        m_relay.reset();
    }
}

// A request that may move money goes on a fresh connection of its own: never
// on a warmed one nor on one an earlier request used.
TEST_F(NetworkTest, NoRequestThatMovesMoneyTravelsOnAWarmedOrReusedConnection)
{
    start({ .readHttp = true });
    signIn();
    ASSERT_TRUE(signedIn());
    m_client->requests().warm(Endpoint::Bitcoin);
    idle();
    const Op moving[]
        = { Op::KvtSend, Op::Withdrawal, Op::Invoice, Op::KvtCreateWallet, Op::BtcSend, Op::BtcDeleteWallet };
    for (const Op op : moving) {
        ASSERT_FALSE(catalogueEntry(op).repeatable);
        send(op);
        idle();
        // A read after it may well reuse what is open.
        send(op == Op::BtcSend || op == Op::BtcDeleteWallet ? Op::BtcWallets : Op::KvtWallets);
        idle();
    }
    int found = 0;
    for (const auto& request : m_relay->placed()) {
        for (const Op op : moving) {
            if (request.operation != catalogueEntry(op).type)
                continue;
            ++found;
            EXPECT_EQ(request.nth, 1) << request.operation.toStdString() << " came as request " << request.nth
                                      << " of its connection";
        }
    }
    EXPECT_EQ(found, int(std::size(moving)));
}

// A connection that could not be made is tried once more for a read, where
// nothing was sent; a request that may move money is not tried again at all.
TEST_F(NetworkTest, OnlyAReadIsTriedAgainAfterAFailedConnect)
{
    start({});
    m_relay->refuse(true);
    const struct {
        Delivery delivery;
        int attempts;
    } cases[] = { { Delivery::MayRepeat, 2 }, { Delivery::AtMostOnce, 1 } };
    for (const auto& c : cases) {
        m_relay->command(QStringLiteral("reset"));
        m_relay->refuse(true);
        EXPECT_THROW(m_transport->get(mainUrl(Op::Settings), c.delivery, Peer::Bank), TransportFailure);
        EXPECT_EQ(m_relay->connections().value(0), c.attempts) << int(c.delivery);
    }
}
