#include "Commands.h"
#include "Options.h"
#include "Server.h"

#include <iostream>
#include <stdexcept>
#include <sys/stat.h>

int main(int argc, char** argv)
{
    using namespace kestrova::service;
    // Everything the service writes (database, keys, mail) is its owner's alone.
    umask(077);
    Options options;
    try {
        options = parseOptions(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::cerr << "kestrova-service: " << e.what() << "\n\n" << usage();
        return 2;
    }
    if (options.help) {
        std::cout << usage();
        return 0;
    }
    if (!options.command.empty())
        return runCommand(options);
    try {
        return runServer(options.config, options.server);
    } catch (const std::exception& e) {
        std::cerr << "kestrova-service: " << e.what() << std::endl;
        return 1;
    }
}
