#include "platform/PlatformFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace zorvan {
namespace {

constexpr const char* AppFolder = "zorvan";

std::filesystem::path Home() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
        return found->pw_dir;
    }
    return std::filesystem::temp_directory_path();
}

// The XDG rule: a variable that is unset, empty or relative is ignored in favour of the default under home.
std::filesystem::path Base(const char* variable, const char* fallback) {
    if (const char* value = std::getenv(variable); value && value[0] == '/') {
        return value;
    }
    return Home() / fallback;
}

} // namespace

PlatformFolders PlatformFolders::Resolve(const std::optional<std::filesystem::path>& profileRoot) {
    if (profileRoot) {
        std::filesystem::path root = std::filesystem::absolute(*profileRoot);
        return {root / "data", root / "state", root / "cache", root / "config"};
    }
    return {Base("XDG_DATA_HOME", ".local/share") / AppFolder, Base("XDG_STATE_HOME", ".local/state") / AppFolder,
            Base("XDG_CACHE_HOME", ".cache") / AppFolder, Base("XDG_CONFIG_HOME", ".config") / AppFolder};
}

bool PlatformFolders::Create(std::error_code& error) const {
    for (const std::filesystem::path& folder : {data, state, cache, config}) {
        if (std::filesystem::is_directory(folder, error)) {
            continue;
        }
        std::filesystem::create_directories(folder, error);
        if (error) {
            return false;
        }
        ::chmod(folder.c_str(), 0700);
    }
    error.clear();
    return true;
}

} // namespace zorvan
