#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

namespace zorvan {

/// Where this device keeps its files. Without a profile the folders follow the XDG base directories ($XDG_DATA_HOME
/// or ~/.local/share, $XDG_STATE_HOME or ~/.local/state, $XDG_CACHE_HOME or ~/.cache, $XDG_CONFIG_HOME or
/// ~/.config), each with a "zorvan" folder. A profile root holds the four as its own subfolders, so that a profile
/// is a separate device: its own account, settings, downloads and device id.
struct PlatformFolders {
    std::filesystem::path data;   ///< the persistent data folder: account, master database, sound files
    std::filesystem::path state;  ///< logs and other state worth keeping but not backing up
    std::filesystem::path cache;  ///< the package cache; deleting it loses nothing but time
    std::filesystem::path config; ///< preferences

    static PlatformFolders Resolve(const std::optional<std::filesystem::path>& profileRoot = std::nullopt);

    /// Creates any folder that is missing, readable by this user only.
    bool Create(std::error_code& error) const;
};

} // namespace zorvan
