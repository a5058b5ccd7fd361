#pragma once

#include "Bank.h"

namespace kestrova::service {

// Opens the data folder, listens on the four loopback ports and serves until
// SIGINT or SIGTERM. Returns the exit code.
int runServer(const Config& config);

} // namespace kestrova::service
