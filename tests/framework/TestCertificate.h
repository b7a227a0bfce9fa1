#pragma once

#include <string>

namespace zorvan::testing {

/// A root certificate and a server certificate signed by it for "localhost" and 127.0.0.1, made afresh.
struct TestCertificate {
    std::string rootPem;
    std::string serverPem;
    std::string keyPem;

    static TestCertificate Make();
};

} // namespace zorvan::testing
