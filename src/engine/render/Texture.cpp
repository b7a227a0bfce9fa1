/*
 * Looks up the nearest kept texel's alpha, unfiltered.
 */
#include "engine/render/Texture.h"

#include "engine/render/Bitmap.h"

#include <algorithm>

namespace zorvan {

float Texture::ShownAlphaAt(float u, float v) const {
    if (!pixels || pixels->Empty())
        return 1.0f;
    // On a 64-pixel width, u = 1 gives 64, clamped to 63.
    int x = std::clamp(int(u * float(pixels->width)), 0, pixels->width - 1);
    int y = std::clamp(int(v * float(pixels->height)), 0, pixels->height - 1);
    return pixels->At(x, y).a;
}

} // namespace zorvan
