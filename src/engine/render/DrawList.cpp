/*
 * Collects one frame's items and their geometry in flat arrays. An Add call gets an item from
 * NewItem, which stamps it with the style and the masks open at that moment, appends the geometry,
 * and ends with FinishItem, which works out bounds and sorting centre. Items refer to geometry,
 * line styles and rect masks by index, so popping a mask removes no entry from those arrays. The
 * mask stacks are shared state: the order of the mask calls and the Add calls decides what clips
 * what.
 */
#include "engine/render/DrawList.h"

#include "core/Log.h"

#include <glm/common.hpp>

#include <algorithm>
#include <utility>

namespace zorvan {
namespace {

// The w of 1 lets the matrix's translation apply. The result's w is dropped without a divide, so
// the matrix has to be affine.
glm::vec3 Transform(const glm::mat4& m, glm::vec3 p) {
    return glm::vec3(m * glm::vec4(p, 1.0f));
}

} // namespace

const char* ItemKindName(ItemKind kind) {
    switch (kind) {
    case ItemKind::Sprite:
        return "Sprite";
    case ItemKind::Mesh:
        return "Mesh";
    case ItemKind::Line:
        return "Line";
    case ItemKind::Billboard:
        return "Billboard";
    case ItemKind::Text:
        return "Text";
    case ItemKind::Particles:
        return "Particles";
    case ItemKind::Spline:
        return "Spline";
    case ItemKind::Trail:
        return "Trail";
    case ItemKind::MaskShape:
        return "MaskShape";
    }
    return "?";
}

// The stacks empty along with the arrays, so a mask left open in one frame does not reach the
// next.
void DrawList::Clear() {
    items.clear();
    vertices.clear();
    indices.clear();
    linePoints.clear();
    lineStyles.clear();
    billboards.clear();
    rectMasks.clear();
    rectStack.clear();
    stencilStack.clear();
}

// The returned reference points into `items`, so it holds until another item is added. Callers
// fill in the geometry range and hand the same reference to FinishItem before that happens.
DrawItem& DrawList::NewItem(ItemKind kind, const ItemStyle& style, std::shared_ptr<Texture> texture) {
    DrawItem& item = items.emplace_back();
    item.kind = kind;
    item.name = style.name;
    item.texture = std::move(texture);
    item.material = style.material;
    item.layer = std::min<uint32_t>(style.layer, 31);
    item.sortLayer = style.sortLayer;
    item.order = style.order;
    item.blend = style.blend;
    item.depthTest = style.depthTest;
    item.depthWrite = style.depthWrite;
    // The item records the innermost rect mask; the masks around it are reached through `parent`.
    item.clip = rectStack.empty() ? -1 : rectStack.back();
    if (!stencilStack.empty()) {
        StencilFrame& top = stencilStack.back();
        // The reference is the nesting depth, counted from 1. A first mask's shape has 1 and draws
        // where the stencil holds 0, its content tests for 1, and a shape nested in that content
        // has 2 and draws where the stencil holds 1.
        item.stencilRef = uint8_t(std::min<size_t>(stencilStack.size(), 255));
        if (top.inShape) {
            item.stencil = StencilOp::Increment;
            item.colorWrite = top.showShape;
            item.alphaClip = top.alphaClip;
        } else {
            item.stencil = StencilOp::Test;
        }
        // The outermost mask takes its keys from its first item and hands them to everything inside.
        StencilFrame& outer = stencilStack.front();
        // `firstShape` was the item count when the mask began, so it equals the new item's index
        // just for the first item added since.
        if (outer.firstShape == items.size() - 1) {
            outer.sortLayer = item.sortLayer;
            outer.order = item.order;
        }
        item.sortLayer = outer.sortLayer;
        item.order = outer.order;
    }
    return item;
}

// Needs the geometry range set and its data already appended. An item with an empty range gets
// zero bounds and, outside a stencil mask, a centre at the origin.
void DrawList::FinishItem(DrawItem& item) {
    glm::vec3 lo(0.0f), hi(0.0f);
    auto grow = [&](glm::vec3 p, bool first) {
        lo = first ? p : glm::min(lo, p);
        hi = first ? p : glm::max(hi, p);
    };
    switch (item.geometry) {
    case DrawItem::Geometry::Triangles:
        for (uint32_t i = 0; i < item.count; ++i)
            grow(vertices[item.first + i].position, i == 0);
        break;
    case DrawItem::Geometry::Line:
        for (uint32_t i = 0; i < item.count; ++i) {
            const LinePoint& p = linePoints[item.first + i];
            // Half the width is added on all three axes, because the band's facing is not known
            // here: a point at x = 2 with width 1 spans 1.5 to 2.5.
            grow(p.position - glm::vec3(p.width * 0.5f), i == 0);
            grow(p.position + glm::vec3(p.width * 0.5f), false);
        }
        break;
    case DrawItem::Geometry::Billboards:
        for (uint32_t i = 0; i < item.count; ++i) {
            const Billboard& b = billboards[item.first + i];
            float r = glm::max(b.size.x, b.size.y) * 0.5f;
            grow(b.center - glm::vec3(r), i == 0);
            grow(b.center + glm::vec3(r), false);
        }
        break;
    }
    item.boundsMin = lo;
    item.boundsMax = hi;
    item.sortCenter = (lo + hi) * 0.5f;
    if (!stencilStack.empty()) {
        StencilFrame& outer = stencilStack.front();
        // The index comes from the item's address, so `item` must be an element of `items` and not
        // a copy.
        if (outer.firstShape == size_t(&item - items.data()))
            outer.sortCenter = item.sortCenter;
        item.sortCenter = outer.sortCenter;
    }
}

void DrawList::AddSprite(const Sprite& sprite, const glm::mat4& transform, const ItemStyle& style) {
    DrawItem& item = NewItem(ItemKind::Sprite, style, sprite.texture);
    item.color = sprite.color;
    const glm::u8vec4 color = sprite.color.Bytes();

    float texW = sprite.texture ? float(std::max(sprite.texture->width, 1)) : 1.0f;
    float texH = sprite.texture ? float(std::max(sprite.texture->height, 1)) : 1.0f;
    glm::vec4 rect = sprite.rect;
    // A rect without positive width and height stands for the whole texture.
    if (rect.z <= 0.0f || rect.w <= 0.0f)
        rect = {0.0f, 0.0f, texW, texH};
    const bool flipTexture = sprite.texture && sprite.texture->flipY;
    auto u = [&](float px) { return px / texW; };
    // Rect coordinates are pixels counted from the top row. Row 25 of a texture 100 high maps to
    // 0.25, or to 0.75 when the texture is flipped.
    auto v = [&](float py) { return flipTexture ? 1.0f - py / texH : py / texH; };

    // The pivot is a fraction of the size and lands on the local origin: pivot 0.5 with size 4
    // puts the edges at -2 and 2.
    const float x0 = -sprite.pivot.x * sprite.size.x;
    const float y0 = -sprite.pivot.y * sprite.size.y;
    const float x1 = x0 + sprite.size.x;
    const float y1 = y0 + sprite.size.y;

    // Column and row edges: four of each for nine slices, the outer two otherwise. Rows run from the top.
    float xs[4], us[4], ys[4], vs[4];
    const bool sliced = sprite.border != glm::vec4(0.0f);
    int cells = sliced ? 3 : 1;
    if (sliced) {
        float left = sprite.border.x * sprite.borderScale, right = sprite.border.z * sprite.borderScale;
        float bottom = sprite.border.y * sprite.borderScale, top = sprite.border.w * sprite.borderScale;
        float width = std::abs(sprite.size.x), height = std::abs(sprite.size.y);
        // Borders wider together than the sprite shrink in proportion, so the inner edges meet
        // instead of crossing: 12 and 4 on a width of 10 are scaled by 0.625 to 7.5 and 2.5.
        if (left + right > width && left + right > 0.0f) {
            float k = width / (left + right);
            left *= k;
            right *= k;
        }
        if (bottom + top > height && bottom + top > 0.0f) {
            float k = height / (bottom + top);
            bottom *= k;
            top *= k;
        }
        xs[0] = x0, xs[1] = x0 + left, xs[2] = x1 - right, xs[3] = x1;
        // `borderScale` and the shrinking change positions; the texture is still cut at the
        // border's own pixels.
        us[0] = u(rect.x), us[1] = u(rect.x + sprite.border.x), us[2] = u(rect.x + rect.z - sprite.border.z),
        us[3] = u(rect.x + rect.z);
        ys[0] = y1, ys[1] = y1 - top, ys[2] = y0 + bottom, ys[3] = y0;
        vs[0] = v(rect.y), vs[1] = v(rect.y + sprite.border.w), vs[2] = v(rect.y + rect.w - sprite.border.y),
        vs[3] = v(rect.y + rect.w);
    } else {
        xs[0] = x0, xs[1] = x1;
        us[0] = u(rect.x), us[1] = u(rect.x + rect.z);
        ys[0] = y1, ys[1] = y0;
        vs[0] = v(rect.y), vs[1] = v(rect.y + rect.w);
    }
    // Flipping reverses texture coordinates and leaves positions alone, so the pivot and the
    // winding do not change. An unsliced sprite fills two entries of each array, hence the end at
    // `cells + 1`.
    if (sprite.flipX)
        std::reverse(us, us + cells + 1);
    if (sprite.flipY)
        std::reverse(vs, vs + cells + 1);

    item.geometry = DrawItem::Geometry::Triangles;
    item.first = uint32_t(vertices.size());
    item.firstIndex = uint32_t(indices.size());
    for (int row = 0; row <= cells; ++row)
        for (int col = 0; col <= cells; ++col)
            vertices.push_back({Transform(transform, {xs[col], ys[row], 0.0f}), {us[col], vs[row]}, color});
    const uint32_t stride = uint32_t(cells + 1);
    for (int row = 0; row < cells; ++row)
        for (int col = 0; col < cells; ++col) {
            // Skipping the centre drops its 6 indices, 48 instead of 54, but its vertices stay, so
            // the grid arithmetic below holds for the other cells.
            if (sliced && !sprite.fillCenter && row == 1 && col == 1)
                continue;
            // In a sliced grid the stride is 4, so row 1, column 2 has corners 6, 7, 10 and 11
            // past `first`.
            uint32_t a = item.first + uint32_t(row) * stride + uint32_t(col);
            uint32_t b = a + 1, c = a + stride, d = c + 1;
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    item.count = uint32_t(vertices.size()) - item.first;
    item.indexCount = uint32_t(indices.size()) - item.firstIndex;
    FinishItem(item);
}

void DrawList::AddMesh(std::span<const Vertex> meshVertices, std::span<const uint32_t> meshIndices,
                       const glm::mat4& transform, std::shared_ptr<Texture> texture, const ItemStyle& style,
                       ItemKind kind) {
    DrawItem& item = NewItem(kind, style, std::move(texture));
    item.geometry = DrawItem::Geometry::Triangles;
    item.first = uint32_t(vertices.size());
    item.firstIndex = uint32_t(indices.size());
    if (!meshVertices.empty())
        item.color = Color::FromBytes(meshVertices.front().color);
    for (const Vertex& vertex : meshVertices)
        vertices.push_back({Transform(transform, vertex.position), vertex.uv, vertex.color});
    for (uint32_t index : meshIndices) {
        if (index >= meshVertices.size()) {
            Log::Error("[Render] Mesh {} has an index {} past its {} vertices", style.name, index, meshVertices.size());
            // Cutting the indices back to the item's start makes a mesh with a bad index draw
            // nothing, rather than reach into another item's vertices. Its own vertices stay and
            // still count toward the bounds.
            indices.resize(item.firstIndex);
            break;
        }
        indices.push_back(item.first + index);
    }
    item.count = uint32_t(vertices.size()) - item.first;
    item.indexCount = uint32_t(indices.size()) - item.firstIndex;
    FinishItem(item);
}

void DrawList::AddLine(std::span<const LinePoint> points, const LineStyle& line, const glm::mat4& transform,
                       const ItemStyle& style, ItemKind kind) {
    DrawItem& item = NewItem(kind, style, line.texture);
    item.geometry = DrawItem::Geometry::Line;
    item.first = uint32_t(linePoints.size());
    item.lineStyle = uint32_t(lineStyles.size());
    lineStyles.push_back(line);
    if (!points.empty())
        item.color = points.front().color;
    for (const LinePoint& p : points)
        linePoints.push_back({Transform(transform, p.position), p.width, p.color});
    item.count = uint32_t(points.size());
    FinishItem(item);
}

void DrawList::AddLine(glm::vec3 from, glm::vec3 to, float fromWidth, float toWidth, Color fromColor, Color toColor,
                       const LineStyle& line, const ItemStyle& style) {
    const LinePoint points[2] = {{from, fromWidth, fromColor}, {to, toWidth, toColor}};
    // The end points are in world space already, hence the identity matrix.
    AddLine(points, line, glm::mat4(1.0f), style);
}

void DrawList::AddBillboards(std::span<const Billboard> list, std::shared_ptr<Texture> texture, const ItemStyle& style,
                             ItemKind kind) {
    DrawItem& item = NewItem(kind, style, std::move(texture));
    item.geometry = DrawItem::Geometry::Billboards;
    item.first = uint32_t(billboards.size());
    if (!list.empty())
        item.color = list.front().color;
    billboards.insert(billboards.end(), list.begin(), list.end());
    item.count = uint32_t(list.size());
    FinishItem(item);
}

void DrawList::PushRectMask(const glm::mat4& transform, glm::vec2 min, glm::vec2 max) {
    // The corners may come in either order. `parent` is read before this mask is pushed, so it
    // names the enclosing one, or -1.
    rectMasks.push_back({transform, glm::min(min, max), glm::max(min, max), rectStack.empty() ? -1 : rectStack.back()});
    rectStack.push_back(int(rectMasks.size()) - 1);
}

void DrawList::PopRectMask() {
    if (rectStack.empty()) {
        Log::Error("[Render] PopRectMask without a mask");
        return;
    }
    rectStack.pop_back();
}

void DrawList::BeginStencilMask(bool showShape, float alphaClip) {
    if (stencilStack.size() >= 255) {
        Log::Error("[Render] Stencil masks nest deeper than 255");
        return;
    }
    StencilFrame frame;
    frame.firstShape = items.size();
    frame.showShape = showShape;
    frame.alphaClip = alphaClip;
    if (!stencilStack.empty()) {
        frame.sortLayer = stencilStack.front().sortLayer;
        frame.order = stencilStack.front().order;
    }
    stencilStack.push_back(frame);
}

void DrawList::EndMaskShape() {
    if (stencilStack.empty() || !stencilStack.back().inShape) {
        Log::Error("[Render] EndMaskShape without a mask shape");
        return;
    }
    stencilStack.back().inShape = false;
    stencilStack.back().endShape = items.size();
}

void DrawList::PopStencilMask() {
    if (stencilStack.empty()) {
        Log::Error("[Render] PopStencilMask without a mask");
        return;
    }
    // A mask popped while still in its shape gets its end here. The range is fixed before copies
    // are appended, so the loop does not visit its own copies.
    if (stencilStack.back().inShape)
        EndMaskShape();
    const StencilFrame frame = stencilStack.back();
    // The shape draws again, lowering the stencil, so that later siblings see the mask's parent again.
    for (size_t i = frame.firstShape; i < frame.endShape; ++i) {
        // Taken by value, because `push_back` may move the array. The copy keeps the geometry
        // range, alpha clip and sorting keys, so it covers the same area and, on equal keys, comes
        // after the content by submission order.
        DrawItem copy = items[i];
        // A mask nested inside the shape leaves items in this range too. They carry another
        // operation or a higher reference, and that mask's own pop has already lowered them.
        if (copy.stencil != StencilOp::Increment || copy.stencilRef != stencilStack.size())
            continue;
        copy.stencil = StencilOp::Decrement;
        copy.colorWrite = false;
        items.push_back(std::move(copy));
    }
    // Popped last, because the loop compares references with the current depth.
    stencilStack.pop_back();
}

} // namespace zorvan
