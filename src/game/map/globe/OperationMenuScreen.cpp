/*
 * Runs the menu that leads to the normal, weekday, event and expedition operations, and guards the
 * way there while a sortie is under way. Each showing passes through OnFinishLoadProcess, which
 * finds the sortie in progress before the locks, marks and event button are drawn. The three
 * sortie buttons go through Enter, which changes screen, resumes the sortie or asks to leave it.
 * `_mapIdInProgress` and `_harborTypeInProgress` carry that state between the steps and are as
 * fresh as the last showing.
 */
#include "game/map/globe/OperationMenuScreen.h"

#include "core/DateTime.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/TextId.h"
#include "data/UILanguage.h"
#include "data/master/Event.h"
#include "data/master/MasterDataManager.h"
#include "data/model/CommonTempData.h"
#include "data/model/ZorvanUtility.h"
#include "data/state/StateAccess.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/ZorvanUtilityMusic.h"
#include "data/state/fleet/ExpeditionWorkData.h"
#include "data/state/map/MapTempData.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/Utility.h"
#include "framework/rpc/RpcManager.h"
#include "framework/util/UtilityGraphics.h"
#include "game/map/globe/EarthHandler.h"
#include "game/story/TutorialPlayer.h"
#include "protocol/battle/battle.grpc.pb.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"
#include "ui/BaseUI.h"
#include "ui/BaseUIBridge.h"
#include "ui/Dialogs.h"
#include "ui/GameRootPopupManager.h"
#include "ui/animation/UITweenSequence.h"

#include <algorithm>
#include <limits>

namespace zorvan {

using namespace StateAccess;

void OperationMenuScreen::Reflect(TypeBuilder<OperationMenuScreen>& type) {
    type.Base<ScreenBase>()
        .Field("_animationSeq", &OperationMenuScreen::_animationSeq)
        .Field("_newMark", &OperationMenuScreen::_newMark)
        .Field("_expeditionLockMask", &OperationMenuScreen::_expeditionLockMask)
        .Field("_regularLockMask", &OperationMenuScreen::_regularLockMask)
        .Field("_inActionMarks", &OperationMenuScreen::_inActionMarks)
        .Field("eventButton", &OperationMenuScreen::eventButton)
        .Field("eventName", &OperationMenuScreen::eventName)
        .Field("eventDate", &OperationMenuScreen::eventDate)
        .Method("OnClickNormalOperation", &OperationMenuScreen::OnClickNormalOperation)
        .Method("OnClickRegularOperation", &OperationMenuScreen::OnClickRegularOperation)
        .Method("OnClickEventOperation", &OperationMenuScreen::OnClickEventOperation)
        .Method("OnClickExpedition", &OperationMenuScreen::OnClickExpedition);
}

namespace {

void Go(ScreenDefine::eScreenId id) {
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(id, true, false);
    }
}

/// The running lane-map event of the master table, if any.
std::shared_ptr<const Event> RunningLaneEvent() {
    // The first matching row in table order wins.
    for (const auto& row : MasterDataManager::instance().masterEventData.Table().ToList()) {
        if (row && row->EventType == Event::eEventType::LaneMap && Utility::IsInPeriod(row->StartTime, row->EndTime)) {
            return row;
        }
    }
    return nullptr;
}

} // namespace

// Holds the text without a lane name until SetUI formats it.
OperationMenuScreen::OperationMenuScreen() : _regularMessage(ZorvanUtility::GetUILanuage(TextId::common0055)) {}

// Normal and hard lanes share an area, as do both event kinds. The result matches the number each
// sortie button gives to Enter, and less one it is the index into `_inActionMarks`; 0 stands for
// no area.
int OperationMenuScreen::AreaOf(eHarborType harborType) {
    switch (harborType) {
    case eHarborType::Normal:
    case eHarborType::Hard:
        return 1;
    case eHarborType::Regular:
        return 2;
    case eHarborType::Event:
    case eHarborType::EventHard:
        return 3;
    default:
        return 0;
    }
}

void OperationMenuScreen::AddLoadTask() {
    const eTutorialPhase phase = TutorialPhase();
    const char* name = phase == eTutorialPhase::phase4    ? "TutorialPhase7"
                       : phase == eTutorialPhase::phase14 ? "TutorialPhase37"
                                                          : nullptr;
    // Only two tutorial phases bring guidance here. An asset already held is not loaded again when
    // the screen returns.
    if (!name || tutorialTemplate) {
        return;
    }
    Ref<OperationMenuScreen> self(this);
    // OnFinishLoadProcess checks `tutorialTemplate` again, so an asset that did not arrive just
    // means no guidance.
    loadList.AddObservable(ScreenAssets::LoadGuidance(name).Do([self](const std::shared_ptr<TemplateAsset>& asset) {
        if (self) {
            self->tutorialTemplate = asset;
        }
    }));
}

void OperationMenuScreen::OnFinishLoadProcess() {
    // The screen is kept while the scene lives and comes back here on every showing; it starts over each time.
    if (Canvas* canvas = GetObject().GetComponent<Canvas>()) {
        // The canvas stays off while the contents are rebuilt; SetAndPlayAnimation turns it on
        // again as the opening starts.
        canvas->SetEnabled(false);
    }
    ZorvanUtility::PlayBGMByType(SoundDefine::eBGMType::Map);
    _earth = EarthHandler::Find(GetWorld());
    if (EarthHandler* earth = _earth.Get()) {
        earth->HideHarbors();
    }
    // Comes before SetUI, which chooses the in-action mark from the harbor type found here.
    SetHarborInProgress();
    SetUI();
    SetEvent();
    WorkDataManager* work = WorkDataManager::instance();
    if (Object* mark = _newMark.Get()) {
        mark->SetActive(work && work->expeditionWorkData && work->expeditionWorkData->HasCompleteExpedition());
    }
    TempDataManager* temp = TempDataManager::instance();
    if (temp && temp->commonTempData && !temp->commonTempData->recievedStoryItems.empty()) {
        if (BaseUI* layer = BaseUI::instance(); layer && layer->popupManager) {
            layer->popupManager->OpenAwardItemPopup(temp->commonTempData->recievedStoryItems, {});
        }
        // Emptied once handed to the popup, or the same awards would come up at the next showing.
        temp->commonTempData->recievedStoryItems.clear();
    }
    const eTutorialPhase phase = TutorialPhase();
    if ((phase == eTutorialPhase::phase4 || phase == eTutorialPhase::phase14) && tutorialTemplate) {
        // Built once and replayed on later showings. When it finishes, the guidance acts as a tap
        // on the normal operation button, with the same handling of a sortie under way.
        if (!tutorialPlayer) {
            tutorialPlayer = TutorialPlayer::Build(*tutorialTemplate, GetObject());
        }
        if (TutorialPlayer* player = tutorialPlayer.Get()) {
            Ref<OperationMenuScreen> self(this);
            player->onFinish = [self] {
                if (self) {
                    self->OnClickNormalOperation();
                }
            };
            player->PlayList();
        }
    }
}

void OperationMenuScreen::SetHarborInProgress() {
    MapWorkData* maps = Maps();
    // A state received but never shown (a sortie started or fought and then left through another screen) is the
    // truth about its map: take it in before deciding what is in progress.
    if (maps && maps->nextMapInfo) {
        maps->SetNextToCurrent();
    }
    // HasInProgress gives a map id, with 0 for none. If the id has no entry in the dictionary the
    // type stays None, so AreaOf yields 0, no mark is lit and Enter asks to leave the sortie
    // whichever sortie button is tapped.
    _mapIdInProgress = maps ? maps->HasInProgress() : 0;
    _harborTypeInProgress = eHarborType::None;
    if (maps && _mapIdInProgress != 0) {
        auto found = maps->allMapInfoDic.find(_mapIdInProgress);
        if (found != maps->allMapInfoDic.end() && found->second) {
            _harborTypeInProgress = found->second->harborType;
        }
    }
}

void OperationMenuScreen::SetUI() {
    WorkDataManager* work = WorkDataManager::instance();
    // An empty message means expeditions are open; otherwise it is the reason OnClickExpedition
    // shows.
    _expeditionMessage = work && work->expeditionWorkData ? work->expeditionWorkData->CanExpedtion() : std::string();
    if (Object* lock = _expeditionLockMask.Get()) {
        lock->SetActive(!_expeditionMessage.empty());
    }

    // The weekday operations open with the clear of the lane that the regular lane of lowest dependency names.
    std::shared_ptr<const Lane> unlockLane;
    // Dependency is the id of another lane. With regular lanes that depend on 30 and 12, lane 12
    // is looked up: its name goes into the message and its clear opens the operations.
    int32_t lowest = std::numeric_limits<int32_t>::max();
    bool anyRegular = false;
    for (const auto& lane : MasterDataManager::instance().masterMapData.GetAll()) {
        if (lane && lane->Type == eHarborType::Regular && lane->Dependency < lowest) {
            anyRegular = true;
            lowest = lane->Dependency;
        }
    }
    bool regularOpen = false;
    if (!anyRegular) {
        Log::Warning("[OperationMenuScreen] No weekday lane in the lane table; the weekday operations stay closed");
        _regularMessage = Format(ZorvanUtility::GetUILanuage(TextId::common0055), "");
    } else {
        unlockLane = MasterDataManager::instance().masterMapData.Get(lowest);
        _regularMessage = Format(ZorvanUtility::GetUILanuage(TextId::common0055), unlockLane ? unlockLane->Name : "");
        const MapWorkData* maps = Maps();
        if (maps) {
            auto found = maps->allMapInfoDic.find(lowest);
            // A lane with no state yet counts as not cleared, so the lock stays on.
            regularOpen = found != maps->allMapInfoDic.end() && found->second && found->second->isClear;
        }
    }
    if (Object* lock = _regularLockMask.Get()) {
        lock->SetActive(!regularOpen);
    }

    // The loops of the last showing are stopped first, or a light would gather one more fade with
    // each return to the menu.
    for (Tween& loop : lightLoops) {
        loop.Kill();
    }
    lightLoops.clear();
    // A regular sortie is area 2, so mark 1 is shown and the others are hidden; area 0 hides them
    // all.
    const int area = AreaOf(_harborTypeInProgress);
    for (size_t i = 0; i < _inActionMarks.size(); ++i) {
        Object* mark = _inActionMarks[i].Get();
        if (!mark) {
            continue;
        }
        const bool shown = area != 0 && static_cast<int>(i) == area - 1;
        mark->SetActive(shown);
        if (!shown) {
            continue;
        }
        if (Object* light = mark->Find("Light")) {
            if (Image* image = light->GetComponent<Image>()) {
                lightLoops.push_back(Utility::FadeLoopAnimation(*image, 1.0f));
            }
        }
    }
}

void OperationMenuScreen::SetEvent() {
    std::shared_ptr<const Event> event = RunningLaneEvent();
    if (Object* button = eventButton.Get()) {
        button->SetActive(event != nullptr);
    }
    if (!event) {
        return;
    }
    if (Label* name = eventName.Get()) {
        name->SetText(event->EventName);
    }
    if (Label* date = eventDate.Get()) {
        date->SetText(DateTime::ParseOrMin(event->StartTime).ToString("MM/dd/HH:mm:ss") + "～" +
                      DateTime::ParseOrMin(event->EndTime).ToString("MM/dd/HH:mm:ss"));
    }
}

// Puts the running sortie back as the current one before the map screen opens: the type, the map
// state and the map cached for that type then all refer to it.
void OperationMenuScreen::SetInfo() {
    MapTempData* temp = MapTemp();
    MapWorkData* maps = Maps();
    if (!temp || !maps) {
        return;
    }
    temp->currentHarborType = _harborTypeInProgress;
    maps->SetCurrentInfoMap(_mapIdInProgress);
    temp->SetCachedMapId(temp->currentHarborType, _mapIdInProgress);
}

// Without a sortie `changeScreen` runs at once. A sortie in the same area is resumed and
// `changeScreen` is dropped; a sortie elsewhere goes to ClickOperation, which runs it after
// leaving. With a hard lane under way, the normal button resumes it and the weekday button asks
// first.
void OperationMenuScreen::Enter(int area, std::function<void()> changeScreen) {
    if (_mapIdInProgress == 0) {
        changeScreen();
        return;
    }
    if (AreaOf(_harborTypeInProgress) == area) {
        SetInfo();
        // An event sortie resumes on the plain map screen too.
        Go(eScreenId::Map);
        return;
    }
    ClickOperation(std::move(changeScreen));
}

void OperationMenuScreen::ClickOperation(std::function<void()> changeScreen) {
    // The id is copied, so the request and its reply concern the sortie the question was asked
    // about, even if the screen has refreshed since.
    const int32_t mapId = _mapIdInProgress;
    Ref<OperationMenuScreen> self(this);
    // Runs once the player confirms. `changeScreen` waits for the server's reply, so the next
    // screen opens with the sortie already left.
    auto leave = [self, mapId, changeScreen] {
        proto::LeaveMapReq request;
        request.set_mapid(mapId);
        auto subscription =
            RpcManager::Send(RpcManager::Factory(&proto::Battle::Stub::PrepareAsyncLeaveMap, request), true)
                .Subscribe(
                    [mapId, changeScreen](const proto::MapInfoResp& reply) {
                        if (MapWorkData* maps = Maps()) {
                            auto info = maps->MakeMapInfo(reply);
                            // The dictionary and, further down, `currentMapInfo` get the same
                            // object, so both show the map as the server now has it.
                            maps->allMapInfoDic.insert_or_assign(mapId, info);
                            // A state received for the sortie just left is spent with it.
                            if (maps->nextMapInfo && maps->nextMapInfo->mapId == mapId) {
                                maps->nextMapInfo = nullptr;
                            }
                            if (maps->currentMapInfo && maps->currentMapInfo->mapId == mapId) {
                                maps->currentMapInfo = info;
                            }
                        }
                        changeScreen();
                    },
                    // The call has shown its own error; the sortie and the menu stay as they were.
                    [](std::exception_ptr) {});
        if (self) {
            // Tied to the screen's lifetime: once the menu is destroyed, a late reply no longer
            // updates the maps or changes the screen.
            subscription.AddTo(self->Lifetime());
        }
    };
    BaseUI* layer = BaseUI::instance();
    GameRootPopupManager* popups = layer ? layer->popupManager.Get() : nullptr;
    const std::string message = ZorvanUtility::GetUILanuage(TextId::map0025);
    if (!popups) {
        Log::Warning("[OperationMenuScreen] No popup layer to ask: {}", message);
        return;
    }
    popups->OpenConfirmationPopup(message, leave, {}, false);
}

void OperationMenuScreen::OnClickNormalOperation() {
    Enter(1, [] {
        // The harbor type is written inside the callback, so cancelling the question or resuming a
        // sortie does not pick up the new type.
        if (MapTempData* temp = MapTemp()) {
            temp->currentHarborType = temp->isHard ? eHarborType::Hard : eHarborType::Normal;
        }
        Go(eScreenId::NormalOperation);
    });
}

void OperationMenuScreen::OnClickRegularOperation() {
    // The mask's active state is where SetUI leaves its decision; the lock has no flag of its own.
    if (Object* lock = _regularLockMask.Get(); lock && lock->ActiveSelf()) {
        Dialogs::Message(_regularMessage);
        return;
    }
    Enter(2, [] {
        if (MapTempData* temp = MapTemp()) {
            temp->currentHarborType = eHarborType::Regular;
        }
        Go(eScreenId::PracticeOperation);
    });
}

void OperationMenuScreen::OnClickEventOperation() {
    TempDataManager* temp = TempDataManager::instance();
    const int32_t eventId = temp && temp->commonTempData ? temp->commonTempData->currentEventId : 0;
    std::shared_ptr<const Event> chosen;
    for (const auto& row : MasterDataManager::instance().masterEventData.Table().ToList()) {
        if (row && row->EventId == eventId) {
            chosen = row;
            break;
        }
    }
    // Checked at the tap as well, because the period may have run out since SetEvent showed the
    // button.
    if (!chosen || !Utility::IsInPeriod(chosen->StartTime, chosen->EndTime)) {
        Dialogs::Message(ZorvanUtility::GetUILanuage(TextId::map0026));
        return;
    }
    Enter(3, [] {
        if (MapTempData* maps = MapTemp()) {
            maps->currentHarborType = maps->isEventHard ? eHarborType::EventHard : eHarborType::Event;
        }
        Go(eScreenId::EventOperation);
    });
}

void OperationMenuScreen::OnClickExpedition() {
    if (Object* lock = _expeditionLockMask.Get(); lock && lock->ActiveSelf()) {
        Dialogs::Message(_expeditionMessage);
        return;
    }
    // Expeditions bypass Enter, so a sortie under way is neither left nor resumed by opening them.
    Go(eScreenId::Expedition);
}

void OperationMenuScreen::OnPressBackKey() {
    BackTo(eScreenId::Port);
}

void OperationMenuScreen::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    if (forward) {
        if (Canvas* canvas = GetObject().GetComponent<Canvas>()) {
            canvas->SetEnabled(true);
        }
        // Without a sequence `onFinish` runs at once, so whoever waits for the opening is not left
        // hanging. The second branch may test it because the move happens in the first branch
        // alone.
        if (UITweenSequence* sequence = _animationSeq.Get()) {
            sequence->Play(std::move(onFinish));
        } else if (onFinish) {
            onFinish();
        }
        if (AudioManager* audio = AudioManager::instance()) {
            audio->PlaySE(SoundDefine::eSE::UIOpen);
        }
        return;
    }
    // On closing, `onFinish` belongs to the back panel's animation; the menu's own sequence runs
    // in reverse beside it and reports to no one.
    if (BaseUIBridge* ui = BaseUIBridge::Current()) {
        ui->PlayBackPanelAnimation(false, std::move(onFinish));
    } else if (onFinish) {
        onFinish();
    }
    if (UITweenSequence* sequence = _animationSeq.Get()) {
        sequence->PlayReverse();
    }
}

} // namespace zorvan
