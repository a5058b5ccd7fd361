#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace kestrova::test {

struct LocalServiceOptions {
    bool autoActivate = true;
    int tokenTtlSeconds = 86400;
    int invoiceDelaySeconds = 30;
    QStringList extraArgs;
    // Far below the service's default, so that the many sign-ins of the tests stay quick.
    int hashIterations = 1000;
};

// Runs the bundled kestrova-service on four free loopback ports with a data
// folder of its own, for tests that talk to a real service.
class LocalService {
public:
    using Options = LocalServiceOptions; // outside the class so `= {}` below compiles

    explicit LocalService(Options options = {});
    ~LocalService();
    LocalService(const LocalService&) = delete;
    LocalService& operator=(const LocalService&) = delete;

    bool start(); // waits up to 20 s for the "CA: " line
    bool stop(int msecs = 10000); // SIGTERM; true when the service ended within msecs

    QString host() const { return QStringLiteral("localhost"); }
    quint16 mainPort() const { return m_ports[0]; }
    quint16 bitcoinPort() const { return m_ports[1]; }
    quint16 pocketcoinPort() const { return m_ports[2]; }
    quint16 sitePort() const { return m_ports[3]; }
    QString caFile() const { return m_caFile; }
    QString dataDir() const;

    static QString demoEmail() { return QStringLiteral("demo@kestrova.bank"); }
    static QString demoPassword() { return QStringLiteral("KestrovaDemo1"); }

    // Runs `kestrova-service <args> --data-dir <dir>`; the exit code, -1 when it did not finish.
    int command(const QStringList& args, QString* output = nullptr);

private:
    bool startOnce();
    Options m_options;
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_ports[4] = { 0, 0, 0, 0 };
    QString m_caFile;
};

} // namespace kestrova::test
