/*
 * Draws the gallery's sprites in code and hands them out by name. The shape helpers describe a
 * picture as a function of position, mostly a signed distance that is positive inside the shape,
 * and Paint samples that function once per pixel. The backdrop is the exception: it is rasterised
 * from an SVG through librsvg and Cairo, with a painted gradient as the fallback. The constructor
 * builds the whole set, and Add uploads each bitmap as a texture and files it under a lower-case
 * key, which FindSprite later looks up the same way.
 */
#include "GalleryArt.h"

#include "core/Log.h"
#include "engine/render/Bitmap.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

namespace zorvan {
namespace {

const Color kPanel = Color::Hex(0x003C64D9);
// Shared by several plates, the row, the track and the thumb, so a change here recolours them all.
const Color kEdge = Color::Hex(0x5FC8E8FF);
const Color kSelect = Color::Hex(0x00FFFFFF);
const Color kAction = Color::Hex(0xFFAF3CFF);
const Color kValue = Color::Hex(0xFFE696FF);

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Pixels from a function of the pixel's centre; the function returns a colour with its coverage in alpha.
Bitmap Paint(int width, int height, const std::function<Color(float x, float y)>& shade) {
    Bitmap image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Sampling at the centre means pixel (0, 0) is shaded at (0.5, 0.5), which keeps
            // shapes symmetrical about size / 2. The function is called only during this loop and
            // is not kept, so it may refer to the caller's locals.
            image.Set(x, y, shade(float(x) + 0.5f, float(y) + 0.5f));
        }
    }
    return image;
}

// Distance inside a rectangle whose top-right corner is cut off at 45 degrees; negative outside.
float PlateDistance(float x, float y, float w, float h, float cut) {
    float inside = std::min({x, y, w - x, h - y});
    // Signed distance to the cut's 45-degree line; the division by the square root of two turns it
    // into pixels. With w = 96 and cut = 22, the point (90, 6) is 6 inside the rectangle but (6 +
    // 6 - 22) / 1.414 = -7.1 from the cut, so the minimum puts it outside.
    float diagonal = ((w - x) + y - cut) / std::sqrt(2.0f);
    return std::min(inside, diagonal);
}

// A plate: a fill with a sheen at the top, a bright edge `edgeWidth` wide, anti-aliased at the outline.
Bitmap Plate(int size, float cut, float edgeWidth, Color fill, Color edge, Color sheen) {
    return Paint(size, size, [=](float x, float y) {
        float d = PlateDistance(x, y, float(size), float(size), cut);
        // Half a pixel of offset centres the soft edge on the outline: a distance of 0 gives half
        // coverage, 0.5 or more gives full, and -0.5 or less gives none.
        float coverage = Clamp01(d + 0.5f);
        if (coverage <= 0) {
            return Color{0, 0, 0, 0};
        }
        // The sheen is 0.8 at the top and fades out at 45% of the height; for size 96 it is 0.4
        // near y = 21.6 and gone from y = 43.2 down.
        float sheenAmount = Clamp01(1.0f - y / (float(size) * 0.45f)) * 0.8f;
        Color body = Color::Lerp(fill, sheen, sheenAmount);
        // The same one-pixel ramp, moved inwards by the edge width: at 2.5 the edge colour is pure
        // up to a distance of 2 and the body takes over completely at 3.
        Color c = Color::Lerp(edge, body, Clamp01(d - edgeWidth + 0.5f));
        return c.WithAlpha(c.a * coverage);
    });
}

Bitmap Disc(int size, float radius, float edgeWidth, Color fill, Color edge) {
    float centre = float(size) / 2;
    return Paint(size, size, [=](float x, float y) {
        // Positive inside the circle, so the ramps work as they do in Plate. The radius should
        // stay below size / 2 to leave room for the soft outline, as 30 does in a 64-pixel
        // picture.
        float d = radius - std::hypot(x - centre, y - centre);
        float coverage = Clamp01(d + 0.5f);
        Color c = Color::Lerp(edge, fill, Clamp01(d - edgeWidth + 0.5f));
        return c.WithAlpha(c.a * coverage);
    });
}

// A five-pointed star, point up, anti-aliased by supersampling each pixel four by four.
Bitmap Star(int size, Color fill) {
    const float centre = float(size) / 2;
    const float outer = float(size) * 0.48f;
    const float inner = outer * 0.42f;
    glm::vec2 points[10];
    for (int i = 0; i < 10; ++i) {
        // Starts at minus a quarter turn, which is up because y grows downwards, and advances 36
        // degrees a point, so even indices are tips and odd ones are notches.
        float angle = -1.5707964f + float(i) * 0.62831855f;
        float r = i % 2 == 0 ? outer : inner;
        // The 2-pixel shift down evens out the margins, since a star reaches further above its
        // centre than below it. At size 64 the top tip lies at about y = 3.3 and the lower tips at
        // about 58.9.
        points[i] = {centre + r * std::cos(angle), centre + 2.0f + r * std::sin(angle)};
    }
    auto inside = [&](float x, float y) {
        bool in = false;
        // Even-odd test: each edge crossed to the right of the point flips the result. Starting j
        // at 9 includes the closing edge from the last point to the first.
        for (int i = 0, j = 9; i < 10; j = i++) {
            // Requiring the two ends to lie on different sides of y also skips horizontal edges,
            // which keeps the division below from having a zero divisor.
            if ((points[i].y > y) != (points[j].y > y) &&
                x < (points[j].x - points[i].x) * (y - points[i].y) / (points[j].y - points[i].y) + points[i].x) {
                in = !in;
            }
        }
        return in;
    };
    // The copied `inside` still refers to the local `points`, which works because Paint finishes
    // before this function returns.
    return Paint(size, size, [=](float x, float y) {
        int hits = 0;
        for (int sy = 0; sy < 4; ++sy) {
            for (int sx = 0; sx < 4; ++sx) {
                // The samples lie 0.125 and 0.375 either side of the pixel's centre on both axes;
                // 8 hits of 16 give half the fill's alpha.
                hits += inside(x - 0.5f + (float(sx) + 0.5f) / 4, y - 0.5f + (float(sy) + 0.5f) / 4) ? 1 : 0;
            }
        }
        return fill.WithAlpha(fill.a * float(hits) / 16);
    });
}

Bitmap Ring(int size, float radius, float width) {
    float centre = float(size) / 2;
    return Paint(size, size, [=](float x, float y) {
        // Distance from the middle line of the band, so the width is split evenly about the
        // radius: 54 with width 12 covers 48 to 60.
        float d = width * 0.5f - std::fabs(std::hypot(x - centre, y - centre) - radius);
        return Color{1, 1, 1, Clamp01(d + 0.5f)};
    });
}

Bitmap Glow(int size) {
    float centre = float(size) / 2;
    return Paint(size, size, [=](float x, float y) {
        float d = std::hypot(x - centre, y - centre) / centre;
        // Clamping comes before the power because the corners lie more than one radius out, and a
        // negative base with a fractional exponent gives NaN. Halfway out the alpha is about 0.22.
        return Color{1, 1, 1, std::pow(Clamp01(1 - d), 2.2f)};
    });
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    // Clamping the projection to the segment measures points past an end from that end, which
    // rounds the stroke's caps. The ends must differ, or the division is by zero.
    float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

Bitmap CheckMark(int size) {
    float s = float(size);
    glm::vec2 a(0.2f * s, 0.52f * s), b(0.42f * s, 0.74f * s), c(0.8f * s, 0.28f * s);
    return Paint(size, size, [=](float x, float y) {
        glm::vec2 p(x, y);
        // Taking the nearer stroke joins the two without a seam or doubled alpha at the corner.
        // The half-width is 7% of the size, about 4.5 pixels at 64.
        float d = std::min(SegmentDistance(p, a, b), SegmentDistance(p, b, c));
        return Color{1, 1, 1, Clamp01(s * 0.07f - d + 0.5f)};
    });
}

// A bar with round ends across the middle of the picture, for tracks and scroll thumbs.
Bitmap Capsule(int width, int height, Color fill, Color edge, float edgeWidth) {
    float r = float(height) / 2;
    return Paint(width, height, [=](float x, float y) {
        float cx = std::clamp(x, r, float(width) - r);
        float d = r - std::hypot(x - cx, y - r);
        Color col = Color::Lerp(edge, fill, Clamp01(d - edgeWidth + 0.5f));
        return col.WithAlpha(col.a * Clamp01(d + 0.5f));
    });
}

// A row of a list: a faint plate, brighter along its top edge, with a cut corner.
Bitmap RowPlate(int size) {
    return Paint(size, size, [=](float x, float y) {
        float d = PlateDistance(x, y, float(size), float(size), 18);
        float coverage = Clamp01(d + 0.5f);
        Color fill = Color::Hex(0x0B3A60CC);
        Color edge = kEdge.WithAlpha(0.55f);
        Color c = Color::Lerp(edge, fill, Clamp01(d - 1.5f + 0.5f));
        return c.WithAlpha(c.a * coverage);
    });
}

std::optional<Bitmap> RenderSvg(const std::string& path, glm::ivec2 size) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!handle) {
        Log::Warning("[Gallery] backdrop {} could not be read: {}", path, error ? error->message : "unknown error");
        if (error) {
            g_error_free(error);
        }
        return std::nullopt;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y);
    cairo_t* cr = cairo_create(surface);
    // Cover the picture: the drawing's 16:9 scaled to fill, centred, cut at the longer side.
    double scale = std::max(size.x / 1920.0, size.y / 1080.0);
    // The viewport may start at a negative offset. A 1920 by 1200 picture gives a scale of 1.11
    // and a viewport about 2133 wide starting near x = -107, so both sides are cropped equally.
    RsvgRectangle viewport{(size.x - 1920.0 * scale) / 2, (size.y - 1080.0 * scale) / 2, 1920.0 * scale,
                           1080.0 * scale};
    bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    std::optional<Bitmap> result;
    if (drawn) {
        // Pending drawing must reach memory before the pixels are read directly.
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // Rows are stepped by the stride, not by width * 4, because Cairo may pad them.
        int stride = cairo_image_surface_get_stride(surface);
        Bitmap image(size.x, size.y);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // Cairo keeps premultiplied BGRA in native order.
                const unsigned char* p = data + y * stride + x * 4;
                float a = p[3] / 255.0f;
                // Divides the alpha back out, as Bitmap colours here are straight: red 64 with
                // alpha 128 becomes 0.5 at half alpha. Zero alpha is handled apart to avoid
                // dividing by zero.
                Color c = a > 0 ? Color{p[2] / 255.0f / a, p[1] / 255.0f / a, p[0] / 255.0f / a, a} : Color{0, 0, 0, 0};
                image.Set(x, y, c);
            }
        }
        result = std::move(image);
    } else {
        Log::Warning("[Gallery] backdrop {} could not be drawn: {}", path, error ? error->message : "unknown error");
    }
    if (error) {
        g_error_free(error);
    }
    // The pixel data belongs to the surface, so it is released only after the copy above.
    cairo_surface_destroy(surface);
    return result;
}

Bitmap SeaGradient(glm::ivec2 size) {
    return Paint(size.x, size.y, [=](float, float y) {
        return Color::Lerp(Color::Hex(0x06182BFF), Color::Hex(0x0B3558FF), y / float(size.y));
    });
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

GalleryArt::GalleryArt(Renderer& renderer, const std::string& backdropSvg, glm::ivec2 backdropSize)
    : renderer(renderer) {
    // Each plate's border is wider than its cut, 48 against 44 here and 32 against 22 next, so the
    // cut corner stays within the border. Keep that when changing either number.
    Add("Panel", Plate(160, 44, 2.5f, kPanel, kEdge, Color::Hex(0x0B4A78D9)), glm::vec4(48));
    Add("PlateMain", Plate(96, 22, 2.5f, kAction, kValue, Color::Hex(0xFFC868FF)), glm::vec4(32));
    Add("PlateGlass", Plate(96, 22, 2, Color::Hex(0x0B4A78E6), kEdge, Color::Hex(0x1B6A9AE6)), glm::vec4(32));
    Add("PlateOn", Plate(96, 22, 2.5f, kSelect.WithAlpha(0.28f), kSelect, kSelect.WithAlpha(0.42f)), glm::vec4(32));
    Add("PlateSelect", Plate(96, 22, 2.5f, Color::Hex(0x7FEFFFFF), Color{1, 1, 1, 1}, Color::Hex(0xC8FAFFFF)),
        glm::vec4(32));
    Add("Star", Star(64, kValue));
    Add("PlateDisabled", Plate(96, 22, 2, Color::Hex(0x33414ECC), Color::Hex(0x6B7A86FF), Color::Hex(0x3C4B58CC)),
        glm::vec4(32));
    Add("Field", Plate(96, 14, 2, Color::Hex(0x021426E6), kEdge.WithAlpha(0.7f), Color::Hex(0x06203AE6)),
        glm::vec4(32));
    Add("Row", RowPlate(64), glm::vec4(24));
    Add("CheckBox", Plate(64, 12, 2.5f, Color::Hex(0x021426E6), kEdge, Color::Hex(0x06203AE6)), glm::vec4(20));
    Add("Check", CheckMark(64));
    // The border of 12 equals the radius of the round ends, 24 / 2.
    Add("Track", Capsule(96, 24, Color::Hex(0x021426FF), kEdge.WithAlpha(0.6f), 2), glm::vec4(12, 0, 12, 0));
    Add("TrackFill", Capsule(96, 24, kSelect, kSelect, 0), glm::vec4(12, 0, 12, 0));
    Add("Knob", Disc(64, 30, 3, Color::Hex(0xFFFFFFFF), kSelect));
    Add("Thumb", Capsule(16, 48, kEdge.WithAlpha(0.9f), kEdge, 0), glm::vec4(0, 8, 0, 8));
    Add("Ring", Ring(256, 120, 3));
    Add("Arc", Ring(128, 54, 12));
    Add("Glow", Glow(128));
    // Varies only from top to bottom, so 4 pixels of width are enough; the alpha falls from about
    // 0.82 to nearly 0.
    Add("Shade", Paint(4, 256, [](float, float y) { return Color::Hex(0x020A14FF).WithAlpha(0.82f * (1 - y / 256)); }));
    Add("Disc", Disc(128, 62, 0, Color{1, 1, 1, 1}, Color{1, 1, 1, 1}));
    Add("Cell", Plate(96, 18, 3, Color::Hex(0x0A2E4EE6), Color{1, 1, 1, 1}, Color::Hex(0x124066E6)), glm::vec4(30));
    std::optional<Bitmap> backdrop;
    // An empty path skips the loader and its warning; a failed load leaves the optional empty too,
    // so both end in the gradient.
    if (!backdropSvg.empty()) {
        backdrop = RenderSvg(backdropSvg, backdropSize);
    }
    Add("Backdrop", backdrop ? *backdrop : SeaGradient(backdropSize));
}

void GalleryArt::Add(const std::string& name, const Bitmap& image, glm::vec4 border, float pixelsPerUnit) {
    auto asset = std::make_shared<SpriteAsset>();
    asset->name = name;
    asset->sprite.texture = renderer.CreateTexture(image, "gallery/" + name, {.keepPixels = true});
    asset->sprite.border = border;
    asset->pixelSize = {image.width, image.height};
    asset->pixelsPerUnit = pixelsPerUnit;
    // Names that differ only in case share a key, and a later one replaces the earlier.
    sprites[Lower(name)] = asset;
}

// Returns null for an unknown name.
std::shared_ptr<const SpriteAsset> GalleryArt::FindSprite(const std::string& name) {
    auto it = sprites.find(Lower(name));
    return it == sprites.end() ? nullptr : it->second;
}

} // namespace zorvan
