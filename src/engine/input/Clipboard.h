#pragma once

#include <string>

namespace zorvan {

/// The system clipboard, as UTF-8 text. Without a video system (headless runs) it is a clipboard of the process's
/// own, so copy and paste still work between fields.
namespace Clipboard {

void SetText(const std::string& text);
std::string Text();

} // namespace Clipboard
} // namespace zorvan
