/*
 * Turns a list of world points into one line for the draw list, blending its colour from the first
 * point to the last. Points are set from outside by index and read again at each Draw, so a moved
 * point shows at the next one.
 */
#include "battle/view/LineRenderer.h"

#include "battle/view/ViewTextures.h"
#include "engine/render/ColorField.h"

namespace zorvan {

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& type) {
    type.Base<WorldGraphic>()
        .Field("width", &LineRenderer::width)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("flat", &LineRenderer::flat)
        .Field("texture", &LineRenderer::texture)
        .Field("additive", &LineRenderer::additive);
}

void LineRenderer::SetPosition(size_t index, glm::vec3 position) {
    if (index >= points.size()) {
        // Writing index 3 to the two default points makes four, with index 2 at the origin until
        // it is set.
        points.resize(index + 1);
    }
    points[index] = position;
}

void LineRenderer::Draw(DrawList& list) {
    // The test for two points also guards the division below, which would be by zero for a single
    // one.
    if (points.size() < 2 || (startColor.a <= 0 && endColor.a <= 0)) {
        return;
    }
    std::vector<LinePoint> line;
    for (size_t i = 0; i < points.size(); ++i) {
        // Goes by index, not by length: three points get 0, 0.5 and 1 however unevenly they are
        // spaced.
        float t = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        line.push_back({points[i], width, Color::Lerp(startColor, endColor, t)});
    }
    LineStyle lineStyle;
    lineStyle.alignment = flat ? LineAlignment::Plane : LineAlignment::View;
    lineStyle.normal = {0, 1, 0};
    lineStyle.texture = texture.empty() ? nullptr : ViewTextures::Get(texture);
    ItemStyle style = Style("LineRenderer");
    style.blend = additive ? BlendMode::Additive : BlendMode::Alpha;
    // The identity matrix keeps the points in world space, so the object's own transform doesn't
    // shift the line.
    list.AddLine(line, lineStyle, glm::mat4(1), style);
}

} // namespace zorvan
