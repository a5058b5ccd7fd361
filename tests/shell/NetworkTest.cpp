// The client against the bundled service through the loopback relay, which
// counts connections, refuses them or loses answers on purpose.
#include "support/ServiceSession.h"
#include "support/ServiceSuite.h"

#include "app/App.h"
#include "shell/CurlTransport.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

const QString kUnreachable
    = QStringLiteral("Kestrova Bank cannot be reached. Check your connection and try again.");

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
    QString bannerText() { return m_client->banner().isShown() ? m_client->banner().text() : QString(); }

    // Neither the spinner nor the wait overlay is left on.
    void expectFeedbackGone()
    {
        EXPECT_FALSE(m_client->busy().isOn());
        EXPECT_FALSE(m_client->waitHolds().isHeld());
        EXPECT_FALSE(m_client->navigator().isShown(view::Wait));
    }

    QTemporaryDir m_dir;
    std::unique_ptr<test::Relay> m_relay;
    CurlTransport* m_transport = nullptr;
    std::unique_ptr<App> m_client;
};

} // namespace

TEST_F(NetworkTest, TheStartOfASessionTravelsOverOneConnectionPerPlace)
{
    start({});
    signIn();
    ASSERT_TRUE(signedIn());
    // main, Bitcoin, Pocketcoin, site (prices and fees)
    EXPECT_EQ(m_relay->connections(), QList<int>({ 1, 0, 0, 1 }));
    EXPECT_EQ(m_transport->connectionsOpened(), 2);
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
    // The chain ended at the lost answer: nothing after the history was asked.
    EXPECT_EQ(sent.count(QStringLiteral("listtransactions_kestrova")), 2) << sent.join(u' ').toStdString();
    EXPECT_EQ(sent.last(), QStringLiteral("listtransactions_kestrova")) << sent.join(u' ').toStdString();

    m_client->banner().dismiss();
    m_client->screens().refreshShown();
    idle();
    expectFeedbackGone();
    EXPECT_FALSE(m_client->banner().isShown());
    EXPECT_GT(m_client->kvt().historyModel().shownRows(), 0);
}
