#pragma once

#include "net/ServiceCatalogue.h"

#include <QString>

namespace kestrova {

// What the request step reads of the session for each request, on the
// user-interface thread: who asks, where the bank is.
class RequestOrigin {
public:
    virtual RequestContext requestContext() const = 0;
    // Whether a request goes to the bank itself (its service ports or its
    // site), the only places its extra CA may vouch for.
    virtual bool isBankUrl(const QString& url) const = 0;

protected:
    RequestOrigin() = default;
    RequestOrigin(const RequestOrigin&) = default;
    RequestOrigin& operator=(const RequestOrigin&) = default;
    ~RequestOrigin() = default;
};

} // namespace kestrova
