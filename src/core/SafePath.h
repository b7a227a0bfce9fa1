#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace zorvan {

/// Checks for names that come from outside (downloaded tables, manifests, server replies) before they become part of
/// a path: such a name must stay inside the folder it is joined to.
namespace SafePath {

/// True for a relative name such as "BGM01.acb" or "Sound/BGM01.acb": not empty, not absolute, no ".." part, no
/// empty part, no backslash, no control character.
bool IsSafeRelative(std::string_view name);

/// `folder` / `name` when `name` is safe; absent otherwise.
std::optional<std::filesystem::path> Join(const std::filesystem::path& folder, std::string_view name);

} // namespace SafePath
} // namespace zorvan
