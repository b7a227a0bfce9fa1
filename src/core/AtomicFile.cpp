/*
 * Replaces files by way of a temporary one, and reads whole files back. A writer goes through
 * Open, Write and then Commit, or Finish when the caller does the swap with ReplaceFile; Abandon,
 * also run by the destructor, drops a write that did not get that far. The descriptor and the
 * temporary path are the state that says what is left to clean up. FileFaults is asked before the
 * steps that change the disk, so a crash can be simulated between them. Failures come back as a
 * false or empty result with the cause in error.
 */
#include "core/AtomicFile.h"

#include "core/FileFaults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace zorvan {
namespace {

// Returns false so that a failing step can set the error and leave in one statement.
bool Fail(std::error_code& error, int code) {
    error = std::error_code(code, std::generic_category());
    return false;
}

// A simulated crash reads as an input/output error.
bool Crash(std::error_code& error) {
    return Fail(error, EIO);
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    // A bare file name has no parent path, so "data.bin" gives ".", the current folder; an empty
    // path could not be opened for the sync.
    return folder.empty() ? std::filesystem::path(".") : folder;
}

} // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target, std::filesystem::path temp, int fd)
    : target(std::move(target)), temp(std::move(temp)), fd(fd) {}

AtomicFileWriter::AtomicFileWriter(AtomicFileWriter&& other) noexcept
    : target(std::move(other.target)), temp(std::move(other.temp)), fd(other.fd), finished(other.finished) {
    // The moved-from writer must own nothing: with the descriptor at -1 and the path empty, its
    // destructor neither closes nor deletes what now belongs to this one.
    other.fd = -1;
    other.temp.clear();
}

AtomicFileWriter& AtomicFileWriter::operator=(AtomicFileWriter&& other) noexcept {
    if (this != &other) {
        // Whatever this writer still had open is closed and its unfinished temporary file deleted
        // before the members are overwritten.
        Abandon();
        target = std::move(other.target);
        temp = std::move(other.temp);
        fd = other.fd;
        finished = other.finished;
        other.fd = -1;
        other.temp.clear();
    }
    return *this;
}

AtomicFileWriter::~AtomicFileWriter() {
    Abandon();
}

std::optional<AtomicFileWriter> AtomicFileWriter::Open(const std::filesystem::path& target, std::error_code& error,
                                                       std::optional<std::filesystem::path> tempPath, unsigned mode) {
    std::filesystem::path temp = tempPath ? *tempPath : std::filesystem::path(target.string() + ".tmp");
    if (FileFaults::Hit()) {
        Crash(error);
        return std::nullopt;
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        Fail(error, errno);
        return std::nullopt;
    }
    // A temporary file left by an earlier crash keeps its old mode unless told.
    if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) {
        // Saved first, because close and unlink can change errno.
        int code = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        Fail(error, code);
        return std::nullopt;
    }
    error.clear();
    return AtomicFileWriter(target, temp, fd);
}

bool AtomicFileWriter::Write(std::string_view bytes, std::error_code& error) {
    if (fd < 0) {
        return Fail(error, EBADF);
    }
    // One write may take only part of the bytes: if 6 of 10 are taken, the next round offers the
    // other 4. An interrupted call is simply repeated. Success leaves error as it was, so go by
    // the result.
    while (!bytes.empty()) {
        if (FileFaults::Hit()) {
            return Crash(error);
        }
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Fail(error, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool AtomicFileWriter::SyncAndClose(std::error_code& error) {
    if (fd < 0) {
        return Fail(error, EBADF);
    }
    if (FileFaults::Hit()) {
        return Crash(error);
    }
    // The data must be on disk before the rename; otherwise a crash could leave the new name on a
    // file whose content never arrived.
    if (::fsync(fd) != 0) {
        return Fail(error, errno);
    }
    if (FileFaults::Hit()) {
        return Crash(error);
    }
    int closed = ::close(fd);
    // Cleared before the result is looked at, so that Abandon does not close the same number again
    // after a failed close.
    fd = -1;
    if (closed != 0) {
        return Fail(error, errno);
    }
    return true;
}

bool AtomicFileWriter::Finish(std::error_code& error) {
    if (!SyncAndClose(error)) {
        Abandon();
        return false;
    }
    // From here on Abandon and the destructor leave the temporary file alone, and temp keeps its
    // path for the swap.
    finished = true;
    error.clear();
    return true;
}

bool AtomicFileWriter::Commit(std::error_code& error) {
    if (!Finish(error)) {
        return false;
    }
    if (!ReplaceFile(temp, target, error)) {
        // Finish has already marked the write as finished, so Abandon would not delete the file; a
        // failed swap has to do it here. After a simulated crash it stays.
        if (!FileFaults::Crashed()) {
            ::unlink(temp.c_str());
        }
        return false;
    }
    return true;
}

void AtomicFileWriter::Abandon() {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
    // A dead process deletes nothing: the temporary file stays, as after a real crash.
    if (!finished && !temp.empty() && !FileFaults::Crashed()) {
        ::unlink(temp.c_str());
    }
    // With the path gone, a second Abandon has nothing to delete.
    temp.clear();
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::error_code& error, unsigned mode) {
    std::optional<AtomicFileWriter> writer = AtomicFileWriter::Open(path, error, std::nullopt, mode);
    if (!writer) {
        return false;
    }
    if (!writer->Write(bytes, error)) {
        writer->Abandon();
        return false;
    }
    return writer->Commit(error);
}

bool ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error) {
    if (FileFaults::Hit()) {
        return Crash(error);
    }
    // On POSIX, rename replaces an existing target in one step, so a reader finds the old file or
    // the new one. Both paths must be on the same file system.
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        return Fail(error, errno);
    }
    // The rename has already happened here, so a failure at this point is reported although the
    // target has its new content.
    return SyncDirectory(FolderOf(to), error);
}

bool SyncDirectory(const std::filesystem::path& folder, std::error_code& error) {
    if (FileFaults::Hit()) {
        return Crash(error);
    }
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return Fail(error, errno);
    }
    int synced = ::fsync(fd);
    // Kept before close, which may overwrite errno.
    int code = errno;
    ::close(fd);
    if (synced != 0) {
        return Fail(error, code);
    }
    error.clear();
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail(error, errno);
        return std::nullopt;
    }
    std::string content;
    struct stat info {};
    if (::fstat(fd, &info) == 0) {
        // A folder can be opened for reading on Linux, so it is turned away here with a clear
        // error.
        if (S_ISDIR(info.st_mode)) {
            ::close(fd);
            Fail(error, EISDIR);
            return std::nullopt;
        }
        if (S_ISREG(info.st_mode) && info.st_size > 0) {
            // The size is only a hint to save reallocations; the loop reads until read returns 0,
            // so a file that grows or reports no size is still read whole.
            content.reserve(static_cast<std::size_t>(info.st_size));
        }
    }
    char buffer[65536];
    while (true) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            int code = errno;
            ::close(fd);
            Fail(error, code);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    error.clear();
    return content;
}

} // namespace zorvan
