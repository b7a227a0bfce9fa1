#pragma once

#include "engine/render/Color.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zorvan {

/// Pixels in memory: RGBA, 8 bits a channel, straight alpha, rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = {0, 0, 0, 0});

    /// Reads a PNG (or another format SDL_image knows). A missing or damaged file logs an error naming it and gives
    /// nothing.
    static std::optional<Bitmap> Load(const std::string& path);
    /// Decodes an encoded picture held in memory; `name` is what an error message calls it.
    static std::optional<Bitmap> Decode(std::span<const uint8_t> bytes, const std::string& name);

    /// Writes a PNG; false (with a logged error) when the file cannot be written.
    bool SavePng(const std::string& path) const;

    bool Empty() const { return width <= 0 || height <= 0; }
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    void FlipVertically();
};

} // namespace zorvan
