#pragma once

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace zorvan {

/// What an item is, for the draw record and its readers.
enum class ItemKind : uint8_t { Sprite, Mesh, Line, Billboard, Text, Particles, Spline, Trail, MaskShape };

const char* ItemKindName(ItemKind kind);

/// How an item is culled, ordered and blended.
struct ItemStyle {
    /// Named in the draw record.
    std::string name;
    /// Culling layer, 0 to 31: a camera shows the item when bit `layer` of its mask is set.
    uint32_t layer = 0;
    /// Items draw by sorting layer, then by order, both ascending; ties keep their submission order.
    int sortLayer = 0;
    int order = 0;
    BlendMode blend = BlendMode::Alpha;
    bool depthTest = false;
    bool depthWrite = false;
    std::shared_ptr<Material> material;
};

enum class StencilOp : uint8_t {
    /// No stencil test.
    None,
    /// Drawn where the stencil holds `stencilRef`: content inside masks.
    Test,
    /// Where the stencil holds `stencilRef` - 1, raises it: a mask's shape.
    Increment,
    /// Where the stencil holds `stencilRef`, lowers it: a mask's shape, when the mask ends.
    Decrement,
};

/// One submitted item: state plus a range of the draw list's geometry.
struct DrawItem {
    enum class Geometry : uint8_t { Triangles, Line, Billboards };

    ItemKind kind = ItemKind::Sprite;
    std::string name;
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;
    uint32_t layer = 0;
    int sortLayer = 0;
    int order = 0;
    BlendMode blend = BlendMode::Alpha;
    bool depthTest = false;
    bool depthWrite = false;
    bool colorWrite = true;
    /// Fragments whose alpha is below this are dropped (mask shapes).
    float alphaClip = 0.0f;
    /// Index into the list's rect masks, -1 for none.
    int clip = -1;
    StencilOp stencil = StencilOp::None;
    uint8_t stencilRef = 0;

    Geometry geometry = Geometry::Triangles;
    /// Vertices, line points or billboards, by `geometry`.
    uint32_t first = 0;
    uint32_t count = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// Index into the list's line styles, for `Geometry::Line`.
    uint32_t lineStyle = 0;

    /// The tint the item was given, for the record.
    Color color;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
    /// Where the item stands when cameras sort far to near; the items of one stencil mask share it.
    glm::vec3 sortCenter{0.0f};
};

} // namespace zorvan
