/*
 * Turns a list of points into coloured triangles, one independent quad per segment. Band computes
 * the geometry from the current points without changing the object, and Draw calls it afresh each
 * time, so no mesh is stored that could go stale.
 */
#include "engine/canvas/PolyLine.h"

#include "engine/canvas/CanvasDraw.h"
#include "engine/render/Vertex.h"

#include <glm/geometric.hpp>

namespace zorvan {

void PolyLine::Reflect(TypeBuilder<PolyLine>& type) {
    type.Base<Graphic>().Field("thickness", &PolyLine::thickness);
}

std::vector<glm::vec2> PolyLine::Band() const {
    std::vector<glm::vec2> corners;
    if (points.size() < 2) {
        return corners;
    }
    const float half = thickness * 0.5f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        glm::vec2 from = points[i];
        glm::vec2 to = points[i + 1];
        glm::vec2 along = to - from;
        float length = glm::length(along);
        if (length <= 0) {
            continue; // a segment drawn in from nothing, or retracted to nothing, shows nothing
        }
        glm::vec2 dir = along / length;
        glm::vec2 side(-dir.y * half, dir.x * half);
        // Each quad reaches half a thickness beyond both of its points, which fills the notch
        // where two segments meet at a right angle. With thickness 4, a segment from (0,0) to
        // (10,0) covers x -2 to 12 and y -2 to 2.
        glm::vec2 back = dir * half;
        glm::vec2 a = from - back + side;
        glm::vec2 b = from - back - side;
        glm::vec2 c = to + back - side;
        glm::vec2 d = to + back + side;
        corners.insert(corners.end(), {a, b, c, a, c, d});
    }
    return corners;
}

void PolyLine::Draw(const CanvasDraw& draw) {
    Color tint = color;
    tint.a *= draw.alpha;
    std::vector<glm::vec2> corners = Band();
    if (tint.a <= 0 || corners.empty()) {
        return;
    }
    glm::u8vec4 colour = tint.Bytes();
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    vertices.reserve(corners.size());
    indices.reserve(corners.size());
    for (glm::vec2 corner : corners) {
        // Corners are not shared between triangles, so each index is simply its vertex's position.
        indices.push_back(static_cast<uint32_t>(vertices.size()));
        vertices.push_back({{corner.x, corner.y, 0}, {0.5f, 0.5f}, colour});
    }
    draw.list.AddMesh(vertices, indices, draw.transform, nullptr, NextStyle(draw, "PolyLine"));
}

} // namespace zorvan
