/*
 * Bridges two content scenes. Start finds the scene of the next screen and either reports a
 * failure to the scene manager or runs LoadNext, which releases unused assets, waits a frame and
 * then loads.
 */
#include "shell/BlankScene.h"

#include "core/Log.h"
#include "core/Rx.h"
#include "framework/ScreenDefine.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"

namespace zorvan {

void BlankScene::Start() {
    SceneManager* manager = SceneManager::instance();
    ScreenDefine::eScreenId next = manager ? manager->nextScreenId : ScreenDefine::eScreenId::Blank;
    const ScreenDefine::ScreenData* row = ScreenDefine::Find(next);
    std::string scene = row ? std::string(ScreenDefine::SceneNameOf(row->_sceneId)) : std::string();
    // "_blank" counts as no scene, since loading it would only bring this scene up again.
    if (scene.empty() || scene == "_blank" || !GetWorld().HasScene(scene)) {
        Log::Error("[BlankScene] the screen {} has no scene to load ('{}')", EnumToString(next), scene);
        if (manager) {
            manager->ScreenFailed(next);
        }
        return;
    }
    LoadNext(Ref<BlankScene>(this), scene).Start().AddTo(Lifetime());
}

Routine BlankScene::LoadNext(Ref<BlankScene> self, std::string sceneName) {
    ScreenAssets::ReleaseUnused();
    co_await Rx::NextFrame();
    // The component can be destroyed during the wait, so it is checked before use.
    if (!self) {
        co_return;
    }
    // Memory is freed as objects go, so there is nothing to collect before the next scene.
    self->async = self->GetWorld().LoadSceneAsync(sceneName);
    // The wait holds its own reference, because the component and its `async` can go when the new
    // scene replaces this one.
    std::shared_ptr<SceneLoad> load = self->async;
    co_await Rx::WaitUntil([load] { return load->isDone; });
}

} // namespace zorvan
