/*
 * Draws the sky picture as one tinted rectangle centred on the object, and leaves out the strip
 * below `cut`. `Draw` works in local units and picture shares, and the object's transform places
 * the result in the world.
 */
#include "battle/view/BattleSky.h"

#include "engine/render/ColorField.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <array>

namespace zorvan {

void BattleSky::Reflect(TypeBuilder<BattleSky>& type) {
    type.Base<WorldGraphic>()
        .Field("sprite", &BattleSky::sprite)
        .Field("color", &BattleSky::color)
        .Field("size", &BattleSky::size)
        .Field("cut", &BattleSky::cut)
        .Field("opaque", &BattleSky::opaque);
}

void BattleSky::Draw(DrawList& list) {
    if (!sprite || !sprite->sprite.texture || size.x <= 0 || size.y <= 0 || color.a <= 0) {
        return;
    }
    const Texture& texture = *sprite->sprite.texture;
    glm::vec4 rect = sprite->sprite.rect;
    // A sprite without a usable rect shows the whole texture.
    if (rect.z <= 0 || rect.w <= 0) {
        rect = {0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)};
    }
    float top = size.y / 2;
    // A cut below the lower edge changes nothing, so the default draws the full height; one at or
    // above the top edge draws nothing.
    float bottom = std::max(-size.y / 2, cut);
    if (bottom >= top) {
        return;
    }
    // The picture's first row is its top; the cut takes the same share off its bottom.
    float u0 = rect.x / texture.width, u1 = (rect.x + rect.z) / texture.width;
    float vTop = rect.y / texture.height;
    // With a height of 15 and a cut of -3, (7.5 + 3) / 15 = 0.7 of the picture's rows are used, so
    // the visible part is cropped and not squeezed.
    float vBottom = vTop + rect.w / texture.height * (top - bottom) / size.y;
    float left = -size.x / 2, right = size.x / 2;
    glm::u8vec4 tint = color.Bytes();
    std::array<Vertex, 4> vertices{{
        {{left, bottom, 0}, {u0, vBottom}, tint},
        {{right, bottom, 0}, {u1, vBottom}, tint},
        {{right, top, 0}, {u1, vTop}, tint},
        {{left, top, 0}, {u0, vTop}, tint},
    }};
    std::array<uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
    ItemStyle style = Style("BattleSky");
    // A faded tint still needs blending, even on a picture without transparency.
    if (opaque && color.a >= 1) {
        style.blend = BlendMode::Opaque;
    }
    list.AddMesh(vertices, indices, GetObject().transform.LocalToWorld(), sprite->sprite.texture, style);
}

} // namespace zorvan
