/*
 * Maps an asset path to a file under the root and reads it whole, turning down paths that fail the
 * check before opening anything.
 */
#include "battle/sample/ContentFolder.h"

#include "core/SafePath.h"

#include <fstream>
#include <sstream>

namespace zorvan {

std::optional<std::string> ContentFolder::Read(const std::string& path) const {
    if (!IsSafeRelativePath(path)) {
        return std::nullopt;
    }
    // Binary mode returns the bytes as stored, without line-end translation.
    std::ifstream file(root / (path + ".xml"), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace zorvan
