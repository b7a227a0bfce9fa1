#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zorvan {

/// The game server's TLS identity: a root certificate that the client trusts and a server certificate signed by
/// it. Made on first start and kept in the state folder; the root's key is never written, so nothing can sign
/// another certificate under that root.
struct TlsCertificate {
    std::string rootPem;
    std::string chainPem; ///< the server certificate, then the root
    std::string keyPem;   ///< the server certificate's private key

    /// Loads the identity from `folder`, or makes a new one when it is missing, expires within a week or does not
    /// name every one of `names` (host names and IP addresses). The folder and its files are the owner's alone.
    static TlsCertificate LoadOrCreate(const std::filesystem::path& folder, const std::vector<std::string>& names);

    /// Whether the server certificate of `chainPem` names `name` and is valid for at least a week more.
    static bool Covers(const std::string& chainPem, const std::string& name);
};

} // namespace zorvan
