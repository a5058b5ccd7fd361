#pragma once

#include "support/LocalService.h"

#include <QProcess>
#include <QStringList>

namespace kestrova::test {

// The loopback relay of relay.py in front of a running LocalService: one
// listener per service port, a delay per direction, connection counts, and
// (reading the HTTP inside) answers lost on purpose.
class Relay {
public:
    struct Options {
        int delayMs = 0;
        bool readHttp = false;
    };

    Relay(const LocalService& service, Options options);
    ~Relay();
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    bool start();

    quint16 mainPort() const { return m_ports[0]; }
    quint16 bitcoinPort() const { return m_ports[1]; }
    quint16 pocketcoinPort() const { return m_ports[2]; }
    quint16 sitePort() const { return m_ports[3]; }

    // One command of relay.py and its answer line.
    QString command(const QString& line);
    // Connections accepted so far: main, Bitcoin, Pocketcoin, site.
    QList<int> connections();
    // Operations seen so far, in order (HTTP mode).
    QStringList requests();
    // The same with where each came: the connection (counted from 1) and its
    // place among that connection's requests (from 1).
    struct Placed {
        QString operation;
        int connection = 0;
        int nth = 0;
    };
    QList<Placed> placed();
    void loseAnswer(const QString& operation, int count = 1);
    void refuse(bool on);
    void cut();

private:
    const LocalService& m_service;
    Options m_options;
    QProcess m_process;
    quint16 m_ports[4] = { 0, 0, 0, 0 };
};

} // namespace kestrova::test
