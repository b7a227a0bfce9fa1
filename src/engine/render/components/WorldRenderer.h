#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"

#include <vector>

namespace zorvan {

class World;

/// Gathers the world's enabled cameras (in depth order) and its world graphics for one frame.
class WorldRenderer {
public:
    /// Adds every active world graphic to `list` and returns the views of the active cameras, lowest depth first.
    static std::vector<CameraView> Collect(World& world, DrawList& list, glm::ivec2 screen);
};

} // namespace zorvan
