#pragma once

#include "Server.h"

#include <map>
#include <string>
#include <vector>

namespace kestrova::service {

struct Options {
    Config config;
    ServerLimits server;
    bool help = false;
    std::string command; // empty: run the server
    std::vector<std::string> positional; // command arguments without a key
    std::map<std::string, std::string> values; // --key value of commands
};

// Throws std::invalid_argument with a message for the user.
Options parseOptions(int argc, char** argv);
std::string usage();
std::string defaultDataDir();

} // namespace kestrova::service
