#include "game/map/MapScreen.h"

#include "battle/units/BattleConfig.h"
#include "battle/units/BattleTypeRegistry.h"
#include "battle/units/Define.h"
#include "battle/view/AutoPlayClass.h"
#include "core/ExceptionMessage.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/model/CommonTempData.h"
#include "data/model/ZorvanUtility.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/MapTempData.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/shop/ShopWorkData.h"
#include "data/state/story/StoryWorkData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "data/state/title/PlayerSettingPersistentData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/ParcelManifest.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "framework/Utility.h"
#include "framework/loader/AssetLoader.h"
#include "framework/rpc/RpcManager.h"
#include "game/map/CrosshairPlayer.h"
#include "game/map/GridLineGroupAnimation.h"
#include "game/map/LaneMapRules.h"
#include "game/map/MapHandler.h"
#include "game/map/MapPopupManager.h"
#include "game/map/PointAnimationPlayer.h"
#include "game/story/TutorialPlayer.h"
#include "platform/Package.h"
#include "protocol/player/profile.grpc.pb.h"
#include "protocol/player/store.grpc.pb.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"
#include "ui/BaseUI.h"
#include "ui/LetterBoxCamera.h"
#include "ui/SecretaryInset.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/animation/UITweenSequence.h"

#include <algorithm>
#include <chrono>

namespace zorvan {

void MapScreen::Reflect(TypeBuilder<MapScreen>& type) {
    type.Base<ScreenBase>()
        .Field("durationSimpleAnimation", &MapScreen::durationSimpleAnimation)
        .Field("_background", &MapScreen::_background)
        .Field("_mapParent", &MapScreen::_mapParent)
        .Field("_mapTitle", &MapScreen::_mapTitle)
        .Field("_progressGroup", &MapScreen::_progressGroup)
        .Field("_progressLabel", &MapScreen::_progressLabel)
        .Field("_timeLeftGroup", &MapScreen::_timeLeftGroup)
        .Field("_timeLeftLabel", &MapScreen::_timeLeftLabel)
        .Field("_retreatButton", &MapScreen::_retreatButton)
        .Field("_popupManager", &MapScreen::_popupManager)
        .Field("_gridComplexAnimation", &MapScreen::_gridComplexAnimation)
        .Field("_mapInfoSequence", &MapScreen::_mapInfoSequence)
        .Field("_retreatSequence", &MapScreen::_retreatSequence)
        .Field("_stageInfoSequence", &MapScreen::_stageInfoSequence)
        .Field("_gridLineArea", &MapScreen::_gridLineArea)
        .Field("_mapView", &MapScreen::_mapView)
        .Field("_horizontalGrid", &MapScreen::_horizontalGrid)
        .Field("_verticalGrid", &MapScreen::_verticalGrid)
        .Field("_upperMask", &MapScreen::_upperMask)
        .Field("_lowerMask", &MapScreen::_lowerMask)
        .Field("_battleModeLabel", &MapScreen::_battleModeLabel)
        .Field("_stagePanel", &MapScreen::_stagePanel)
        .Field("_stageMark", &MapScreen::_stageMark)
        .Field("_stageType", &MapScreen::_stageType)
        .Field("_enemyGroup", &MapScreen::_enemyGroup)
        .Field("_enemyIcons", &MapScreen::_enemyIcons)
        .Field("_costGroup", &MapScreen::_costGroup)
        .Field("_costIcon", &MapScreen::_costIcon)
        .Field("_costLabel", &MapScreen::_costLabel)
        .Field("_conditionGroup", &MapScreen::_conditionGroup)
        .Field("_conditionLabels", &MapScreen::_conditionLabels)
        .Field("_conditionMasks", &MapScreen::_conditionMasks)
        .Field("_dropButton", &MapScreen::_dropButton)
        .Field("_formationPanelAnimation", &MapScreen::_formationPanelAnimation)
        .Field("_screenMask", &MapScreen::_screenMask)
        .Field("_slots", &MapScreen::_slots)
        .Field("_platePrefab", &MapScreen::_platePrefab)
        .Field("_teamAttrLabels", &MapScreen::_teamAttrLabels)
        .Field("_scoutingLevelImages", &MapScreen::_scoutingLevelImages)
        .Field("_scoutingLabel", &MapScreen::_scoutingLabel)
        .Field("_airSupremacyBar", &MapScreen::_airSupremacyBar)
        .Field("_airSupremacyLabel", &MapScreen::_airSupremacyLabel)
        .Method("BattleStart", &MapScreen::BattleStart)
        .Method("OnClickRetreat", &MapScreen::OnClickRetreat)
        .Method("OnClickModeSwitch", &MapScreen::OnClickModeSwitch)
        .Method("OpenScoutingPopup", &MapScreen::OpenScoutingPopup)
        .Method("OpenAirSupremacyPopup", &MapScreen::OpenAirSupremacyPopup)
        .Method("OnPressBackKey", &MapScreen::OnPressBackKey);
}

namespace {

void PlaySE(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

Scheduler::Duration Seconds(float seconds) {
    return std::chrono::duration_cast<Scheduler::Duration>(std::chrono::duration<float>(seconds));
}

TutorialPersistentData* Tutorial() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    return persistent ? persistent->tutorialPersistentData.get() : nullptr;
}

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

void ChangeScreen(ScreenDefine::eScreenId id, bool reload = false, bool back = false) {
    if (SceneManager* scenes = SceneManager::instance()) {
        scenes->ChangeScreen(id, reload, back);
    }
}

} // namespace

MapWorkData* MapScreen::WorkData() {
    return MapHandler::WorkData();
}

std::shared_ptr<MapInfo> MapScreen::InUse() {
    return MapHandler::Shown();
}

void MapScreen::AddLoadTask() {
    WorkDataManager* work = WorkDataManager::instance();
    int progress = work && work->storyWorkData ? work->storyWorkData->mainStoryProgress : 0;
    std::string music = ZorvanUtility::GetBGMFileName(1, progress);
    if (AudioManager* audio = AudioManager::instance(); audio && !music.empty()) {
        audio->PlayBGM(music);
    }
    tutorialPlayer.clear();
    MapWorkData* data = WorkData();
    auto current = data ? data->currentMapInfo : nullptr;
    if (!current) {
        Log::Error("[MapScreen] No map is chosen");
        return;
    }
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
    loadList.AddObservable(J::AssetLoader::GetParcelWithDependencies(MarkerPackage)
                               .First()
                               .SelectMany([self, layoutName](const J::AssetLoader::Reference& reference) {
                                   if (self) {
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
    _battleConfigDic.clear();
    // The points' enemy scenarios come from the battle's data package; a point without one shows no enemies.
    std::string parcel = ConfigParcel();
    if (parcel.empty()) {
        Log::Warning("[MapScreen] The content has no package of the stages' scenarios");
    } else {
        std::vector<int32_t> ids;
        for (const auto& point : current->pointMasterDataList) {
            ids.push_back(point->Id);
        }
        loadList.AddObservable(J::AssetLoader::GetParcel(parcel)
                                   .First()
                                   .Select([self, ids](const J::AssetLoader::Reference& reference) {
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

std::string MapScreen::ConfigParcel() {
    auto manifest = J::AssetLoader::Manifest();
    if (!manifest) {
        return {};
    }
    const std::string prefix = Package::NormalizeName(BattleConfigPackage);
    for (const ParcelManifest::Parcel& parcel : manifest->Parcels()) {
        if (parcel.name.rfind(prefix, 0) == 0) {
            return parcel.name;
        }
    }
    return {};
}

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
        if (auto config =
                ReadDataAssetAs<BattleConfig>(*text, Define::BattleConfigPath(std::to_string(id)), diagnostics)) {
            AddToBattleConfigDic(id, config);
        }
        for (const Diagnostic& diagnostic : diagnostics) {
            Log::Warning("{}", diagnostic.Text());
        }
    }
}

void MapScreen::AddToBattleConfigDic(int32_t id, std::shared_ptr<BattleConfig> battleConfig) {
    _battleConfigDic[id] = std::move(battleConfig);
}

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
    isInProgress = inUse && inUse->currentStage != 0;
    viewSize = ViewSize();
    screenSize = viewSize;
    SetMapInfoPanel();
    LoadMap();
    InitSubject();
    if (Button* retreat = _retreatButton.Get()) {
        retreat->SetInteractable(isInProgress);
    }
    WireTutorials();
    AdoptWaitingState();
}

void MapScreen::AdoptWaitingState() {
    MapWorkData* data = WorkData();
    if (!data || !data->nextMapInfo || isInProgress) {
        return;
    }
    // Nothing on this map waits for the state: adopt it after the opening, as a sortie's would be.
    Ref<MapScreen> self(this);
    visit.Add(Rx::Timer(Seconds(durationSimpleAnimation)).Subscribe([self](int64_t) {
        MapWorkData* live = WorkData();
        if (self && live && live->nextMapInfo) {
            live->SetNextToCurrent();
            self->SetMapInfoPanel();
        }
    }));
}

void MapScreen::SetMapInfoPanel() {
    auto info = InUse();
    if (Label* title = _mapTitle.Get()) {
        title->SetText(info && info->masterData ? info->masterData->Name : std::string());
    }
    if (Label* progress = _progressLabel.Get()) {
        progress->SetText(Format("{0}%", info ? info->GetProgress() : 0));
    }
    if (Object* group = _progressGroup.Get()) {
        group->SetActive(!isInProgress);
    }
    if (Object* group = _timeLeftGroup.Get()) {
        group->SetActive(isInProgress);
    }
}

void MapScreen::LoadMap() {
    if (!_mapTemplate) {
        Log::Error("[MapScreen] The map's layout is missing");
        return;
    }
    Object* parent = _mapParent ? &_mapParent->GetObject() : &GetObject();
    Object* built = _mapTemplate->Instantiate(GetWorld(), parent);
    MapHandler* handler = built ? built->GetComponent<MapHandler>() : nullptr;
    if (!handler) {
        Log::Error("[MapScreen] The map's layout has no map handler");
        if (built) {
            GetWorld().Destroy(*built);
        }
        return;
    }
    built->SetSiblingIndex(0);
    _mapHandler = handler;
    RectTransform* rect = built->GetComponent<RectTransform>();
    FitChart(rect ? rect->sizeDelta : glm::vec2(0));
    if (rect) {
        rect->SetAnchoredPosition({0, screenSize.y});
    }
    if (Object* grid = handler->gridLine.Get()) {
        grid->SetActive(false);
    }
    // The markers' animators and crosshairs play the graphs the screen loaded.
    for (Animator* animator : built->GetComponentsInChildren<Animator>(true)) {
        bool crosshair = animator->GetObject().GetComponent<CrosshairPlayer>() != nullptr;
        if (!animator->graph) {
            animator->graph = crosshair ? _crosshairAnimator : _pointAnimator;
        }
    }
    Ref<MapScreen> self(this);
    visit.Add(Rx::NextFrame().Subscribe([self](int64_t) {
        if (self) {
            self->InitMap();
        }
    }));
}

void MapScreen::InitMap() {
    MapHandler* handler = _mapHandler.Get();
    if (!handler) {
        return;
    }
    handler->CreatePoints();
    // The new markers and crosshairs play the screen's graphs too.
    for (Animator* animator : handler->GetObject().GetComponentsInChildren<Animator>(true)) {
        if (!animator->graph) {
            bool crosshair = animator->GetObject().GetComponent<CrosshairPlayer>() != nullptr;
            animator->graph = crosshair ? _crosshairAnimator : _pointAnimator;
        }
    }
    Ref<MapScreen> self(this);
    visit.Add(Rx::NextFrame().Subscribe([self](int64_t) {
        MapHandler* map = self ? self->_mapHandler.Get() : nullptr;
        if (!map) {
            return;
        }
        map->SetMap(*self);
        self->BlackMaskAnimation([self] {
            if (!self) {
                return;
            }
            if (UITweenSequence* panel = self->_mapInfoSequence.Get()) {
                panel->Play();
            }
            if (UITweenSequence* retreat = self->_retreatSequence.Get()) {
                retreat->Play();
            }
        });
        MapWorkData* data = WorkData();
        if (self->isInProgress) {
            map->InitWhenInProgress();
            auto inUse = InUse();
            self->SetBattleTimeLeft(inUse ? inUse->limitedTime : 0);
            if (data && data->nextMapInfo) {
                bool isSetStart = data->currentMapInfo && data->currentMapInfo->currentStage == 0;
                Ref<MapHandler> later(map);
                self->visit.Add(
                    Rx::Timer(Seconds(self->durationSimpleAnimation)).Subscribe([later, isSetStart](int64_t) {
                        if (MapHandler* live = later.Get()) {
                            live->PlayInitAnimationWhenInProgress(isSetStart);
                        }
                    }));
            }
        } else {
            self->SetGridLineGroupSize();
            RectTransform* area = self->_gridLineArea.Get();
            glm::vec2 size = area ? area->sizeDelta : glm::vec2(0);
            GridLineGroupAnimation* horizontal = self->_horizontalGrid.Get();
            GridLineGroupAnimation* vertical = self->_verticalGrid.Get();
            if (horizontal) {
                horizontal->GenerateLines(true, size);
            }
            if (vertical) {
                vertical->GenerateLines(false, size);
            }
            if (UIAnimationProcessController* grid = self->_gridComplexAnimation.Get()) {
                Ref<MapHandler> owner(map);
                grid->PlayAnimation([self, owner] {
                    if (!self) {
                        return;
                    }
                    for (const Ref<GridLineGroupAnimation>& group : {self->_horizontalGrid, self->_verticalGrid}) {
                        if (GridLineGroupAnimation* live = group.Get()) {
                            live->GetObject().SetActive(false);
                        }
                    }
                    if (MapHandler* live = owner.Get()) {
                        if (Object* layoutGrid = live->gridLine.Get()) {
                            layoutGrid->SetActive(true);
                        }
                    }
                });
            }
            glm::vec2 first = map->CalculateFirstPositionOfGridLine();
            if (horizontal) {
                self->SetGridLine(*horizontal, first.y);
            }
            if (vertical) {
                self->SetGridLine(*vertical, first.x);
            }
            map->PlayComplexAnimation();
        }
        self->visit.Add(Rx::NextFrame().Subscribe([self](int64_t) {
            if (self) {
                self->CreateDeck();
                self->SetModeText();
            }
        }));
    }));
}

void MapScreen::SetGridLine(GridLineGroupAnimation& gridGroup, float delta) {
    gridGroup.InitPos(delta);
    gridGroup.InitActive();
}

void MapScreen::SetGridLineGroupSize() {
    RectTransform* area = _gridLineArea.Get();
    MapHandler* map = _mapHandler.Get();
    if (!area || !map) {
        return;
    }
    area->SetSizeDelta({std::min(screenSize.x, map->mapSize.x), std::min(screenSize.y, map->mapSize.y)});
}

glm::vec2 MapScreen::ViewSize() const {
    if (BaseUI* layer = BaseUI::instance()) {
        if (Camera* camera = layer->UICamera.Get()) {
            if (LetterBoxCamera* box = camera->GetObject().GetComponent<LetterBoxCamera>()) {
                return box->CurrentSize();
            }
        }
    }
    // Without a letter box the screen's canvas covers the window.
    const Canvas* canvas = Canvas::Of(GetObject());
    return canvas ? canvas->Size() : glm::vec2(1920, 1080);
}

void MapScreen::FitChart(glm::vec2 mapSize) {
    // The chart's window: the screen, short of the secretary's corner where she stands.
    glm::vec2 window = viewSize;
    glm::vec2 centre(0);
    if (RectTransform* view = _mapView.Get()) {
        if (SecretaryInset* inset = view->GetObject().GetComponent<SecretaryInset>()) {
            inset->Apply();
        }
        window = view->Size();
        centre = glm::vec2(view->GetObject().transform.LocalPosition()) + view->GetRect().Center();
    }
    chartScale = 1;
    if (mapSize.x > 0 && mapSize.y > 0) {
        chartScale = std::max({1.0f, window.x / mapSize.x, window.y / mapSize.y});
    }
    screenSize = window / chartScale;
    for (const Ref<RectTransform>& part : {_mapParent, _gridLineArea}) {
        if (RectTransform* rect = part.Get()) {
            rect->SetAnchoredPosition(centre);
            rect->GetObject().transform.SetLocalScale(glm::vec3(chartScale, chartScale, 1));
        }
    }
    // The map's area is its window, in the map's units; it clips what lies beyond.
    if (RectTransform* area = _mapParent.Get()) {
        area->SetSizeDelta(screenSize);
    }
}

void MapScreen::BlackMaskAnimation(std::function<void()> onComplete) {
    // The two halves part from the middle of the screen, each leaving by its own edge.
    if (RectTransform* upper = _upperMask.Get()) {
        Tweens::MoveAnchored(*upper, {upper->anchoredPosition.x, 0.5f * viewSize.y}, durationSimpleAnimation)
            .SetOwner(*this);
    }
    RectTransform* lower = _lowerMask.Get();
    if (!lower) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    Tweens::MoveAnchored(*lower, {lower->anchoredPosition.x, -0.5f * viewSize.y}, durationSimpleAnimation)
        .OnComplete(std::move(onComplete))
        .SetOwner(*this);
}

void MapScreen::InitSubject() {
    _showModeSubject = std::make_shared<Subject<eShowMode>>();
    Ref<MapScreen> self(this);
    visit.Add(_showModeSubject->Subscribe([self](eShowMode mode) {
        if (self) {
            self->OnShowMode(mode);
        }
    }));
}

void MapScreen::OnShowMode(eShowMode mode) {
    Ref<MapScreen> self(this);
    UITweenSequence* stage = _stageInfoSequence.Get();
    UITweenSequence* map = _mapInfoSequence.Get();
    if (mode == eShowMode::ShowMapInfo) {
        if (_currentShowMode == eShowMode::ShowStageInfo) {
            auto then = [self] {
                if (!self) {
                    return;
                }
                if (UITweenSequence* panel = self->_mapInfoSequence.Get()) {
                    panel->Play();
                }
                self->SetMapInfoPanel();
            };
            stage ? static_cast<void>(stage->PlayReverse(then)) : then();
        }
        _currentShowMode = eShowMode::ShowMapInfo;
        return;
    }
    if (mode == eShowMode::ShowStageInfo) {
        auto then = [self] {
            if (self) {
                self->ShowStageInfoPanel(self->_currentPointData.get());
            }
        };
        UITweenSequence* leaving = _currentShowMode == eShowMode::ShowStageInfo ? stage : map;
        leaving ? static_cast<void>(leaving->PlayReverse(then)) : then();
        _currentShowMode = eShowMode::ShowStageInfo;
        return;
    }
    _currentShowMode = mode;
}

void MapScreen::OnClickPoint(int32_t pointId) {
    _currentPointData = nullptr;
    MapWorkData* data = WorkData();
    if (data && data->currentMapInfo) {
        for (const auto& point : data->currentMapInfo->pointMasterDataList) {
            if (point->Id == pointId) {
                _currentPointData = point;
            }
        }
    }
    if (_showModeSubject) {
        _showModeSubject->OnNext(eShowMode::ShowStageInfo);
    }
}

void MapScreen::ShowMapInfoPanel() {
    if (_showModeSubject) {
        _showModeSubject->OnNext(eShowMode::ShowMapInfo);
    }
}

void MapScreen::SetBattleTimeLeft(int64_t limitedTime) {
    _countDownDisposable.Set(Disposable());
    if (limitedTime == 0) {
        return;
    }
    if (limitedTime <= Utility::GetClientTimeStamp()) {
        if (Label* label = _timeLeftLabel.Get()) {
            label->SetText(Utility::LongToLongTimeString(0));
        }
    }
    Ref<MapScreen> self(this);
    Disposable countdown = Utility::CountDown(limitedTime,
                                              [self](int64_t left) {
                                                  if (Label* label = self ? self->_timeLeftLabel.Get() : nullptr) {
                                                      label->SetText(Utility::LongToLongTimeString(left));
                                                  }
                                              },
                                              {});
    _countDownDisposable.Set(countdown);
}

void MapScreen::OnApplicationPause(bool paused) {
    if (paused) {
        return;
    }
    MapWorkData* data = WorkData();
    if (data && data->currentMapInfo && isInProgress) {
        SetBattleTimeLeft(data->currentMapInfo->limitedTime);
    }
}

void MapScreen::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    if (forward) {
        if (onFinish) {
            onFinish();
        }
        PlaySE(SoundDefine::eSE::MapOpen);
        return;
    }
    PlaySE(SoundDefine::eSE::MapClose);
    if (_isShowingFormationPanel) {
        if (UIAnimationProcessController* panel = _formationPanelAnimation.Get()) {
            panel->PlayReverseAnimation();
        }
    }
    UITweenSequence* panel =
        _currentShowMode == eShowMode::ShowStageInfo ? _stageInfoSequence.Get() : _mapInfoSequence.Get();
    if (panel) {
        panel->PlayReverse();
    }
    if (UITweenSequence* retreat = _retreatSequence.Get()) {
        retreat->PlayReverse();
    }
    Ref<MapScreen> self(this);
    auto base = [self, onFinish] {
        if (self) {
            self->ScreenBase::SetAndPlayAnimation(false, onFinish);
        } else if (onFinish) {
            onFinish();
        }
    };
    if (MapHandler* map = _mapHandler.Get()) {
        map->ExitAnimation(base);
    } else {
        base();
    }
}

void MapScreen::EndScreenProccess() {
    // A state received but never shown would else be shown for the next map opened.
    MapWorkData* data = WorkData();
    if (data && data->nextMapInfo) {
        data->SetNextToCurrent();
    }
    _countDownDisposable.Set(Disposable());
}

void MapScreen::HideFormationPanel() {
    _isShowingFormationPanel = false;
    Ref<MapScreen> self(this);
    auto done = [self] {
        if (!self) {
            return;
        }
        if (Object* mask = self->_screenMask.Get()) {
            mask->SetActive(false);
        }
        if (UITweenSequence* retreat = self->_retreatSequence.Get()) {
            retreat->Play();
        }
    };
    if (UIAnimationProcessController* panel = _formationPanelAnimation.Get()) {
        panel->PlayReverseAnimation(done);
    } else {
        done();
    }
}

void MapScreen::OnPressBackKey() {
    if (MapPopupManager* popups = _popupManager.Get(); popups && popups->ClosePopup()) {
        return;
    }
    if (TutorialPersistentData* tutorial = Tutorial(); tutorial && !tutorial->CanJump()) {
        PlaySE(SoundDefine::eSE::ClickError);
        return;
    }
    if (_isShowingFormationPanel) {
        HideFormationPanel();
        return;
    }
    if (SceneManager* scenes = SceneManager::instance(); scenes && !scenes->screenStack.empty()) {
        scenes->screenStack.pop_back();
    }
    auto inUse = InUse();
    if (inUse && inUse->currentStage != 0) {
        ChangeScreen(eScreenId::OperationMenu, false, true);
        return;
    }
    TempDataManager* temp = TempDataManager::instance();
    eHarborType harbor = temp && temp->mapTempData ? temp->mapTempData->currentHarborType : eHarborType::None;
    switch (harbor) {
    case eHarborType::Normal:
    case eHarborType::Hard:
        ChangeScreen(eScreenId::NormalOperation, false, true);
        break;
    case eHarborType::Event:
    case eHarborType::EventHard:
        ChangeScreen(eScreenId::EventOperation, false, true);
        break;
    default:
        ChangeScreen(eScreenId::PracticeOperation, false, true);
        break;
    }
}

void MapScreen::OnClickModeSwitch() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    PlayerSettingPersistentData* settings = persistent ? persistent->playerSettingPersistentData.get() : nullptr;
    if (!settings) {
        return;
    }
    auto next = AutoPlayClass::NextType(static_cast<AutoPlayType>(settings->battleMode));
    settings->SetBattleMode(static_cast<int32_t>(next));
    SetModeText();
}

void MapScreen::SetModeText() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    PlayerSettingPersistentData* settings = persistent ? persistent->playerSettingPersistentData.get() : nullptr;
    if (Label* label = _battleModeLabel.Get(); label && settings) {
        label->SetText(AutoPlayClass::GetText(static_cast<AutoPlayType>(settings->battleMode)));
    }
}

void MapScreen::GotoShop(int32_t tableType) {
    auto go = [tableType] {
        PlaySE(SoundDefine::eSE::ClickOK);
        TempDataManager* temp = TempDataManager::instance();
        if (temp && temp->commonTempData) {
            temp->commonTempData->selectedShop = GameDefine::eShopType::Crystal;
            temp->commonTempData->selectedTable = tableType;
        }
        ChangeScreen(eScreenId::ShopDetail, true, false);
    };
    WorkDataManager* work = WorkDataManager::instance();
    if (!work || !work->shopWorkData || !work->shopWorkData->NeedRefresh()) {
        go();
        return;
    }
    RpcManager::Send(RpcManager::Factory(&proto::Store::Stub::PrepareAsyncAllStore, proto::EmptyMessage()), true)
        .Subscribe(
            [go](const proto::AllStoreResp& reply) {
                if (WorkDataManager* live = WorkDataManager::instance(); live && live->shopWorkData) {
                    live->shopWorkData->OnRecieveAllStoreData(reply);
                }
                go();
            },
            [](std::exception_ptr failure) {
                Log::Warning("[MapScreen] The shop did not load: {}", ExceptionMessage(failure));
            })
        .AddTo(Lifetime());
}

} // namespace zorvan
