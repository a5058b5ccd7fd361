/*
 * Runs the service program as a child process on ports picked beforehand, and reads its standard
 * output to learn when it is up. The constructor picks the ports, start() makes up to three
 * attempts through startOnce(), and the destructor ends whatever still runs. Ports and CA path are
 * final only after start() has succeeded, since a retry replaces the ports. One-off commands run
 * in a process of their own but share the data folder.
 */
#include "LocalService.h"

#include <QDeadlineTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kestrova::test {

namespace {

// Asks the kernel for free loopback ports; all sockets stay open until every
// port is known so the four differ.
void pickFreePorts(quint16 (&ports)[4])
{
    int sockets[4];
    for (int i = 0; i < 4; ++i) {
        sockets[i] = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr {};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel choose; getsockname then tells which port it chose, in network
        // byte order.
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        ::bind(sockets[i], reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::getsockname(sockets[i], reinterpret_cast<sockaddr*>(&addr), &len);
        ports[i] = ntohs(addr.sin_port);
    }
    // The ports must be released here, or the service could not bind them.
    for (int s : sockets)
        ::close(s);
}

} // namespace

LocalService::LocalService(Options options)
    : m_options(std::move(options))
{
    pickFreePorts(m_ports);
}

LocalService::~LocalService()
{
    // Runs before the members are destroyed, so the process has been told to end before the
    // temporary folder is removed. It gets 10 s to end by itself, then it is killed.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

bool LocalService::stop(int msecs)
{
    m_process.terminate();
    return m_process.waitForFinished(msecs);
}

QString LocalService::dataDir() const
{
    return m_dir.path() + QStringLiteral("/data");
}

bool LocalService::start()
{
    if (!m_dir.isValid())
        return false;
    // A port picked free may be taken before the service binds it (by another
    // test's service or a connection's own end): new ports, another start.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0)
            pickFreePorts(m_ports);
        if (startOnce())
            return true;
        // A failed attempt can leave the process running, for example when the CA line did not
        // come in time; it must be gone before m_process can start again.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    return false;
}

bool LocalService::startOnce()
{
    QStringList args { QStringLiteral("--data-dir"), dataDir(), QStringLiteral("--main-port"),
        QString::number(mainPort()), QStringLiteral("--bitcoin-port"), QString::number(bitcoinPort()),
        QStringLiteral("--pocketcoin-port"), QString::number(pocketcoinPort()), QStringLiteral("--site-port"),
        QString::number(sitePort()), QStringLiteral("--token-ttl"),
        QString::number(m_options.tokenTtlSeconds), QStringLiteral("--invoice-delay"),
        QString::number(m_options.invoiceDelaySeconds), QStringLiteral("--hash-iterations"),
        QString::number(m_options.hashIterations) };
    if (m_options.autoActivate)
        args << QStringLiteral("--auto-activate");
    args << m_options.extraArgs;
    // Errors go to a file beside the data folder, which keeps them out of the output searched
    // below.
    m_process.setStandardErrorFile(m_dir.path() + QStringLiteral("/service.log"));
    m_process.start(QStringLiteral(KESTROVA_SERVICE_BIN), args);
    if (!m_process.waitForStarted(5000))
        return false;
    QDeadlineTimer deadline(20000);
    QByteArray seen;
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        // At least 1 ms, in case the deadline passes between the loop's test and this call.
        m_process.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
        // Output is gathered across reads because the line may arrive in pieces.
        seen += m_process.readAllStandardOutput();
        const int at = seen.indexOf("CA: ");
        const int end = at < 0 ? -1 : seen.indexOf('\n', at);
        // True only once the line's newline is there too. For "CA: /x/ca.pem" and a newline, at is
        // 0 and end is 13, so the 9 characters from position 4 are the path.
        if (end > at) {
            m_caFile = QString::fromUtf8(seen.mid(at + 4, end - at - 4)).trimmed();
            return true;
        }
    }
    return false;
}

int LocalService::command(const QStringList& args, QString* output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(
        QStringLiteral(KESTROVA_SERVICE_BIN), QStringList(args) << QStringLiteral("--data-dir") << dataDir());
    const bool finished = p.waitForFinished(60000);
    // Read before the timeout check, so the caller also gets what a command printed before it was
    // killed.
    if (output)
        *output = QString::fromUtf8(p.readAll());
    if (!finished) {
        p.kill();
        p.waitForFinished(5000);
        return -1;
    }
    // A crash counts as -1 too, as its exit code would mean nothing.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace kestrova::test
