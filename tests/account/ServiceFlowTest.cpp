// The account flows against the bundled service, over real HTTPS.
#include "support/LocalService.h"
#include "support/ServiceSuite.h"

#include "account/Account.h"
#include "app/App.h"
#include "net/CertificateCheck.h"
#include "screens/Screens.h"

#include <QDateTime>
#include <QFile>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

// Clients made within one test are separate App objects that share m_dir as their base folder and
// the service of the suite. What one client changed at the service can therefore be checked by
// signing in with another.
class ServiceFlowTest : public test::ServiceSuite {
protected:
    // A client started as the window starts it, its service.ini pointing at the service.
    std::unique_ptr<App> makeClient()
    {
        // WriteOnly empties an existing file, so a second client in the same test writes the file
        // afresh and does not append to it.
        QFile ini(m_dir.filePath(QStringLiteral("service.ini")));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        // The first arg() replaces both places of %1, so the host appears in host= and again in
        // site=; the port then takes %2 and the file %3. For localhost and port 8443 the lines
        // read host=localhost and site=localhost:8443.
        ini.write(QStringLiteral("[service]\nhost=%1\nsite=%1:%2\nca_file=%3\n")
                      .arg(s_service->host())
                      .arg(s_service->sitePort())
                      .arg(s_service->caFile())
                      .toUtf8());
        // Closing flushes the text to disk, which must happen before the client loads the file
        // below.
        ini.close();
        auto client = std::make_unique<App>();
        client->session().baseFolder = m_dir.path();
        client->serviceConfig().setPaths({ ini.fileName() });
        client->startup().windowShown();
        // The timer is stopped as soon as the window counts as shown, and the loads are then
        // called directly, so the start does not depend on timing.
        client->startup().stopTimer();
        client->serviceConfig().load();
        client->settings().load();
        // The ports are set after both loads, so nothing that was loaded can replace the ports the
        // running service listens on.
        client->session().mainPort = QString::number(s_service->mainPort());
        client->session().bitcoinPort = QString::number(s_service->bitcoinPort());
        client->session().pocketcoinPort = QString::number(s_service->pocketcoinPort());
        client->screens().continueFromWelcome();
        client->navigator().finishFades();
        return client;
    }

    // Real requests over TLS take longer than canned ones, hence an explicit limit. As in any void
    // helper, a failing ASSERT returns from here and the calling test goes on.
    static void idle(App& client)
    {
        ASSERT_TRUE(client.tasks().waitForIdle(20000));
        client.navigator().finishFades();
    }

    // Returns once the attempt has ended, accepted or refused alike; the caller has to ask
    // signedIn() for the outcome.
    static void signIn(App& client, const QString& email, const QString& password)
    {
        client.session().loginEmail.setText(email);
        client.session().loginPassword.setText(password);
        client.account().SettSignin();
        idle(client);
    }

    static bool signedIn(App& client)
    {
        return client.navigator().isShown(view::Kestrova) && client.navigator().isShown(view::ToolBar);
    }

    // The folder is deleted along with the fixture, after the clients, which are locals of the
    // test bodies.
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ServiceFlowTest, DemoSignInOpensTheKvtPanel)
{
    auto client = makeClient();
    signIn(*client, test::LocalService::demoEmail(), test::LocalService::demoPassword());
    EXPECT_TRUE(signedIn(*client));
    EXPECT_EQ(client->screens().title.text(), QStringLiteral("Kestrova"));
    EXPECT_FALSE(client->session().token.isEmpty());
    EXPECT_EQ(client->account().profile.email.text(), test::LocalService::demoEmail());
    EXPECT_EQ(client->session().platform, QStringLiteral("&platform=MacOS"));
}

TEST_F(ServiceFlowTest, WrongPasswordShowsTheFailureForFourSeconds)
{
    auto client = makeClient();
    client->navigator().show(view::Account);
    signIn(*client, test::LocalService::demoEmail(), QStringLiteral("wrong"));
    EXPECT_FALSE(signedIn(*client));
    EXPECT_EQ(client->banner().text(), QStringLiteral("The username or password entered is incorrect."));
    EXPECT_EQ(client->banner().seconds(), 4);
    EXPECT_EQ(client->session().loginPassword.text(), QStringLiteral("wrong"));
}

TEST_F(ServiceFlowTest, ExpiredTokenReturnsToTheLogInPanel)
{
    auto client = makeClient();
    signIn(*client, test::LocalService::demoEmail(), test::LocalService::demoPassword());
    ASSERT_TRUE(signedIn(*client));
    // Swaps the token the service issued for one it does not know, which stands in for an expired
    // one without waiting.
    client->session().token = QStringLiteral("no-longer-valid");
    QString reply;
    // The request runs in a task, and the check is passed on to the UI thread because it changes
    // views. Both lambdas refer to locals of this test, so idle() must come before the test
    // returns.
    client->tasks().start([&] {
        reply = client->requests().get([&] { return client->session().url(Op::KvtWallets); });
        client->tasks().onUi([&] { client->tokenExpiry().check(reply, view::Kestrova); });
    });
    idle(*client);
    // A lone dash is the service's answer to a token it does not accept, and it is what makes
    // check() return to the login view.
    EXPECT_EQ(reply, QStringLiteral("-"));
    EXPECT_TRUE(client->navigator().isShown(view::Account));
    EXPECT_FALSE(client->navigator().isVisible(view::ToolBar));
    EXPECT_EQ(client->banner().text(), QStringLiteral("Your Token is no longer valid"));
}

TEST_F(ServiceFlowTest, RegisterSignInChangeTheProfileAndDeleteTheAccount)
{
    auto client = makeClient();
    // The time in milliseconds gives a fresh address on each run, so an account left behind by a
    // test that stopped halfway does not block the registration.
    const QString email = QStringLiteral("flow%1@mail.example").arg(QDateTime::currentMSecsSinceEpoch());
    Account& account = client->account();
    account.registration.name.setText(QStringLiteral("Flow"));
    account.registration.email.setText(email);
    account.registration.password.setText(QStringLiteral("Flow1pass"));
    account.registration.passwordAgain.setText(QStringLiteral("Flow1pass"));
    account.registrationClicked();
    idle(*client);
    EXPECT_EQ(client->session().loginEmail.text(), email);
    EXPECT_EQ(client->session().loginPassword.text(), QStringLiteral("Flow1pass"));

    // Nothing is typed here: the registration has already put the e-mail and password into the
    // login fields, as checked just above.
    client->account().SettSignin();
    idle(*client);
    ASSERT_TRUE(signedIn(*client));

    account.profile.newPassword.setText(QStringLiteral("Flow2pass"));
    account.profile.newPasswordAgain.setText(QStringLiteral("Flow2pass"));
    account.profile.iban.setText(QStringLiteral("DE89370400440532013000"));
    int informed = 0;
    QString information;
    QObject::connect(
        &client->dialogs(), &Dialogs::informationShown, client.get(), [&](int, const QString& text) {
            ++informed;
            information = text;
        });
    account.applyProfile();
    idle(*client);
    ASSERT_EQ(informed, 1);
    EXPECT_TRUE(information.contains(QLatin1String("success"))) << information.toStdString();

    // A second client starts without the first one's session, so the new password and the IBAN in
    // its withdrawal form can only have come from the service.
    auto again = makeClient();
    signIn(*again, email, QStringLiteral("Flow2pass"));
    ASSERT_TRUE(signedIn(*again));
    EXPECT_EQ(again->forms().withdrawalIban.text(), QStringLiteral("DE89370400440532013000"));

    again->account().deleteAccount();
    again->dialogs().answer(again->dialogs().lastId(), true);
    idle(*again);
    EXPECT_TRUE(again->banner().isShown());
    // The deletion is proved by a third sign-in that fails with the very password that worked a
    // moment ago; the banner alone would show no more than that some answer came.
    auto after = makeClient();
    signIn(*after, email, QStringLiteral("Flow2pass"));
    EXPECT_FALSE(signedIn(*after));
}

TEST_F(ServiceFlowTest, SitePagesCarryACertificateTheWebViewAccepts)
{
    QSslSocket socket;
    QSslConfiguration configuration = socket.sslConfiguration();
    // Lets the handshake finish whatever the chain looks like, since the chain is to be judged by
    // chainSignedByCa() below and not by the socket.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket.setSslConfiguration(configuration);
    socket.connectToHostEncrypted(s_service->host(), s_service->sitePort());
    ASSERT_TRUE(socket.waitForEncrypted(10000)) << socket.errorString().toStdString();
    QList<QByteArray> chain;
    for (const QSslCertificate& certificate : socket.peerCertificateChain())
        chain.append(certificate.toPem());
    EXPECT_TRUE(chainSignedByCa(chain, s_service->caFile(), s_service->host()));
    // The same chain with another host name must fail, which shows that the host is part of the
    // check and not just the signature.
    EXPECT_FALSE(chainSignedByCa(chain, s_service->caFile(), QStringLiteral("bank.example")));
}
