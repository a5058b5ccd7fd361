#pragma once

#include "net/Transport.h"

#include <QMutex>
#include <QStringList>

#include <functional>

namespace kestrova::test {

// A transport that answers from a function and remembers every URL it was asked.
class FakeTransport : public Transport {
public:
    // An answer of std::nullopt is a transport failure.
    using Handler = std::function<std::optional<QByteArray>(const QString& url)>;

    explicit FakeTransport(Handler handler = {})
        : m_handler(std::move(handler))
    {
    }

    void setHandler(Handler handler)
    {
        QMutexLocker lock(&m_mutex);
        m_handler = std::move(handler);
    }

    QByteArray get(const QString& url, Delivery delivery, Peer peer) override
    {
        // The handler is copied under the lock and called outside it. It may then block, or call
        // urls(), without holding up other requests.
        Handler handler;
        {
            QMutexLocker lock(&m_mutex);
            m_urls.append(url);
            m_deliveries.append(delivery);
            m_peers.append(peer);
            handler = m_handler;
        }
        // No handler means success with an empty body, while nullopt from a handler means failure.
        const auto answer = handler ? handler(url) : std::optional<QByteArray>(QByteArray());
        if (!answer)
            throw TransportFailure();
        return *answer;
    }

    QStringList urls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_urls;
    }

    QList<Delivery> deliveries() const
    {
        QMutexLocker lock(&m_mutex);
        return m_deliveries;
    }

    QList<Peer> peers() const
    {
        QMutexLocker lock(&m_mutex);
        return m_peers;
    }

private:
    mutable QMutex m_mutex;
    Handler m_handler;
    QStringList m_urls;
    QList<Delivery> m_deliveries;
    QList<Peer> m_peers;
};

} // namespace kestrova::test
