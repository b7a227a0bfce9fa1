#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// Readers of the lists that master rows write as text ("1,3", "101:1,102:2").
namespace zorvan::RowText {

/// A decimal 32-bit integer with an optional sign and white space around it, as the row texts are written.
std::optional<int32_t> ParseInt(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

} // namespace zorvan::RowText
