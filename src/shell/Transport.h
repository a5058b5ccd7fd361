#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace kestrova {

// A transport failure: no connection, a refused certificate, a time-out. It
// ends the task that met it without a message.
class TransportFailure : public std::exception {
public:
    const char* what() const noexcept override { return "transport failure"; }
};

// Performs one GET and returns the body, whatever the HTTP status.
class Transport {
public:
    virtual ~Transport() = default;
    // Throws TransportFailure.
    virtual QByteArray get(const QString& url) = 0;
    // Makes requests in flight fail at once (used when the client closes).
    virtual void abortAll() { }
    // The one certificate authority trusted besides the system's.
    virtual void setExtraCaFile(const QString&) { }
};

} // namespace kestrova
