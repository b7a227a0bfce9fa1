#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace zorvan {

/// Entity tags of served files: a quoted digest of the content, computed once per size and time of change.
class FileTags {
public:
    std::optional<std::string> Tag(const std::filesystem::path& file);

private:
    struct Known {
        std::filesystem::file_time_type time;
        uintmax_t size = 0;
        std::string tag;
    };
    std::mutex mutex;
    std::map<std::filesystem::path, Known> known;
};

} // namespace zorvan
