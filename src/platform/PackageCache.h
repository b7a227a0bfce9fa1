#pragma once

#include "core/Hash128.h"
#include "platform/Package.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zorvan {

/// The engine's package cache: downloaded packages kept on disk between runs, each under the package's name and a
/// 128-bit hash that names its version. The key is the name alone, never the address it came from, so that a
/// changing host, node or query (the manifest's address changes every minute) finds the same entry.
///
/// Every entry is one file, written to a temporary name, synced and renamed into place, and ends with a record of
/// its name, hash and a checksum of its bytes. An entry whose file is cut or changed is found out when it is first
/// asked for in a run (and at every load), removed, and reported as not held, so that the caller fetches it again.
/// With a bound on its size the cache drops the entries used longest ago. Thread-safe.
class PackageCache {
public:
    struct Options {
        std::filesystem::path folder;
        /// Bytes the entries may take on disk; 0 sets no bound.
        uint64_t maxBytes = 0;
        /// Deflate entries as they are stored (worth it only for packages whose entries are not compressed).
        bool compress = false;
    };

    /// Makes the folder when it is missing, removes unfinished writes and damaged records, and reads which entries
    /// are held. When the folder cannot be made or read, the cache is not ready and stores nothing.
    explicit PackageCache(Options options);

    bool IsReady() const { return ready; }
    /// Why the cache is not ready.
    const std::string& Error() const { return error; }
    const Options& Settings() const { return options; }
    /// Whether packages stored from now on are deflated.
    void SetCompress(bool compress) { compressing.store(compress); }
    bool Compressing() const { return compressing.load(); }

    /// The key of a package: its address without scheme, host, query or fragment, with `root` (the address that
    /// package names are appended to) taken off when the address starts with it, lower-cased.
    /// "https://a.example/b/Bundle/x/ship/1_ab?t=5" with root "https://c.example/b/Bundle/x/" gives "ship/1_ab".
    static std::string KeyName(std::string_view address, std::string_view root = {});

    /// Whether this version of the package is held and whole.
    bool Has(std::string_view name, const Hash128& hash);

    /// Stores the package's bytes under its name and hash, replacing what was held under both. With
    /// `checkContent`, bytes whose content hash differs from `hash` are refused.
    bool Store(std::string_view name, const Hash128& hash, std::string_view bytes, std::string& error,
               bool checkContent = false);
    /// The same for a downloaded file, read in pieces; the file itself is left where it is.
    bool StoreFile(std::string_view name, const Hash128& hash, const std::filesystem::path& file, std::string& error,
                   bool checkContent = false);

    /// The stored bytes, or nothing (with the reason) when the entry is not held or damaged; a damaged entry is
    /// removed. Counts as a use for the bound on the size.
    std::shared_ptr<const std::string> Load(std::string_view name, const Hash128& hash, std::string& error);
    /// `Load`, opened as a package.
    std::optional<Package> Open(std::string_view name, const Hash128& hash, std::string& error);

    bool Remove(std::string_view name, const Hash128& hash);
    /// Removes every entry.
    void Clear();

    size_t Count() const;
    uint64_t BytesOnDisk() const;

private:
    using Key = std::pair<std::string, Hash128>;
    struct Entry {
        std::filesystem::path path;
        uint64_t bytesOnDisk = 0;
        std::filesystem::file_time_type lastUse;
        bool verified = false;
    };
    class EntryWriter;

    std::filesystem::path PathOf(const Key& key) const;
    bool StoreFrom(const Key& key, const std::function<bool(EntryWriter&, std::string&)>& feed, std::string& error,
                   bool checkContent);
    bool Verify(const Key& key, Entry& entry, std::string& error);
    void Drop(const Key& key);
    void Evict(const Key& keep);

    Options options;
    std::atomic<bool> compressing{false};
    bool ready = false;
    std::string error;
    mutable std::mutex mutex;
    std::map<Key, Entry> entries;
    uint64_t total = 0;
};

} // namespace zorvan
