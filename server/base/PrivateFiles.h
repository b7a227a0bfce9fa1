#pragma once

#include <filesystem>

namespace zorvan {

/// The server's state holds credentials, so it is the server's alone: its folders are 0700 and its files 0600,
/// whatever the umask and however an earlier run left them. Each call throws `std::filesystem::filesystem_error`
/// when the modes cannot be set.
namespace PrivateFiles {

/// Creates `folder` with the parents it lacks and makes it, and every folder made for it, 0700.
void Folder(const std::filesystem::path& folder);
/// Makes `file` 0600, creating it empty when it is missing.
void File(const std::filesystem::path& file);
/// Makes a folder 0700 and a file 0600; nothing for a path that does not exist.
void Close(const std::filesystem::path& path);

} // namespace PrivateFiles

} // namespace zorvan
