/*
 * Guards both version strings with one mutex and returns copies made under it, so a later setter
 * cannot change what a caller holds.
 */
#include "server/base/Versions.h"

namespace zorvan {

std::string Versions::AppVersion() const {
    std::lock_guard lock(mutex);
    return appVersion;
}

void Versions::SetAppVersion(std::string version) {
    std::lock_guard lock(mutex);
    appVersion = std::move(version);
}

std::string Versions::DataVersion(const std::string& contentVersion) const {
    std::lock_guard lock(mutex);
    return raisedDataVersion ? *raisedDataVersion : contentVersion;
}

// `std::nullopt` withdraws the raised version again.
void Versions::RaiseDataVersion(std::optional<std::string> version) {
    std::lock_guard lock(mutex);
    raisedDataVersion = std::move(version);
}

} // namespace zorvan
