/*
 * Shows the results of a draw from the shared gacha temp data. Loading gathers the pictures that
 * the plates use, the forward animation creates the plates when it ends, and the backward
 * animation plays them out before EndScreenProccess destroys them. The stored gacha table decides
 * between ship and equipment plates, whether exchange points are shown, and which gacha screen OK
 * returns to.
 */
#include "game/gacha/GachaResultScreen.h"

#include "core/Format.h"
#include "core/Log.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/ZorvanUtilityMusic.h"
#include "data/state/shop/GachaTempData.h"
#include "data/state/shop/ItemWorkData.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "framework/loader/AssetLoader.h"
#include "game/gacha/GachaResultPlates.h"
#include "game/gacha/GachaResultPopupManager.h"
#include "game/port/RoomScenes.h"
#include "shell/SceneManager.h"
#include "ui/BaseUI.h"
#include "ui/animation/UITweenSequence.h"

#include <fmt/format.h>

namespace zorvan {

namespace {

// Multiplied by the plate's index, so plate 0 starts at once and plate 9 gets a delay of 0.45.
constexpr float PlateDelay = 0.05f;
/// The items a ship drawn again turns into.
constexpr int32_t FirstShipMaterial = 4201;
// Inclusive, so four pictures are loaded. The ship plate subtracts the same first id, 4201, to
// find its entry.
constexpr int32_t LastShipMaterial = 4204;

GachaTempData* Temp() {
    TempDataManager* temp = TempDataManager::instance();
    return temp ? temp->gachaTempData.get() : nullptr;
}

} // namespace

void GachaResultScreen::Reflect(TypeBuilder<GachaResultScreen>& type) {
    type.Base<ScreenBase>()
        .Field("_resultContents", &GachaResultScreen::_resultContents)
        .Field("_resultShipPlate", &GachaResultScreen::_resultShipPlate)
        .Field("_resultEquipmentPlate", &GachaResultScreen::_resultEquipmentPlate)
        .Field("uiAnimation", &GachaResultScreen::uiAnimation)
        .Field("popupManager", &GachaResultScreen::popupManager)
        .Field("ownExchangeItemBefore", &GachaResultScreen::ownExchangeItemBefore)
        .Field("ownExchangeItemAfter", &GachaResultScreen::ownExchangeItemAfter)
        .Method("OnClickOK", &GachaResultScreen::OnClickOK);
}

// Gacha types up to 4 are ship gachas. Without temp data or a table the answer is false, and the
// screen behaves as for equipment.
bool GachaResultScreen::IsShipGacha() const {
    GachaTempData* temp = Temp();
    return temp && temp->gachaTable && static_cast<int>(temp->gachaTable->GachaType) <= 4;
}

void GachaResultScreen::AddLoadTask() {
    SceneManager* manager = SceneManager::instance();
    if (auto* scene = manager ? dynamic_cast<ResearchCenterScene*>(manager->currentScene->Value().Get()) : nullptr) {
        scene->ChangeBackground(0);
    }
    platePictures.clear();
    Ref<GachaResultScreen> self(this);
    for (int32_t item = FirstShipMaterial; item <= LastShipMaterial; ++item) {
        // A failed load ends as an empty stream, so a missing picture does not stop the screen
        // from opening.
        loadList.AddObservable(J::AssetLoader::Load<SpriteAsset>(Format("Item/{0}", item))
                                   .Do([self](const std::shared_ptr<SpriteAsset>& sprite) {
                                       if (self && sprite) {
                                           self->platePictures.push_back(sprite);
                                       }
                                   })
                                   .CatchToEmpty());
    }
    loadList.AddObservable(J::AssetLoader::LoadMulti<SpriteAsset>("UI/ItemFrames")
                               .Do([self](const std::shared_ptr<SpriteAsset>& sprite) {
                                   if (self && sprite) {
                                       self->platePictures.push_back(sprite);
                                   }
                               })
                               .CatchToEmpty());
}

void GachaResultScreen::OnFinishLoadProcess() {
    ZorvanUtility::PlayBGMByType(SoundDefine::eBGMType::Defualt);
    // The parent of the label is the whole points panel. It stays hidden until GeneratePlates
    // finds a ship gacha with an exchange item.
    if (Label* before = ownExchangeItemBefore.Get(); before && before->GetObject().Parent()) {
        before->GetObject().Parent()->SetActive(false);
    }
}

void GachaResultScreen::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    Ref<GachaResultScreen> self(this);
    if (forward) {
        auto done = [self, onFinish] {
            // The plates are made before the caller is told that the animation has ended. The
            // caller is told even if the screen is gone by then.
            if (self) {
                self->GeneratePlates();
            }
            if (onFinish) {
                onFinish();
            }
        };
        if (UITweenSequence* sequence = uiAnimation.Get()) {
            sequence->Play(done);
        } else {
            done();
        }
        return;
    }
    // The plates play out alongside the screen's own sequence. Only that sequence carries
    // `onFinish`, so the plates are not waited for.
    if (IsShipGacha()) {
        for (const Ref<GachaResultShipPlate>& plate : shipPlates) {
            if (plate && plate->uiAnimation) {
                plate->uiAnimation->PlayReverse();
            }
        }
    } else {
        for (const Ref<GachaResultEquipPlate>& plate : equipPlates) {
            if (plate && plate->uiAnimation) {
                plate->uiAnimation->PlayReverse();
            }
        }
    }
    if (UITweenSequence* sequence = uiAnimation.Get()) {
        sequence->PlayReverse(std::move(onFinish), true, 0.2f);
    } else if (onFinish) {
        onFinish();
    }
}

// Adds one plate per result and appends it to the matching list. It does not clear the lists
// itself; EndScreenProccess does that, so a second call in between would add the results again.
void GachaResultScreen::GeneratePlates() {
    GachaTempData* temp = Temp();
    Object* contents = _resultContents.Get();
    if (!temp || !contents) {
        return;
    }
    if (!IsShipGacha()) {
        for (size_t i = 0; i < temp->equipmentGachaList.size(); ++i) {
            Object* made = _resultEquipmentPlate.Instantiate(*contents);
            GachaResultEquipPlate* plate = made ? made->GetComponent<GachaResultEquipPlate>() : nullptr;
            if (!plate) {
                // A plate that could not be made is skipped, while the later ones keep the delay
                // of their own index.
                continue;
            }
            plate->SetData(temp->equipmentGachaList[i]);
            if (plate->uiAnimation) {
                plate->uiAnimation->Play({}, true, PlateDelay * static_cast<float>(i));
            }
            equipPlates.emplace_back(plate);
        }
        return;
    }
    for (size_t i = 0; i < temp->shipGachaList.size(); ++i) {
        Object* made = _resultShipPlate.Instantiate(*contents);
        GachaResultShipPlate* plate = made ? made->GetComponent<GachaResultShipPlate>() : nullptr;
        if (!plate) {
            continue;
        }
        plate->SetData(temp->shipGachaList[i].shipData, temp->shipGachaList[i].shipItemId);
        if (plate->uiAnimation) {
            plate->uiAnimation->Play({}, true, PlateDelay * static_cast<float>(i));
        }
        shipPlates.emplace_back(plate);
    }
    int32_t pointId = temp->gachaTable ? temp->gachaTable->PointId : 0;
    WorkDataManager* work = WorkDataManager::instance();
    // A table without an exchange item, with a PointId below 1, leaves the points panel hidden.
    if (pointId < 1 || !work || !work->itemWorkData) {
        return;
    }
    // The owned amount is taken to include the points of this draw already. With 120 owned and 10
    // gained, the labels read "110" and "120(+10)".
    int32_t owned = work->itemWorkData->GetItemAmount(pointId);
    if (Label* before = ownExchangeItemBefore.Get()) {
        before->SetText(std::to_string(owned - temp->exchangePoint));
        if (Object* panel = before->GetObject().Parent()) {
            panel->SetActive(true);
        }
    }
    if (Label* after = ownExchangeItemAfter.Get()) {
        after->SetText(fmt::format("{}(+{})", owned, temp->exchangePoint));
    }
}

// The gacha table is left in the temp data, so InitTabs of the gacha screen can reopen the tab
// that was drawn from.
void GachaResultScreen::OnClickOK() {
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(IsShipGacha() ? eScreenId::ShipGacha : eScreenId::EquipmentGacha);
    }
}

// One press does one thing: it closes a popup of this screen, or else a popup of the base layer,
// or else leaves the screen.
void GachaResultScreen::OnPressBackKey() {
    if (GachaResultPopupManager* popups = popupManager.Get(); popups && popups->ClosePopup()) {
        return;
    }
    if (BaseUI* layer = BaseUI::instance(); layer && layer->ClosePopup()) {
        return;
    }
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(eScreenId::ResearchCenterMenu);
    }
}

void GachaResultScreen::EndScreenProccess() {
    // Only plates that still exist are destroyed. The lists are emptied afterwards, so the next
    // result starts without old entries.
    for (const Ref<GachaResultShipPlate>& plate : shipPlates) {
        if (plate) {
            GetWorld().Destroy(plate->GetObject());
        }
    }
    for (const Ref<GachaResultEquipPlate>& plate : equipPlates) {
        if (plate) {
            GetWorld().Destroy(plate->GetObject());
        }
    }
    shipPlates.clear();
    equipPlates.clear();
    platePictures.clear();
}

} // namespace zorvan
