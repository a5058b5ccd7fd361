#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace kestrova {

// A transport failure: no connection, a refused certificate, a time-out, a
// connection lost before the whole answer came. It ends the chain that met it.
class TransportFailure : public std::exception {
public:
    enum class Kind { Unreachable, Tls, Timeout, Cut, TooLarge, Aborted, Other };

    explicit TransportFailure(Kind kind = Kind::Other)
        : m_kind(kind)
    {
    }
    const char* what() const noexcept override { return "transport failure"; }
    Kind kind() const { return m_kind; }
    // For the log: says how it failed, never where to.
    const char* kindName() const;

private:
    Kind m_kind;
};

// Whether the transport may send a request a second time on its own. libcurl
// repeats a request that met a kept connection closed before any answer came;
// that is only safe for a request that reads.
enum class Delivery { MayRepeat, AtMostOnce };

// Whom a request goes to: the extra CA vouches for the bank's own places only.
enum class Peer { Public, Bank };

// Performs one GET and returns the body, whatever the HTTP status.
class Transport {
public:
    virtual ~Transport() = default;
    // Throws TransportFailure.
    virtual QByteArray get(
        const QString& url, Delivery delivery = Delivery::MayRepeat, Peer peer = Peer::Public)
        = 0;
    // Opens a connection to the URL's place ahead of a likely request, unless
    // `connections` are open or opening; the next requests there reuse them.
    // Sends nothing that has an effect. Throws TransportFailure.
    virtual void warm(const QString& /*url*/, Peer /*peer*/, int /*connections*/) { }
    // Makes requests in flight fail at once (used when the client closes).
    virtual void abortAll() { }
    // The one certificate authority trusted besides the system's, for the bank.
    virtual void setExtraCaFile(const QString&) { }
    virtual void setTimeouts(int /*connectSeconds*/, int /*requestSeconds*/) { }
};

inline const char* TransportFailure::kindName() const
{
    switch (m_kind) {
    case Kind::Unreachable:
        return "unreachable";
    case Kind::Tls:
        return "tls";
    case Kind::Timeout:
        return "timeout";
    case Kind::Cut:
        return "connection lost";
    case Kind::TooLarge:
        return "reply too large";
    case Kind::Aborted:
        return "aborted";
    case Kind::Other:
        break;
    }
    return "other";
}

} // namespace kestrova
