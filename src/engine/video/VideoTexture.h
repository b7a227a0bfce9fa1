#pragma once

#include <cstdint>
#include <vector>

namespace zorvan {

/// The picture a video player draws into: straight RGBA, 8 bits a channel, rows top to bottom without padding.
/// `serial` grows with every change, so that a renderer uploads it only when it differs from what it holds.
/// Game thread only.
class VideoTexture {
public:
    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<uint8_t>& Pixels() const { return pixels; }
    uint64_t Serial() const { return serial; }

    /// Transparent black, at the current size.
    void Clear();
    /// Takes `rgba` (width x height x 4 bytes) as the new picture and hands back the old pixel buffer for reuse.
    std::vector<uint8_t> Replace(int newWidth, int newHeight, std::vector<uint8_t> rgba);

private:
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    uint64_t serial = 0;
};

} // namespace zorvan
