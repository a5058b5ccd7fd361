#pragma once

#include <QString>

#include <string>

namespace kestrova::test {

// The first column of the first row of a statement run against a service's
// database beside the service (which keeps it in WAL mode); 0 when there is
// no row, -1 when the statement cannot run. Tests use it to read what the
// service stored and to plant what no request could.
long long sqlCount(const QString& dataDir, const std::string& sql);

} // namespace kestrova::test
