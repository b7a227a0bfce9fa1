#pragma once

#include <functional>
#include <string>

namespace zorvan {

class Label;

/// Typing a label's text character by character with the typewriter on its object, which each call adds when the
/// object has none. Speed is in characters per second; 0 or less shows the text at once.
namespace TypeTextComponentUtility {

void TypeText(Label& label, const std::string& text, float speed, std::function<void()> onComplete);
/// Shows `textShown` at once and types `text` after it.
void AppendText(Label& label, const std::string& text, const std::string& textShown, float speed,
                std::function<void()> onComplete);
/// Typing is under way and can be finished at once.
bool IsSkippable(Label& label);
void SkipTypeText(Label& label);

} // namespace TypeTextComponentUtility
} // namespace zorvan
