/*
 * Collects one frame: graphics first write to the list, then the active cameras are sorted and
 * turned into views. A camera moved during a Draw is therefore seen at its new place.
 */
#include "engine/render/components/WorldRenderer.h"

#include "engine/render/components/Camera.h"
#include "engine/render/components/WorldGraphic.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace zorvan {

std::vector<CameraView> WorldRenderer::Collect(World& world, DrawList& list, glm::ivec2 screen) {
    for (WorldGraphic* graphic : world.FindObjectsOfType<WorldGraphic>()) {
        if (graphic->IsActiveAndEnabled()) {
            world.Guard(*graphic, "Draw", [&] { graphic->Draw(list); });
        }
    }
    std::vector<Camera*> cameras;
    for (Camera* camera : world.FindObjectsOfType<Camera>()) {
        if (camera->IsActiveAndEnabled()) {
            cameras.push_back(camera);
        }
    }
    // A stable sort keeps cameras of equal depth in the order the world returned them.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    std::vector<CameraView> views;
    for (Camera* camera : cameras) {
        views.push_back(camera->View(screen));
    }
    return views;
}

} // namespace zorvan
