/*
 * Runs the picture book screen, which lists the ships of the master data whether or not the player
 * owns them. The list is built once loading ends and goes to the grid a frame later; the grid's
 * cells decide by ownership what to show. Closing empties the grid first and releases unused
 * bundles on the following frame.
 */
#include "game/ships/ShipPicBookScreen.h"

#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "framework/AudioManager.h"
#include "framework/loader/AssetLoader.h"
#include "game/admiral/AdmiralRoomScene.h"
#include "game/ships/ShipPicBookGridAdapter.h"
#include "shell/SceneManager.h"
#include "ui/animation/UITweenSequence.h"

#include <algorithm>

namespace zorvan {

void ShipPicBookScreen::Reflect(TypeBuilder<ShipPicBookScreen>& type) {
    type.Base<ScreenBase>()
        .Field("_animationSeq", &ShipPicBookScreen::_animationSeq)
        .Field("scrollView", &ShipPicBookScreen::scrollView);
}

std::vector<std::shared_ptr<ShipWorkData::ShipData>> ShipPicBookScreen::BuildList() {
    std::vector<int32_t> ids;
    for (const auto& row : MasterDataManager::instance().masterShipData.GetAll()) {
        // Empty rows are skipped, so the list can be shorter than the table.
        if (row) {
            ids.push_back(row->Id);
        }
    }
    // Sorted because the table's order is not relied on; ids 7, 2, 5 become 2, 5, 7.
    std::sort(ids.begin(), ids.end());
    std::vector<std::shared_ptr<ShipWorkData::ShipData>> list;
    list.reserve(ids.size());
    for (int32_t id : ids) {
        // Each entry is made from the id alone, which is what lets ships the player does not own
        // appear.
        list.push_back(std::make_shared<ShipWorkData::ShipData>(id));
    }
    return list;
}

void ShipPicBookScreen::OnFinishLoadProcess() {
    auto list = BuildList();
    Ref<ShipPicBookScreen> self(this);
    Rx::NextFrame()
        .Subscribe([self, list](int64_t) {
            // The list is captured by value for the later frame, and both the screen and the grid
            // are checked again then.
            if (ShipPicBookGridAdapter* grid = self ? self->scrollView.Get() : nullptr) {
                grid->SetScrollList(list);
            }
        })
        .AddTo(Lifetime());
}

void ShipPicBookScreen::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    UITweenSequence* animation = _animationSeq.Get();
    if (forward) {
        if (AudioManager* audio = AudioManager::instance()) {
            audio->PlaySE(SoundDefine::eSE::UIOpen);
        }
        if (animation) {
            animation->Play({}, false);
        }
    } else {
        SceneManager* manager = SceneManager::instance();
        SceneBase* scene = manager ? manager->currentScene->Value().Get() : nullptr;
        // On leaving, the room's buttons play backwards only if the current scene is the admiral
        // room and the next screen lies outside it.
        if (auto* room = dynamic_cast<AdmiralRoomScene*>(scene);
            room && AdmiralRoomScene::IsOutsideRoom(manager->nextScreenId)) {
            room->PlayReverseButtonAnimation();
        }
        if (animation) {
            animation->PlayReverse({}, false);
        }
    }
    // Called even without a tween sequence, since onFinish is handed only to the base.
    ScreenBase::SetAndPlayAnimation(forward, std::move(onFinish));
}

void ShipPicBookScreen::OnPressBackKey() {
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(eScreenId::Port, false, false);
    }
}

void ShipPicBookScreen::EndScreenProccess() {
    if (ShipPicBookGridAdapter* grid = scrollView.Get()) {
        // Cells and ships go first; the unload waits a frame so that the bundles they used can
        // count as unused.
        grid->ships.clear();
        grid->ResetItems(0);
    }
    // What the cells held may go now that nothing shows them.
    Rx::NextFrame().Subscribe([](int64_t) { J::AssetLoader::UnloadUnusedBundles(); });
}

} // namespace zorvan
