#pragma once

#include "Options.h"

namespace kestrova::service {

// Runs one command of the command line against the data folder; the exit code.
int runCommand(const Options& options);

} // namespace kestrova::service
