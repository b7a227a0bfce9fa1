#pragma once

#include "core/Hash128.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace zorvan {

/// The content hash of a file, read in pieces; none when it cannot be read.
std::optional<Hash128> HashFile(const std::filesystem::path& file);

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
