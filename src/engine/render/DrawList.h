#pragma once

#include "engine/render/DrawItem.h"
#include "engine/render/Line.h"
#include "engine/render/Sprite.h"
#include "engine/render/Vertex.h"

#include <glm/mat4x4.hpp>

#include <span>
#include <vector>

namespace zorvan {

/// A rectangle that clips the items added while it is pushed: `min` to `max` in the local plane of `transform`. The
/// renderer projects it through each camera and clips to the screen rectangle around it.
struct RectMask {
    glm::mat4 transform{1.0f};
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    int parent = -1;
};

/// The items of one frame, with their geometry in world space. Every camera draws from the same list, taking the
/// items of the layers it shows. Items keep the order of submission within equal sorting keys, so a canvas that adds
/// its graphics in hierarchy order draws them in that order.
class DrawList {
public:
    void Clear();

    void AddSprite(const Sprite& sprite, const glm::mat4& transform, const ItemStyle& style = {});
    /// Triangles of local vertices and indices into them.
    void AddMesh(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const glm::mat4& transform,
                 std::shared_ptr<Texture> texture, const ItemStyle& style = {}, ItemKind kind = ItemKind::Mesh);
    /// A band through the points. Points are local to `transform`; widths are in world units.
    void AddLine(std::span<const LinePoint> points, const LineStyle& line, const glm::mat4& transform,
                 const ItemStyle& style = {}, ItemKind kind = ItemKind::Line);
    /// A straight line from `from` to `to`, its width and colour going from the first values to the second.
    void AddLine(glm::vec3 from, glm::vec3 to, float fromWidth, float toWidth, Color fromColor, Color toColor,
                 const LineStyle& line, const ItemStyle& style = {});
    /// Rectangles facing the camera, at world positions.
    void AddBillboards(std::span<const Billboard> billboards, std::shared_ptr<Texture> texture,
                       const ItemStyle& style = {}, ItemKind kind = ItemKind::Billboard);

    /// Items added until the matching `PopRectMask` are clipped to the rectangle, and to every mask around it.
    void PushRectMask(const glm::mat4& transform, glm::vec2 min, glm::vec2 max);
    void PopRectMask();

    /// Starts a stencil mask. Items added until `EndMaskShape` are its shape (their pixels of alpha at least
    /// `alphaClip` open the mask; shown only when `showShape`); items added after it, until `PopStencilMask`, draw only
    /// inside the shape, and inside every mask around it. A mask's shape and content share the sorting layer and order
    /// of the shape's first item, so nothing from outside can come between them.
    void BeginStencilMask(bool showShape = false, float alphaClip = 0.01f);
    void EndMaskShape();
    void PopStencilMask();

    int StencilDepth() const { return int(stencilStack.size()); }

    const std::vector<DrawItem>& Items() const { return items; }
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    const std::vector<LinePoint>& LinePoints() const { return linePoints; }
    const std::vector<LineStyle>& LineStyles() const { return lineStyles; }
    const std::vector<Billboard>& Billboards() const { return billboards; }
    const std::vector<RectMask>& RectMasks() const { return rectMasks; }

private:
    struct StencilFrame {
        size_t firstShape = 0;
        size_t endShape = 0;
        bool inShape = true;
        bool showShape = false;
        float alphaClip = 0.01f;
        int sortLayer = 0;
        int order = 0;
        glm::vec3 sortCenter{0.0f};
    };

    DrawItem& NewItem(ItemKind kind, const ItemStyle& style, std::shared_ptr<Texture> texture);
    void FinishItem(DrawItem& item);

    std::vector<DrawItem> items;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<LinePoint> linePoints;
    std::vector<LineStyle> lineStyles;
    std::vector<Billboard> billboards;
    std::vector<RectMask> rectMasks;
    std::vector<int> rectStack;
    std::vector<StencilFrame> stencilStack;
};

} // namespace zorvan
