#include "server/content/FileTags.h"

#include "server/base/FileDigest.h"

#include <system_error>

namespace zorvan {

std::optional<std::string> FileTags::Tag(const std::filesystem::path& file) {
    std::error_code error;
    auto time = std::filesystem::last_write_time(file, error);
    uintmax_t size = error ? 0 : std::filesystem::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    {
        std::lock_guard lock(mutex);
        auto found = known.find(file);
        if (found != known.end() && found->second.time == time && found->second.size == size) {
            return found->second.tag;
        }
    }
    // Hashing runs unlocked: a large package must not hold up requests for other files.
    std::optional<std::string> digest = FileDigest(file.string());
    if (!digest) {
        return std::nullopt;
    }
    std::string tag = "\"" + digest->substr(0, 32) + "\"";
    std::lock_guard lock(mutex);
    known[file] = Known{time, size, tag};
    return tag;
}

} // namespace zorvan
