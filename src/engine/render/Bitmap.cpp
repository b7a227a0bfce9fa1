/*
 * Moves pictures between files, encoded bytes and a plain pixel array by way of SDL and SDL_image.
 * `Load` and `Decode` differ only in where the bytes come from; both pass the decoded surface to
 * `FromSurface`, which brings it to one format and packs its rows. Pixel (x, y) then starts at
 * byte (y * width + x) * 4, the layout that the other methods count on.
 */
#include "engine/render/Bitmap.h"

#include "core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace zorvan {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Owns the surface and frees it on every return. A null one means that decoding failed, which is
// why the callers pass their result on unchecked.
std::optional<Bitmap> FromSurface(SurfacePtr surface, const std::string& name) {
    if (!surface) {
        Log::Error("[Render] Cannot read picture {}: {}", name, IMG_GetError());
        return std::nullopt;
    }
    // The format names its channels from the highest bits of a 32-bit value down, so on a
    // little-endian machine the bytes in memory run R, G, B, A.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    if (!rgba) {
        Log::Error("[Render] Cannot convert picture {}: {}", name, SDL_GetError());
        return std::nullopt;
    }
    Bitmap image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(size_t(image.width) * image.height * 4);
    if (SDL_MUSTLOCK(rgba.get()))
        SDL_LockSurface(rgba.get());
    // Rows are copied singly because a surface may pad them: `pitch` can be larger than width * 4,
    // while `pixels` has no gaps.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.pixels[size_t(y) * image.width * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    size_t(image.width) * 4);
    if (SDL_MUSTLOCK(rgba.get()))
        SDL_UnlockSurface(rgba.get());
    return image;
}

} // namespace

Bitmap::Bitmap(int width, int height, Color fill) : width(width), height(height) {
    // A negative side counts as 0 and gives no pixels, though the fields keep the value passed in;
    // `Empty` covers both.
    pixels.resize(size_t(std::max(width, 0)) * std::max(height, 0) * 4);
    uint32_t packed = fill.PackedRgba();
    for (size_t i = 0; i < pixels.size(); i += 4) {
        // Shifting gives R, G, B, A whatever the machine's byte order: 0xFF8000FF is stored as FF,
        // 80, 00, FF.
        pixels[i] = uint8_t(packed >> 24);
        pixels[i + 1] = uint8_t(packed >> 16);
        pixels[i + 2] = uint8_t(packed >> 8);
        pixels[i + 3] = uint8_t(packed);
    }
}

std::optional<Bitmap> Bitmap::Load(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        Log::Error("[Render] Cannot open picture {}: {}", path, SDL_GetError());
        return std::nullopt;
    }
    // The 1 has SDL_image close the stream, also when decoding fails.
    return FromSurface(SurfacePtr(IMG_Load_RW(file, 1)), path);
}

std::optional<Bitmap> Bitmap::Decode(std::span<const uint8_t> bytes, const std::string& name) {
    // The stream reads the caller's bytes in place; they need to last only for this call.
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!memory) {
        Log::Error("[Render] Cannot read picture {}: {}", name, SDL_GetError());
        return std::nullopt;
    }
    return FromSurface(SurfacePtr(IMG_Load_RW(memory, 1)), name);
}

bool Bitmap::SavePng(const std::string& path) const {
    if (Empty()) {
        Log::Error("[Render] Cannot write {}: the picture is empty", path);
        return false;
    }
    // The surface borrows `pixels` without copying and is only read from, which is what makes the
    // const_cast acceptable; freeing it leaves the array alone.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                          width * 4, SDL_PIXELFORMAT_ABGR8888));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        Log::Error("[Render] Cannot write {}: {}", path, IMG_GetError());
        return false;
    }
    return true;
}

Color Bitmap::At(int x, int y) const {
    // Outside the picture, reads give transparent black and `Set` does nothing.
    if (x < 0 || y < 0 || x >= width || y >= height)
        return {0, 0, 0, 0};
    const uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Bitmap::Set(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    uint32_t packed = color.PackedRgba();
    uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
    p[0] = uint8_t(packed >> 24);
    p[1] = uint8_t(packed >> 16);
    p[2] = uint8_t(packed >> 8);
    p[3] = uint8_t(packed);
}

void Bitmap::FlipVertically() {
    size_t row = size_t(width) * 4;
    std::vector<uint8_t> swap(row);
    // Each step swaps two rows, so half the height is enough: of 5 rows, 0 and 4, then 1 and 3
    // trade places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* top = &pixels[size_t(y) * row];
        uint8_t* bottom = &pixels[size_t(height - 1 - y) * row];
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
}

} // namespace zorvan
