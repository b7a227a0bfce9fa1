#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace zorvan {

/// Writes the client's settings file: `<Settings>` holding one `<Setting name="..." value="..."/>` per entry.
/// The file is replaced atomically, so that a reader never sees half of it, and is readable by its owner only.
void WriteSettingsFile(const std::filesystem::path& file,
                       const std::vector<std::pair<std::string, std::string>>& settings);

} // namespace zorvan
