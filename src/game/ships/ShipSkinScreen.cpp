/*
 * Loads the chosen ship's costumes, builds a plate for each, and lets the player preview one and
 * put it on. AddLoadTask picks the ship and queues the assets into maps keyed by costume id;
 * OnFinishLoadProcess then builds the plates and previews the worn costume from those maps.
 * SetSkin records the previewed id in currentSelectSkinId, which the confirm button later hands to
 * ShipSkinChoice::Wear. The ship's own id stands for her default costume throughout.
 */
#include "game/ships/ShipSkinScreen.h"

#include "core/Format.h"
#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "data/model/CommonTempData.h"
#include "data/state/StateAccess.h"
#include "data/state/WorkDataManager.h"
#include "data/state/ships/ShipSkinChoice.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/GameDefine.h"
#include "framework/loader/AssetLoader.h"
#include "game/ships/ShipFigure.h"
#include "game/ships/ShipSkinPlate.h"
#include "shell/SceneManager.h"
#include "ui/BaseUI.h"
#include "ui/animation/UIAnimationProcessController.h"

namespace zorvan {

namespace {

/// The ship shown when none was chosen.
constexpr int32_t FallbackShip = 2;

// Loads one asset into a map of the screen under the costume's id. The raw pointer to the map is
// valid only while the screen lives, which is why owner is tested before it is used.
template <typename T>
Observable<Signal> LoadInto(const std::string& path, std::map<int32_t, std::shared_ptr<const T>>& into, int32_t skinId,
                            Ref<ShipSkinScreen> owner) {
    // The maps live on the screen; a load that lands after it has gone changes nothing.
    auto* target = &into;
    // A failed load becomes an empty stream, and LastOrNone with the last Select still turns that
    // into one Signal. A missing asset therefore leaves its map without an entry and does not fail
    // the load list.
    return J::AssetLoader::Load<T>(path)
        .CatchToEmpty()
        .Select([target, skinId, owner](const std::shared_ptr<T>& asset) {
            if (owner && asset) {
                (*target)[skinId] = asset;
            }
            return Signal{};
        })
        .LastOrNone()
        .Select([](const auto&) { return Signal{}; });
}

} // namespace

void ShipSkinScreen::Reflect(TypeBuilder<ShipSkinScreen>& type) {
    type.Base<ScreenBase>()
        .Field("charaImage", &ShipSkinScreen::charaImage)
        .Field("skinName", &ShipSkinScreen::skinName)
        .Field("SkinDescription", &ShipSkinScreen::SkinDescription)
        .Field("SkinGainMethod", &ShipSkinScreen::SkinGainMethod)
        .Field("skeletonRoot", &ShipSkinScreen::skeletonRoot)
        .Field("skinPlateRoot", &ShipSkinScreen::skinPlateRoot)
        .Field("skinPlateTemplate", &ShipSkinScreen::skinPlateTemplate)
        .Field("uiAnimation", &ShipSkinScreen::uiAnimation)
        .Method("OnClickSetSkin", &ShipSkinScreen::OnClickSetSkin)
        .Method("OnClickConfirmSetSkin", &ShipSkinScreen::OnClickConfirmSetSkin);
}

void ShipSkinScreen::AddLoadTask() {
    CommonTempData* common = StateAccess::Common();
    // A selection of 0 means no ship was chosen. The fallback is written back to the shared data,
    // so 0 becomes 2 there too and not just on this screen.
    if (common && common->shipIdSelected == 0) {
        common->shipIdSelected = FallbackShip;
    }
    WorkDataManager* work = WorkDataManager::instance();
    int32_t shipId = common ? common->shipIdSelected : FallbackShip;
    shipData = work && work->shipWorkData ? work->shipWorkData->GetShipData(shipId) : nullptr;
    // Cleared before the ownership test, so a ship that is not owned does not keep the costumes of
    // an earlier one.
    skinList.clear();
    if (!shipData) {
        Log::Warning("[ShipSkin] Ship[{}] is not owned; there is nothing to dress", shipId);
        return;
    }
    for (const auto& row : MasterDataManager::instance().masterShipSkinData.GetAll()) {
        if (row && row->ShipId == shipData->shipId) {
            skinList.insert_or_assign(row->Id, row);
        }
    }
    // The default costume has no row of its own in the list built above, so its assets are queued
    // separately under the ship's id.
    QueueAssets(shipData->shipId);
    for (const auto& [skinId, row] : skinList) {
        QueueAssets(skinId);
    }
}

void ShipSkinScreen::QueueAssets(int32_t skinId) {
    Ref<ShipSkinScreen> self(this);
    loadList.AddObservable(
        LoadInto(Format(GameDefine::SHIP_FACE_ICON_PATH, skinId, 0), charaFaceIconDict, skinId, self));
    loadList.AddObservable(LoadInto(Format(GameDefine::SHIP_IMAGE_PATH, skinId), charaImageDict, skinId, self));
    loadList.AddObservable(ShipFigure::Load(skinId, [self, skinId](std::shared_ptr<const SkeletonData> skeleton) {
        if (self && skeleton) {
            self->charaSkeletonDict[skinId] = std::move(skeleton);
        }
    }));
}

// Needs shipData and skinList from AddLoadTask. Plates of an earlier load are destroyed first,
// even when there is no ship now, so none are left over or doubled. The default costume's plate is
// made first and the extra ones follow in list order.
void ShipSkinScreen::OnFinishLoadProcess() {
    for (auto& [skinId, plate] : skinPlates) {
        if (ShipSkinPlate* old = plate.Get()) {
            GetWorld().Destroy(old->GetObject());
        }
    }
    skinPlates.clear();
    if (!shipData) {
        return;
    }
    AddPlate(shipData->shipId);
    for (const auto& [skinId, row] : skinList) {
        AddPlate(skinId);
    }
    SetSkin(shipData->currentSkinId);
}

void ShipSkinScreen::AddPlate(int32_t skinId) {
    Object* root = skinPlateRoot.Get();
    Object* made = root ? skinPlateTemplate.Instantiate(*root) : nullptr;
    ShipSkinPlate* plate = made ? made->GetComponentInChildren<ShipSkinPlate>(true) : nullptr;
    if (!plate) {
        return;
    }
    made->name = Format("Skin{0}", skinId);
    // The plate has to be in the map before BindPlate, which looks it up there by costume id.
    skinPlates.insert_or_assign(skinId, Ref<ShipSkinPlate>(plate));
    BindPlate(skinId);
}

// Reads the status from the ship data afresh each time, so calling it again after a change of
// costume is enough to update the tag. An id without a plate is passed over.
void ShipSkinScreen::BindPlate(int32_t skinId) {
    auto found = skinPlates.find(skinId);
    if (found == skinPlates.end() || !shipData) {
        return;
    }
    if (ShipSkinPlate* plate = found->second.Get()) {
        plate->SetData(skinId, ShipSkinChoice::StatusOf(*shipData, skinId));
    }
}

void ShipSkinScreen::SetSkin(int32_t skinId) {
    if (Image* image = charaImage.Get()) {
        if (auto picture = charaImageDict.find(skinId); picture != charaImageDict.end()) {
            image->sprite = picture->second;
            image->color = Color{1, 1, 1, 1};
            // The size is taken from the sprite, so this must come after the new sprite is set.
            image->SetNativeSize();
        }
    }
    // These values stand when the id has no row, as with the default costume: it shows the default
    // name, an empty description and "-" as the way to obtain it.
    std::string name = DEFAULT_SKIN_NAME;
    std::string description;
    std::string gain = "-";
    if (auto row = skinList.find(skinId); row != skinList.end() && row->second) {
        name = row->second->SkinName;
        description = row->second->SkinDescription;
        gain = ShipSkinChoice::GainText(row->second->GainMethod);
    }
    if (Label* label = skinName.Get()) {
        label->SetText(name);
    }
    if (Label* label = SkinDescription.Get()) {
        label->SetText(description);
    }
    if (Label* label = SkinGainMethod.Get()) {
        label->SetText(Format(GAIN_METHOD_STRING, gain));
    }
    // The old figure goes before the new one is built, so two never stand under the root.
    // Resetting the reference matters when the costume has no loaded skeleton: no figure is shown
    // then, and the next call does not find the old one.
    if (Object* old = currentSkeleton.Get()) {
        GetWorld().Destroy(*old);
    }
    currentSkeleton = nullptr;
    if (Object* root = skeletonRoot.Get()) {
        if (auto skeleton = charaSkeletonDict.find(skinId); skeleton != charaSkeletonDict.end()) {
            currentSkeleton = ShipFigure::Build(*root, skeleton->second);
        }
    }
    currentSelectSkinId = skinId;
}

void ShipSkinScreen::OnClickSetSkin(int32_t skinId) {
    if (skinId != currentSelectSkinId) {
        SetSkin(skinId);
    }
}

void ShipSkinScreen::OnClickConfirmSetSkin() {
    BaseUI* layer = BaseUI::instance();
    if (!shipData) {
        return;
    }
    // Wear changes the worn costume in the ship data, so the previous id is kept beforehand; its
    // plate needs a new tag as well.
    const int32_t worn = shipData->currentSkinId;
    switch (ShipSkinChoice::Wear(*shipData, currentSelectSkinId)) {
    case ShipSkinChoice::eWearResult::AlreadyWorn:
        if (layer) {
            layer->ShowMessageBox("この衣装はすでに着装している");
        }
        return;
    case ShipSkinChoice::eWearResult::NotOwned:
        if (layer) {
            layer->ShowMessageBox("未獲得の衣装です");
        }
        return;
    case ShipSkinChoice::eWearResult::Changed:
        break;
    }
    if (layer) {
        layer->ShowMessageBox("衣装は変更しまた");
    }
    // Only two plates can have changed status: the costume taken off and the one put on.
    BindPlate(worn);
    BindPlate(currentSelectSkinId);
}

void ShipSkinScreen::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    UIAnimationProcessController* animation = uiAnimation.Get();
    if (forward) {
        if (!animation) {
            // Without an animation the callback is called at once, so whoever waits for the
            // opening is not left waiting.
            if (onFinish) {
                onFinish();
            }
            return;
        }
        animation->PlayAnimation(std::move(onFinish), 0, true, true, true);
        return;
    }
    if (animation) {
        // The reverse animation gets an empty callback because onFinish goes to the base class
        // below; giving it to both could run it twice.
        animation->PlayReverseAnimation({}, 0, true);
    }
    ScreenBase::SetAndPlayAnimation(false, std::move(onFinish));
}

void ShipSkinScreen::OnPressBackKey() {
    SceneManager* manager = SceneManager::instance();
    if (!manager) {
        return;
    }
    if (manager->screenStack.empty()) {
        manager->ChangeScreen(eScreenId::Port);
        return;
    }
    // The id is copied before pop_back, which would end the life of the element that back() refers
    // to. With an empty stack the way back leads to the Port screen.
    eScreenId previous = manager->screenStack.back();
    manager->screenStack.pop_back();
    manager->ChangeScreen(previous, true, true);
}

// Gives up the screen's hold on the loaded assets only. The costume list and the plates stay until
// the next AddLoadTask and OnFinishLoadProcess replace them.
void ShipSkinScreen::EndScreenProccess() {
    charaImageDict.clear();
    charaFaceIconDict.clear();
    charaSkeletonDict.clear();
}

} // namespace zorvan
