/*
 * Makes a tween follow the LsManager pause state through a subscription that the tween's
 * completion or kill undoes. The callbacks hold the node weakly, so they do not keep it alive.
 */
#include "battle/lockstep/engine/TweenPauseSync.h"

#include "battle/lockstep/LsManager.h"
#include "engine/animation/TweenNode.h"

#include <memory>

namespace zorvan {

Tween TweenPauseSync::LsSync(Tween tween) {
    if (!LsManager::Instance() || !tween) {
        return tween;
    }
    std::weak_ptr<TweenNode> weak = tween.Shared();
    auto binding = std::make_shared<Disposable>();
    *binding = LsManager::IsPaused().Subscribe([weak](bool paused) {
        if (auto node = weak.lock()) {
            node->SetPaused(paused);
        }
    });
    TweenNode* node = tween.Node();
    // Shared, because release is handed to the listeners before both ids are known; its copies
    // read the values filled in afterwards.
    auto ids = std::make_shared<std::pair<int, int>>(0, 0);
    auto release = [weak, binding, ids] {
        binding->Dispose();
        if (auto live = weak.lock()) {
            live->onComplete.RemoveListener(ids->first);
            live->onKill.RemoveListener(ids->second);
        }
    };
    ids->first = node->onComplete.AddListener(release);
    ids->second = node->onKill.AddListener(release);
    return tween;
}

} // namespace zorvan
