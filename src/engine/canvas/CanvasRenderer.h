#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"

namespace zorvan {

class World;
class Canvas;

/// Puts every enabled canvas of the world into a draw list: graphics in hierarchy order, faded by their groups and
/// clipped by the `ClipRect`s above them, each canvas on its own sorting layer (its sorting order).
class CanvasRenderer {
public:
    /// Adds the canvases' graphics to `list`. Returns the number of graphics drawn.
    static int Collect(World& world, DrawList& list);

    /// The camera that shows overlay and camera canvases: orthographic over a canvas of `size` centred at the
    /// origin, drawing `layer` only, over whatever was drawn before.
    static CameraView UiCamera(glm::vec2 size, uint32_t layer = 5);
};

} // namespace zorvan
