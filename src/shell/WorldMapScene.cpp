/*
 * Adds the globe to the scene's load tasks, so that it is built in the world as part of loading.
 */
#include "shell/WorldMapScene.h"

#include "core/Log.h"
#include "engine/scene/World.h"
#include "shell/ScreenAssets.h"

#include <stdexcept>

namespace zorvan {

void WorldMapScene::AddLoadTask() {
    Ref<WorldMapScene> self(this);
    loadList.AddObservable(
        ScreenAssets::LoadTemplate(std::string(EarthTemplate)).Do([self](const std::shared_ptr<TemplateAsset>& earth) {
            if (!self) {
                return;
            }
            // A null template and a failed instantiation both throw, so neither passes for a
            // loaded globe.
            if (!earth || !earth->Instantiate(self->GetWorld())) {
                throw std::runtime_error("the globe could not be built");
            }
        }));
}

} // namespace zorvan
