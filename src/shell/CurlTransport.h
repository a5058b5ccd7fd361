#pragma once

#include "shell/Transport.h"

#include <atomic>
#include <memory>

namespace kestrova {

// HTTPS through libcurl. One per process: its handles share one connection
// cache, TLS session cache and DNS cache, so a chain of requests to one host
// travels over one kept connection. The trust stores are loaded once; the
// extra CA is trusted only for requests to the bank. Replies may come gzipped.
class CurlTransport : public Transport {
public:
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
    void abortAll() override;
    void setExtraCaFile(const QString& caFile) override;
    void setTimeouts(int connectSeconds, int requestSeconds) override;

    // New connections opened so far (TCP and TLS handshakes paid).
    int connectionsOpened() const { return m_connections; }

private:
    class Shared;
    std::unique_ptr<Shared> m_shared;
    std::atomic<bool> m_aborting { false };
    std::atomic<int> m_connections { 0 };
};

} // namespace kestrova
