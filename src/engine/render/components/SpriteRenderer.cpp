/*
 * Puts one picture per object into the draw list, either as a billboard or as a sprite in the
 * object's plane. Both paths share the size choice and the style from WorldGraphic, but the
 * billboard works out its own texture coordinates and scale, while the sprite hands over the full
 * object matrix. The pivot only affects the sprite path.
 */
#include "engine/render/components/SpriteRenderer.h"

#include "engine/render/ColorField.h"
#include "engine/scene/Object.h"

namespace zorvan {

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& type) {
    type.Base<WorldGraphic>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size)
        .Field("pivot", &SpriteRenderer::pivot)
        .Field("billboard", &SpriteRenderer::billboard)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (color.a <= 0) {
        return;
    }
    glm::vec2 drawSize = size;
    // One axis at zero or below replaces both: a size of {2, 0} draws at the native size, not 2
    // units wide.
    if ((drawSize.x <= 0 || drawSize.y <= 0) && sprite) {
        drawSize = sprite->NativeSize();
    }
    const Transform& transform = GetObject().transform;
    if (billboard) {
        Billboard board;
        board.center = transform.Position();
        // A billboard gets no object matrix, so the object's scale has to be multiplied in here.
        board.size = drawSize * glm::vec2(transform.LossyScale());
        board.color = color;
        std::shared_ptr<Texture> texture = sprite ? sprite->sprite.texture : nullptr;
        if (sprite && texture && sprite->sprite.rect.z > 0) {
            glm::vec4 r = sprite->sprite.rect;
            float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
            // Pixels become fractions of the texture: the rect {64, 0, 32, 32} in a 128x64 texture
            // gives {0.5, 0, 0.75, 0.5}. Without a rect width the default coordinates stay.
            board.uv = {r.x / w, r.y / h, (r.x + r.z) / w, (r.y + r.w) / h};
        }
        if (flipX) {
            std::swap(board.uv.x, board.uv.z);
        }
        if (flipY) {
            std::swap(board.uv.y, board.uv.w);
        }
        list.AddBillboards(std::span<const Billboard>(&board, 1), texture, Style("SpriteRenderer"));
        return;
    }
    Sprite shape = sprite ? sprite->sprite : Sprite{};
    shape.size = drawSize;
    shape.pivot = pivot;
    shape.color = color;
    shape.flipX = flipX;
    shape.flipY = flipY;
    list.AddSprite(shape, transform.LocalToWorld(), Style("SpriteRenderer"));
}

} // namespace zorvan
