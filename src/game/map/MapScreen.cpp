/*
 * Drives the lane map screen once it is loaded: the swap between map and stage information, the
 * countdown, the entrance and exit animations, the back key, the battle mode switch and the way to
 * the shop. A tap on a point stores its data and publishes a mode through a subject, whose
 * subscriber folds one panel and fills the next when the folding ends. InitSubject must therefore
 * have run before taps or ShowMapInfoPanel have any effect. Map state comes from MapHandler, and
 * singletons and scene references are tested before use, so a missing one skips its step.
 * Callbacks that touch the screen hold a Ref to it and test it, because an animation or timer can
 * outlast the screen.
 */
#include "game/map/MapScreen.h"

#include "battle/view/AutoPlayClass.h"
#include "core/ExceptionMessage.h"
#include "core/Format.h"
#include "core/Log.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/StateAccess.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "data/state/title/PlayerSettingPersistentData.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/Utility.h"
#include "framework/rpc/RpcManager.h"
#include "game/map/GridLineGroupAnimation.h"
#include "game/map/MapHandler.h"
#include "game/map/MapPopupManager.h"
#include "protocol/player/store.grpc.pb.h"
#include "shell/SceneManager.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/animation/UITweenSequence.h"

#include <algorithm>
#include <chrono>

namespace zorvan {

// Registers the members under their own names. The compiler does not tie a string to its member,
// so a rename has to be carried through in both places. State set at run time, such as
// isInProgress, viewSize or _mapHandler, is not registered.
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

using StateAccess::Tutorial;

// Does nothing when no scene manager exists. The defaults describe a plain move forward; the back
// key passes back as true, and the shop passes reload as true.
void ChangeScreen(ScreenDefine::eScreenId id, bool reload = false, bool back = false) {
    if (SceneManager* scenes = SceneManager::instance()) {
        scenes->ChangeScreen(id, reload, back);
    }
}

} // namespace

// Can be null, so callers test the result before reading currentMapInfo or nextMapInfo from it.
MapWorkData* MapScreen::WorkData() {
    return MapHandler::WorkData();
}

std::shared_ptr<MapInfo> MapScreen::InUse() {
    return MapHandler::Shown();
}

// Fills the panel from the map info in use, which may be a state not yet adopted. Without one the
// title is empty and the progress reads 0%.
void MapScreen::SetMapInfoPanel() {
    auto info = InUse();
    if (Label* title = _mapTitle.Get()) {
        title->SetText(info && info->masterData ? info->masterData->Name : std::string());
    }
    if (Label* progress = _progressLabel.Get()) {
        progress->SetText(Format("{0}%", info ? info->GetProgress() : 0));
    }
    // Progress and time left exclude each other: the first shows outside a sortie, the second
    // during one. In a sortie whose limit is 0 neither shows.
    if (Object* group = _progressGroup.Get()) {
        group->SetActive(!isInProgress);
    }
    if (Object* group = _timeLeftGroup.Get()) {
        // A sortie without a time limit, as the first-play tutorial's, has no time left to show.
        group->SetActive(isInProgress && info && info->limitedTime != 0);
    }
}

// Slides each mask half by half the view's height, so with a view 1080 high they end at 540 and
// -540. Each keeps its own x.
void MapScreen::BlackMaskAnimation(std::function<void()> onComplete) {
    // The two halves part from the middle of the screen, each leaving by its own edge.
    if (RectTransform* upper = _upperMask.Get()) {
        Tweens::MoveAnchored(*upper, {upper->anchoredPosition.x, 0.5f * viewSize.y}, durationSimpleAnimation)
            .SetOwner(*this);
    }
    RectTransform* lower = _lowerMask.Get();
    // The completion hangs on the lower half alone, so that it runs once and not once for each
    // half. Without a lower half it must be called here, or whatever waits for the masks would
    // never go on.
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

// Makes a new subject and puts its subscription into visit, so that it lasts for one showing of
// the screen.
void MapScreen::InitSubject() {
    _showModeSubject = std::make_shared<Subject<eShowMode>>();
    Ref<MapScreen> self(this);
    visit.Add(_showModeSubject->Subscribe([self](eShowMode mode) {
        if (self) {
            self->OnShowMode(mode);
        }
    }));
}

// Plays the panel in view backwards and brings in the next one from its completion callback. If
// the sequence is missing, the callback runs at once, so the new panel is still filled.
void MapScreen::OnShowMode(eShowMode mode) {
    Ref<MapScreen> self(this);
    UITweenSequence* stage = _stageInfoSequence.Get();
    UITweenSequence* map = _mapInfoSequence.Get();
    if (mode == eShowMode::ShowMapInfo) {
        // With the map information already in view there is nothing to fold, and asking for it
        // again changes nothing.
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
        // Set without waiting for the folding to end, so that a request arriving during the
        // animation is judged by the mode last asked for.
        _currentShowMode = eShowMode::ShowMapInfo;
        return;
    }
    if (mode == eShowMode::ShowStageInfo) {
        // The point is read when the folding ends, not when it begins. If point 3 is tapped and
        // then point 5 before the panel has folded, the panel is filled for 5.
        auto then = [self] {
            if (self) {
                self->ShowStageInfoPanel(self->_currentPointData.get());
            }
        };
        // A tap while stage information is already shown folds that same panel, so its contents
        // change out of view before it is filled again.
        UITweenSequence* leaving = _currentShowMode == eShowMode::ShowStageInfo ? stage : map;
        leaving ? static_cast<void>(leaving->PlayReverse(then)) : then();
        _currentShowMode = eShowMode::ShowStageInfo;
        return;
    }
    _currentShowMode = mode;
}

// Looks the point up in the current map info, not in a waiting one. The shared pointer keeps the
// point's data alive until the panel is filled after the animation.
void MapScreen::OnClickPoint(int32_t pointId) {
    // Cleared first so that an id missing from the list does not leave the previous point
    // selected; ShowStageInfoPanel then receives null.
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

// Takes the moment at which the time runs out, on the same scale as the client time stamp, not a
// duration. It can be called again at any time, since a new countdown takes the place of the old
// one.
void MapScreen::SetBattleTimeLeft(int64_t limitedTime) {
    // Comes before the test for 0, so that a map without a limit also drops the countdown of an
    // earlier one.
    _countDownDisposable.Set(Disposable());
    if (limitedTime == 0) {
        return;
    }
    // A limit already reached is written as zero at once, without relying on the countdown for a
    // first tick. With a limit of 1000 and a client time of 1200, the label gets the text for 0.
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
    // On return from a pause the countdown starts again from the stored end time, so the time
    // spent away is counted.
    MapWorkData* data = WorkData();
    if (data && data->currentMapInfo && isInProgress) {
        SetBattleTimeLeft(data->currentMapInfo->limitedTime);
    }
}

// Entering only reports completion and plays a sound; the base class's animation is not used.
// Leaving folds the panels side by side, while the map's own exit animation decides when the base
// animation may start.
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
    // Only the panel in view is played backwards, chosen by the current mode.
    UITweenSequence* panel =
        _currentShowMode == eShowMode::ShowStageInfo ? _stageInfoSequence.Get() : _mapInfoSequence.Get();
    if (panel) {
        panel->PlayReverse();
    }
    if (UITweenSequence* retreat = _retreatSequence.Get()) {
        retreat->PlayReverse();
    }
    Ref<MapScreen> self(this);
    // Runs after the map's exit animation. The qualified call reaches the base version; a plain
    // one would dispatch to this override and start over. If the screen has gone by then, onFinish
    // is still called, so that whoever waits for the exit is not left hanging.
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
    // The countdown is held outside visit, so it has to be dropped here by itself.
    _countDownDisposable.Set(Disposable());
}

void MapScreen::HideFormationPanel() {
    // Lowered before the animation starts, so a second back press during the folding goes on to
    // leave the screen instead of folding the panel again.
    _isShowingFormationPanel = false;
    Ref<MapScreen> self(this);
    // The mask stays on until the panel has folded, and only then does the retreat sequence play.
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

// Undoes one layer for each press: an open popup first, then the fleet panel, then the screen
// itself. The order matters, as each step returns before the next.
void MapScreen::OnPressBackKey() {
    if (MapPopupManager* popups = _popupManager.Get(); popups && popups->ClosePopup()) {
        return;
    }
    // Stands after the popup test, so a popup can still be closed while the tutorial holds the
    // player; folding the fleet panel and leaving are refused with the error sound.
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
    // A map info with a stage set leads to the operation menu, whatever harbor was chosen.
    // Otherwise the harbor type picks the list to return to.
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
    // Also taken when the temporary data is missing, since the harbor type is then None.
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
    // Reads the mode back from the settings, so the label shows what was stored.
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
    OpenShop(GameDefine::eShopType::Crystal, tableType);
}

// Opens the shop at once unless its data reports that it needs a refresh; then the line-up is
// requested first. Missing work data counts as no refresh needed.
void MapScreen::OpenShop(GameDefine::eShopType shop, int32_t tableType) {
    // Captures only the two values and not the screen, so it can be copied into the reply handler.
    // The selection is written before the screen changes, ready for the shop to read.
    auto go = [shop, tableType] {
        PlaySE(SoundDefine::eSE::ClickOK);
        TempDataManager* temp = TempDataManager::instance();
        if (temp && temp->commonTempData) {
            temp->commonTempData->selectedShop = shop;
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
                // Looked up again, because the manager found before the request need not exist
                // when the reply comes. The reply is stored before the shop opens.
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
