#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

/// True when `name` is a relative path that stays inside the folder it is joined to: not empty, not absolute, no
/// drive letter, no ".." or empty part, no NUL. Both slashes count as separators.
bool IsSafeRelativePath(std::string_view name);

/// `folder` and `name` joined with "/", or nothing when `name` is not a safe relative path.
std::optional<std::string> JoinUnder(std::string_view folder, std::string_view name);

/// Percent-encodes a URL path: every byte but the unreserved ones and "/" (which keeps its meaning as a
/// separator). A part made only of dots is encoded too, so that it cannot climb out of the folder it names.
std::string EscapeUrlPath(std::string_view path);

/// Percent-encodes one query value or path segment: every byte but the unreserved ones.
std::string EscapeUrlComponent(std::string_view text);

} // namespace zorvan
