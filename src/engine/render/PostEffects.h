#pragma once

#include "engine/render/Color.h"

#include <cstdint>
#include <optional>

namespace zorvan {

/// Bright parts of the picture bleed light into their surroundings.
struct Bloom {
    /// Brightness (0..1, the largest channel) from which a pixel glows.
    float threshold = 0.8f;
    /// How soft the start of the glow is, as a share of the threshold.
    float softKnee = 0.5f;
    float intensity = 1.0f;
    /// Blur passes at half size; each widens the glow.
    int iterations = 3;
};

/// Applied to the whole picture after bloom, in this order.
struct ColorGrading {
    /// In stops: +1 doubles the light.
    float exposure = 0.0f;
    /// -1..1 around mid grey.
    float contrast = 0.0f;
    /// -1 grey .. 1 twice as vivid.
    float saturation = 0.0f;
    /// Multiplies every pixel.
    Color filter{1, 1, 1, 1};
};

/// A line of `color` around everything drawn on the layers of `layerMask` (whether or not the camera shows those
/// layers): the occupied pixels are drawn into a scratch target, then every free pixel within `width` pixels of an
/// occupied one takes the colour. `iterations` is the number of rings sampled between 0 and `width`.
struct Outline {
    uint32_t layerMask = 0;
    Color color{1, 1, 1, 1};
    float width = 2.0f;
    int iterations = 1;
};

struct PostEffects {
    std::optional<Bloom> bloom;
    std::optional<ColorGrading> colorGrading;
    std::optional<Outline> outline;

    bool Any() const { return bloom || colorGrading || outline; }
};

} // namespace zorvan
