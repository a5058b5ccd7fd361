#pragma once

#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Stream;
}

namespace kestrova::service {

// Serves the TLS connections of one listening socket. One thread accepts
// them, caps them per peer address, makes the TLS handshake and reads each
// request's head without blocking; only a whole head goes to one of the
// workers, which serves the request and writes the reply in one piece. A
// silent, slow or idle kept connection waits in that thread and holds no
// worker. Every connection has a deadline: the handshake and the request head
// from accept (or from the first byte of the next request), the reply, and
// the idle time between requests. A request longer than a request's worth
// of bytes is read only that far, so that no request is held in memory whole;
// stop() cuts every connection at once.
class ConnectionGuard {
public:
    using Clock = std::chrono::steady_clock;
    struct Limits {
        std::chrono::milliseconds request { 4000 }; // handshake and request head
        std::chrono::milliseconds handling { 60000 }; // handler and reply
        std::chrono::milliseconds keepAlive { 60000 }; // idle between requests
        long requestBytes = 64 * 1024; // read from the peer between two replies
        int workers = 64;
        // Open connections of one peer address. At the cap a new one takes the
        // place of the address's longest silent or idle one, so that a flood
        // of silent connections cannot lock the address's other clients out.
        int perAddress = 64;
        int requestsPerConnection = 100;
    };
    // Serves one request from the stream. `last` asks the reply to end the
    // connection; `closed` says the request or its reply ended it. False: the
    // connection cannot go on.
    using Serve = std::function<bool(httplib::Stream& stream, bool last, bool& closed)>;

    // Takes the listening socket; serves it on threads of its own until stop().
    ConnectionGuard(int listenSocket, SSL_CTX* context, Limits limits, Serve serve);
    ~ConnectionGuard();
    ConnectionGuard(const ConnectionGuard&) = delete;
    ConnectionGuard& operator=(const ConnectionGuard&) = delete;

    // Stops accepting, cuts every connection and waits for the workers.
    void stop();

    // From a request's handler or logger, on its worker: the reply ends its connection.
    static void closeAfterReply();

    struct Connection;

private:
    void loop();
    void work();
    void accept(Clock::time_point now);
    bool admit(const std::string& address);
    void advance(Connection& connection);
    void handOver(Connection& connection);
    void serve(Connection& connection);
    void giveBack(Connection* connection, bool close);
    void takeBack();
    void linger(Connection& connection, Clock::time_point now);
    void close(Connection* connection);
    void sweep(Clock::time_point now);
    void watch(Connection& connection, bool writable);
    void unwatch(Connection& connection);

    const int m_listen;
    SSL_CTX* const m_context;
    const Limits m_limits;
    const Serve m_serve;
    int m_poll = -1;
    int m_wake = -1;
    std::atomic<bool> m_stopping { false };
    Clock::time_point m_acceptPausedUntil {};

    // The loop's own: every open connection and the count per address.
    std::map<Connection*, std::unique_ptr<Connection>> m_connections;
    std::map<std::string, int> m_perAddress;

    std::mutex m_mutex;
    std::condition_variable m_work;
    std::deque<Connection*> m_ready; // whole heads waiting for a worker
    std::vector<std::pair<Connection*, bool>> m_returned; // from the workers: close?
    int m_busy = 0;

    std::vector<std::thread> m_workers;
    std::thread m_loop;
};

} // namespace kestrova::service
