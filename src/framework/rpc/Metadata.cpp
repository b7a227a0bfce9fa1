/*
 * Looks up call headers by a linear search, so the first of several equal keys wins.
 */
#include "framework/rpc/Metadata.h"

namespace zorvan::GrpcMetadataExtensions {

std::optional<std::string> GetField(const std::optional<Metadata>& metadata, std::string_view key) {
    if (!metadata) {
        return std::nullopt;
    }
    for (const auto& [name, value] : *metadata) {
        if (name == key) {
            return value;
        }
    }
    return std::nullopt;
}

// `value` is both input and output: with "5" held and "6" in the header it becomes "6" and the
// result is true; a second call then gives false.
bool IfFieldNotMatch(const std::optional<Metadata>& metadata, std::string_view key, std::string& value,
                     bool fieldNotFoundResult) {
    std::optional<std::string> field = GetField(metadata, key);
    if (!field) {
        return fieldNotFoundResult;
    }
    if (*field == value) {
        return false;
    }
    value = *field;
    return true;
}

} // namespace zorvan::GrpcMetadataExtensions
