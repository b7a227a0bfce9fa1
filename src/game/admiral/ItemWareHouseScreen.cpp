/*
 * Runs the warehouse screen from load to exit. Once loading is done it takes one snapshot of the
 * listable items, sets the empty state from it and hands the same snapshot to the grid a frame
 * later. Opening and closing play the screen's own tween beside the ScreenBase animation, and
 * leaving the screen empties the grid again.
 */
#include "game/admiral/ItemWareHouseScreen.h"

#include "core/Rx.h"
#include "data/state/WorkDataManager.h"
#include "engine/scene/Object.h"
#include "framework/AudioManager.h"
#include "game/admiral/AdmiralRoomScene.h"
#include "game/admiral/ItemWarehouseGridAdapter.h"
#include "shell/SceneManager.h"
#include "ui/animation/UITweenSequence.h"

namespace zorvan {

void ItemWareHouseScreen::Reflect(TypeBuilder<ItemWareHouseScreen>& type) {
    type.Base<ScreenBase>()
        .Field("_animationSeq", &ItemWareHouseScreen::_animationSeq)
        .Field("scrollView", &ItemWareHouseScreen::scrollView)
        .Field("_emptyState", &ItemWareHouseScreen::_emptyState);
}

std::vector<std::shared_ptr<ItemWorkData::ItemData>> ItemWareHouseScreen::Listed(const ItemWorkData& items) {
    std::vector<std::shared_ptr<ItemWorkData::ItemData>> listed;
    for (const auto& [id, item] : items.itemDic) {
        // The master row is tested before its OfficeShow flag is read, so entries without a row
        // are skipped. An item with OfficeShow set but an amount of 0 is left out too.
        if (item && item->masterData && item->masterData->OfficeShow && item->amount > 0) {
            listed.push_back(item);
        }
    }
    return listed;
}

void ItemWareHouseScreen::OnFinishLoadProcess() {
    WorkDataManager* work = WorkDataManager::instance();
    auto listed = work && work->itemWorkData ? Listed(*work->itemWorkData)
                                             : std::vector<std::shared_ptr<ItemWorkData::ItemData>>{};
    if (Object* empty = _emptyState.Get()) {
        empty->SetActive(listed.empty());
    }
    // The grid is filled on the next frame, by which time the screen may be gone; the Ref and the
    // Lifetime binding both cover that.
    Ref<ItemWareHouseScreen> self(this);
    Rx::NextFrame()
        .Subscribe([self, listed](int64_t) {
            if (ItemWarehouseGridAdapter* grid = self ? self->scrollView.Get() : nullptr) {
                grid->SetScrollList(listed);
            }
        })
        .AddTo(Lifetime());
}

void ItemWareHouseScreen::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    if (forward) {
        if (AudioManager* audio = AudioManager::instance()) {
            audio->PlaySE(SoundDefine::eSE::UIOpen);
        }
        if (UITweenSequence* animation = _animationSeq.Get()) {
            animation->Play({}, false);
        }
    } else {
        SceneManager* manager = SceneManager::instance();
        SceneBase* scene = manager ? manager->currentScene->Value().Get() : nullptr;
        // A non-null room implies a non-null manager, since the scene was reached through it. The
        // room's buttons play back only when the next screen lies outside the room.
        if (auto* room = dynamic_cast<AdmiralRoomScene*>(scene);
            room && AdmiralRoomScene::IsOutsideRoom(manager->nextScreenId)) {
            room->PlayReverseButtonAnimation();
        }
        if (UITweenSequence* animation = _animationSeq.Get()) {
            animation->PlayReverse({}, false);
        }
    }
    // The tweens above get empty callbacks; onFinish goes to the base alone, so it is not handed
    // on twice.
    ScreenBase::SetAndPlayAnimation(forward, std::move(onFinish));
}

void ItemWareHouseScreen::OnPressBackKey() {
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(eScreenId::Port);
    }
}

void ItemWareHouseScreen::EndScreenProccess() {
    if (ItemWarehouseGridAdapter* grid = scrollView.Get()) {
        grid->itemList.clear();
        grid->ResetItems(0);
    }
}

} // namespace zorvan
