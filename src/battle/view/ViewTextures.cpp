/*
 * Draws small pictures and HUD plates from formulas, pixel by pixel, the first time a name is
 * asked for. `Alpha` gives the coverage at a point, `Get` turns it into a cached texture and
 * `Sprite` wraps that texture; `UiSprite` does the same work in one pass from `UiPixel`, which
 * also gives colour. Both formulas answer an unknown name with a negative number, which is tested
 * at the picture's centre before anything is drawn. The caches are function statics and follow the
 * renderer that made their textures.
 */
#include "battle/view/ViewTextures.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAsset.h"
#include "shell/ApplicationContent.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace zorvan {

namespace {

constexpr int Size = 64;

// Rises from 0 at `edge0` to 1 at `edge1`, flat at both ends. The edges must differ, because their
// gap is the divisor. Most shapes use `1 - Smooth(...)` to fade out.
float Smooth(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A cheap value noise, enough to break the edge of a puff.
float Noise(float x, float y) {
    auto hash = [](int i, int j) {
        // Unsigned arithmetic lets the products wrap round instead of overflowing. The low 16 bits
        // become a value from 0 to 1.
        uint32_t h = static_cast<uint32_t>(i) * 374761393u + static_cast<uint32_t>(j) * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return static_cast<float>(h & 0xFFFF) / 65535.0f;
    };
    int i = static_cast<int>(std::floor(x));
    int j = static_cast<int>(std::floor(y));
    float fx = x - i, fy = y - j;
    float a = hash(i, j), b = hash(i + 1, j), c = hash(i, j + 1), d = hash(i + 1, j + 1);
    float u = fx * fx * (3 - 2 * fx), v = fy * fy * (3 - 2 * fy);
    // Blends the four corner values: u = v = 0 gives a, and u = v = 1 cancels down to d.
    return a + (b - a) * u + (c - a) * v + (a - b - c + d) * u * v;
}

float Alpha(const std::string& name, float x, float y) {
    float dx = x - 0.5f, dy = y - 0.5f;
    // Scaled so that r is 0 at the centre, 1 at the middle of a side and about 1.41 in a corner.
    float r = std::sqrt(dx * dx + dy * dy) * 2;
    if (name == "glow") {
        float core = 1 - Smooth(0.0f, 1.0f, r);
        return core * core;
    }
    if (name == "smoke") {
        // The weights add up to 1, so n stays within 0 to 1 and the fade starts at a radius
        // between 0.35 and 0.7. That keeps its start below its end at 1.
        float n = Noise(x * 6, y * 6) * 0.6f + Noise(x * 13, y * 13) * 0.4f;
        return (1 - Smooth(0.35f + n * 0.35f, 1.0f, r)) * 0.9f;
    }
    if (name == "ring") {
        // Full at a radius of 0.8 and gone 0.12 to either side, so the line ends at 0.92, inside
        // the picture.
        return 1 - Smooth(0.0f, 0.12f, std::abs(r - 0.8f));
    }
    if (name == "spark") {
        float across = 1 - Smooth(0.0f, 0.5f, std::abs(dy) * 2);
        float along = 1 - Smooth(0.2f, 1.0f, std::abs(dx) * 2);
        return across * along;
    }
    if (name == "tile" || name == "tileLit") {
        // A rounded square: a faint fill inside a brighter edge.
        float ex = std::max(std::abs(dx) * 2 - 0.72f, 0.0f), ey = std::max(std::abs(dy) * 2 - 0.72f, 0.0f);
        // d is 0 over the flat middle and 1 on the outline, which on an axis lies at 0.72 + 0.2 =
        // 0.92 of the half width. The bright edge peaks a little inside it, at d = 0.82.
        float d = std::sqrt(ex * ex + ey * ey) / 0.2f;
        float inside = 1 - Smooth(0.9f, 1.0f, d);
        float edge = 1 - Smooth(0.0f, 0.25f, std::abs(d - 0.82f));
        if (name == "tile") {
            return std::max(inside * 0.35f, edge);
        }
        // A berth the ship may take: a fuller fill and a second, inner square marking the spot.
        float square = std::max(std::abs(dx), std::abs(dy)) * 2;
        float mark = 1 - Smooth(0.0f, 0.05f, std::abs(square - 0.42f));
        return std::max({inside * 0.55f, edge, mark * 0.8f});
    }
    if (name == "disc" || name == "shadow") {
        return name == "disc" ? 1 - Smooth(0.9f, 1.0f, r) : (1 - Smooth(0.3f, 1.0f, r)) * 0.85f;
    }
    if (name == "reticle") {
        float ring = 1 - Smooth(0.0f, 0.07f, std::abs(r - 0.78f));
        float angle = std::atan2(dy, dx);
        // sin(2 * angle) is near zero along both axes, which gives four ticks, each reaching about
        // 3.4 degrees to either side of its axis.
        float ticks = (std::abs(std::sin(angle * 2)) < 0.12f && r > 0.5f && r < 1.0f) ? 1.0f : 0.0f;
        return std::max(ring, ticks);
    }
    if (name == "foam") {
        float band = 1 - Smooth(0.2f, 1.0f, std::abs(dy) * 2);
        return band * (0.55f + 0.45f * Noise(x * 10, y * 4));
    }
    return -1;
}

constexpr int UiSize = 128;
constexpr float UiBorder = 30;

// The colour of a HUD plate's pixel, straight alpha.
glm::vec4 UiPixel(const std::string& name, float x, float y) {
    float px = x * UiSize, py = y * UiSize;
    if (name == "white") {
        return {1, 1, 1, 1};
    }
    if (name == "bar" || name == "circle") {
        float radius = name == "bar" ? 20.0f : UiSize / 2.0f;
        // The nearest point of an inner rectangle, from which the distance is rounded. For the
        // circle, the radius of 64 shrinks that rectangle to the centre point, so one formula
        // serves both shapes.
        float cx = std::clamp(px, radius, UiSize - radius), cy = std::clamp(py, radius, UiSize - radius);
        float d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
        return {1, 1, 1, 1 - Smooth(radius - 1.5f, radius, d)};
    }
    if (name != "plate" && name != "plateMain" && name != "plateLight") {
        // The negative red marks an unknown name for `UiSprite`.
        return {-1, 0, 0, 0};
    }
    // Distance inside the shape: a square with the top right corner cut off.
    const float cut = 26;
    // The smallest distance to the four sides and the slanted cut, negative beyond the cut. With y
    // growing downward, the cut runs from (102, 0) to (128, 26).
    float inside = std::min({px, py, UiSize - px, UiSize - py, (UiSize * 2 - cut - px - (UiSize - py)) / 1.41421f});
    float alpha = Smooth(0.0f, 1.5f, inside);
    bool main = name == "plateMain";
    bool light = name == "plateLight";
    glm::vec3 fill = main ? glm::vec3(1.0f, 0.686f, 0.235f)
                          : (light ? glm::vec3(0.86f, 0.9f, 0.94f) : glm::vec3(0.0f, 0.235f, 0.392f));
    glm::vec3 edge =
        main ? glm::vec3(1.0f, 0.902f, 0.588f) : (light ? glm::vec3(1.0f) : glm::vec3(0.373f, 0.784f, 0.91f));
    float fillAlpha = main || light ? 1.0f : 0.85f;
    // A faint sheen toward the top.
    fill += glm::vec3(main ? 0.05f : 0.06f) * (1 - y);
    float edgeMix = 1 - Smooth(2.0f, 3.5f, inside);
    glm::vec3 color = glm::mix(fill, edge, edgeMix);
    // The edge is opaque even where the fill is glass, so the alpha blends from `fillAlpha` to 1
    // along with the colour.
    return {color, alpha * glm::mix(fillAlpha, 1.0f, edgeMix)};
}

} // namespace

std::shared_ptr<const SpriteAsset> ViewTextures::UiSprite(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const SpriteAsset>> sprites;
    static Renderer* madeFor = nullptr;
    Renderer* renderer = ApplicationContent::GetRenderer();
    if (!renderer || UiPixel(name, 0.5f, 0.5f).x < 0) {
        return nullptr;
    }
    // The textures were made through the earlier renderer, so a change of renderer empties the
    // cache.
    if (madeFor != renderer) {
        sprites.clear();
        madeFor = renderer;
    }
    auto& entry = sprites[name];
    if (entry) {
        return entry;
    }
    Bitmap bitmap(UiSize, UiSize);
    for (int y = 0; y < UiSize; ++y) {
        for (int x = 0; x < UiSize; ++x) {
            // Samples pixel centres, so pixel 0 is read at 0.5 / 128. The clamp matters because
            // the sheen can push a channel past 1: the main plate's red reaches nearly 1.05 at the
            // top.
            glm::vec4 c = glm::clamp(UiPixel(name, (x + 0.5f) / UiSize, (y + 0.5f) / UiSize), 0.0f, 1.0f);
            uint8_t* pixel = &bitmap.pixels[(static_cast<size_t>(y) * UiSize + x) * 4];
            for (int i = 0; i < 4; ++i) {
                pixel[i] = static_cast<uint8_t>(c[i] * 255 + 0.5f);
            }
        }
    }
    auto made = std::make_shared<SpriteAsset>();
    made->name = "view/ui/" + name;
    made->sprite.texture = renderer->CreateTexture(bitmap, made->name);
    // The border must hold the whole corner, or stretching the middle would distort it: 21 covers
    // the bar's radius of 20, and 30 covers the plate's cut of 26.
    float border = name == "circle" || name == "white" ? 0 : (name == "bar" ? 21 : UiBorder);
    made->sprite.border = glm::vec4(border);
    made->pixelSize = {UiSize, UiSize};
    made->pixelsPerUnit = 1;
    entry = made;
    return entry;
}

std::shared_ptr<const SpriteAsset> ViewTextures::Sprite(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const SpriteAsset>> sprites;
    auto texture = Get(name);
    if (!texture) {
        return nullptr;
    }
    auto& entry = sprites[name];
    // This cache isn't emptied with the renderer. Comparing textures replaces an entry once `Get`
    // has made a new one.
    if (!entry || entry->sprite.texture != texture) {
        auto made = std::make_shared<SpriteAsset>();
        made->name = "view/" + name;
        made->sprite.texture = texture;
        made->pixelSize = {Size, Size};
        made->pixelsPerUnit = Size;
        entry = made;
    }
    return entry;
}

std::shared_ptr<Texture> ViewTextures::Get(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Texture>> made;
    static Renderer* madeFor = nullptr;
    Renderer* renderer = ApplicationContent::GetRenderer();
    if (!renderer) {
        return nullptr;
    }
    if (madeFor != renderer) {
        made.clear();
        madeFor = renderer;
    }
    auto found = made.find(name);
    if (found != made.end()) {
        return found->second;
    }
    // Tested before drawing, so an unknown name leaves no entry in the cache.
    if (Alpha(name, 0.5f, 0.5f) < 0) {
        return nullptr;
    }
    Bitmap bitmap(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            float a = std::clamp(Alpha(name, (x + 0.5f) / Size, (y + 0.5f) / Size), 0.0f, 1.0f);
            uint8_t* pixel = &bitmap.pixels[(static_cast<size_t>(y) * Size + x) * 4];
            // A shadow is dark itself, so that it can be faded in from clear white as the entrance asks.
            bool dark = name == "shadow";
            // The colour is the same in every pixel, clear ones included; the shape lies in the
            // alpha alone.
            pixel[0] = dark ? 0 : 255;
            pixel[1] = dark ? 12 : 255;
            pixel[2] = dark ? 24 : 255;
            pixel[3] = static_cast<uint8_t>(a * 255 + 0.5f);
        }
    }
    auto texture = renderer->CreateTexture(bitmap, "view/" + name);
    made[name] = texture;
    return texture;
}

} // namespace zorvan
