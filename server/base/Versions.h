#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace zorvan {

/// The application version that the server expects of its clients, and a master data version that tests may
/// raise over the one the content holds.
class Versions {
public:
    /// The version this build of the server and its content belong to.
    static constexpr const char* DefaultAppVersion = "1.0.0";

    std::string AppVersion() const;
    void SetAppVersion(std::string version);

    /// The master data version to announce: the raised one when set, else `contentVersion`.
    std::string DataVersion(const std::string& contentVersion) const;
    void RaiseDataVersion(std::optional<std::string> version);

private:
    mutable std::mutex mutex;
    std::string appVersion = DefaultAppVersion;
    std::optional<std::string> raisedDataVersion;
};

} // namespace zorvan
