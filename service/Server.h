#pragma once

#include "Bank.h"

namespace kestrova::service {

// How the service keeps its connections.
struct ServerLimits {
    // An idle connection is kept this long for the client's next request.
    int keepAliveSeconds = 60;
};

// Opens the data folder, listens on the four loopback ports and serves until
// SIGINT or SIGTERM. Returns the exit code.
int runServer(const Config& config, const ServerLimits& limits = {});

} // namespace kestrova::service
