/*
 * Hashes files in pieces of 65536 bytes and turns the digest into a quoted tag, which is cached
 * per path under a mutex and reused while the file's time and size stay the same.
 */
#include "server/content/FileTags.h"

#include "platform/Crypto.h"

#include <fstream>
#include <system_error>

namespace zorvan {

std::optional<Hash128> HashFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    Crypto::ContentHasher hasher;
    std::string buffer(size_t{1} << 16, '\0');
    // The last read comes up short and ends the loop, yet its `gcount` bytes are still hashed; an
    // empty file hashes as no bytes.
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        hasher.Update(std::string_view(buffer.data(), static_cast<size_t>(in.gcount())));
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return hasher.Finish();
}

std::optional<std::string> FileTags::Tag(const std::filesystem::path& file) {
    std::error_code error;
    // Taken before hashing, so that a file whose time or size changes meanwhile is kept under its
    // old stamp and hashed again next time.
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
    std::optional<Hash128> hash = HashFile(file);
    if (!hash) {
        return std::nullopt;
    }
    std::string tag = "\"" + hash->ToHex() + "\"";
    std::lock_guard lock(mutex);
    known[file] = Known{time, size, tag};
    return tag;
}

} // namespace zorvan
