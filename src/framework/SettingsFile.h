#pragma once

#include "framework/Settings.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace zorvan {

/// The settings file is missing, cannot be read, is not well formed, or lacks or garbles a setting. The message
/// names the file, and the line where there is one.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a settings file: a `<Settings>` element holding one `<Setting name="..." value="..."/>` per entry, as the
/// local server writes it. Every setting needs a non-empty name and a value (which may be empty); a name may appear
/// once. Throws `SettingsError`.
MemorySettings ReadSettingsFile(const std::filesystem::path& file);
/// The same for text already read; `sourceName` is what messages call it.
MemorySettings ParseSettings(std::string_view text, std::string_view sourceName);

/// Reads the settings file, checks it holds every setting the client needs in a usable form, and configures
/// `GameDefine` from it. Throws `SettingsError` listing every problem.
MemorySettings LoadGameSettings(const std::filesystem::path& file);

} // namespace zorvan
