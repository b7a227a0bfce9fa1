/*
 * Holds the current picture and raises `serial` on every change; a new picture is swapped in, so
 * no pixels are copied.
 */
#include "engine/video/VideoTexture.h"

#include <algorithm>

namespace zorvan {

void VideoTexture::Clear() {
    std::fill(pixels.begin(), pixels.end(), uint8_t{0});
    ++serial;
}

std::vector<uint8_t> VideoTexture::Replace(int newWidth, int newHeight, std::vector<uint8_t> rgba) {
    width = newWidth;
    height = newHeight;
    std::swap(pixels, rgba);
    ++serial;
    return rgba;
}

} // namespace zorvan
