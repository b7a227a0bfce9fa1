#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// A dark cover over its rectangle with one rectangular hole, its edges given from 0 to 1 of the rectangle (left
/// and right from the left, bottom and top from the bottom). Touches pass through the hole only.
class HollowMask : public Graphic {
public:
    float left = 0;
    float right = 1;
    float top = 1;
    float bottom = 0;

    /// The hole over everything: nothing is covered.
    void SetDefault();
    /// No hole: all edges at the middle, everything covered.
    void SetAllMask();
    void SetHole(float holeLeft, float holeRight, float holeTop, float holeBottom);

    void Draw(const CanvasDraw& draw) override;
    bool HitTest(glm::vec2 local) override;

    static void Reflect(TypeBuilder<HollowMask>& type);
};

} // namespace zorvan
