#pragma once

#include "net/Transport.h"

#include <QList>
#include <QMutex>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace kestrova::test {

// One request as the service sees it: the port it went to, its operation,
// the wallet it names (empty when it names none) and all it asked.
struct SeenRequest {
    int port = 0;
    QString type;
    QString wallet;
    QUrlQuery query;

    QString value(const char* key) const
    {
        return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
    }
};

// What came back to a request: its reply, or nothing (the connection failed
// or ended before the answer).
struct SeenAnswer {
    SeenRequest request;
    bool arrived = false;
    QString reply;
};

// Passes every request on to the real transport and notes what it asked,
// before it is sent, so that a test knows which reads the client made, and
// what came back once it has.
class WatchingTransport : public Transport {
public:
    explicit WatchingTransport(std::unique_ptr<Transport> inner)
        : m_inner(std::move(inner))
    {
    }

    QByteArray get(const QString& url, Delivery delivery, Peer peer) override
    {
        const QUrl address(url);
        SeenRequest seen { address.port(), {}, {}, QUrlQuery(address.query()) };
        seen.type = seen.value("type");
        seen.wallet = seen.value("wallet_real_name");
        {
            QMutexLocker lock(&m_mutex);
            m_seen.append(seen);
        }
        try {
            const QByteArray reply = m_inner->get(url, delivery, peer);
            QMutexLocker lock(&m_mutex);
            m_answers.append({ seen, true, QString::fromUtf8(reply) });
            return reply;
        } catch (...) {
            QMutexLocker lock(&m_mutex);
            m_answers.append({ seen, false, {} });
            throw;
        }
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
    // The answers since the last call, in the order they came.
    QList<SeenAnswer> takeAnswers()
    {
        QMutexLocker lock(&m_mutex);
        return std::exchange(m_answers, {});
    }

private:
    std::unique_ptr<Transport> m_inner;
    QMutex m_mutex;
    QList<SeenRequest> m_seen;
    QList<SeenAnswer> m_answers;
};

} // namespace kestrova::test
