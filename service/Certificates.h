#pragma once

#include <string>

namespace kestrova::service {

struct CertificateFiles {
    std::string caFile;
    std::string certFile;
    std::string keyFile;
};

// The service's own CA and a server certificate for localhost and 127.0.0.1
// signed by it; made on first start, the server certificate renewed when it
// nears its end.
CertificateFiles ensureCertificates(const std::string& dataDir);

} // namespace kestrova::service
