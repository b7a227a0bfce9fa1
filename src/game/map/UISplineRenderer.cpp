/*
 * Draws a band along a curve by cutting the visible part into short straight sprites. Draw builds
 * the curve from the control points, divides the clipped range into equal fractions, and places
 * one stretched, rotated sprite for each. The curve is rebuilt on each draw, so changes to the
 * points or the clip show the next time it is drawn.
 */
#include "game/map/UISplineRenderer.h"

#include "engine/render/SpriteAsset.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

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
    // A curve needs two points, and an empty or reversed clip range means that nothing is visible
    // yet.
    if (points.size() < 2 || clipTo <= clipFrom) {
        return;
    }
    Color tint = color;
    tint.a *= draw.alpha;
    if (tint.a <= 0) {
        return;
    }
    Spline curve = Curve();
    float length = curve.Length();
    if (length <= 0) {
        return;
    }
    // The band is drawn as short straight pieces along the curve, each a sprite like any other picture.
    const float step = 12.0f;
    // A curve 240 long clipped from 0.25 to 0.75 shows 120 units, which makes 10 pieces; a very
    // short band still gets one.
    int pieces = std::max(1, static_cast<int>(std::ceil(length * (clipTo - clipFrom) / step)));
    Sprite shape = sprite ? sprite->sprite : Sprite{};
    // This changes a local copy, not the shared asset. With the pivot at zero, each piece can be
    // placed by its corner below.
    shape.pivot = glm::vec2(0);
    shape.border = glm::vec4(0);
    for (int i = 0; i < pieces; ++i) {
        float from = clipFrom + (clipTo - clipFrom) * static_cast<float>(i) / static_cast<float>(pieces);
        float to = clipFrom + (clipTo - clipFrom) * static_cast<float>(i + 1) / static_cast<float>(pieces);
        glm::vec3 a = curve.PointAt(from);
        glm::vec3 b = curve.PointAt(to);
        glm::vec2 along{b.x - a.x, b.y - a.y};
        float span = std::sqrt(along.x * along.x + along.y * along.y);
        // Two equal ends give no direction to turn the piece to.
        if (span <= 0) {
            continue;
        }
        // Overlap the pieces a little so that bends show no gaps.
        shape.size = glm::vec2(span + width * 0.5f, width);
        // The texture's stripes stream along the band: brightness runs in waves of `textureScale.y` per curve,
        // shifted by `textureOffset.y`.
        float wave = std::cos(6.2831853f * (from * textureScale.y - textureOffset.y));
        // Brightness stays between 0.6 and 1.0 of the tint. The wave is measured on the whole
        // curve, so it does not shift when the clip range moves.
        float light = 0.8f + 0.2f * wave;
        shape.color = Color{tint.r * light, tint.g * light, tint.b * light, tint.a};
        // Read from the last step up: the piece is lowered by half its width to centre it on the
        // curve, turned to the local direction, then moved to its start.
        glm::mat4 transform = glm::translate(draw.transform, glm::vec3(a.x, a.y, 0));
        transform = glm::rotate(transform, std::atan2(along.y, along.x), glm::vec3(0, 0, 1));
        transform = glm::translate(transform, glm::vec3(0, -width * 0.5f, 0));
        draw.list.AddSprite(shape, transform, draw.NextStyle("UISplineRenderer"));
    }
}

} // namespace zorvan
