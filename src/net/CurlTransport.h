#pragma once

#include "net/Transport.h"

#include <atomic>
#include <memory>

namespace kestrova {

// HTTPS through libcurl. One per process, safe for requests from many threads
// at once. Each place (scheme, host and port) has its own few handles, each
// keeping one connection, so a chain of requests to one place travels over one
// kept connection and requests side by side over a few. The bank's handles
// and the public ones share nothing: neither connections, TLS sessions nor
// trust stores. The trust stores are loaded once; the extra CA is trusted only
// for requests to the bank. Replies may come gzipped.
class CurlTransport : public Transport {
public:
    // Browsers keep as many connections to one place.
    static constexpr int kConnectionsPerPlace = 4;

    struct Options {
        QString extraCaFile;
        int connectTimeoutSeconds = 10;
        int requestTimeoutSeconds = 30;
        // A larger body is a transport failure.
        qint64 maxBodyBytes = qint64(64) * 1024 * 1024;
    };

    CurlTransport();
    explicit CurlTransport(Options options);
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    QByteArray get(
        const QString& url, Delivery delivery = Delivery::MayRepeat, Peer peer = Peer::Public) override;
    void warm(const QString& url, Peer peer, int connections) override;
    void abortAll() override;
    void setExtraCaFile(const QString& caFile) override;
    void setTimeouts(int connectSeconds, int requestSeconds) override;

    // New connections opened so far (TCP and TLS handshakes paid).
    int connectionsOpened() const { return m_connections; }

private:
    class Shared;
    // The handle is libcurl's (CURL*).
    QByteArray perform(void* curl, const QByteArray& url, Delivery delivery, Peer peer, bool warmUp);

    std::unique_ptr<Shared> m_shared;
    std::atomic<bool> m_aborting { false };
    std::atomic<int> m_connections { 0 };
};

} // namespace kestrova
