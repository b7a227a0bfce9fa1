#pragma once

#include <optional>
#include <string>

namespace zorvan {

/// SHA-256 of a file's content as lower-case hexadecimal, read in pieces; none when the file cannot be read.
std::optional<std::string> FileDigest(const std::string& path);

} // namespace zorvan
