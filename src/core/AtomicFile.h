#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace zorvan {

/// Writes a file so that a crash at any moment leaves either the old content or the new, never a mix: the bytes go
/// to a temporary file in the same folder, which is synced, renamed over the target, and the folder synced. A crash
/// may leave the temporary file behind; the next write to the same target reuses it.
class AtomicFileWriter {
public:
    /// Opens the temporary file (`tempPath`, or the target's path followed by ".tmp"), emptied, with `mode`.
    static std::optional<AtomicFileWriter> Open(const std::filesystem::path& target, std::error_code& error,
                                                std::optional<std::filesystem::path> tempPath = std::nullopt,
                                                unsigned mode = 0644);

    AtomicFileWriter(AtomicFileWriter&& other) noexcept;
    AtomicFileWriter& operator=(AtomicFileWriter&& other) noexcept;
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    /// Abandons a write that was neither committed nor finished.
    ~AtomicFileWriter();

    bool Write(std::string_view bytes, std::error_code& error);
    /// Syncs and closes the temporary file and renames it over the target.
    bool Commit(std::error_code& error);
    /// Syncs and closes the temporary file and leaves it for `ReplaceFile`, for callers that must act between the
    /// end of the data and the swap.
    bool Finish(std::error_code& error);
    /// Closes and deletes the temporary file; the target is untouched.
    void Abandon();

    const std::filesystem::path& TempPath() const { return temp; }
    const std::filesystem::path& TargetPath() const { return target; }

private:
    AtomicFileWriter(std::filesystem::path target, std::filesystem::path temp, int fd);
    bool SyncAndClose(std::error_code& error);

    std::filesystem::path target;
    std::filesystem::path temp;
    int fd = -1;
    bool finished = false;
};

/// The whole of `bytes` as the new content of `path`, atomically.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::error_code& error,
                     unsigned mode = 0644);

/// Renames `from` over `to` (never deleting `to` first) and syncs the folder of `to`.
bool ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error);

/// Syncs a folder, so that a rename or creation in it survives a crash.
bool SyncDirectory(const std::filesystem::path& folder, std::error_code& error);

/// The whole content of a file; absent, with `error` set, when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code& error);

} // namespace zorvan
