#pragma once

#include "engine/canvas/CanvasDraw.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"

#include <functional>

namespace zorvan {

class World;
class Canvas;
class Graphic;

/// Puts every enabled canvas of the world into a draw list: graphics in hierarchy order, faded by their groups and
/// clipped by the `ClipRect`s above them, each canvas on its own sorting layer (its sorting order).
class CanvasRenderer {
public:
    /// Told of every graphic just after it drew, in drawing order, with how it drew and the index of its first item
    /// in the list (it added the items from there to the list's end, perhaps none): for tools that read the screen.
    using Watch = std::function<void(Graphic& graphic, const CanvasDraw& draw, size_t firstItem)>;

    /// Adds the canvases' graphics to `list`. Returns the number of graphics drawn.
    static int Collect(World& world, DrawList& list, const Watch& watch = {});

    /// The camera that shows overlay and camera canvases: orthographic over a canvas of `size` centred at the
    /// origin, drawing `layer` only, over whatever was drawn before.
    static CameraView UiCamera(glm::vec2 size, uint32_t layer = 5);
};

} // namespace zorvan
