#pragma once

#include "shell/Transport.h"

#include <atomic>
#include <mutex>

namespace kestrova {

// HTTPS through libcurl: a fresh handle per request, a plain GET with no added
// headers, TLS verified against the system's trust store plus one extra CA file.
class CurlTransport : public Transport {
public:
    struct Options {
        QString extraCaFile;
        long connectTimeoutSeconds = 15;
        long totalTimeoutSeconds = 60;
    };

    CurlTransport();
    explicit CurlTransport(Options options);
    ~CurlTransport() override;

    QByteArray get(const QString& url) override;
    void abortAll() override;

    void setExtraCaFile(const QString& path) override;

private:
    QByteArray extraCaPem();

    Options m_options;
    std::mutex m_mutex;
    QByteArray m_caPem;
    bool m_caLoaded = false;
    std::atomic<bool> m_aborting { false };
};

} // namespace kestrova
