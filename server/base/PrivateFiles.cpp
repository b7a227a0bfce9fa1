/*
 * Sets owner-only modes explicitly after creation, because the umask and earlier modes would
 * otherwise decide them.
 */
#include "server/base/PrivateFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace zorvan::PrivateFiles {

namespace fs = std::filesystem;

void Folder(const fs::path& folder) {
    std::vector<fs::path> made;
    // Noted before creation, since afterwards new and old folders look alike; parents that already
    // exist keep their modes. A root is its own parent and ends the walk.
    for (fs::path at = folder; !at.empty() && !fs::exists(at); at = at.parent_path()) {
        made.push_back(at);
        if (at == at.parent_path()) {
            break;
        }
    }
    fs::create_directories(folder);
    for (const fs::path& path : made) {
        fs::permissions(path, fs::perms::owner_all);
    }
    fs::permissions(folder, fs::perms::owner_all);
}

void File(const fs::path& file) {
    // Made with its mode, so that no moment passes in which another user could open it.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw fs::filesystem_error("cannot create", file, std::error_code(errno, std::generic_category()));
    }
    ::close(fd);
    // The mode given to `open` counts only for a new file, so an existing one is set here.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
}

void Close(const fs::path& path) {
    std::error_code missing;
    // Does not follow links: a symbolic link is neither kind below and is left alone.
    fs::file_status status = fs::symlink_status(path, missing);
    if (fs::is_directory(status)) {
        fs::permissions(path, fs::perms::owner_all);
    } else if (fs::is_regular_file(status)) {
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    }
}

} // namespace zorvan::PrivateFiles
