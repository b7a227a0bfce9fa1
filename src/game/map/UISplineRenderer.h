#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Spline.h"
#include "engine/render/SpriteAsset.h"

#include <glm/vec2.hpp>

#include <vector>

namespace zorvan {

/// A band drawn along a curve through points of its own rectangle, between two fractions of the curve's length, so
/// that a line can be drawn in from either end. Its texture streams along the band with `textureOffset`.
class UISplineRenderer : public Graphic {
public:
    std::vector<glm::vec2> points;
    float width = 6.0f;
    float clipFrom = 0.0f;
    float clipTo = 1.0f;
    glm::vec2 textureScale{1.0f, 1.0f};
    glm::vec2 textureOffset{0.0f, 0.0f};
    std::shared_ptr<const SpriteAsset> sprite;

    /// The curve through `points`.
    Spline Curve() const;

    void Draw(const CanvasDraw& draw) override;
    bool HitTest(glm::vec2) override { return false; }

    static void Reflect(TypeBuilder<UISplineRenderer>& type);
};

} // namespace zorvan
