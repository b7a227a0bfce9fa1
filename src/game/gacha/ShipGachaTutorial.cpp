/*
 * Shows the tutorial guidance on the ship gacha screen, driven by the saved tutorial phase.
 * LoadTutorials queues two guidance assets and keeps whichever arrive; PlayTutorial later builds a
 * player from the asset that fits the phase, so it shows nothing if that asset is not there yet.
 * Finishing the phase2 guidance advances and saves the phase, then starts the draw.
 */
#include "core/Rx.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/shop/GachaTempData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Object.h"
#include "game/gacha/ShipGachaScreen.h"
#include "game/story/TutorialPlayer.h"
#include "shell/ScreenAssets.h"

namespace zorvan {

namespace {

// Missing data and a finished tutorial both come back as null, so callers need only one check.
TutorialPersistentData* Tutorial() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    TutorialPersistentData* tutorial = persistent ? persistent->tutorialPersistentData.get() : nullptr;
    return tutorial && !tutorial->isTutorialFinished() ? tutorial : nullptr;
}

} // namespace

void ShipGachaScreen::LoadTutorials() {
    TutorialPersistentData* tutorial = Tutorial();
    if (!tutorial || static_cast<int32_t>(tutorial->currentPhase) > 3) {
        return;
    }
    Ref<ShipGachaScreen> self(this);
    auto load = [this, self](const char* name, std::shared_ptr<TemplateAsset> ShipGachaScreen::*slot) {
        // A guidance that is not there is left out: the draw works without it.
        loadList.AddObservable(
            ScreenAssets::LoadGuidance(name).Do([self, slot](const std::shared_ptr<TemplateAsset>& asset) {
                // The load may end after the screen has gone; the asset is then dropped.
                if (self) {
                    (*self).*slot = asset;
                }
            }));
    };
    load("TutorialPhase4", &ShipGachaScreen::tutorialPhase4);
    load("TutorialPhase5", &ShipGachaScreen::tutorialPhase5);
}

void ShipGachaScreen::PlayTutorial() {
    TutorialPersistentData* tutorial = Tutorial();
    if (!tutorial) {
        return;
    }
    auto instantiate = [this](const std::shared_ptr<TemplateAsset>& asset, Ref<TutorialPlayer>& player) {
        // The player is built once and reused on later calls. An object without a TutorialPlayer
        // component leaves the slot empty, so null is returned.
        if (!player && asset) {
            Object* built = asset->Instantiate(GetWorld(), &GetObject());
            if (TutorialPlayer* made = built ? built->GetComponent<TutorialPlayer>() : nullptr) {
                made->Init();
                player = made;
            }
        }
        return player.Get();
    };
    Ref<ShipGachaScreen> self(this);
    if (tutorial->currentPhase == eTutorialPhase::phase2) {
        // The tabs open on the first ship gacha, and the guidance ends in its single draw.
        TempDataManager* temp = TempDataManager::instance();
        // Looking the entry up with find leaves the selected table as it was when there is no
        // Chara1 entry.
        auto first = buildMasterData.find(eGachaType::Chara1);
        if (temp && temp->gachaTempData && first != buildMasterData.end()) {
            temp->gachaTempData->gachaTable = first->second;
        }
        if (TutorialPlayer* player = instantiate(tutorialPhase4, tutorialPlayerPhase4)) {
            // The callback is set before PlayList starts, and it fetches the tutorial state afresh
            // because that may have changed by the time the guidance ends.
            player->onFinish = [self] {
                TutorialPersistentData* now = Tutorial();
                if (!self || !now) {
                    return;
                }
                if (TempDataManager* temp = TempDataManager::instance(); temp && temp->gachaTempData) {
                    temp->gachaTempData->gachaTable = self->currentBuildData;
                }
                // The phase is saved before the draw starts, so the stored state is already at
                // phase3 whatever happens during the draw.
                now->currentPhase = eTutorialPhase::phase3;
                now->Save();
                self->GachaSub();
            };
            player->PlayList();
        }
    } else if (tutorial->currentPhase == eTutorialPhase::phase3) {
        if (TutorialPlayer* player = instantiate(tutorialPhase5, tutorialPlayerPhase5)) {
            player->PlayList();
        }
    }
}

} // namespace zorvan
