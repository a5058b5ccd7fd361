#pragma once

#include "net/Transport.h"

#include <QList>
#include <QMutex>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace kestrova::test {

// One request as the service sees it: the port it went to, its operation and
// the wallet it names (empty when it names none).
struct SeenRequest {
    int port = 0;
    QString type;
    QString wallet;
};

// Passes every request on to the real transport and notes what it asked,
// before it is sent, so that a test knows which reads the client made.
class WatchingTransport : public Transport {
public:
    explicit WatchingTransport(std::unique_ptr<Transport> inner)
        : m_inner(std::move(inner))
    {
    }

    QByteArray get(const QString& url, Delivery delivery, Peer peer) override
    {
        const QUrl address(url);
        const QUrlQuery query(address.query());
        {
            QMutexLocker lock(&m_mutex);
            m_seen.append({ address.port(), query.queryItemValue(QStringLiteral("type")),
                query.queryItemValue(QStringLiteral("wallet_real_name"), QUrl::FullyDecoded) });
        }
        return m_inner->get(url, delivery, peer);
    }
    void abortAll() override { m_inner->abortAll(); }
    void setExtraCaFile(const QString& caFile) override { m_inner->setExtraCaFile(caFile); }
    void setTimeouts(int connectSeconds, int requestSeconds) override
    {
        m_inner->setTimeouts(connectSeconds, requestSeconds);
    }

    // The requests since the last call, in the order they were sent.
    QList<SeenRequest> take()
    {
        QMutexLocker lock(&m_mutex);
        return std::exchange(m_seen, {});
    }

private:
    std::unique_ptr<Transport> m_inner;
    QMutex m_mutex;
    QList<SeenRequest> m_seen;
};

} // namespace kestrova::test
