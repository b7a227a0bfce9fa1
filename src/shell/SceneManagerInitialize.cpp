/*
 * Enters the game after the title. Initialize sets the ids and flags synchronously, then the
 * coroutine Enter builds the base UI layer if none exists, raises the phase to Final and heads for
 * the first screen's scene. The layer comes before the phase because waiting scene roots start
 * loading as soon as the phase is set.
 */
#include "core/ExceptionMessage.h"
#include "core/Log.h"
#include "engine/scene/World.h"
#include "shell/KerzoRoot.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"
#include "ui/BaseUIBridge.h"

namespace zorvan {

void SceneManager::Initialize(eScreenId screenId) {
    if (isInitialized) {
        return;
    }
    // Entering twice would build a second base UI layer; the title's button may well be pressed twice.
    isInitialized = true;
    currentScreenId = screenId;
    nextScreenId = screenId;
    currentScene = std::make_shared<ReactiveProperty<Ref<SceneBase>>>();
    isChangeScreenProcessing = true;
    Enter(Ref<SceneManager>(this), screenId).Detach().AddTo(Lifetime());
}

Task<void> SceneManager::Enter(Ref<SceneManager> self, eScreenId screenId) {
    if (BaseUIBridge* ui = BaseUIBridge::Current()) {
        ui->ShowLoadingPlate();
    } else {
        try {
            std::shared_ptr<TemplateAsset> asset = co_await ScreenAssets::LoadTemplate("BaseUI");
            KerzoRoot* root = KerzoRoot::instance();
            Object* built = asset && root ? asset->Instantiate(root->GetWorld(), &root->GetObject()) : nullptr;
            BaseUIBridge* layer = BaseUIBridge::Current();
            if (!built || !layer) {
                Log::Error("[SceneManager] the base UI layer could not be built");
            } else {
                co_await layer->InitializeAndLoadAtlas().LastOrNone();
            }
        } catch (...) {
            // A failed layer is logged and entry goes on, so the phase is still reached.
            Log::Error("[SceneManager] the base UI layer could not be loaded: {}",
                       ExceptionMessage(std::current_exception()));
        }
    }
    // The manager may have gone during the awaits above, hence the Ref parameter and this test.
    if (!self) {
        co_return;
    }
    if (KerzoRoot* root = KerzoRoot::instance()) {
        root->currentInitPhase.Set(eInitPhase::Final);
    } else {
        InitPhase::Set(eInitPhase::Final);
    }
    // A tutorial route has already arranged its own scene load or story, so the normal load must
    // not follow.
    if (screenId == eScreenId::Port && self->RouteTutorial()) {
        co_return;
    }
    const ScreenDefine::ScreenData* row = ScreenDefine::Find(self->nextScreenId);
    Scene* active = self->GetWorld().ActiveScene();
    std::string_view scene = row ? ScreenDefine::SceneNameOf(row->_sceneId) : std::string_view();
    // If the target's scene is already active, its root reacts to the phase and shows nextScreenId
    // by itself. A missing row gives an empty name, which leads to "_blank".
    if (!active || active->Name() != scene) {
        self->GetWorld().LoadScene("_blank");
    }
}

} // namespace zorvan
