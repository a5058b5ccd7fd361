#pragma once

#include <string>

namespace kestrova::service {

// Creates the data folder, readable by its owner only, when it does not exist
// yet; an existing folder keeps its mode, since it may be a home or shared one.
void prepareDataDir(const std::string& dir);

// The database holds node private keys: owner only, also for files made by
// earlier versions.
std::string databasePath(const std::string& dir);

} // namespace kestrova::service
