#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zorvan {

/// The UI text table as the framework sees it: the texts of its popups and error messages are table keys, looked
/// up when they are shown. The game data layer installs the table; until then a key stands for itself, as missing
/// texts do during development.
namespace TextLookup {

void SetSource(std::function<std::string(std::string_view key)> source);
std::string Get(std::string_view key);

} // namespace TextLookup
} // namespace zorvan
