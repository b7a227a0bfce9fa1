#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvan {

/// Call headers: string keys and values in the order they were sent or received.
using Metadata = std::vector<std::pair<std::string, std::string>>;

namespace GrpcMetadataExtensions {

/// The value of the first entry whose key equals `key` exactly; nothing without metadata or without such an entry.
std::optional<std::string> GetField(const std::optional<Metadata>& metadata, std::string_view key);

/// Whether the header `key` names another value than `value`: `fieldNotFoundResult` when the header is absent,
/// false when it equals `value`, and true when it differs, in which case `value` takes the header's value.
bool IfFieldNotMatch(const std::optional<Metadata>& metadata, std::string_view key, std::string& value,
                     bool fieldNotFoundResult);

} // namespace GrpcMetadataExtensions
} // namespace zorvan
