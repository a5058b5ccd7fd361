/*
 * Runs CurlTransport against a local HTTPS server to check which certificates and address schemes
 * it accepts and how its failures reach a task. The certificates are made once for the suite with
 * the openssl program and shared through s_certs, while each test that needs a server starts its
 * own on a free port. Tests that use the certificates check ok() first, as a failed openssl run
 * would otherwise look like a transport error.
 */
#include "app/App.h"
#include "shell/CurlTransport.h"

#include <QProcess>
#include <QTemporaryDir>

#include <httplib.h>

#include <gtest/gtest.h>

#include <thread>

using namespace kestrova;

namespace {

// False also when the program cannot be started, crashes or takes longer than 30 seconds.
bool openssl(const QStringList& args, const QString& dir)
{
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(QStringLiteral("openssl"), args);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A certificate authority of the test's own and a server certificate for
// localhost signed by it, plus a second authority that signed nothing.
class Certificates {
public:
    Certificates()
    {
        const QString d = m_dir.path();
        // The order matters, since the last command signs server.csr with ca.pem and ca.key from
        // the earlier ones. The && stops at the first failure, so m_ok is true only when all the
        // files were made.
        m_ok = openssl({ "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
                           "-days", "2", "-subj", "/CN=Test CA" },
                   d)
            && openssl({ "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", "other.key", "-out", "other.pem",
                             "-days", "2", "-subj", "/CN=Other CA" },
                d)
            && openssl({ "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", "server.key", "-out", "server.csr",
                             "-subj", "/CN=localhost" },
                d)
            && openssl({ "x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                             "-out", "server.pem", "-days", "2", "-extfile", writeExtensions() },
                d);
    }
    bool ok() const { return m_ok; }
    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

private:
    // Called while the arguments of the signing command are put together; the file is closed on
    // return, so openssl finds it complete. The names in it are what a client compares with the
    // host it asked for.
    QString writeExtensions()
    {
        QFile file(m_dir.filePath(QStringLiteral("san.ext")));
        file.open(QIODevice::WriteOnly);
        file.write("subjectAltName=DNS:localhost,IP:127.0.0.1\n");
        return file.fileName();
    }
    QTemporaryDir m_dir;
    bool m_ok = false;
};

class HttpsServer {
public:
    explicit HttpsServer(const Certificates& certs)
        : m_server(certs.path("server.pem").toLocal8Bit().constData(), certs.path("server.key").toLocal8Bit().constData())
    {
        m_server.Get("/", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("Grüezi " + request.get_param_value("type"), "text/plain");
        });
        // Bound before the thread starts, so the port is known as soon as the constructor returns.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Waits until the server is listening, so that neither a request nor stop() can come too
        // early.
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~HttpsServer()
    {
        // stop() makes listen_after_bind() return; without it the join would wait forever, and
        // destroying a thread that was not joined ends the program.
        m_server.stop();
        m_thread.join();
    }
    int port() const { return m_port; }

private:
    httplib::SSLServer m_server;
    std::thread m_thread;
    int m_port = 0;
};

class TransportTest : public ::testing::Test {
protected:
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
    CurlTransport transport(CurlTransport::Options { s_certs->path("ca.pem"), 5, 10 });
    const QByteArray body
        = transport.get(QStringLiteral("https://localhost:%1/?type=settings&language=en&").arg(server.port()));
    // The ü takes two bytes in the reply, so the texts match only if the body arrives unchanged as
    // UTF-8.
    EXPECT_EQ(QString::fromUtf8(body), QStringLiteral("Grüezi settings"));
}

TEST_F(TransportTest, UnknownCaIsRefused)
{
    ASSERT_TRUE(s_certs->ok());
    HttpsServer server(*s_certs);
    // Once with an authority that did not sign the server's certificate, and once with no CA file
    // named; both must fail before a body is returned.
    for (const QString& ca : { s_certs->path("other.pem"), QString() }) {
        CurlTransport transport(CurlTransport::Options { ca, 5, 10 });
        EXPECT_THROW(transport.get(QStringLiteral("https://localhost:%1/?type=settings&").arg(server.port())),
            TransportFailure);
    }
}

TEST_F(TransportTest, RefusedConnectionEndsTheTaskWithoutAMessage)
{
    // A port that was free a moment ago: nothing listens there.
    int port = 0;
    {
        httplib::Server probe;
        // The probe gives the port back at the end of this block.
        port = probe.bind_to_any_port("127.0.0.1");
    }
    auto transport = std::make_unique<CurlTransport>(CurlTransport::Options { QString(), 5, 10 });
    App client(std::move(transport));
    client.session().mainPort = QString::number(port);
    bool continued = false;
    client.tasks().start([&] {
        client.serviceInfo().Settings();
        continued = true;
    });
    // Settings() does not return after the failed request, so `continued` stays false. The spinner
    // stays on and no banner appears: whoever starts the task has to deal with both.
    ASSERT_TRUE(client.tasks().waitForIdle(20000));
    EXPECT_FALSE(continued);
    EXPECT_TRUE(client.busy().isOn());
    EXPECT_FALSE(client.banner().isShown());
}

TEST_F(TransportTest, OnlyHttpsIsSpoken)
{
    CurlTransport transport;
    // libcurl can read local files through file: addresses, so the transport has to refuse the
    // scheme itself.
    EXPECT_THROW(transport.get(QStringLiteral("file:///etc/hostname")), TransportFailure);
    EXPECT_THROW(transport.get(QStringLiteral("http://127.0.0.1:1/")), TransportFailure);
}
