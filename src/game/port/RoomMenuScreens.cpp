/*
 * Fills the menus of three rooms on top of MenuScreenBase. Each screen sets its texts and its
 * click actions in four slots that match by index, and a click opens another screen through Go.
 * The research center and the communication room also queue a tutorial guidance among their load
 * tasks when the tutorial state asks for one, and play it once loading has finished. When that
 * guidance ends, it leads on to a screen that one of the menu's own buttons opens as well.
 */
#include "game/port/RoomMenuScreens.h"

#include "core/Rx.h"
#include "data/model/CommonTempData.h"
#include "data/state/StateAccess.h"
#include "data/state/TempDataManager.h"
#include "data/state/fleet/DeckTempData.h"
#include "engine/scene/Object.h"
#include "framework/TextLookup.h"
#include "framework/loader/AssetLoader.h"
#include "game/port/RoomScenes.h"
#include "game/port/ShowGirlController.h"
#include "game/story/TutorialPlayer.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"

namespace zorvan {

namespace {

using StateAccess::Tutorial;

using StateAccess::TutorialPhase;

/// Loads the guidance `name` into `slot` as one of the screen's load tasks.
void LoadTutorial(J::TaskQueue& tasks, Component& owner, const char* name, std::shared_ptr<TemplateAsset>& slot) {
    // The load can end after the screen is gone. `target` points into the screen, so it is written
    // only while `self` still finds the owner, and `slot` must be a member of `owner`.
    Ref<Component> self(&owner);
    std::shared_ptr<TemplateAsset>* target = &slot;
    // A guidance that is not there is skipped: the menu works without it.
    tasks.AddObservable(ScreenAssets::LoadGuidance(name)
                            .Select([self, target](const std::shared_ptr<TemplateAsset>& asset) {
                                if (self) {
                                    *target = asset;
                                }
                                // The task only has to report that it ended, not what it loaded.
                                // LastOrNone lets a load that brought nothing end as well.
                                return Signal{};
                            })
                            .LastOrNone());
}

// Without a loaded asset the result is an empty Ref, so the callers test the player before they
// use it.
Ref<TutorialPlayer> Instantiate(Component& screen, const std::shared_ptr<TemplateAsset>& asset) {
    return asset ? TutorialPlayer::Build(*asset, screen.GetObject()) : nullptr;
}

// Holds a Ref instead of the bare pointer and looks the screen up at each call, so a click or a
// tutorial end that comes after the screen is gone does nothing.
template <typename S>
std::function<void()> Bind(S* screen, void (S::*method)()) {
    Ref<S> self(screen);
    return [self, method] {
        if (S* target = self.Get()) {
            (target->*method)();
        }
    };
}

} // namespace

void ResearchCenterMenuScreen::Reflect(TypeBuilder<ResearchCenterMenuScreen>& type) {
    type.Base<MenuScreenBase>();
}

void ResearchCenterMenuScreen::AddLoadTask() {
    eTutorialPhase phase = TutorialPhase();
    // A phase with the value 3 still loads this guidance, one with the value 4 does not. Loading
    // is wider than playing: OnFinishLoadProcess starts the player only in phase2 or phase9.
    if (static_cast<int32_t>(phase) < 4) {
        LoadTutorial(loadList, *this, "TutorialPhase3", tutorialTemplate);
    } else if (phase == eTutorialPhase::phase9) {
        LoadTutorial(loadList, *this, "TutorialPhase23", tutorialTemplate);
    }
}

void ResearchCenterMenuScreen::OnFinishLoadProcess() {
    // A second finish keeps the player that was built the first time.
    if (tutorialTemplate && !tutorialPlayer) {
        tutorialPlayer = Instantiate(*this, tutorialTemplate);
    }
    SceneManager* manager = SceneManager::instance();
    SceneBase* scene = manager ? manager->currentScene->Value().Get() : nullptr;
    // The cast gives null for no scene or for a scene of another type, and the background is then
    // left alone. Picture 0 is the room's own, picture 1 the common one.
    if (auto* room = dynamic_cast<ResearchCenterScene*>(scene)) {
        room->ChangeBackground(0);
    }
    MenuScreenBase::OnFinishLoadProcess();
    TutorialPlayer* player = tutorialPlayer.Get();
    if (player) {
        // The menu is built after the guidance; the guidance must cover it.
        player->GetObject().SetAsLastSibling();
    }
    eTutorialPhase phase = TutorialPhase();
    if (player && phase == eTutorialPhase::phase2) {
        // The callback is set before PlayList, so that it is in place however soon the list ends.
        player->onFinish = Bind(this, &ResearchCenterMenuScreen::OnClickShipBuild);
        player->PlayList();
    } else if (player && phase == eTutorialPhase::phase9) {
        player->onFinish = Bind(this, &ResearchCenterMenuScreen::OnClickEquipmentBuild);
        player->PlayList();
    }
}

void ResearchCenterMenuScreen::SetText() {
    // A slot's text and action share one index: slot 1 has "menu0011" here and
    // OnClickEquipmentBuild in SetActionList. The outer slots have empty texts and null actions,
    // so a change to one array needs the same change in the others.
    _textArray = {"", TextLookup::Get("menu0011"), TextLookup::Get("menu0012"), ""};
    _textEnArray = {"", TextLookup::Get("menu0023"), TextLookup::Get("menu0024"), ""};
}

void ResearchCenterMenuScreen::SetActionList() {
    _actions = {nullptr, Bind(this, &ResearchCenterMenuScreen::OnClickEquipmentBuild),
                Bind(this, &ResearchCenterMenuScreen::OnClickShipBuild), nullptr};
}

void ResearchCenterMenuScreen::OnClickEquipmentBuild() {
    Go(eScreenId::EquipmentGacha);
}

void ResearchCenterMenuScreen::OnClickShipBuild() {
    Go(eScreenId::ShipGacha);
}

void MaintenanceRoomMenuScreen::Reflect(TypeBuilder<MaintenanceRoomMenuScreen>& type) {
    type.Base<MenuScreenBase>();
}

void MaintenanceRoomMenuScreen::SetText() {
    _textArray = {"", TextLookup::Get("menu0008"), TextLookup::Get("menu0009"), TextLookup::Get("menu0010")};
    _textEnArray = {"", TextLookup::Get("menu0020"), TextLookup::Get("menu0021"), TextLookup::Get("menu0022")};
}

void MaintenanceRoomMenuScreen::SetActionList() {
    _actions = {nullptr, Bind(this, &MaintenanceRoomMenuScreen::OnClickButton2),
                Bind(this, &MaintenanceRoomMenuScreen::OnClickButton3),
                Bind(this, &MaintenanceRoomMenuScreen::OnClickButton4)};
}

void MaintenanceRoomMenuScreen::OnClickButton2() {
    TempDataManager* temp = TempDataManager::instance();
    // The flag is written before Go, so that the ship list finds it already set when it opens.
    // Without the temporary data the screen still opens.
    if (temp && temp->commonTempData) {
        temp->commonTempData->isSelectSupport = false;
    }
    Go(eScreenId::ShipList);
}

void MaintenanceRoomMenuScreen::OnClickButton3() {
    TempDataManager* temp = TempDataManager::instance();
    // As with the ship list, the mode has to stand before the formation screen opens.
    if (temp && temp->deckTempData) {
        temp->deckTempData->formationScreenMode = DeckTempData::eFormationScreenMode::Deck;
    }
    Go(eScreenId::Formation);
}

void MaintenanceRoomMenuScreen::OnClickButton4() {
    Go(eScreenId::EquipmentList);
}

void CommunicationRoomMenuScreen::Reflect(TypeBuilder<CommunicationRoomMenuScreen>& type) {
    type.Base<MenuScreenBase>();
}

void CommunicationRoomMenuScreen::AddLoadTask() {
    TutorialPersistentData* tutorial = Tutorial();
    // Without tutorial state there is no way to tell whether the guidance is done, so none is
    // loaded.
    if (tutorial && !tutorial->IsScreenForceTutorialFinished(eScreenForceTutorial::CommunicationRoom)) {
        LoadTutorial(loadList, *this, "CommunicationRoomTutorialPhase1", tutorialTemplate);
    }
}

void CommunicationRoomMenuScreen::OnFinishLoadProcess() {
    MenuScreenBase::OnFinishLoadProcess();
    // After the menu, so that the guidance stands over its buttons.
    if (tutorialTemplate && !tutorialPlayer) {
        tutorialPlayer = Instantiate(*this, tutorialTemplate);
    }
    TutorialPersistentData* tutorial = Tutorial();
    TutorialPlayer* player = tutorialPlayer.Get();
    if (player && tutorial && !tutorial->IsScreenForceTutorialFinished(eScreenForceTutorial::CommunicationRoom)) {
        // The show girl is hidden while the guidance plays. The callback brings her back, and so
        // does ShowGirlController::OnScreenEnd when the screen is left earlier.
        ShowGirlController::StandAside(true);
        // Captures nothing of the screen and looks the tutorial state up again when the guidance
        // ends, so it does not depend on pointers taken now.
        player->onFinish = [] {
            ShowGirlController::StandAside(false);
            if (TutorialPersistentData* state = Tutorial()) {
                // Set before the screen change, so that the search list opens with the new phase.
                state->idSearchTutorialPhase = 1;
            }
            if (SceneManager* manager = SceneManager::instance()) {
                manager->ChangeScreen(ScreenDefine::eScreenId::SearchList);
            }
        };
        player->PlayList();
    }
}

void CommunicationRoomMenuScreen::SetText() {
    _textArray = {TextLookup::Get("menu0001"), TextLookup::Get("menu0002"), TextLookup::Get("menu0003"), ""};
    _textEnArray = {TextLookup::Get("menu0013"), TextLookup::Get("menu0014"), TextLookup::Get("menu0015"), ""};
}

void CommunicationRoomMenuScreen::SetActionList() {
    _actions = {Bind(this, &CommunicationRoomMenuScreen::OnClickConfirmationList),
                Bind(this, &CommunicationRoomMenuScreen::OnClickSearchList),
                Bind(this, &CommunicationRoomMenuScreen::OnClickFriendList), nullptr};
}

void CommunicationRoomMenuScreen::OnClickConfirmationList() {
    Go(eScreenId::ConfirmationList);
}

void CommunicationRoomMenuScreen::OnClickSearchList() {
    Go(eScreenId::SearchList);
}

void CommunicationRoomMenuScreen::OnClickFriendList() {
    Go(eScreenId::FriendList);
}

} // namespace zorvan
