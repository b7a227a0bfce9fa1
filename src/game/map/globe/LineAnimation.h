#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <vector>

namespace zorvan {

class PolyLine;
template <typename T>
class Ref;

/// Draws and erases a callout line of two segments (two poly lines of two points each) in its own time.
class LineAnimation {
public:
    using Line = std::vector<Ref<PolyLine>>;

    static void SetLineActive(const Line& line, bool isActive);
    /// Segment one grows from `origin` to `middle` in `duration1`, then segment two from `middle` to `target` in
    /// `duration2`; then `onComplete`.
    static void ShowLine(const Line& line, glm::vec2 origin, glm::vec2 middle, glm::vec2 target, float duration1,
                         float duration2, std::function<void()> onComplete = {});
    /// Segment one's start runs to `middle`, then segment two's start runs to `target`: the line goes from its start
    /// towards its end.
    static void ExtinguishLine(const Line& line, glm::vec2 middle, glm::vec2 target, float duration1, float duration2);
};

} // namespace zorvan
