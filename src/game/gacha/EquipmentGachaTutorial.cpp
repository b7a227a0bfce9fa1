/*
 * Runs the guided draw on the equipment gacha screen and the guidance around it. LoadTutorials
 * queues the templates, BuildTutorials turns those that arrived into players, and PlayTutorial
 * picks a player by the current tutorial phase. PrepareTutorial has to run before the tabs are set
 * up, because they take their starting tab from the gacha table it stores. A missing player does
 * not block the flow, since its finish callback then runs at once.
 */
#include "core/Format.h"
#include "core/Rx.h"
#include "data/state/StateAccess.h"
#include "data/state/TempDataManager.h"
#include "data/state/shop/GachaTempData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "engine/scene/Object.h"
#include "game/gacha/EquipmentGachaScreen.h"
#include "game/story/TutorialPlayer.h"
#include "shell/ScreenAssets.h"

namespace zorvan {

namespace {

using StateAccess::Tutorial;

using StateAccess::TutorialPhase;

/// The guidance numbers this screen plays, all loaded together.
constexpr int TutorialNumbers[] = {24, 25, 26, 27};

} // namespace

void EquipmentGachaScreen::LoadTutorials() {
    if (static_cast<int32_t>(TutorialPhase()) > static_cast<int32_t>(eTutorialPhase::phase10)) {
        return;
    }
    Ref<EquipmentGachaScreen> self(this);
    for (int number : TutorialNumbers) {
        // Templates kept from an earlier load are not fetched again.
        if (tutorialTemplates.contains(number)) {
            continue;
        }
        std::string name = Format("TutorialPhase{0}", number);
        loadList.AddObservable(
            ScreenAssets::LoadGuidance(name).Do([self, number](const std::shared_ptr<TemplateAsset>& asset) {
                if (self && asset) {
                    self->tutorialTemplates[number] = asset;
                }
            }));
    }
}

void EquipmentGachaScreen::BuildTutorials() {
    for (const auto& [number, asset] : tutorialTemplates) {
        Ref<TutorialPlayer>* slot = TutorialSlot(number);
        // A filled slot keeps its player, so a repeated call builds players only for slots that
        // are still empty.
        if (!slot || *slot) {
            continue;
        }
        if (TutorialPlayer* player = TutorialPlayer::Build(*asset, GetObject())) {
            *slot = player;
        }
    }
}

void EquipmentGachaScreen::PrepareTutorial() {
    TempDataManager* temp = TempDataManager::instance();
    auto guided = buildMasterData.find(eGachaType::Equip2);
    if (TutorialPhase() == eTutorialPhase::phase9 && temp && temp->gachaTempData && guided != buildMasterData.end()) {
        // InitTabs opens the tab of this row and then clears the field.
        temp->gachaTempData->gachaTable = guided->second;
        // The guidance promises this one draw for nothing, and the server charges nothing for it.
        freeDraw = true;
    }
}

void EquipmentGachaScreen::PlayTutorial() {
    Ref<EquipmentGachaScreen> self(this);
    switch (TutorialPhase()) {
    case eTutorialPhase::phase9:
        // The guided draw is free: it goes out with no coin check and no confirmation.
        PlayTutorial(24, [self] {
            EquipmentGachaScreen* screen = self.Get();
            if (!screen) {
                return;
            }
            // InitTabs cleared the table and this path skips OpenGachaPopup, which otherwise
            // stores it, so it is stored again here for the result screen.
            if (TempDataManager* temp = TempDataManager::instance(); temp && temp->gachaTempData) {
                temp->gachaTempData->gachaTable = screen->currentBuildData;
            }
            // The phase moves on and is saved before the request goes out, so a later PlayTutorial
            // takes the phase10 case instead of starting another guided draw.
            if (TutorialPersistentData* tutorial = Tutorial()) {
                tutorial->currentPhase = eTutorialPhase::phase10;
                tutorial->Save();
            }
            screen->GachaSub();
        });
        break;
    case eTutorialPhase::phase10:
        PlayTutorial(25, {});
        break;
    default:
        break;
    }
}

void EquipmentGachaScreen::PlayTutorial(int number, std::function<void()> onFinish) {
    Ref<TutorialPlayer>* slot = TutorialSlot(number);
    TutorialPlayer* player = slot ? slot->Get() : nullptr;
    if (!player) {
        if (onFinish) {
            onFinish();
        }
        return;
    }
    player->onFinish = std::move(onFinish);
    player->PlayList();
}

Ref<TutorialPlayer>* EquipmentGachaScreen::TutorialSlot(int number) {
    switch (number) {
    case 24:
        return &tutorialPhase24;
    case 25:
        return &tutorialPhase25;
    case 26:
        return &tutorialPhase26;
    case 27:
        return &tutorialPhase27;
    default:
        return nullptr;
    }
}

void EquipmentGachaScreen::PlayTutorialAfterMissions(std::function<void()> onFinish) {
    Ref<EquipmentGachaScreen> self(this);
    // The lambda is mutable so that the callback can be moved on to guidance 27. If 26 or 27 has
    // no player, that step is passed over and `onFinish` still runs; if the screen is gone after
    // 26, it does not.
    PlayTutorial(26, [self, onFinish = std::move(onFinish)]() mutable {
        if (self) {
            self->PlayTutorial(27, std::move(onFinish));
        }
    });
}

} // namespace zorvan
