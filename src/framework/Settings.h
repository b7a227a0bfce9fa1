#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

/// The one source of build settings, addresses and keys. The framework fills it from the settings file at start;
/// nothing else in the client holds a host name, a store page or a key of its own.
class Settings {
public:
    virtual ~Settings() = default;

    virtual std::optional<std::string> Find(std::string_view key) const = 0;

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// "true", "1", "false" or "0"; anything else, or no entry, gives `fallback`.
    bool GetBool(std::string_view key, bool fallback) const;
};

/// Settings held in memory: what the settings file was read into, or what a test sets.
class MemorySettings : public Settings {
public:
    MemorySettings() = default;
    MemorySettings(std::initializer_list<std::pair<const std::string, std::string>> entries) : entries(entries) {}

    std::optional<std::string> Find(std::string_view key) const override;
    void Set(std::string key, std::string value) { entries[std::move(key)] = std::move(value); }

private:
    std::map<std::string, std::string, std::less<>> entries;
};

} // namespace zorvan
