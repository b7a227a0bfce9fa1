// The first-play tutorial's steps on the map screen.

#include "core/Log.h"
#include "core/Rx.h"
#include "data/state/StateAccess.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/TextLookup.h"
#include "framework/rpc/RpcManager.h"
#include "game/map/MapDialogs.h"
#include "game/map/MapHandler.h"
#include "game/map/MapScreen.h"
#include "game/map/PointHandler.h"
#include "game/story/TutorialPlayer.h"
#include "protocol/player/profile.grpc.pb.h"
#include "shell/ScreenAssets.h"
#include "ui/BaseUI.h"
#include "ui/GameRootPopupManager.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace zorvan {

namespace {

using StateAccess::Tutorial;

/// The weekday lane that teaches the weekday operation.
constexpr int32_t RegularTutorialMapId = 30101;

/// The second sortie sets out from the first lane's forward base to fight its last point.
constexpr int32_t FirstLaneMapId = 10101;
constexpr int32_t SecondSortieBase = 1010105;
constexpr int32_t SecondSortieBattle = 1010106;

/// Where the map shows the fleet of the sortie in progress (the state a sortie's start or a battle's result has
/// just brought, when the screen has not taken it in yet), 0 when none is under way.
int32_t FleetPoint() {
    std::shared_ptr<MapInfo> shown = MapHandler::Shown();
    return shown ? shown->currentStage : 0;
}

/// Whether the map shown is the first lane with its last point won: the second sortie's battle, after which the
/// guidance praises the player and ends.
bool SecondSortieWon() {
    std::shared_ptr<MapInfo> shown = MapHandler::Shown();
    return shown && shown->mapId == FirstLaneMapId &&
           std::find(shown->passedStageIds.begin(), shown->passedStageIds.end(), SecondSortieBattle) !=
               shown->passedStageIds.end();
}

/// Whether the map shown is the first lane, where the second sortie is fought.
bool FirstLaneShown() {
    std::shared_ptr<MapInfo> shown = MapHandler::Shown();
    return shown && shown->mapId == FirstLaneMapId;
}

/// The players a phase loads, by key.
std::vector<std::pair<int, const char*>> PlayersOf(TutorialPersistentData& tutorial) {
    switch (tutorial.currentPhase) {
    case eTutorialPhase::phase4:
        return {{0, "TutorialPhase9"}};
    case eTutorialPhase::phase6:
        return {{0, "TutorialPhase15"}, {1, "TutorialPhase16"}};
    case eTutorialPhase::phase7:
        return {{0, "TutorialPhase17"}, {1, "TutorialPhase18"}};
    case eTutorialPhase::phase8:
        return {{0, "TutorialPhase19"}, {1, "TutorialPhase20"}, {2, "TutorialPhase20_1"}};
    case eTutorialPhase::phase14:
        return {{0, "TutorialPhase39"}};
    case eTutorialPhase::phase15:
        // The praise waits for the win at the lane's last point. Until then the guidance leads from the base to
        // that battle, also after a lost one, which leaves the fleet on the base; with the sortie ended it leads
        // from the lane to the base again, as the way to the second sortie does. Another map has no guidance.
        if (SecondSortieWon()) {
            return {{0, "TutorialPhase42"}};
        }
        if (FleetPoint() == SecondSortieBase) {
            return {{0, "TutorialPhase42_1"}, {1, "TutorialPhase42_2"}};
        }
        if (FirstLaneShown()) {
            return {{0, "TutorialPhase39"}};
        }
        return {};
    default:
        break;
    }
    MapWorkData* data = MapScreen::WorkData();
    bool regularMap = data && data->currentMapInfo && data->currentMapInfo->mapId == RegularTutorialMapId;
    if (regularMap && !tutorial.IsScreenForceTutorialFinished(eScreenForceTutorial::Regular)) {
        return {{0, "RegularTutorial2"}, {1, "RegularTutorial3"}};
    }
    return {};
}

} // namespace

void MapScreen::LoadTutorials() {
    _tutorialTemplates.clear();
    TutorialPersistentData* tutorial = Tutorial();
    if (!tutorial) {
        return;
    }
    Ref<MapScreen> self(this);
    for (auto [key, name] : PlayersOf(*tutorial)) {
        int slot = key;
        loadList.AddObservable(ScreenAssets::LoadGuidance(name)
                                   .Do([self, slot](const std::shared_ptr<TemplateAsset>& asset) {
                                       if (self) {
                                           self->_tutorialTemplates[slot] = asset;
                                       }
                                   })
                                   .Select([](const auto&) { return Signal{}; })
                                   .LastOrNone()
                                   .Select([](const auto&) { return Signal{}; }));
    }
}

void MapScreen::TapPoint(const std::string& name) {
    MapHandler* map = _mapHandler.Get();
    Object* generator = map ? map->GetObject().FindDescendant(name) : nullptr;
    PointHandler* point = generator ? generator->GetComponentInChildren<PointHandler>(true) : nullptr;
    if (!point) {
        Log::Error("[MapScreen] The tutorial taps point {}, which the map does not have", name);
        return;
    }
    PointerEvent tap;
    point->OnPointerClick(tap);
}

void MapScreen::ShowPoints(const std::string& from, const std::string& to) {
    MapHandler* map = _mapHandler.Get();
    RectTransform* chart = map ? map->GetObject().GetComponent<RectTransform>() : nullptr;
    if (!chart) {
        return;
    }
    // The points stand relative to the chart's centre.
    auto at = [map](const std::string& name) -> std::optional<glm::vec2> {
        Object* generator = map->GetObject().FindDescendant(name);
        RectTransform* rect = generator ? generator->GetComponent<RectTransform>() : nullptr;
        return rect ? std::optional<glm::vec2>(rect->anchoredPosition) : std::nullopt;
    };
    std::optional<glm::vec2> first = at(from);
    std::optional<glm::vec2> second = at(to);
    if (first && second) {
        map->MoveMap(chart->anchoredPosition + (*first + *second) * 0.5f);
    }
}

void MapScreen::WireTutorials() {
    // Players built for an earlier showing go with it.
    for (auto& [key, ref] : tutorialPlayer) {
        if (TutorialPlayer* player = ref.Get()) {
            GetWorld().Destroy(player->GetObject());
        }
    }
    tutorialPlayer.clear();
    TutorialPersistentData* tutorial = Tutorial();
    if (!tutorial || _tutorialTemplates.empty()) {
        return;
    }
    for (const auto& [key, asset] : _tutorialTemplates) {
        if (TutorialPlayer* player = asset ? TutorialPlayer::Build(*asset, GetObject()) : nullptr) {
            tutorialPlayer[key] = player;
        }
    }
    auto player = [this](int key) -> TutorialPlayer* {
        auto found = tutorialPlayer.find(key);
        return found != tutorialPlayer.end() ? found->second.Get() : nullptr;
    };
    TutorialPlayer* first = player(0);
    if (!first) {
        return;
    }
    Ref<MapScreen> self(this);
    Ref<TutorialPlayer> second(player(1));
    Ref<TutorialPlayer> third(player(2));
    switch (tutorial->currentPhase) {
    case eTutorialPhase::phase4:
        first->onFinish = [self] {
            if (self) {
                self->TapPoint("1010101");
            }
        };
        break;
    case eTutorialPhase::phase6:
        first->onFinish = [self, second] {
            if (self) {
                self->TapPoint("1010102");
            }
            if (TutorialPlayer* next = second.Get()) {
                next->PlayList();
            }
        };
        break;
    case eTutorialPhase::phase7:
        first->onFinish = [self, second] {
            if (self) {
                self->TapPoint("1010103");
                // The next guidance points at the boss, which a narrow screen would leave beyond the chart's window.
                self->ShowPoints("1010103", "1010104");
            }
            if (TutorialPlayer* next = second.Get()) {
                next->onFinish = [self] {
                    if (self) {
                        self->TapPoint("1010104");
                    }
                };
                next->PlayList();
            }
        };
        break;
    case eTutorialPhase::phase8:
        ShowPoints("1010104", "1010105");
        if (TutorialPlayer* next = second.Get()) {
            next->onFinish = [self, third] {
                Ref<MapScreen> screen = self;
                MapDialogs::Confirm(
                    TextLookup::Get("map9006"),
                    [screen] {
                        if (MapScreen* live = screen.Get()) {
                            live->Retreat();
                        }
                    },
                    [] { MapDialogs::Message(TextLookup::Get("map9004")); });
                if (TutorialPlayer* last = third.Get()) {
                    last->onFinish = [screen] {
                        // The guidance's tap on 決定 answers the question: it goes, whatever else is open.
                        if (BaseUI* layer = BaseUI::instance()) {
                            if (GameRootPopupManager* popups = layer->popupManager.Get()) {
                                popups->DismissQuestion();
                            }
                        }
                        if (MapScreen* live = screen.Get()) {
                            Rx::Timer(std::chrono::milliseconds(500))
                                .Subscribe([screen](int64_t) {
                                    if (MapScreen* later = screen.Get()) {
                                        later->Retreat();
                                    }
                                })
                                .AddTo(live->Lifetime());
                        }
                    };
                    last->PlayList();
                }
            };
        }
        first->onFinish = [self, second] {
            if (self) {
                self->TapPoint("1010105");
            }
            if (TutorialPlayer* next = second.Get()) {
                next->PlayList();
            }
        };
        break;
    case eTutorialPhase::phase14:
        first->onFinish = [self] {
            if (self) {
                self->TapPoint(std::to_string(SecondSortieBase));
            }
        };
        break;
    case eTutorialPhase::phase15:
        if (!SecondSortieWon() && FleetPoint() != SecondSortieBase) {
            // Back to the base, to set out from it; a fleet elsewhere on the lane is only told where the enemy is.
            first->onFinish = [self] {
                if (self && FleetPoint() == 0) {
                    self->TapPoint(std::to_string(SecondSortieBase));
                }
            };
            break;
        }
        if (FleetPoint() == SecondSortieBase) {
            first->onFinish = [self, second] {
                if (self) {
                    self->TapPoint(std::to_string(SecondSortieBattle));
                }
                if (TutorialPlayer* next = second.Get()) {
                    next->PlayList();
                }
            };
            break;
        }
        first->onFinish = [] {
            if (TutorialPersistentData* live = Tutorial()) {
                live->currentPhase = eTutorialPhase::End;
                live->Save();
            }
            RpcManager::Send(
                RpcManager::Factory(&proto::Profile::Stub::PrepareAsyncClearTutorial, proto::EmptyMessage()), true)
                .Subscribe([](const auto&) {}, [](std::exception_ptr) {});
        };
        break;
    default:
        first->onFinish = [self, second] {
            if (self) {
                self->TapPoint("3010102");
            }
            if (TutorialPlayer* next = second.Get()) {
                next->onFinish = [] {
                    if (TutorialPersistentData* live = Tutorial()) {
                        live->SaveScreenForceTutorial(eScreenForceTutorial::Regular);
                    }
                };
                next->PlayList();
            }
        };
        break;
    }
    first->PlayList();
}

} // namespace zorvan
