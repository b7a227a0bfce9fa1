/*
 * Typed getters built on the virtual Find, so each settings source supplies only the raw lookup.
 */
#include "framework/Settings.h"

namespace zorvan {

// An entry that is present but empty returns the empty string, not the fallback.
std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    std::optional<std::string> value = Find(key);
    return value ? *value : std::string(fallback);
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
    std::optional<std::string> value = Find(key);
    if (!value) {
        return fallback;
    }
    // The match is exact and case-sensitive: "True" yields the fallback.
    if (*value == "true" || *value == "1") {
        return true;
    }
    if (*value == "false" || *value == "0") {
        return false;
    }
    return fallback;
}

std::optional<std::string> MemorySettings::Find(std::string_view key) const {
    auto found = entries.find(key);
    if (found == entries.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace zorvan
