/*
 * Queues what the lane map needs and, once loading is over, puts the screen into a fresh state.
 * AddLoadTask fills loadList with loads whose callbacks store the results in members, and
 * OnFinishLoadProcess clears the last showing and calls LoadMap, which builds from them. The
 * background, the animators and the scenarios may fail without stopping the rest, while an error
 * in the layout's load is passed on. The callbacks hold the screen by Ref because a load can
 * outlast it.
 */
#include "battle/units/BattleConfig.h"
#include "battle/units/BattleTypeRegistry.h"
#include "battle/units/Define.h"
#include "core/ExceptionMessage.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/state/ZorvanUtilityMusic.h"
#include "data/state/map/MapWorkData.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/ParcelManifest.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Object.h"
#include "framework/GameDefine.h"
#include "framework/loader/AssetLoader.h"
#include "game/map/LaneMapRules.h"
#include "game/map/MapHandler.h"
#include "game/map/MapScreen.h"
#include "platform/Package.h"
#include "protocol/player/store.grpc.pb.h"
#include "shell/ScreenAssets.h"

#include <algorithm>
#include <chrono>

namespace zorvan {

// The lane map's loads: its pictures, animators and battle settings, and what follows once they are in.

namespace {

Scheduler::Duration Seconds(float seconds) {
    return std::chrono::duration_cast<Scheduler::Duration>(std::chrono::duration<float>(seconds));
}

// Stores a loaded asset and reduces the load to a single Signal. LastOrNone yields a value even
// for an empty stream, so a load that CatchToEmpty has emptied still reports as finished; store is
// then not called and the member keeps what it had.
template <typename T>
Observable<Signal> Into(Observable<std::shared_ptr<T>> load, std::function<void(std::shared_ptr<T>)> store) {
    return load
        .Select([store](const std::shared_ptr<T>& asset) {
            store(asset);
            return Signal{};
        })
        .LastOrNone()
        .Select([](const auto&) { return Signal{}; });
}

} // namespace

void MapScreen::AddLoadTask() {
    ZorvanUtility::PlayBGMByType(SoundDefine::eBGMType::Map);
    tutorialPlayer.clear();
    MapWorkData* data = WorkData();
    auto current = data ? data->currentMapInfo : nullptr;
    if (!current) {
        Log::Error("[MapScreen] No map is chosen");
        return;
    }
    // Hard mode changes both the background and the layout, so the two are chosen from the same
    // flag.
    bool hard = current->IsHardMode();
    int32_t layout = LaneMapRules::LayoutId(current->mapId, hard);
    Ref<MapScreen> self(this);
    loadList.AddObservable(
        Into<SpriteAsset>(J::AssetLoader::Load<SpriteAsset>(hard ? HardBackgroundPath : BackgroundPath).CatchToEmpty(),
                          [self](auto sprite) {
                              if (Image* background = self ? self->_background.Get() : nullptr; background && sprite) {
                                  background->sprite = sprite;
                                  background->color = Color{};
                              }
                          }));
    // The layout names the markers' pictures, which must be in memory before it is read.
    std::string layoutName = Format(GameDefine::LANEMAP_PATH, layout);
    // SelectMany starts the layout's load after the package has arrived, which gives the order
    // needed. There is no CatchToEmpty in this chain, so its failure reaches the load list.
    loadList.AddObservable(J::AssetLoader::GetParcelWithDependencies(MarkerPackage)
                               .First()
                               .SelectMany([self, layoutName](const J::AssetLoader::Reference& reference) {
                                   if (self) {
                                       // Kept in a member so that the package stays referenced
                                       // after this chain has ended.
                                       self->_markerPackage = reference;
                                   }
                                   return ScreenAssets::LoadTemplate(layoutName);
                               })
                               .Select([self](const std::shared_ptr<TemplateAsset>& asset) {
                                   if (self) {
                                       self->_mapTemplate = asset;
                                   }
                                   return Signal{};
                               })
                               .LastOrNone()
                               .Select([](const auto&) { return Signal{}; }));
    loadList.AddObservable(
        Into<AnimatorGraph>(J::AssetLoader::Load<AnimatorGraph>(PointAnimatorPath).CatchToEmpty(), [self](auto graph) {
            if (self) {
                self->_pointAnimator = graph;
            }
        }));
    loadList.AddObservable(Into<AnimatorGraph>(
        J::AssetLoader::Load<AnimatorGraph>(CrosshairAnimatorPath).CatchToEmpty(), [self](auto graph) {
            if (self) {
                self->_crosshairAnimator = graph;
            }
        }));
    // Emptied before the new load, or a point without a scenario could find one left from an
    // earlier map.
    _battleConfigDic.clear();
    // The points' enemy scenarios come from the battle's data package; a point without one shows no enemies.
    std::string parcel = ConfigParcel();
    if (parcel.empty()) {
        Log::Warning("[MapScreen] The content has no package of the stages' scenarios");
    } else {
        std::vector<int32_t> ids;
        // The ids are copied out now, so the later callback does not depend on the chosen map
        // staying the same.
        for (const auto& point : current->pointMasterDataList) {
            ids.push_back(point->Id);
        }
        loadList.AddObservable(J::AssetLoader::GetParcel(parcel)
                                   .First()
                                   .Select([self, ids](const J::AssetLoader::Reference& reference) {
                                       // The package is read within this callback, while the
                                       // reference that gives access to it is at hand.
                                       if (self && reference && reference->Bundle) {
                                           self->ReadBattleConfigs(*reference->Bundle, ids);
                                       }
                                       return Signal{};
                                   })
                                   .DoOnError([](std::exception_ptr error) {
                                       Log::Warning("[MapScreen] The stages' scenarios could not be read: {}",
                                                    ExceptionMessage(error));
                                   })
                                   .CatchToEmpty()
                                   .LastOrNone()
                                   .Select([](const auto&) { return Signal{}; }));
    }
    LoadTutorials();
}

// Finds the package by the start of its name and returns the first match in the manifest's order.
// An empty result means no manifest or no match, and AddLoadTask then goes on without scenarios.
std::string MapScreen::ConfigParcel() {
    auto manifest = J::AssetLoader::Manifest();
    if (!manifest) {
        return {};
    }
    const std::string prefix = Package::NormalizeName(BattleConfigPackage);
    for (const ParcelManifest::Parcel& parcel : manifest->Parcels()) {
        // Searching backwards from position 0 can match at the very start alone, which makes this
        // a prefix test.
        if (parcel.name.rfind(prefix, 0) == 0) {
            return parcel.name;
        }
    }
    return {};
}

// Reads one scenario per point, by a file name made from its id: point 12 looks for 12.xml. A
// missing file skips that point and the loop goes on.
void MapScreen::ReadBattleConfigs(AssetPackage& package, const std::vector<int32_t>& ids) {
    // The scenario's classes are known once the battle's data types are.
    RegisterBattleTypes();
    for (int32_t id : ids) {
        std::string error;
        std::optional<std::string> text = package.Read(Package::NormalizeName(std::to_string(id) + ".xml"), error);
        if (!text) {
            // Supply and start points have none.
            Log::Debug("[MapScreen] Stage {} has no scenario: {}", id, error);
            continue;
        }
        std::vector<Diagnostic> diagnostics;
        // A scenario that cannot be turned into a config is left out of the table, and its
        // diagnostics are logged below either way.
        if (auto config =
                ReadDataAssetAs<BattleConfig>(*text, Define::BattleConfigPath(std::to_string(id)), diagnostics)) {
            AddToBattleConfigDic(id, config);
        }
        for (const Diagnostic& diagnostic : diagnostics) {
            Log::Warning("{}", diagnostic.Text());
        }
    }
}

// A second config for the same id replaces the first.
void MapScreen::AddToBattleConfigDic(int32_t id, std::shared_ptr<BattleConfig> battleConfig) {
    _battleConfigDic[id] = std::move(battleConfig);
}

// Resets the screen, then builds the map. The order matters: LoadMap's fit reads viewSize, and the
// retreat button and AdoptWaitingState read isInProgress, so both are set before those steps.
void MapScreen::OnFinishLoadProcess() {
    // A cached screen is shown again without loading: what the last showing built goes first.
    visit.Clear();
    if (MapHandler* old = _mapHandler.Get()) {
        GetWorld().Destroy(old->GetObject());
    }
    _mapHandler = nullptr;
    _isShowingFormationPanel = false;
    _currentShowMode = eShowMode::ShowMapInfo;
    _currentPointData = nullptr;
    retreating = false;
    if (Object* mask = _screenMask.Get()) {
        mask->SetActive(false);
    }
    if (RectTransform* panel = _stagePanel.Get()) {
        panel->GetObject().SetActive(false);
    }
    auto inUse = InUse();
    // A sortie is in progress once the map in use has a stage other than 0. InitMap later reads
    // this flag to choose between resuming and the opening.
    isInProgress = inUse && inUse->currentStage != 0;
    viewSize = ViewSize();
    screenSize = viewSize;
    SetMapInfoPanel();
    LoadMap();
    InitSubject();
    // Retreat can be pressed just while a sortie is in progress.
    if (Button* retreat = _retreatButton.Get()) {
        retreat->SetInteractable(isInProgress);
    }
    WireTutorials();
    AdoptWaitingState();
}

// Takes over a map state that is waiting while no sortie is in progress. During a sortie it steps
// aside, because InitMap then starts the map's own animation for the waiting state.
void MapScreen::AdoptWaitingState() {
    MapWorkData* data = WorkData();
    if (!data || !data->nextMapInfo || isInProgress) {
        return;
    }
    // Nothing on this map waits for the state: adopt it after the opening, as a sortie's would be.
    Ref<MapScreen> self(this);
    visit.Add(Rx::Timer(Seconds(durationSimpleAnimation)).Subscribe([self](int64_t) {
        MapWorkData* live = WorkData();
        // Looked up again after the delay, since the waiting state may have been taken over in the
        // meantime. The panel is refreshed after the change so that it shows the new state.
        if (self && live && live->nextMapInfo) {
            live->SetNextToCurrent();
            self->SetMapInfoPanel();
        }
    }));
}

} // namespace zorvan
