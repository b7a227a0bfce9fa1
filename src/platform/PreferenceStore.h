#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zorvan {

/// The device's key-value preferences: strings, 32-bit integers and booleans under text keys, kept in one file that
/// `Save` replaces atomically. A value read as another type than it was stored gives the default.
///
/// A protected store keeps its file sealed (AES-256-GCM) under a random per-install key held in a file that only
/// this user may read, so that neither values nor keys are readable on disk.
///
/// A file that cannot be read back (damaged, cut, sealed under another key) is renamed aside with ".damaged-N"
/// appended, never overwritten, and the store starts from its defaults; a warning names both files. Values are never
/// logged.
///
/// Main thread only.
class PreferenceStore {
public:
    using Value = std::variant<std::int32_t, std::string, bool>;

    static PreferenceStore OpenPlain(std::filesystem::path file);
    /// `keyFile` is created (mode 0600) when missing; a damaged key file is set aside and replaced, which makes the
    /// old store unreadable and sets it aside in turn.
    static PreferenceStore OpenProtected(std::filesystem::path file, std::filesystem::path keyFile);

    PreferenceStore(PreferenceStore&& other) noexcept;
    PreferenceStore& operator=(PreferenceStore&& other) noexcept;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    ~PreferenceStore();

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, std::int32_t value);
    void SetBool(std::string_view key, bool value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the store to the device when anything changed since the last save. False, with an error logged, when
    /// it could not.
    bool Save();

    const std::filesystem::path& File() const { return file; }
    /// The store's file was there when it was opened but could not be read: it was set aside (or left alone when
    /// it could not be), and the store holds its defaults.
    bool Unreadable() const { return unreadable; }
    bool IsProtected() const { return isProtected; }

private:
    PreferenceStore(std::filesystem::path file, bool isProtected);
    void Load();
    void Set(std::string_view key, Value value);
    std::optional<std::string> Encode() const;

    std::filesystem::path file;
    bool isProtected = false;
    std::vector<std::uint8_t> key;
    std::map<std::string, Value, std::less<>> values;
    bool dirty = false;
    /// Set when the file exists but could be neither read nor moved aside: saving would destroy it.
    bool blocked = false;
    bool unreadable = false;
};

/// Moves a file that cannot be used to the first free name `<name>.damaged-N`, never replacing another file.
/// Returns the new path.
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& file);

} // namespace zorvan
