#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <functional>

namespace zorvan {

class UISplineRenderer;

/// Draws and erases a line of two straight segments, as from a harbor to its callout: the first segment grows from
/// its origin to the bend, then the second from the bend to the target; erasing takes them away from the start.
namespace LineAnimation {

/// The two segments; either may be missing.
using Line = std::array<UISplineRenderer*, 2>;

void SetLineActive(const Line& line, bool isActive);
void ShowLine(const Line& line, glm::vec2 origin, glm::vec2 middle, glm::vec2 target, float duration1, float duration2,
              std::function<void()> onComplete);
void ExtinguishLine(const Line& line, glm::vec2 middle, glm::vec2 target, float duration1, float duration2);

} // namespace LineAnimation
} // namespace zorvan
