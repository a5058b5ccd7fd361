// The real web-view module on the bank's site: a site of the test's own over
// HTTPS, with the bundled service's certificate (localhost and 127.0.0.1,
// signed by its CA), and a plain server elsewhere that nothing may reach.
#include "support/LocalService.h"

#include "session/Session.h"
#include "ui/OfflinePage.h"
#include "ui/PageHost.h"
#include "ui/WebView.h"
#include "ui/WebViewModule.h"

#include <QFile>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace kestrova;

#if defined(__SANITIZE_ADDRESS__)
// Chromium frees some objects of its own with a smaller size than it made
// them with, which AddressSanitizer would stop at once the pages are real.
extern "C" const char* __asan_default_options()
{
    // The sanitizer's runtime finds this function by name at start-up, so the name and the C
    // linkage must stay. Only the check for mismatched sizes is turned off.
    return "new_delete_type_mismatch=0";
}
#endif

namespace {

// Answers every request with the page `answer` gives for its path, once per
// connection, and keeps the paths asked for and the connections made.
class TestServer : public QObject {
public:
    struct Reply {
        QByteArray status = "200 OK";
        // Extra header lines, each ending in "\r\n", because accept() writes Content-Length
        // directly behind them.
        QByteArray headers;
        QByteArray body;
    };

    explicit TestServer(const QSslConfiguration* tls = nullptr)
    {
        if (tls != nullptr) {
            auto* server = new QSslServer(this);
            server->setSslConfiguration(*tls);
            // Counted when the handshake starts, so a client that then rejects the certificate
            // still counts as a connection. QSslServer announces a pending connection only after
            // the encryption is established.
            connect(server, &QSslServer::startedEncryptionHandshake, this, [this] { ++connections; });
            m_server = server;
        } else {
            m_server = new QTcpServer(this);
            connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] { ++connections; });
        }
        connect(m_server, &QTcpServer::pendingConnectionAvailable, this, &TestServer::accept);
        // Without a port given, the system picks a free one, which port() reports. ASSERT cannot
        // be used in a constructor, hence EXPECT.
        EXPECT_TRUE(m_server->listen(QHostAddress::LocalHost));
    }

    quint16 port() const { return m_server->serverPort(); }

    std::function<Reply(const QString& path)> answer = [](const QString&) { return Reply(); };
    // Paths are kept with their query, as in "/?do=next", and are never cleared.
    QStringList paths;
    int connections = 0;

private:
    void accept()
    {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // A request may arrive in pieces, so the bytes are gathered per socket until the
                // blank line that ends the headers.
                QByteArray& seen = m_requests[socket];
                seen += socket->readAll();
                if (!seen.contains("\r\n\r\n"))
                    return;
                // The second word of the request line: "GET /next HTTP/1.1" gives "/next". The
                // path is taken before the entry is removed, because `seen` refers into the hash
                // and is invalid afterwards.
                const QString path = QString::fromLatin1(seen.split(' ').value(1));
                m_requests.remove(socket);
                paths.append(path);
                const Reply reply = answer(path);
                socket->write("HTTP/1.1 " + reply.status + "\r\nContent-Type: text/html; charset=utf-8\r\n"
                    + reply.headers + "Content-Length: " + QByteArray::number(reply.body.size())
                    + "\r\nConnection: close\r\n\r\n" + reply.body);
                // Closes only after the written reply has been sent; the disconnected signal then
                // deletes the socket.
                socket->disconnectFromHost();
            });
        }
    }

    QTcpServer* m_server;
    QHash<QTcpSocket*, QByteArray> m_requests;
};

class WebViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The service is started for its certificate authority and server certificate.
        ASSERT_TRUE(m_service.start());
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        const QString folder = m_service.dataDir();
        tls.setLocalCertificateChain(QSslCertificate::fromPath(folder + QStringLiteral("/server.pem")));
        QFile key(folder + QStringLiteral("/server-key.pem"));
        ASSERT_TRUE(key.open(QIODevice::ReadOnly));
        // QSslKey has to be told the algorithm; a key file of another kind would give a null key,
        // which the next line catches.
        tls.setPrivateKey(QSslKey(&key, QSsl::Ec));
        ASSERT_FALSE(tls.privateKey().isNull());
        m_site = std::make_unique<TestServer>(&tls);
        m_signedElsewhere = std::make_unique<TestServer>(&tls);
        m_elsewhere = std::make_unique<TestServer>();
        m_site->answer = [this](const QString& path) { return sitePage(path); };

        // The port is part of the site's host, so another port on localhost already counts as
        // elsewhere.
        m_session.siteHost = QStringLiteral("localhost:%1").arg(m_site->port());
        m_session.caFile = m_service.caFile();
        WebViewMaker* maker = loadWebViewModule({ QStringLiteral(KESTROVA_WEBVIEW_MODULE) });
        ASSERT_NE(maker, nullptr);
        m_host = std::make_unique<PageHost>(QStringLiteral("WebBrowser"));
        m_host->resize(366, 600);
        m_host->setViewMaker(maker);
        // The session must carry the site and the CA file, and the host its view maker, before the
        // view is allowed.
        m_host->allowView(m_session, false);
        m_host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.get()));
    }

    // The page host goes first, while the session and the servers it talks to still exist.
    void TearDown() override { m_host.reset(); }

    QString site(const QString& path) const { return QStringLiteral("https://") + m_session.siteHost + path; }

    // Each page does on load what its `do` parameter names, as a script of the
    // page would.
    TestServer::Reply sitePage(const QString& path) const
    {
        // The redirect comes from the site itself, so it tests the server's answer and not a link
        // in the page.
        if (path == u"/hop")
            return { "302 Found",
                "Location: http://localhost:" + QByteArray::number(m_elsewhere->port()) + "/hopped\r\n", {} };
        const QByteArray elsewhere = QByteArray::number(m_elsewhere->port());
        const QByteArray signedElsewhere = QByteArray::number(m_signedElsewhere->port());
        // Paths without a `do` value, such as /next and /report, get the same page but trigger
        // nothing, which ends the chain.
        return { "200 OK", {},
            "<!doctype html><title>bank</title><body>bank<script>\n"
            "const act = new URLSearchParams(location.search).get('do');\n"
            "function follow(href) { const a = document.createElement('a'); a.href = href;"
            " document.body.appendChild(a); a.click(); }\n"
            "window.onload = () => {\n"
            "  if (act === 'away') follow('https://127.0.0.1:"
                + elsewhere
                + "/away');\n"
                  "  if (act === 'plain') follow('http://localhost:"
                + elsewhere
                + "/plain');\n"
                  "  if (act === 'hop') follow('/hop');\n"
                  "  if (act === 'next') follow('/next');\n"
                  "  if (act === 'popup') window.open('https://127.0.0.1:"
                + elsewhere
                + "/popup');\n"
                  "  if (act === 'image') { const i = new Image(); i.src = 'https://127.0.0.1:"
                + signedElsewhere
                + "/x.png'; }\n"
                  "  if (act === 'notify') Notification.requestPermission().then(p => { location.href = "
                  "'/report?notify=' + p; });\n"
                  "};\n"
                  "</script></body>" };
    }

    // Returns at once for a path asked for earlier, since the list keeps everything; a test
    // therefore needs a path of its own for each step.
    bool siteAsked(const QString& path, int ms = 30000) const
    {
        return QTest::qWaitFor([&] { return m_site->paths.contains(path); }, ms);
    }

    test::LocalService m_service;
    Session m_session;
    // The bank's site; m_signedElsewhere shows the same certificate on another port, and
    // m_elsewhere speaks no TLS and must see no connection at all.
    std::unique_ptr<TestServer> m_site;
    std::unique_ptr<TestServer> m_signedElsewhere;
    std::unique_ptr<TestServer> m_elsewhere;
    std::unique_ptr<PageHost> m_host;
};

TEST_F(WebViewTest, StaysOnTheBankSite)
{
    // The spies are set up before the first page is shown, so no signal is missed.
    QSignalSpy outside(m_host.get(), &PageHost::outsideLinkFollowed);
    QSignalSpy address(m_host.get(), &PageHost::addressChanged);

    // A page of the site loads, its certificate trusted through the extra CA.
    m_host->showPage(site(QStringLiteral("/?do=next")));
    ASSERT_TRUE(siteAsked(QStringLiteral("/next")));
    // The server sees the request before the view reports its new address, so the address is
    // waited for separately.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !address.isEmpty() && address.last()[0] == site(QStringLiteral("/next")); }, 30000));
    EXPECT_FALSE(m_host->offlinePage()->isVisible());

    const struct {
        const char* what;
        const char* page;
        const char* handedOn; // the link followed elsewhere, or nothing
    } cases[] = {
        { "a link to another host", "/?do=away", "https://127.0.0.1:%1/away" },
        { "a link to a plain-http page", "/?do=plain", "http://localhost:%1/plain" },
        { "a redirect off the site", "/?do=hop", nullptr },
        { "a window a script opens elsewhere", "/?do=popup", nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        outside.clear();
        m_host->showPage(site(QLatin1String(c.page)));
        // Proves that the page itself was fetched; without this, a page that never loaded would
        // also leave the other server untouched.
        ASSERT_TRUE(siteAsked(QLatin1String(c.page)));
        if (c.handedOn != nullptr) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !outside.isEmpty(); }, 30000));
            EXPECT_EQ(outside[0][0].toString(), QString::fromLatin1(c.handedOn).arg(m_elsewhere->port()));
        }
        if (QLatin1String(c.page) == u"/?do=hop") {
            // The redirect has been answered only once the site was asked for /hop.
            ASSERT_TRUE(siteAsked(QStringLiteral("/hop")));
        }
        // A connection that must not happen cannot be waited for, so it gets a second in which to
        // show up.
        QTest::qWait(1000);
        EXPECT_EQ(m_elsewhere->connections, 0);
        // A followed link is reported exactly once; the redirect and the script's window are not
        // reported.
        EXPECT_EQ(outside.size(), c.handedOn != nullptr ? 1 : 0);
    }

    // An address typed in is refused as a link is.
    m_host->showPage(QStringLiteral("https://127.0.0.1:%1/typed").arg(m_elsewhere->port()));
    QTest::qWait(1000);
    EXPECT_EQ(m_elsewhere->connections, 0);
}

TEST_F(WebViewTest, TrustsTheExtraCaOnlyOnTheSiteAndGrantsNoPermission)
{
    m_host->showPage(site(QStringLiteral("/?do=image")));
    ASSERT_TRUE(siteAsked(QStringLiteral("/?do=image")));
    // The image's host has a certificate the extra CA signed, but is not the bank's site.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_signedElsewhere->connections > 0; }, 30000));
    QTest::qWait(1000);
    // A path is recorded only after the handshake has succeeded. A connection without any path
    // therefore means that the view broke off at the certificate.
    EXPECT_TRUE(m_signedElsewhere->paths.isEmpty()) << m_signedElsewhere->paths.join(u' ').toStdString();

    m_host->showPage(site(QStringLiteral("/?do=notify")));
    // The page puts the browser's answer into the address, so any other result asks for a
    // different path and this wait runs out.
    EXPECT_TRUE(siteAsked(QStringLiteral("/report?notify=denied"))) << m_site->paths.join(u' ').toStdString();
}

} // namespace
