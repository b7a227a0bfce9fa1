#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvan {

/// Lengths and cuts of UTF-8 text counted in characters (code points), never in bytes. A byte that does not start a
/// well-formed sequence counts as one character of its own, so that damaged text can still be measured and cut
/// without ever splitting a valid character.
namespace Utf8 {

/// Byte length of the character starting at `text[offset]` (1 for a stray byte); 0 at the end.
std::size_t CharBytes(std::string_view text, std::size_t offset);

/// Decodes the character at `offset`, advancing it; a malformed byte yields U+FFFD and advances by one.
char32_t Next(std::string_view text, std::size_t& offset);

/// Appends `code` as UTF-8; values that are not Unicode scalars are written as U+FFFD.
void Append(std::string& out, char32_t code);

std::size_t Length(std::string_view text);

/// The first `count` characters of `text` (all of it when it is shorter).
std::string_view Prefix(std::string_view text, std::size_t count);

/// `count` characters from character `start`; clamped to the text.
std::string_view Substring(std::string_view text, std::size_t start, std::size_t count);

bool IsValid(std::string_view text);

} // namespace Utf8
} // namespace zorvan
