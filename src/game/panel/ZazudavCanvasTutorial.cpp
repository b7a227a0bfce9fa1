/*
 * Drives the scripted walk through the secretary's panel. The saved tutorial phase selects a chain
 * in which finishing one tutorial slot opens a popup, presses a button or leaves for another
 * screen. RunTutorialSequence begins the chain, and the two ContinueTutorial methods pick it up
 * again after the missions and after the presents, each reading the phase anew. The steps are
 * nested callbacks that test their handle to the panel when they run, so a panel that has gone
 * ends the chain quietly.
 */
#include "battle/units/GameManager.h"
#include "data/state/PersistentDataManager.h"
#include "game/panel/MissionPanel.h"
#include "game/panel/ShortCutNavigator.h"
#include "game/panel/ZazudavCanvas.h"
#include "game/panel/ZazudavPopupManager.h"
#include "game/story/TutorialAfterMissionsScreen.h"
#include "game/story/TutorialPlayer.h"
#include "shell/SceneBase.h"
#include "shell/SceneManager.h"
#include "shell/ScreenBase.h"

namespace zorvan {

namespace {

using eScreenId = ScreenDefine::eScreenId;

void SavePhase(eTutorialPhase phase) {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    if (persistent && persistent->tutorialPersistentData) {
        persistent->tutorialPersistentData->currentPhase = phase;
        persistent->tutorialPersistentData->Save();
    }
}

// Null when the scene manager, its scene or the scene's screen is missing, so the result has to be
// tested; a dynamic_cast of it stays null too.
ScreenBase* CurrentScreen() {
    SceneManager* manager = SceneManager::instance();
    SceneBase* scene = manager ? manager->currentScene->Value().Get() : nullptr;
    return scene ? scene->_currentScreen.Get() : nullptr;
}

void GoTo(eScreenId screen) {
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(screen);
    }
}

} // namespace

void ZazudavCanvas::PlayTutorial(int slot, std::function<void()> onFinish) {
    auto found = tutorialPlayer.find(slot);
    TutorialPlayer* player = found != tutorialPlayer.end() ? found->second.Get() : nullptr;
    // A slot missing from the map and a slot whose player is gone are treated alike: the
    // continuation runs inside this call, before it returns.
    if (!player) {
        if (onFinish) {
            onFinish();
        }
        return;
    }
    player->onFinish = std::move(onFinish);
    player->PlayList();
}

void ZazudavCanvas::RunTutorialSequence() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    // Without saved tutorial data the phase counts as End, which falls to the default case and
    // plays nothing.
    eTutorialPhase phase = persistent && persistent->tutorialPersistentData
                               ? persistent->tutorialPersistentData->currentPhase
                               : eTutorialPhase::End;
    Ref<ZazudavCanvas> self(this);
    // Opens the missions out of the count label's rect. If the popup manager or the label is
    // missing, `then` is dropped and the chain stops here.
    auto openMissions = [self](std::function<void()> then) {
        ZazudavPopupManager* popups = self ? self->popupManager.Get() : nullptr;
        Label* origin = self ? self->missionNewNum.Get() : nullptr;
        if (!popups || !origin) {
            return;
        }
        popups->OpenMissionPanel(origin->Rect(), std::move(then));
    };
    switch (phase) {
    case eTutorialPhase::phase1:
        // The jump sits in the callback given to Close, and the flag is set first so that it is
        // already on when ChangeScreen runs.
        PlayTutorial(0, [self] {
            if (self) {
                self->Close([] {
                    GameManager::UseTutorial = true;
                    GoTo(eScreenId::Battle);
                });
            }
        });
        break;
    case eTutorialPhase::phase3:
    case eTutorialPhase::phase10:
        // Slot 0, the mission panel, slot 1, then the press on "complete all". For phase3 the
        // later slots are played by ContinueTutorialAfterMissions.
        PlayTutorial(0, [self, openMissions] {
            openMissions([self] {
                if (self) {
                    self->PlayTutorial(1, [self] {
                        if (MissionPanel* missions = self ? self->popupManager->missionPanel.Get() : nullptr) {
                            missions->OnClickCompleteAll();
                        }
                    });
                }
            });
        });
        break;
    case eTutorialPhase::phase13:
        // Plays slots 0, 1 and 2 in turn. A missing mission panel only skips the side button; slot
        // 2 still follows.
        PlayTutorial(0, [self, openMissions] {
            openMissions([self] {
                if (self) {
                    self->PlayTutorial(1, [self] {
                        if (MissionPanel* missions = self ? self->popupManager->missionPanel.Get() : nullptr) {
                            missions->OnClickSideButton(1);
                        }
                        if (self) {
                            self->PlayTutorial(2, [self] {
                                if (self) {
                                    self->OnRunMission([] {
                                        // The phase advances only here, after slot 2. A walk
                                        // broken off earlier leaves phase13 saved and starts again
                                        // from slot 0.
                                        SavePhase(eTutorialPhase::phase14);
                                        GoTo(eScreenId::OperationMenu);
                                    });
                                }
                            });
                        }
                    });
                }
            });
        });
        break;
    default:
        break;
    }
}

// Acts in phase3 and phase11 only. The test for an empty player map matters because PlayTutorial
// finishes a missing slot at once: without it, an opening with no players would rush through the
// popups by itself.
void ZazudavPopupManager::ContinueTutorialAfterMissions() {
    ZazudavCanvas* panel = owner.Get();
    PersistentDataManager* persistent = PersistentDataManager::instance();
    if (!panel || panel->tutorialPlayer.empty() || !persistent || !persistent->tutorialPersistentData) {
        return;
    }
    Ref<ZazudavCanvas> self(panel);
    Ref<ZazudavPopupManager> popups(this);
    eTutorialPhase phase = persistent->tutorialPersistentData->currentPhase;
    if (phase == eTutorialPhase::phase3) {
        // Then the present box, whose closing carries the tutorial on.
        panel->PlayTutorial(2, [self, popups] {
            Object* origin = self ? self->presentBoxNew.Get() : nullptr;
            if (!popups || !origin) {
                return;
            }
            popups->OpenPresentBox(*origin->GetComponent<RectTransform>(), [self, popups] {
                if (self) {
                    self->PlayTutorial(3, [popups] {
                        if (popups) {
                            popups->OnClickCancel();
                        }
                    });
                }
            });
        });
    } else if (phase == eTutorialPhase::phase11) {
        panel->PlayTutorial(2, [self] {
            if (!self) {
                return;
            }
            self->Close({});
            // The screen under the panel (the equipment gacha) says its part, then the ring's jump to the ship list
            // ends it.
            auto toShipList = [] {
                if (ShortCutNavigator* ring = ShortCutNavigator::instance()) {
                    ring->OnClick(static_cast<int32_t>(eScreenId::ShipList));
                }
            };
            // With no current screen, or one that has no part to say, the cast gives null and the
            // jump happens straight away.
            if (auto* screen = dynamic_cast<TutorialAfterMissionsScreen*>(CurrentScreen())) {
                screen->PlayTutorialAfterMissions(toShipList);
            } else {
                toShipList();
            }
        });
    }
}

void ZazudavPopupManager::ContinueTutorialAfterPresents() {
    ZazudavCanvas* panel = owner.Get();
    PersistentDataManager* persistent = PersistentDataManager::instance();
    if (!panel || !persistent || !persistent->tutorialPersistentData ||
        persistent->tutorialPersistentData->currentPhase != eTutorialPhase::phase3) {
        return;
    }
    // Saved before slot 4 plays, so a second call finds phase4 and returns instead of repeating
    // the step.
    SavePhase(eTutorialPhase::phase4);
    Ref<ZazudavCanvas> self(panel);
    panel->PlayTutorial(4, [self] {
        if (self) {
            self->OnRunMission([] { GoTo(eScreenId::Port); });
        }
    });
}

} // namespace zorvan
