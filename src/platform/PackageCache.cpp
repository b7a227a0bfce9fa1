#include "platform/PackageCache.h"

#include "core/AtomicFile.h"
#include "core/Log.h"
#include "platform/Crypto.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>

namespace zorvan {
namespace {

constexpr std::string_view Magic = "ZVPKCACH";
constexpr uint32_t FormatVersion = 1;
constexpr uint32_t FlagDeflated = 1;
// Name length, hash, checksum, stored size, original size, flags, format version, magic.
constexpr size_t TailBytes = 4 + 16 + 16 + 8 + 8 + 4 + 4 + 8;
constexpr size_t MaxNameBytes = 4096;
constexpr size_t ChunkBytes = 1 << 20;

void PutU32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

void PutU64(std::string& out, uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

void PutHash(std::string& out, const Hash128& hash) {
    for (uint32_t word : hash.words) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            out.push_back(static_cast<char>((word >> shift) & 0xFF));
        }
    }
}

uint64_t GetLE(std::string_view in, size_t at, int bytes) {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<uint8_t>(in[at + static_cast<size_t>(i)]);
    }
    return value;
}

Hash128 GetHash(std::string_view in, size_t at) {
    std::array<uint8_t, 16> raw;
    for (size_t i = 0; i < 16; ++i) {
        raw[i] = static_cast<uint8_t>(in[at + i]);
    }
    return Hash128::FromBytes(raw);
}

/// The record at the end of an entry file.
struct Trailer {
    std::string name;
    Hash128 hash;
    Hash128 checksum;
    uint64_t storedSize = 0;
    uint64_t originalSize = 0;
    uint32_t flags = 0;

    std::string Encode() const {
        std::string out = name;
        PutU32(out, static_cast<uint32_t>(name.size()));
        PutHash(out, hash);
        PutHash(out, checksum);
        PutU64(out, storedSize);
        PutU64(out, originalSize);
        PutU32(out, flags);
        PutU32(out, FormatVersion);
        out.append(Magic);
        return out;
    }

    /// Reads the record from the end of a file of `fileSize` bytes; `tail` holds at least its last `TailBytes`.
    /// `readName` fetches the name, which lies before the fixed part.
    static std::optional<Trailer> Decode(std::string_view tail, uint64_t fileSize,
                                         const std::function<std::optional<std::string>(uint64_t, size_t)>& readName) {
        if (tail.size() < TailBytes || fileSize < TailBytes) {
            return std::nullopt;
        }
        std::string_view fixed = tail.substr(tail.size() - TailBytes);
        if (fixed.substr(TailBytes - 8) != Magic || GetLE(fixed, TailBytes - 12, 4) != FormatVersion) {
            return std::nullopt;
        }
        Trailer trailer;
        auto nameBytes = static_cast<size_t>(GetLE(fixed, 0, 4));
        trailer.hash = GetHash(fixed, 4);
        trailer.checksum = GetHash(fixed, 20);
        trailer.storedSize = GetLE(fixed, 36, 8);
        trailer.originalSize = GetLE(fixed, 44, 8);
        trailer.flags = static_cast<uint32_t>(GetLE(fixed, 52, 4));
        if (nameBytes == 0 || nameBytes > MaxNameBytes || trailer.storedSize > fileSize ||
            trailer.storedSize + nameBytes + TailBytes != fileSize) {
            return std::nullopt;
        }
        std::optional<std::string> name = readName(trailer.storedSize, nameBytes);
        if (!name) {
            return std::nullopt;
        }
        trailer.name = std::move(*name);
        return trailer;
    }
};

std::optional<Trailer> ReadTrailer(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    auto size = static_cast<uint64_t>(in.tellg());
    if (size < TailBytes) {
        return std::nullopt;
    }
    std::string tail(TailBytes, '\0');
    in.seekg(static_cast<std::streamoff>(size - TailBytes));
    if (!in.read(tail.data(), static_cast<std::streamsize>(tail.size()))) {
        return std::nullopt;
    }
    return Trailer::Decode(tail, size, [&](uint64_t at, size_t length) -> std::optional<std::string> {
        std::string name(length, '\0');
        in.clear();
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(name.data(), static_cast<std::streamsize>(length))) {
            return std::nullopt;
        }
        return name;
    });
}

} // namespace

/// Writes one entry: the payload (deflated when asked), then its record, through an atomic file.
class PackageCache::EntryWriter {
public:
    EntryWriter(AtomicFileWriter file, bool deflate, bool hashOriginal)
        : file(std::move(file)), deflate(deflate), hashOriginal(hashOriginal) {
        if (deflate) {
            stream.zalloc = Z_NULL;
            stream.zfree = Z_NULL;
            stream.opaque = Z_NULL;
            deflating = deflateInit(&stream, Z_BEST_SPEED) == Z_OK;
        }
    }
    ~EntryWriter() {
        if (deflating) {
            deflateEnd(&stream);
        }
    }
    EntryWriter(const EntryWriter&) = delete;
    EntryWriter& operator=(const EntryWriter&) = delete;

    bool Write(std::string_view bytes, std::string& error) {
        originalSize += bytes.size();
        if (hashOriginal) {
            original.Update(bytes);
        }
        if (!deflate) {
            return Emit(bytes, error);
        }
        return Deflate(bytes, Z_NO_FLUSH, error);
    }

    bool Commit(const std::string& name, const Hash128& hash, std::optional<Hash128>& originalHash,
                std::string& error) {
        if (deflate && !Deflate({}, Z_FINISH, error)) {
            return false;
        }
        Trailer trailer;
        trailer.name = name;
        trailer.hash = hash;
        trailer.checksum = stored.Finish();
        trailer.storedSize = storedSize;
        trailer.originalSize = originalSize;
        trailer.flags = deflate ? FlagDeflated : 0;
        if (hashOriginal) {
            originalHash = original.Finish();
        }
        std::error_code code;
        if (!file.Write(trailer.Encode(), code)) {
            error = code.message();
            return false;
        }
        bytesOnDisk = storedSize + trailer.name.size() + TailBytes;
        return true;
    }

    bool Finish(std::error_code& code) { return file.Commit(code); }
    void Abandon() { file.Abandon(); }

    uint64_t bytesOnDisk = 0;

private:
    bool Emit(std::string_view bytes, std::string& error) {
        stored.Update(bytes);
        storedSize += bytes.size();
        std::error_code code;
        if (!file.Write(bytes, code)) {
            error = code.message();
            return false;
        }
        return true;
    }

    bool Deflate(std::string_view bytes, int flush, std::string& error) {
        if (!deflating) {
            error = "the compressor could not start";
            return false;
        }
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream.avail_in = static_cast<uInt>(bytes.size());
        std::string out(64 * 1024, '\0');
        while (true) {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            int result = ::deflate(&stream, flush);
            if (result == Z_STREAM_ERROR) {
                error = "compressing failed";
                return false;
            }
            size_t produced = out.size() - stream.avail_out;
            if (produced > 0 && !Emit(std::string_view(out.data(), produced), error)) {
                return false;
            }
            if (flush == Z_FINISH ? result == Z_STREAM_END : (stream.avail_in == 0 && stream.avail_out != 0)) {
                return true;
            }
        }
    }

    AtomicFileWriter file;
    bool deflate;
    bool hashOriginal;
    bool deflating = false;
    z_stream stream{};
    Crypto::ContentHasher stored;
    Crypto::ContentHasher original;
    uint64_t storedSize = 0;
    uint64_t originalSize = 0;
};

PackageCache::PackageCache(Options givenOptions) : options(std::move(givenOptions)), compressing(options.compress) {
    namespace fs = std::filesystem;
    std::error_code code;
    if (options.folder.empty()) {
        error = "no folder given for the package cache";
        return;
    }
    fs::create_directories(options.folder, code);
    if (code || !fs::is_directory(options.folder)) {
        error = fmt::format("{}: cannot make the package cache folder ({})", options.folder.string(),
                            code ? code.message() : "not a folder");
        Log::Error("{}", error);
        return;
    }
    fs::directory_iterator it(options.folder, code);
    if (code) {
        error = fmt::format("{}: cannot read the package cache folder ({})", options.folder.string(), code.message());
        Log::Error("{}", error);
        return;
    }
    for (const fs::directory_entry& file : it) {
        const fs::path& path = file.path();
        if (!file.is_regular_file(code)) {
            continue;
        }
        if (path.extension() == ".tmp") {
            fs::remove(path, code);
            continue;
        }
        if (path.extension() != ".pkg") {
            continue;
        }
        std::optional<Trailer> trailer = ReadTrailer(path);
        if (!trailer || PathOf({trailer->name, trailer->hash}) != path) {
            Log::Warning("[PackageCache] Removing the damaged entry {}", path.filename().string());
            fs::remove(path, code);
            continue;
        }
        Entry entry;
        entry.path = path;
        entry.bytesOnDisk = file.file_size(code);
        entry.lastUse = file.last_write_time(code);
        total += entry.bytesOnDisk;
        entries[{trailer->name, trailer->hash}] = std::move(entry);
    }
    ready = true;
    std::lock_guard lock(mutex);
    Evict({});
}

std::string PackageCache::KeyName(std::string_view address, std::string_view root) {
    auto pathOf = [](std::string_view text) {
        text = text.substr(0, text.find_first_of("?#"));
        size_t scheme = text.find("://");
        if (scheme != std::string_view::npos) {
            text.remove_prefix(scheme + 3);
            size_t slash = text.find('/');
            text = slash == std::string_view::npos ? std::string_view() : text.substr(slash);
        }
        while (!text.empty() && (text.front() == '/' || text.front() == '\\')) {
            text.remove_prefix(1);
        }
        return text;
    };
    std::string_view path = pathOf(address);
    std::string_view rootPath = pathOf(root);
    if (!rootPath.empty() && path.size() > rootPath.size() && path.starts_with(rootPath)) {
        path.remove_prefix(rootPath.size());
        while (!path.empty() && (path.front() == '/' || path.front() == '\\')) {
            path.remove_prefix(1);
        }
    }
    return Package::NormalizeName(path);
}

std::filesystem::path PackageCache::PathOf(const Key& key) const {
    // The name goes in as a hash of itself: names hold slashes and may be long.
    return options.folder / (Crypto::ContentHash(key.first).ToHex() + "-" + key.second.ToHex() + ".pkg");
}

bool PackageCache::Has(std::string_view name, const Hash128& hash) {
    std::lock_guard lock(mutex);
    Key key{Package::NormalizeName(name), hash};
    auto it = entries.find(key);
    if (it == entries.end()) {
        return false;
    }
    if (it->second.verified) {
        return true;
    }
    std::string reason;
    if (!Verify(key, it->second, reason)) {
        Log::Warning("[PackageCache] {} is damaged ({}); it will be fetched again", key.first, reason);
        Drop(key);
        return false;
    }
    return true;
}

bool PackageCache::Verify(const Key& key, Entry& entry, std::string& reason) {
    std::optional<Trailer> trailer = ReadTrailer(entry.path);
    if (!trailer || trailer->name != key.first || trailer->hash != key.second) {
        reason = "its record is damaged";
        return false;
    }
    std::ifstream in(entry.path, std::ios::binary);
    Crypto::ContentHasher hasher;
    std::string chunk(ChunkBytes, '\0');
    uint64_t left = trailer->storedSize;
    while (left > 0) {
        auto take = static_cast<std::streamsize>(std::min<uint64_t>(left, chunk.size()));
        if (!in.read(chunk.data(), take)) {
            reason = "it is cut short";
            return false;
        }
        hasher.Update(std::string_view(chunk.data(), static_cast<size_t>(take)));
        left -= static_cast<uint64_t>(take);
    }
    if (hasher.Finish() != trailer->checksum) {
        reason = "its bytes do not match their checksum";
        return false;
    }
    entry.verified = true;
    return true;
}

void PackageCache::Drop(const Key& key) {
    auto it = entries.find(key);
    if (it == entries.end()) {
        return;
    }
    std::error_code code;
    std::filesystem::remove(it->second.path, code);
    total -= std::min(total, it->second.bytesOnDisk);
    entries.erase(it);
}

void PackageCache::Evict(const Key& keep) {
    if (options.maxBytes == 0) {
        return;
    }
    while (total > options.maxBytes) {
        auto oldest = entries.end();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->first != keep && (oldest == entries.end() || it->second.lastUse < oldest->second.lastUse)) {
                oldest = it;
            }
        }
        if (oldest == entries.end()) {
            return;
        }
        Key key = oldest->first;
        Drop(key);
    }
}

bool PackageCache::StoreFrom(const Key& key, const std::function<bool(EntryWriter&, std::string&)>& feed,
                             std::string& errorText, bool checkContent) {
    if (!ready) {
        errorText = fmt::format("{}: the package cache is not ready ({})", key.first, error);
        return false;
    }
    if (key.first.empty() || key.first.size() > MaxNameBytes) {
        errorText = "a package needs a name of 1 to 4096 bytes";
        return false;
    }
    std::filesystem::path path = PathOf(key);
    std::error_code code;
    std::optional<AtomicFileWriter> file = AtomicFileWriter::Open(path, code);
    if (!file) {
        errorText = fmt::format("{}: cannot write {} ({})", key.first, path.string(), code.message());
        return false;
    }
    EntryWriter writer(std::move(*file), compressing.load(), checkContent);
    std::string reason;
    std::optional<Hash128> content;
    if (!feed(writer, reason) || !writer.Commit(key.first, key.second, content, reason)) {
        writer.Abandon();
        errorText = fmt::format("{}: cannot be stored ({})", key.first, reason);
        return false;
    }
    if (checkContent && content != key.second) {
        writer.Abandon();
        errorText = fmt::format("{}: the bytes do not match the hash {} (they hash to {})", key.first,
                                key.second.ToHex(), content ? content->ToHex() : std::string("nothing"));
        return false;
    }
    if (!writer.Finish(code)) {
        errorText = fmt::format("{}: cannot be stored ({})", key.first, code.message());
        return false;
    }
    Entry entry;
    entry.path = path;
    entry.bytesOnDisk = writer.bytesOnDisk;
    entry.lastUse = std::filesystem::file_time_type::clock::now();
    entry.verified = true;
    auto old = entries.find(key);
    if (old != entries.end()) {
        total -= std::min(total, old->second.bytesOnDisk);
    }
    total += entry.bytesOnDisk;
    entries[key] = std::move(entry);
    Evict(key);
    return true;
}

bool PackageCache::Store(std::string_view name, const Hash128& hash, std::string_view bytes, std::string& errorText,
                         bool checkContent) {
    std::lock_guard lock(mutex);
    return StoreFrom(
        {Package::NormalizeName(name), hash},
        [&](EntryWriter& writer, std::string& reason) {
            for (size_t at = 0; at < bytes.size(); at += ChunkBytes) {
                if (!writer.Write(bytes.substr(at, ChunkBytes), reason)) {
                    return false;
                }
            }
            return true;
        },
        errorText, checkContent);
}

bool PackageCache::StoreFile(std::string_view name, const Hash128& hash, const std::filesystem::path& source,
                             std::string& errorText, bool checkContent) {
    std::lock_guard lock(mutex);
    return StoreFrom(
        {Package::NormalizeName(name), hash},
        [&](EntryWriter& writer, std::string& reason) {
            std::ifstream in(source, std::ios::binary);
            if (!in) {
                reason = source.string() + " cannot be read";
                return false;
            }
            std::string chunk(ChunkBytes, '\0');
            while (in) {
                in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
                auto got = static_cast<size_t>(in.gcount());
                if (got > 0 && !writer.Write(std::string_view(chunk.data(), got), reason)) {
                    return false;
                }
            }
            if (in.bad()) {
                reason = source.string() + " cannot be read";
                return false;
            }
            return true;
        },
        errorText, checkContent);
}

std::shared_ptr<const std::string> PackageCache::Load(std::string_view name, const Hash128& hash,
                                                      std::string& errorText) {
    std::lock_guard lock(mutex);
    Key key{Package::NormalizeName(name), hash};
    auto it = entries.find(key);
    if (it == entries.end()) {
        errorText = fmt::format("{} ({}) is not in the package cache", key.first, hash.ToHex());
        return nullptr;
    }
    auto damaged = [&](const std::string& why) -> std::shared_ptr<const std::string> {
        errorText = fmt::format("{} in the package cache is damaged ({})", key.first, why);
        Log::Warning("[PackageCache] {}", errorText);
        Drop(key);
        return nullptr;
    };
    std::error_code code;
    std::optional<std::string> file = ReadFile(it->second.path, code);
    if (!file) {
        return damaged(code.message());
    }
    std::optional<Trailer> trailer = Trailer::Decode(
        *file, file->size(), [&](uint64_t at, size_t length) { return std::optional(file->substr(at, length)); });
    if (!trailer || trailer->name != key.first || trailer->hash != key.second) {
        return damaged("its record does not match");
    }
    std::string_view stored(file->data(), static_cast<size_t>(trailer->storedSize));
    if (Crypto::ContentHash(stored) != trailer->checksum) {
        return damaged("its bytes do not match their checksum");
    }
    std::shared_ptr<std::string> bytes;
    if (trailer->flags & FlagDeflated) {
        if (trailer->originalSize > Package::MaxEntryBytes * 4) {
            return damaged("it claims to be too large");
        }
        bytes = std::make_shared<std::string>(static_cast<size_t>(trailer->originalSize), '\0');
        uLongf size = static_cast<uLongf>(bytes->size());
        int result = uncompress(reinterpret_cast<Bytef*>(bytes->data()), &size,
                                reinterpret_cast<const Bytef*>(stored.data()), static_cast<uLong>(stored.size()));
        if (result != Z_OK || size != trailer->originalSize) {
            return damaged("it does not inflate");
        }
    } else {
        file->resize(static_cast<size_t>(trailer->storedSize));
        bytes = std::make_shared<std::string>(std::move(*file));
    }
    it->second.verified = true;
    it->second.lastUse = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(it->second.path, it->second.lastUse, code);
    return bytes;
}

std::optional<Package> PackageCache::Open(std::string_view name, const Hash128& hash, std::string& errorText) {
    std::shared_ptr<const std::string> bytes = Load(name, hash, errorText);
    if (!bytes) {
        return std::nullopt;
    }
    std::optional<Package> package = Package::FromBytes(std::move(bytes), Package::NormalizeName(name), errorText);
    if (!package) {
        // Whole bytes that are no package came so from the server; holding them would only fail again.
        Remove(name, hash);
    }
    return package;
}

bool PackageCache::Remove(std::string_view name, const Hash128& hash) {
    std::lock_guard lock(mutex);
    Key key{Package::NormalizeName(name), hash};
    if (!entries.count(key)) {
        return false;
    }
    Drop(key);
    return true;
}

void PackageCache::Clear() {
    std::lock_guard lock(mutex);
    while (!entries.empty()) {
        Key key = entries.begin()->first;
        Drop(key);
    }
}

size_t PackageCache::Count() const {
    std::lock_guard lock(mutex);
    return entries.size();
}

uint64_t PackageCache::BytesOnDisk() const {
    std::lock_guard lock(mutex);
    return total;
}

} // namespace zorvan
