#include "core/SafePath.h"

namespace zorvan::SafePath {

bool IsSafeRelative(std::string_view name) {
    if (name.empty() || name.front() == '/') {
        return false;
    }
    for (char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '\\') {
            return false;
        }
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t slash = name.find('/', start);
        std::string_view part =
            name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "..") {
            return false;
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Join(const std::filesystem::path& folder, std::string_view name) {
    if (!IsSafeRelative(name)) {
        return std::nullopt;
    }
    return folder / std::filesystem::path(name);
}

} // namespace zorvan::SafePath
