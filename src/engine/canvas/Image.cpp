/*
 * Draws a sprite, or a plain coloured rectangle without one, and tells hit tests how opaque a
 * point is. Draw works out the tint and the rectangle, then passes tiled and partly filled images
 * to functions that build their own meshes; the other cases go out as a single sprite. DrawRect
 * and UvRect serve both drawing and AlphaAt. Canvas y points up while texture v points down, so v
 * is counted back from the lower edge throughout.
 */
#include "engine/canvas/Image.h"

#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zorvan {

std::optional<Image::Type> EnumText<Image::Type>::Parse(std::string_view text) {
    if (text == "Simple")
        return Image::Type::Simple;
    if (text == "Sliced")
        return Image::Type::Sliced;
    if (text == "Tiled")
        return Image::Type::Tiled;
    if (text == "Filled")
        return Image::Type::Filled;
    return std::nullopt;
}

std::optional<Image::FillMethod> EnumText<Image::FillMethod>::Parse(std::string_view text) {
    if (text == "Horizontal")
        return Image::FillMethod::Horizontal;
    if (text == "Vertical")
        return Image::FillMethod::Vertical;
    if (text == "Radial360")
        return Image::FillMethod::Radial360;
    return std::nullopt;
}

void Image::Reflect(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillCenter", &Image::fillCenter)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
}

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (sprite) {
        Rect().SetSizeDelta(sprite->NativeSize());
    }
}

// Gives left, top, right and bottom as fractions of the texture. A region at (64, 32) of 64 by 64
// pixels in a 256 by 128 texture becomes {0.25, 0.25, 0.5, 0.75}. No texture, or an empty region,
// means the full 0 to 1 range.
glm::vec4 Image::UvRect() const {
    if (!sprite || !sprite->sprite.texture) {
        return {0, 0, 1, 1};
    }
    const Texture& texture = *sprite->sprite.texture;
    glm::vec4 region = sprite->sprite.rect;
    if (region.z <= 0 || region.w <= 0) {
        return {0, 0, 1, 1};
    }
    float w = static_cast<float>(std::max(texture.width, 1));
    float h = static_cast<float>(std::max(texture.height, 1));
    return {region.x / w, region.y / h, (region.x + region.z) / w, (region.y + region.w) / h};
}

RectTransform::Rect Image::DrawRect() {
    RectTransform::Rect rect = Rect().GetRect();
    // Only simple and filled images keep the picture's shape; sliced and tiled ones cover the
    // whole rectangle.
    bool keep = preserveAspect && sprite && (type == Type::Simple || type == Type::Filled);
    if (!keep || sprite->pixelSize.x <= 0 || sprite->pixelSize.y <= 0 || rect.size.x <= 0 || rect.size.y <= 0) {
        return rect;
    }
    float pictureAspect = sprite->pixelSize.x / sprite->pixelSize.y;
    glm::vec2 size = rect.size;
    // Shrinks the side that is too long: a 200 by 100 picture in a 300 by 100 rectangle has aspect
    // 2 against 3, so the width drops to 200.
    if (size.x / size.y > pictureAspect) {
        size.x = size.y * pictureAspect;
    } else {
        size.y = size.x / pictureAspect;
    }
    glm::vec2 pivot = Rect().pivot;
    // The pivot shares out the spare room: of 100 spare units, a pivot of 0.5 leaves 50 on each
    // side, and 0 leaves them all on the right.
    glm::vec2 min = rect.min + (rect.size - size) * pivot;
    return {min, size};
}

void Image::Draw(const CanvasDraw& draw) {
    Color tint = color;
    tint.a *= draw.alpha;
    // Returns before NextStyle, so an invisible image takes no draw order.
    if (tint.a <= 0) {
        return;
    }
    RectTransform::Rect rect = DrawRect();
    if (rect.size.x <= 0 || rect.size.y <= 0) {
        return;
    }
    if (type == Type::Tiled && sprite) {
        DrawTiled(draw, rect, tint);
        return;
    }
    // A full image needs no cut mesh and goes on to the plain sprite path.
    if (type == Type::Filled && fillAmount < 1) {
        DrawFilled(draw, rect, tint);
        return;
    }
    // Works on a copy, so the size, tint and border set below do not reach the shared sprite.
    Sprite shape = sprite ? sprite->sprite : Sprite{};
    shape.size = rect.size;
    shape.pivot = glm::vec2(0);
    shape.color = tint;
    if (type == Type::Sliced && sprite) {
        // With 100 pixels per unit and a multiplier of 2 this is 1 / 200 = 0.005. The lower bound
        // keeps a zero multiplier from dividing by zero.
        shape.borderScale = 1.0f / (sprite->pixelsPerUnit * std::max(pixelsPerUnitMultiplier, 0.0001f));
        shape.fillCenter = fillCenter;
    } else {
        // Clears the sprite's own border, which belongs to the sliced type only.
        shape.border = glm::vec4(0);
    }
    glm::mat4 transform = glm::translate(draw.transform, glm::vec3(rect.min, 0));
    draw.list.AddSprite(shape, transform, NextStyle(draw, "Image"));
}

// Needs a sprite; Draw checks for one before calling.
void Image::DrawTiled(const CanvasDraw& draw, RectTransform::Rect rect, Color tint) {
    // A multiplier of 2 halves the tile, so twice as many fit along each axis.
    glm::vec2 tile = sprite->NativeSize() / std::max(pixelsPerUnitMultiplier, 0.0001f);
    // A tile without size would keep the loops below from advancing.
    if (tile.x <= 0 || tile.y <= 0) {
        return;
    }
    glm::vec4 uv = UvRect();
    glm::u8vec4 colour = tint.Bytes();
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // Whole tiles from the lower left; the last row and column are cut, with their texture cut to match.
    for (float y = 0; y < rect.size.y; y += tile.y) {
        for (float x = 0; x < rect.size.x; x += tile.x) {
            glm::vec2 size = glm::min(tile, rect.size - glm::vec2(x, y));
            // The share of the tile that fits: with tiles of 100 on a width of 250, the third is
            // 50 wide and shows the left half of the picture. A cut row keeps the picture's lower
            // part.
            glm::vec2 part = size / tile;
            float u1 = uv.x + (uv.z - uv.x) * part.x;
            float vTop = uv.w - (uv.w - uv.y) * part.y;
            auto base = static_cast<uint32_t>(vertices.size());
            glm::vec2 at = rect.min + glm::vec2(x, y);
            vertices.push_back({{at.x, at.y, 0}, {uv.x, uv.w}, colour});
            vertices.push_back({{at.x + size.x, at.y, 0}, {u1, uv.w}, colour});
            vertices.push_back({{at.x + size.x, at.y + size.y, 0}, {u1, vTop}, colour});
            vertices.push_back({{at.x, at.y + size.y, 0}, {uv.x, vTop}, colour});
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            if (vertices.size() > 60000) {
                break; // a tiny tile on a huge rectangle: stop before the index range runs out
            }
        }
    }
    draw.list.AddMesh(vertices, indices, draw.transform, sprite->sprite.texture, NextStyle(draw, "Image"));
}

void Image::DrawFilled(const CanvasDraw& draw, RectTransform::Rect rect, Color tint) {
    // Clamped again because `fillAmount` is also a reflected field and can be set without
    // SetFillAmount.
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) {
        return;
    }
    glm::vec4 uv = UvRect();
    glm::u8vec4 colour = tint.Bytes();
    // Maps a point of the unit square (0,0 lower left) to a vertex of the rectangle and the picture.
    auto corner = [&](glm::vec2 unit) {
        glm::vec2 at = rect.min + unit * rect.size;
        glm::vec2 coord{uv.x + (uv.z - uv.x) * unit.x, uv.w - (uv.w - uv.y) * unit.y};
        return Vertex{{at.x, at.y, 0}, coord, colour};
    };
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        glm::vec2 low(0), high(1);
        // Origin 1 fills from the right or the top: an amount of 0.3 covers 0.7 to 1. Other values
        // fill from the left or the bottom.
        if (fillOrigin == 1) {
            low[axis] = 1 - amount;
        } else {
            high[axis] = amount;
        }
        vertices = {corner(low), corner({high.x, low.y}), corner(high), corner({low.x, high.y})};
        indices = {0, 1, 2, 0, 2, 3};
    } else {
        // A fan around the centre from the origin edge's midpoint, swept through `amount` of a turn and cut to the
        // square's outline.
        static const float startAngles[4] = {-90, 0, 90, 180};
        // Angles run counterclockwise from the right, so origins 0 to 3 start at the bottom,
        // right, top and left. Clamping keeps the index inside the table.
        float start = startAngles[std::clamp(fillOrigin, 0, 3)];
        float sweep = 360.0f * amount * (fillClockwise ? -1.0f : 1.0f);
        // Steps span at most 3 degrees: a quarter turn of 90 degrees takes 30 steps.
        int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 3.0f)));
        vertices.push_back(corner({0.5f, 0.5f}));
        for (int i = 0; i <= steps; ++i) {
            float angle = (start + sweep * static_cast<float>(i) / static_cast<float>(steps)) *
                          static_cast<float>(std::numbers::pi) / 180.0f;
            glm::vec2 direction(std::cos(angle), std::sin(angle));
            // Stretches the direction to the square's edge: at 45 degrees, 0.5 / 0.707 reaches the
            // corner. The larger component of a unit vector is at least about 0.707, so this does
            // not divide by zero.
            float reach = 0.5f / std::max(std::fabs(direction.x), std::fabs(direction.y));
            vertices.push_back(corner(glm::vec2(0.5f) + direction * reach));
            // The first rim point has no neighbour yet; later ones close a triangle with the
            // centre, vertex 0, and the point before.
            if (i > 0) {
                auto last = static_cast<uint32_t>(vertices.size() - 1);
                indices.insert(indices.end(), {0, last - 1, last});
            }
        }
    }
    std::shared_ptr<Texture> texture = sprite ? sprite->sprite.texture : nullptr;
    draw.list.AddMesh(vertices, indices, draw.transform, texture, NextStyle(draw, "Image"));
}

// Without a texture the image is solid, so a threshold up to 1 lets the whole rectangle be hit.
float Image::AlphaAt(glm::vec2 local) {
    if (!sprite || !sprite->sprite.texture) {
        return 1;
    }
    RectTransform::Rect rect = DrawRect();
    if (rect.size.x <= 0 || rect.size.y <= 0) {
        return 0;
    }
    glm::vec2 unit = (local - rect.min) / rect.size;
    // Points in the strips that `preserveAspect` leaves empty count as transparent, so taps there
    // pass through once a threshold is set.
    if (unit.x < 0 || unit.y < 0 || unit.x > 1 || unit.y > 1) {
        return 0;
    }
    glm::vec4 uv = UvRect();
    return sprite->sprite.texture->AlphaAt(uv.x + (uv.z - uv.x) * unit.x, uv.w - (uv.w - uv.y) * unit.y);
}

} // namespace zorvan
