/*
 * Runs the relay script as a child process and talks to it in lines over its standard input and
 * output. start() passes it the service's ports and reads back the ports it listens on; after that
 * each call sends one command and waits for one answer line. The service must be started first and
 * outlive this object, because its ports and CA path are settled only then and are read through a
 * reference.
 */
#include "support/Relay.h"

#include <QDeadlineTimer>

namespace kestrova::test {

Relay::Relay(const LocalService& service, Options options)
    : m_service(service)
    , m_options(options)
{
}

Relay::~Relay()
{
    if (m_process.state() != QProcess::NotRunning) {
        // Closing the relay's standard input is the request to end; it is killed if it still runs
        // after 3 s.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

bool Relay::start()
{
    QStringList args { QStringLiteral(KESTROVA_RELAY_SCRIPT), QStringLiteral("--delay-ms"),
        QString::number(m_options.delayMs) };
    // The order of the maps is the order of m_ports: the first PORT line read back is taken as the
    // main port, the last as the site's.
    for (quint16 port :
        { m_service.mainPort(), m_service.bitcoinPort(), m_service.pocketcoinPort(), m_service.sitePort() })
        args << QStringLiteral("--map") << QStringLiteral("0=localhost:%1").arg(port);
    if (m_options.readHttp) {
        const QString data = m_service.dataDir();
        args << QStringLiteral("--tls") << data + QStringLiteral("/server.pem")
             << data + QStringLiteral("/server-key.pem") << m_service.caFile();
    }
    m_process.start(QStringLiteral("python3"), args);
    if (!m_process.waitForStarted(5000))
        return false;
    QDeadlineTimer deadline(20000);
    int found = 0;
    while (!deadline.hasExpired()) {
        // Whole lines only: a line may come in more than one piece.
        if (!m_process.canReadLine()) {
            m_process.waitForReadyRead(100);
            continue;
        }
        const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
        // "PORT 40123" stores 40123 in the next free place; found < 4 keeps a further line from
        // writing past the array.
        if (line.startsWith(QLatin1String("PORT ")) && found < 4)
            m_ports[found++] = quint16(line.section(u' ', 1, 1).toUInt());
        else if (line == QLatin1String("READY"))
            return found == 4;
    }
    return false;
}

QString Relay::command(const QString& line)
{
    // The newline ends the command. Waiting for the answer also keeps commands and answers in
    // step, since the next call reads the next line.
    m_process.write(line.toUtf8() + '\n');
    m_process.waitForBytesWritten(3000);
    QDeadlineTimer deadline(10000);
    while (!m_process.canReadLine() && !deadline.hasExpired())
        m_process.waitForReadyRead(100);
    return QString::fromUtf8(m_process.readLine()).trimmed();
}

QList<int> Relay::connections()
{
    QList<int> counts;
    // An answer of "3 1 0 2" gives those four counts; an empty answer gives an empty list.
    for (const QString& word : command(QStringLiteral("count")).split(u' ', Qt::SkipEmptyParts))
        counts << word.toInt();
    return counts;
}

QStringList Relay::requests()
{
    return command(QStringLiteral("requests")).split(u' ', Qt::SkipEmptyParts);
}

QList<Relay::Placed> Relay::placed()
{
    QList<Placed> all;
    for (const QString& word : command(QStringLiteral("placed")).split(u' ', Qt::SkipEmptyParts)) {
        const QString where = word.section(u'@', -1);
        all.append({ word.section(u'@', 0, -2), where.section(u'.', 0, 0).toInt(),
            where.section(u'.', 1, 1).toInt() });
    }
    return all;
}

void Relay::loseAnswer(const QString& operation, int count)
{
    command(QStringLiteral("lose %1 %2").arg(operation).arg(count));
}

void Relay::refuse(bool on)
{
    command(on ? QStringLiteral("refuse on") : QStringLiteral("refuse off"));
}

void Relay::cut()
{
    command(QStringLiteral("cut"));
}

} // namespace kestrova::test
