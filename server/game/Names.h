#pragma once

#include <string_view>

namespace zorvan {

/// The texts that players choose and the server keeps.
namespace Names {

/// A player name: 1 to 16 characters of valid UTF-8, no control characters or direction controls, not only blanks
/// and characters that draw nothing (`IsInvisibleCharacter`).
bool IsPlayerName(std::string_view name);

/// A handover account name: 1 to 32 characters under the same rules.
bool IsHandoverName(std::string_view name);

/// A handover password: 1 to 64 ASCII letters and digits, the characters the client's field admits.
bool IsPassword(std::string_view password);

} // namespace Names

} // namespace zorvan
