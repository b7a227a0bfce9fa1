#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// Draws what lies below it only inside the picture of its own object's graphics (a round frame for a square
/// portrait, say). The pointer is not clipped.
class ShapeMask : public Component {
public:
    /// Whether the shape itself is drawn too, under what it masks.
    bool showShape = true;
    /// Pixels of the shape with less alpha than this stay closed.
    float alphaClip = 0.5f;

    static void Reflect(TypeBuilder<ShapeMask>& type);
};

} // namespace zorvan
