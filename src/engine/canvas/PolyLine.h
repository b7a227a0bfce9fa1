#pragma once

#include "engine/canvas/Graphic.h"

#include <glm/vec2.hpp>

#include <vector>

namespace zorvan {

/// A line through points of its rectangle's own space, drawn as a flat band `thickness` units wide in its colour,
/// with square ends. Fewer than two points, and segments of no length, draw nothing; code may change the points at any
/// time, and the next frame shows them.
class PolyLine : public Graphic {
public:
    std::vector<glm::vec2> points;
    float thickness = 4;

    void Draw(const CanvasDraw& draw) override;
    /// The band of the current points as triangles, two per segment of some length.
    std::vector<glm::vec2> Band() const;

    static void Reflect(TypeBuilder<PolyLine>& type);

protected:
    bool HitTest(glm::vec2) override { return false; }
};

} // namespace zorvan
