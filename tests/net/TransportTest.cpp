/*
 * Runs CurlTransport over real TLS against a small server on localhost, with certificates that the
 * openssl command line tool makes once for the whole suite, so that tool must be installed. Tests
 * that need the server build their own server and transport, which lets each count connections
 * from zero. A request either returns the body or throws TransportFailure, whose kind tells a
 * refused certificate from a timeout or an oversized body. One test puts the transport under a
 * whole App to see a failure arrive on the screen.
 */
#include "app/App.h"
#include "net/CurlTransport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <httplib.h>

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

using namespace kestrova;

namespace {

bool openssl(const QStringList& args, const QString& dir)
{
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(QStringLiteral("openssl"), args);
    // waitForFinished() is also false when the tool could not be started, and the exit code means
    // something only after a normal exit.
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// A certificate authority of the test's own and a server certificate for
// localhost signed by it, plus a second authority that signed nothing.
class Certificates {
public:
    // The steps depend on each other: the last one signs server.csr with ca.pem and ca.key, so
    // both must exist by then. The chain of && stops at the first failure and leaves m_ok false;
    // nothing is thrown, so each test that needs the files asserts ok() first.
    Certificates()
    {
        const QString d = m_dir.path();
        m_ok
            = openssl({ "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                          "-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj", "/CN=Test CA" },
                  d)
            && openssl(
                { "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                    "-keyout", "other.key", "-out", "other.pem", "-days", "2", "-subj", "/CN=Other CA" },
                d)
            && openssl({ "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                           "-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=localhost" },
                d)
            && openssl(
                { "x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                    "-out", "server.pem", "-days", "2", "-extfile", writeExtensions() },
                d);
    }
    bool ok() const { return m_ok; }
    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

private:
    // Called while the argument list of the signing step is built. The QFile closes as it goes out
    // of scope, so the text is on disk before openssl reads it. The host name check goes by these
    // names, and url() connects to localhost.
    QString writeExtensions()
    {
        QFile file(m_dir.filePath(QStringLiteral("san.ext")));
        file.open(QIODevice::WriteOnly);
        file.write("subjectAltName=DNS:localhost,IP:127.0.0.1\n");
        return file.fileName();
    }
    // Removes the folder with its keys and certificates when destroyed, so the object has to
    // outlive the tests that read them.
    QTemporaryDir m_dir;
    bool m_ok = false;
};

// An HTTPS server on a thread of its own, ready for connections once the constructor returns. The
// type parameter selects the behaviour: "slow" delays the answer, "large" sends 65536 bytes, and
// other values are echoed after a greeting whose ü takes two bytes in UTF-8.
class HttpsServer {
public:
    explicit HttpsServer(const Certificates& certs, time_t keepAliveSeconds = 5)
        : m_server(certs.path("server.pem").toLocal8Bit().constData(),
            certs.path("server.key").toLocal8Bit().constData())
    {
        // How long an idle connection stays open before the server closes it.
        m_server.set_keep_alive_timeout(keepAliveSeconds);
        m_server.Get("/", [this](const httplib::Request& request, httplib::Response& response) {
            {
                // The handler runs on the server's threads while the test reads the value through
                // acceptEncoding().
                std::lock_guard lock(m_mutex);
                m_acceptEncoding = request.get_header_value("Accept-Encoding");
            }
            const std::string type = request.get_param_value("type");
            // Longer than the one second that the timeout row of the limits test allows.
            if (type == "slow")
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            if (type == "large")
                response.set_content(std::string(64 * 1024, 'k'), "text/plain");
            else
                response.set_content("Grüezi " + type, "text/plain");
        });
        // Binding before the thread starts makes the port known here; the thread then takes over
        // the blocking accept loop.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Without this wait a test could connect, or the destructor call stop(), before the server
        // is running.
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~HttpsServer()
    {
        m_server.stop();
        // stop() makes the accept loop return so that the join can end; destroying a thread that
        // was not joined would terminate the program.
        m_thread.join();
    }
    int port() const { return m_port; }
    QString url(const char* type) const
    {
        return QStringLiteral("https://localhost:%1/?type=%2&").arg(m_port).arg(QLatin1String(type));
    }
    std::string acceptEncoding()
    {
        std::lock_guard lock(m_mutex);
        return m_acceptEncoding;
    }

private:
    httplib::SSLServer m_server;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    std::string m_acceptEncoding;
};

// By default a body may have 1048576 bytes, well above the 65536 of a "large" reply, so just the
// tests that pass smaller limits run into them.
CurlTransport::Options options(const QString& ca, int requestSeconds = 10, qint64 maxBody = qint64(1) << 20)
{
    return { .extraCaFile = ca,
        .connectTimeoutSeconds = 5,
        .requestTimeoutSeconds = requestSeconds,
        .maxBodyBytes = maxBody };
}

// The test's server stands for the bank, whose CA is the extra one.
QByteArray bankGet(CurlTransport& transport, const QString& url, Delivery delivery = Delivery::MayRepeat)
{
    return transport.get(url, delivery, Peer::Bank);
}

class TransportTest : public ::testing::Test {
protected:
    // Shared by the suite because making the set takes four runs of openssl.
    static void SetUpTestSuite() { s_certs = new Certificates; }
    static void TearDownTestSuite() { delete s_certs; }
    static Certificates* s_certs;
};

Certificates* TransportTest::s_certs = nullptr;

} // namespace

TEST_F(TransportTest, TrustedCaIsAcceptedAndBodyReadAsUtf8)
{
    ASSERT_TRUE(s_certs->ok());
    HttpsServer server(*s_certs);
    CurlTransport transport(options(s_certs->path("ca.pem")));
    const QByteArray body = bankGet(transport, server.url("settings"));
    // Compared after decoding, so a ü damaged on the way would show.
    EXPECT_EQ(QString::fromUtf8(body), QStringLiteral("Grüezi settings"));
}

TEST_F(TransportTest, UnknownCaIsRefused)
{
    ASSERT_TRUE(s_certs->ok());
    HttpsServer server(*s_certs);
    // First an authority that did not sign the server's certificate, then no extra authority at
    // all.
    for (const QString& ca : { s_certs->path("other.pem"), QString() }) {
        CurlTransport transport(options(ca));
        EXPECT_THROW(bankGet(transport, server.url("settings")), TransportFailure);
    }
}

TEST_F(TransportTest, RefusedConnectionEndsTheChainAndSaysSo)
{
    // A port that was free a moment ago: nothing listens there.
    int port = 0;
    {
        httplib::Server probe;
        port = probe.bind_to_any_port("127.0.0.1");
    }
    auto transport = std::make_unique<CurlTransport>(options(QString()));
    App client(std::move(transport));
    client.session().mainPort = QString::number(port);
    bool continued = false;
    client.requests().startBlocking([&] {
        // Expected to throw out of the chain, so the next line isn't reached.
        client.serviceInfo().Settings();
        continued = true;
    });
    // Outlasts the 10 seconds that options() gives a request, so even a slow failure ends within
    // the wait.
    ASSERT_TRUE(client.tasks().waitForIdle(20000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(continued);
    EXPECT_FALSE(client.busy().isOn());
    EXPECT_FALSE(client.waitHolds().isHeld());
    EXPECT_TRUE(client.banner().isShown());
}

TEST_F(TransportTest, AKeptConnectionCarriesTheRequestsThatMayRepeat)
{
    ASSERT_TRUE(s_certs->ok());
    HttpsServer server(*s_certs);
    CurlTransport transport(options(s_certs->path("ca.pem")));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(bankGet(transport, server.url("settings")), QByteArray("Grüezi settings"));
    EXPECT_EQ(transport.connectionsOpened(), 1);
    // Nothing that changes anything is ever sent where libcurl could send it again.
    for (int i = 0; i < 2; ++i)
        bankGet(transport, server.url("withdrawal"), Delivery::AtMostOnce);
    // The one kept connection plus a new one for each of the two AtMostOnce requests: 1 + 2 = 3.
    EXPECT_EQ(transport.connectionsOpened(), 3);
}

TEST_F(TransportTest, AConnectionThePeerClosedIsReplacedQuietly)
{
    ASSERT_TRUE(s_certs->ok());
    // Idle connections are dropped after one second here; the pause of 1.5 seconds below outlasts
    // that, so the second request meets a closed connection.
    HttpsServer server(*s_certs, 1);
    CurlTransport transport(options(s_certs->path("ca.pem")));
    bankGet(transport, server.url("settings"));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(bankGet(transport, server.url("signin")), QByteArray("Grüezi signin"));
    // The caller got its reply without an exception, and the count shows that a second connection
    // was opened for it.
    EXPECT_EQ(transport.connectionsOpened(), 2);
}

TEST_F(TransportTest, RepliesMayComeCompressed)
{
    ASSERT_TRUE(s_certs->ok());
    HttpsServer server(*s_certs);
    CurlTransport transport(options(s_certs->path("ca.pem")));
    // The body has to arrive unpacked whether or not the server compressed it; the check after it
    // shows that gzip was offered.
    EXPECT_EQ(bankGet(transport, server.url("large")), QByteArray(64 * 1024, 'k'));
    EXPECT_NE(server.acceptEncoding().find("gzip"), std::string::npos);
}

TEST_F(TransportTest, TheExtraCaVouchesOnlyForTheBank)
{
    ASSERT_TRUE(s_certs->ok());
    HttpsServer server(*s_certs);
    CurlTransport bank(options(s_certs->path("ca.pem")));
    EXPECT_EQ(bankGet(bank, server.url("settings")), QByteArray("Grüezi settings"));
    // A transport of its own, so no connection accepted for the bank can be reused for this
    // request.
    CurlTransport prices(options(s_certs->path("ca.pem")));
    try {
        prices.get(server.url("settings"), Delivery::MayRepeat, Peer::Public);
        ADD_FAILURE() << "a price source vouched for by the bank's CA";
    } catch (const TransportFailure& failure) {
        // The kind matters: a timeout or a refused connection would throw as well and prove
        // nothing about the certificate.
        EXPECT_EQ(failure.kind(), TransportFailure::Kind::Tls);
    }
}

// One transport reaches the bank and a price source in turn, as the client
// does, so later requests reuse the handles and connections earlier ones left.
// The extra CA vouches for the bank's places only, whichever came first.
TEST_F(TransportTest, TheExtraCaVouchesOnlyForTheBankWhateverCameFirst)
{
    ASSERT_TRUE(s_certs->ok());
    HttpsServer bankServer(*s_certs);
    HttpsServer priceServer(*s_certs);
    struct Step {
        Peer peer;
        const HttpsServer* server;
        bool accepted;
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        { "the bank, then a price source it did not sign",
            { { Peer::Bank, &bankServer, true }, { Peer::Public, &priceServer, false },
                { Peer::Bank, &bankServer, true }, { Peer::Public, &priceServer, false } } },
        { "a price source first, then the bank",
            { { Peer::Public, &priceServer, false }, { Peer::Bank, &bankServer, true },
                { Peer::Public, &priceServer, false }, { Peer::Bank, &bankServer, true } } },
        { "the bank's own place asked as a public one",
            { { Peer::Bank, &bankServer, true }, { Peer::Public, &bankServer, false },
                { Peer::Bank, &bankServer, true } } },
    };
    for (const auto& c : cases) {
        // One transport for all steps of a row, as the leftovers of earlier steps are what is
        // tested.
        CurlTransport transport(options(s_certs->path("ca.pem")));
        int index = 0;
        for (const Step& step : c.steps) {
            ++index;
            try {
                transport.get(step.server->url("settings"), Delivery::MayRepeat, step.peer);
                // Reached when get() returned, so a step that should have been refused fails here;
                // the catch below covers the opposite case.
                EXPECT_TRUE(step.accepted) << c.name << ", step " << index << ": vouched for";
            } catch (const TransportFailure& failure) {
                EXPECT_FALSE(step.accepted) << c.name << ", step " << index << ": refused";
                EXPECT_EQ(failure.kind(), TransportFailure::Kind::Tls) << c.name << ", step " << index;
            }
        }
    }
}

TEST_F(TransportTest, LimitsEndARequestAsATransportFailure)
{
    ASSERT_TRUE(s_certs->ok());
    HttpsServer server(*s_certs);
    const struct {
        const char* name;
        const char* type;
        int requestSeconds;
        qint64 maxBody;
        TransportFailure::Kind kind;
    } cases[] = {
        { "a body over the limit", "large", 10, 1000, TransportFailure::Kind::TooLarge },
        { "no answer in time", "slow", 1, qint64(1) << 20, TransportFailure::Kind::Timeout },
    };
    for (const auto& c : cases) {
        CurlTransport transport(options(s_certs->path("ca.pem"), c.requestSeconds, c.maxBody));
        try {
            bankGet(transport, server.url(c.type));
            // Reached only if the limit did not end the request.
            ADD_FAILURE() << c.name;
        } catch (const TransportFailure& failure) {
            EXPECT_EQ(failure.kind(), c.kind) << c.name;
        }
    }
}

TEST_F(TransportTest, OnlyHttpsIsSpoken)
{
    CurlTransport transport;
    // A transport that accepted this scheme could return the file's content where the file exists,
    // instead of throwing.
    EXPECT_THROW(transport.get(QStringLiteral("file:///etc/hostname")), TransportFailure);
    EXPECT_THROW(transport.get(QStringLiteral("http://127.0.0.1:1/")), TransportFailure);
}
