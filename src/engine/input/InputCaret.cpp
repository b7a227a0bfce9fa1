/*
 * Turns the boxes into one mesh of two-triangle quads and hands it to the canvas in a single call,
 * tinted by the graphic's color and the canvas alpha; with no boxes it adds nothing.
 */
#include "engine/input/InputCaret.h"

namespace zorvan {

void InputCaret::Draw(const CanvasDraw& draw) {
    if (boxes.empty()) {
        return;
    }
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (const Box& box : boxes) {
        Color tint = box.color * color;
        tint.a *= draw.alpha;
        glm::u8vec4 bytes = tint.Bytes();
        auto base = static_cast<uint32_t>(vertices.size());
        glm::vec2 low = box.rect.min, high = box.rect.Max();
        vertices.push_back({{low.x, low.y, 0}, {0, 1}, bytes});
        vertices.push_back({{high.x, low.y, 0}, {1, 1}, bytes});
        vertices.push_back({{high.x, high.y, 0}, {1, 0}, bytes});
        vertices.push_back({{low.x, high.y, 0}, {0, 0}, bytes});
        // Indices count from the box's own first vertex: the second box gets 4, 5, 6 and 4, 6, 7.
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    draw.list.AddMesh(vertices, indices, draw.transform, nullptr, draw.NextStyle("InputCaret"));
}

} // namespace zorvan
