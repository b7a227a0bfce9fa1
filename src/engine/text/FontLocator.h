#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zorvan {

/// Finds font files: first through fontconfig, by family and weight, then by file name in a list of folders
/// (ZORVAN_FONT_DIR, the user's and the system's font folders).
namespace FontLocator {

/// The file of `family` (such as "M PLUS 1") in the regular or bold weight, checked to be that family.
std::optional<std::string> Find(const std::string& family, bool bold, const std::string& fileName);

/// The folders searched after fontconfig, in order.
std::vector<std::string> SearchFolders();

} // namespace FontLocator
} // namespace zorvan
