#include "game/map/UISplineRenderer.h"

#include "engine/render/SpriteAsset.h"

namespace zorvan {

void UISplineRenderer::Reflect(TypeBuilder<UISplineRenderer>& type) {
    type.Base<Graphic>()
        .Field("points", &UISplineRenderer::points)
        .Field("width", &UISplineRenderer::width)
        .Field("clipFrom", &UISplineRenderer::clipFrom)
        .Field("clipTo", &UISplineRenderer::clipTo)
        .Field("textureScale", &UISplineRenderer::textureScale)
        .Field("sprite", &UISplineRenderer::sprite);
}

Spline UISplineRenderer::Curve() const {
    std::vector<glm::vec3> controls;
    controls.reserve(points.size());
    for (glm::vec2 point : points) {
        controls.emplace_back(point, 0.0f);
    }
    return Spline(std::move(controls));
}

void UISplineRenderer::Draw(const CanvasDraw& draw) {
    if (points.size() < 2 || clipTo <= clipFrom) {
        return;
    }
    SplineBand band;
    band.width = width;
    band.color = color;
    band.color.a *= draw.alpha;
    if (band.color.a <= 0) {
        return;
    }
    if (sprite) {
        band.texture = sprite->sprite.texture;
    }
    band.clipFrom = clipFrom;
    band.clipTo = clipTo;
    band.textureScale = textureScale;
    band.textureOffset = textureOffset;
    band.segmentsPerUnit = 0.1f;
    AddSplineBand(draw.list, Curve(), band, draw.transform, draw.NextStyle("UISplineRenderer"));
}

} // namespace zorvan
