#pragma once

#include <openssl/ssl.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace kestrova::service {

// Watches every TLS connection of the listeners it is given. A peer that does
// not finish its handshake and request in time, or stays idle between
// requests, is cut off so that it cannot hold a worker; one that sends more
// than a request's worth of bytes before its reply reads an end of stream, so
// that no request is held in memory whole; stopAll() cuts every connection at
// once so that shutting down does not wait for idle peers.
class ConnectionGuard {
public:
    using Clock = std::chrono::steady_clock;
    struct Limits {
        std::chrono::milliseconds request { 4000 }; // handshake and request, from the first byte
        std::chrono::milliseconds handling { 60000 }; // handler and reply
        std::chrono::milliseconds nextRequest { 6000 }; // idle wait and the next request
        long requestBytes = 64 * 1024; // read from the peer between two replies
    };

    explicit ConnectionGuard(Limits limits);
    ~ConnectionGuard();
    ConnectionGuard(const ConnectionGuard&) = delete;
    ConnectionGuard& operator=(const ConnectionGuard&) = delete;

    void watch(SSL_CTX* context);
    // Called on the worker thread that serves the connection. A request that
    // is not served ends its connection after the refusal.
    void requestRead(bool served);
    void replyWritten();
    void stopAll();

private:
    struct Connection {
        ConnectionGuard* guard;
        int fd;
        SSL* ssl;
        Clock::time_point deadline;
        long budget; // bytes the peer may still send before the next reply
        bool cut = false;
        bool buffered = false;
    };

    static void onInfo(const SSL* ssl, int where, int ret);
    static void onFree(void* parent, void* ptr, CRYPTO_EX_DATA*, int, long, void*);
    static int budgetRead(BIO* bio, char* out, int size);
    static int passWrite(BIO* bio, const char* in, int size);
    static long passCtrl(BIO* bio, int command, long number, void* pointer);
    static int budgetCreate(BIO* bio);
    void started(SSL* ssl);
    void forget(Connection* connection);
    void extend(std::chrono::milliseconds by);
    void cut(Connection& connection);
    void run();

    Limits limits_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::set<Connection*> connections_;
    bool stopping_ = false;
    bool finished_ = false;
    std::thread watchdog_;
};

} // namespace kestrova::service
