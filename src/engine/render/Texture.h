#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zorvan {

struct TextureOptions {
    /// Linear filtering; off gives nearest texels (pixel art, lookups).
    bool linear = true;
    /// Repeats outside 0..1 (scrolling lines and bands); off clamps to the edge.
    bool repeat = false;
    /// Keeps a copy of the pixels in memory, for alpha hit tests.
    bool keepPixels = false;
    /// Keeps a copy of the pixels for tools that read what the screen shows; hit tests do not use it.
    bool copyPixels = false;
};

struct Bitmap;

/// A picture that the renderer can draw from. Made by a renderer, shared by the sprites that use it, and freed with
/// its last user.
class Texture {
public:
    virtual ~Texture() = default;

    int width = 0;
    int height = 0;
    /// Where the picture came from (a file or an atlas page): named in the draw record and in error messages.
    std::string name;
    TextureOptions options;
    /// A render target's picture is stored bottom row first; sprites that show it flip their texture coordinates.
    bool flipY = false;
    /// The pixels, when made with `keepPixels` or `copyPixels`.
    std::shared_ptr<const Bitmap> pixels;

    /// The alpha that hit tests see at texture coordinates (u, v), 0 to 1 from the top left; 1 unless made with
    /// `keepPixels`.
    float AlphaAt(float u, float v) const { return options.keepPixels ? ShownAlphaAt(u, v) : 1.0f; }
    /// The alpha drawn at (u, v); 1 when no pixels were kept.
    float ShownAlphaAt(float u, float v) const;

    /// Replaces a block of texels with `rgba` (w * h * 4 bytes, rows from the top). The block must lie inside.
    virtual void Update(int x, int y, int w, int h, const uint8_t* rgba) = 0;
};

struct RenderTargetOptions {
    /// A depth and stencil buffer beside the colour (3D cameras and stencil masks need it).
    bool depthStencil = true;
    bool linear = true;
    /// With `depthStencil`: a 16-bit depth buffer and no stencil, for cameras that draw no masks.
    bool depth16 = false;
};

/// An offscreen picture that cameras draw into and sprites draw from (render textures).
class RenderTarget {
public:
    virtual ~RenderTarget() = default;

    int width = 0;
    int height = 0;
    std::string name;
    RenderTargetOptions options;
    std::shared_ptr<Texture> texture;
};

} // namespace zorvan
