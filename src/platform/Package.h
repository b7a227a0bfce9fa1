#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;
struct zip_source;

namespace zorvan {

/// An asset package: a zip archive of named entries. Entry names are paths with forward slashes, lower-cased, so
/// that an entry is found whatever the letter case of the name asked for. An entry's extension says what kind of
/// asset it holds; the engine's asset catalog turns the bytes into objects.
///
/// A package is read where it lies: from a file, or from bytes in memory that it keeps alive. Main thread only.
class Package {
public:
    /// Opens a package file. On failure, `error` names the file and says why.
    static std::optional<Package> Open(const std::filesystem::path& path, std::string& error);
    /// Reads a package held in memory; `name` labels it in errors.
    static std::optional<Package> FromBytes(std::shared_ptr<const std::string> bytes, std::string name,
                                            std::string& error);

    Package(Package&& other) noexcept;
    Package& operator=(Package&& other) noexcept;
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;
    ~Package();

    /// Every entry name, lower-cased, in the order of the archive.
    const std::vector<std::string>& Names() const { return names; }
    /// The stored name of the entry called `name` (letter case and back slashes ignored), or nothing.
    std::optional<std::string> Find(std::string_view name) const;
    /// The bytes of entry `name` (found as by `Find`). On failure, `error` names the package and the entry.
    std::optional<std::string> Read(std::string_view name, std::string& error) const;
    /// What the package was opened from, for messages.
    const std::string& Label() const { return label; }

    /// An entry name as packages store it: ASCII letters lower-cased, back slashes turned into slashes.
    static std::string NormalizeName(std::string_view name);

    /// Entries larger than this are refused rather than read into memory.
    static constexpr uint64_t MaxEntryBytes = 512ull << 20;

private:
    Package(zip* archive, std::shared_ptr<const std::string> bytes, std::string label);
    void Index();

    zip* archive = nullptr;
    std::shared_ptr<const std::string> bytes;
    std::string label;
    std::vector<std::string> names;
    std::vector<uint64_t> indices;
};

/// Writes packages for the content build. The same entries give the same bytes, so that a package's content hash
/// changes only when its content does: entries are sorted by name and carry a fixed time stamp.
class PackageWriter {
public:
    /// Adds an entry; `compress` deflates it (leave it off for pictures and clips, which are compressed already).
    /// Returns false for a name that is empty, leaves the package (".." or absolute) or is already taken.
    bool Add(std::string_view name, std::string bytes, bool compress = true);

    bool Empty() const { return entries.empty(); }

    /// The archive's bytes. Throws `std::runtime_error` when the archive cannot be built.
    std::string Finish() const;
    /// Writes the archive atomically (temporary file, sync, rename).
    bool Write(const std::filesystem::path& path, std::string& error) const;

private:
    struct Entry {
        std::string name;
        std::string bytes;
        bool compress = true;
    };
    std::vector<Entry> entries;
};

} // namespace zorvan
