#pragma once

#include <string>
#include <string_view>

namespace zorvan {

/// UTF-8 text by characters (code points). Broken sequences read as U+FFFD, one per bad byte, so that any bytes can
/// be counted, cut and drawn.
namespace Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
void Append(std::string& out, char32_t code);

/// The number of characters.
size_t Length(std::string_view text);
/// The first `count` characters (all of them when there are fewer), never splitting one.
std::string_view Prefix(std::string_view text, size_t count);

/// Reads the character at `offset` and moves `offset` past it.
char32_t Next(std::string_view text, size_t& offset);

} // namespace Utf8
} // namespace zorvan
