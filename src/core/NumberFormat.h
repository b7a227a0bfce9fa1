#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

/// Numbers written by the .NET family's numeric format strings, in the game's Japanese culture ("12.50%").
///
/// Standard formats: D and d (integers only; at least n digits), F and f (n decimals, default 2), P and p (times 100,
/// n decimals, default 2, then "%"), G and g (n significant digits; without n an integer is written whole, a float
/// with 7 digits and a double in its shortest round-trip form), R and r (shortest round-trip form).
/// Custom formats: 0 (a digit or 0), # (a digit if any), the first "." (decimal point), % (times 100), quoted or
/// backslash-escaped literals, every other character as itself. "0.##" of 2.5 is "2.5", "000" of 7 is "007".
///
/// Rounding is to nearest, halves away from zero. Standard formats round the exact binary value: 0.125 as "F2" is
/// "0.13", 2.675 (held as 2.67499...) is "2.67". Custom formats first take a double to 15 and a float to 7
/// significant digits, as the .NET family does: 2.675 as "0.##" is "2.68". A result that rounds to zero carries no
/// minus sign.
///
/// An empty format is the type's default. A malformed format gives no text (absent); the caller decides how to fall
/// back.
namespace NumberFormat {

std::optional<std::string> Integer(std::int64_t value, std::string_view format);
std::optional<std::string> Unsigned(std::uint64_t value, std::string_view format);
std::optional<std::string> Double(double value, std::string_view format);
std::optional<std::string> Float(float value, std::string_view format);

} // namespace NumberFormat
} // namespace zorvan
