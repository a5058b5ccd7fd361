#pragma once

#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kestrova::test {

// A TCP connection to a loopback port from a loopback address of one's choice
// (all of 127.0.0.0/8 is this machine's), or -1. Writes to a connection the
// peer closed fail from then on instead of ending the process.
int connectFrom(quint16 port, const std::string& address = "127.0.0.1");

// Peers that hold connections to a port without being served:
// - silent: connected, nothing sent;
// - slow: a byte of a TLS hello every half second;
// - kept: one request answered, then idle on the kept-open connection.
// Each kind comes from loopback addresses of its own, from 127.0.0.2 on,
// `perAddress` to one. A connection the service closes is opened again, so
// that the numbers hold for as long as the peers live.
class HoldingPeers {
public:
    struct Counts {
        int silent = 0;
        int slow = 0;
        int kept = 0;
    };
    HoldingPeers(quint16 port, const QString& caFile, Counts counts, int perAddress = 32);
    ~HoldingPeers();
    HoldingPeers(const HoldingPeers&) = delete;
    HoldingPeers& operator=(const HoldingPeers&) = delete;

    // Connections the service has closed so far.
    int closedByService() const { return m_closed; }
    // Kept peers whose first request was answered.
    int keptAnswered() const { return m_answered; }
    // Kept connections open now that the service has not closed.
    int keptOpen();
    // From now on a closed connection stays closed.
    void stopReopening() { m_reopen = false; }
    // Connections open now that the service has not closed.
    int open();

    struct Peer;

private:
    void keepUp();
    std::unique_ptr<Peer> connect(int kind, const std::string& address);

    quint16 m_port;
    std::string m_caFile;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Peer>> m_peers;
    std::atomic<int> m_closed { 0 };
    std::atomic<int> m_answered { 0 };
    std::atomic<bool> m_reopen { true };
    std::atomic<bool> m_done { false };
    std::thread m_thread;
};

} // namespace kestrova::test
