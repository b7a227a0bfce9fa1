/*
 * Fills the harbor detail of the expedition screen and sends the start, retire and collect
 * requests. SetDetail reads the current harbor's work data, picks a task and hands over to the
 * smaller setters, or falls back to ClearDetail when there is no task to show. Levels are offsets
 * from _minId, the harbor's lowest task id, so _minId and _currentMasterData must be set before
 * the setters that read them. SetTime turns an end time into a duration, a countdown or the
 * complete state, and OnClickLeftButton chooses the request from _state. Reply handlers update
 * both the harbor data they captured and the screen.
 */
#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "data/model/CommonItemData.h"
#include "data/model/CommonTempData.h"
#include "data/model/ShipWorkData.h"
#include "data/model/ZorvanUtility.h"
#include "data/state/StateAccess.h"
#include "data/state/WorkDataManager.h"
#include "data/state/fleet/DeckTempData.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "framework/Utility.h"
#include "framework/rpc/Error.h"
#include "framework/rpc/PurchaseCall.h"
#include "framework/rpc/RpcManager.h"
#include "game/expedition/ExpeditionPopupManager.h"
#include "game/expedition/ExpeditionRules.h"
#include "game/expedition/ExpeditionScreen.h"
#include "game/expedition/ExpeditionShipPlateHandler.h"
#include "game/fleet/FleetPlateCommon.h"
#include "game/map/globe/EarthHandler.h"
#include "game/map/result/DropPlate.h"
#include "game/port/ZazudavController.h"
#include "protocol/player/expedition.grpc.pb.h"
#include "shell/SceneManager.h"
#include "ui/BaseUI.h"
#include "ui/GameRootPopupManager.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/animation/UITweenSequence.h"

#include <algorithm>
#include <memory>

namespace zorvan {

using namespace StateAccess;

namespace {

// The number of condition texts handed to CommonTempData, padded with empty strings. Conditions
// past the third stay in _currentCondition but get no line.
constexpr int ConditionLines = 3;

ExpeditionWorkData* Expeditions() {
    WorkDataManager* work = WorkDataManager::instance();
    return work ? work->expeditionWorkData.get() : nullptr;
}

// Null when the managers are not up or no harbor is current, so callers test it. It returns a
// shared pointer, which lets a reply handler keep the harbor its request was sent for after
// currentData has moved on to another.
std::shared_ptr<ExpeditionWorkData::ExpeditionData> Current() {
    ExpeditionWorkData* expeditions = Expeditions();
    return expeditions ? expeditions->currentData : nullptr;
}

// An index missing from the table gives a default Color instead of failing.
Color FontColor(int index) {
    const auto& colors = GameDefine::FontColors();
    auto found = colors.find(index);
    return found != colors.end() ? Color{found->second.r, found->second.g, found->second.b, found->second.a} : Color{};
}

void Shown(const Ref<Object>& part, bool shown) {
    if (Object* target = part.Get()) {
        target->SetActive(shown);
    }
}

void Enable(const Ref<Button>& part, bool enabled) {
    if (Button* button = part.Get()) {
        button->SetInteractable(enabled);
    }
}

/// The request that names only the harbor's fleet, as calling back and collecting send it.
proto::ExpeditionReq FleetRequest(int32_t deckId) {
    proto::ExpeditionReq request;
    request.set_deckid(deckId);
    return request;
}

} // namespace

// Task ids of a harbor are taken to be consecutive, so the level is the distance from the lowest
// one: with ids 21 to 24, task 23 is level 2. Without a task the level is 0.
int ExpeditionScreen::CurrentLevel() const {
    return _currentMasterData ? _currentMasterData->Id - _minId : 0;
}

// Chooses the task to show: the one under way if the harbor is busy, the level remembered in
// CommonTempData on the way back from the fleet selection, otherwise the lowest level.
void ExpeditionScreen::SetDetail(bool isBackFromDeck) {
    SwitchMode(true);
    auto current = Current();
    if (!current) {
        ClearDetail(_pickedHarborId);
        return;
    }
    // ClearDetail disables this button, so it has to be enabled again for a harbor that does have
    // tasks.
    Enable(_button, true);
    _state.Set(current->GetState());
    _minId = 0;
    // Zero stands for "no id yet", so the first id is taken as it is and later ones can only lower
    // it. An empty dictionary leaves _minId at 0, and the lookup below then ends in ClearDetail.
    for (const auto& [id, row] : current->masterDataDic) {
        _minId = _minId == 0 ? id : std::min(_minId, id);
    }
    int32_t chosen = _minId;
    CommonTempData* common = Common();
    if (_state.Value() != eExpeditionState::Idle) {
        chosen = current->expeditionId;
    } else if (isBackFromDeck && common) {
        // _currentMasterData may still hold the task shown before, so the arrows are set from the
        // level chosen here and not from CurrentLevel.
        SetArrowButton(common->currentExpeditionIndex);
        chosen = _minId + common->currentExpeditionIndex;
    } else {
        SetArrowButton(0);
    }
    // The id can come from saved state or from the running task, so it may have no row here. The
    // detail is then cleared rather than left half filled.
    auto found = current->masterDataDic.find(chosen);
    if (found == current->masterDataDic.end() || !found->second) {
        Log::Warning("[ExpeditionScreen] Harbor {} has no task {}", current->harborId, chosen);
        ClearDetail(current->harborId);
        return;
    }
    // Set before the calls below, because SetExpeditionDetail returns at once without a task and
    // SetTime takes the idle duration from it.
    _currentMasterData = found->second;
    SetLevelTimeText();
    SetLevelSelected(isBackFromDeck && common ? common->currentExpeditionIndex : chosen - _minId);
    SetExpeditionDetail();
    SetDeck();
}

void ExpeditionScreen::ClearDetail(int32_t harborId) {
    // A harbor that offers no task shows its name over an empty detail, not what the harbor before it showed.
    _countDownDisposable.Set(Disposable());
    // With no task held, the arrow, fleet and start handlers return early, so a cleared detail
    // cannot act on the previous harbor's task.
    _currentMasterData = nullptr;
    _currentCondition.clear();
    _minId = 0;
    _state.Set(eExpeditionState::Idle);
    // Harbor id 0 means none was picked; it skips the lookup and leaves the title blank.
    auto harbor = harborId != 0 ? MasterDataManager::instance().masterHarborData.Get(harborId) : nullptr;
    if (Label* title = _title.Get()) {
        title->SetText(harbor ? harbor->Name : std::string());
    }
    if (Label* time = _time.Get()) {
        time->SetText("--:--:--");
    }
    SetLevelTimeText();
    for (const Ref<Object>& mark : _selectedMarks) {
        Shown(mark, false);
    }
    for (const Ref<DropPlate>& entry : _itemPlateList) {
        if (DropPlate* plate = entry.Get()) {
            plate->SetData(CommonItemData(), true);
        }
    }
    for (size_t i = 0; i < _conditionTextList.size(); ++i) {
        if (Label* label = _conditionTextList[i].Get()) {
            label->SetText({});
        }
        if (i < _conditionMask.size()) {
            Shown(_conditionMask[i], true);
        }
    }
    // Readers of these texts get the same number of entries as for a filled detail, here all
    // empty.
    if (CommonTempData* common = Common()) {
        common->expeditionConditionTexts = std::vector<std::string>(ConditionLines);
    }
    SetDeck();
    // This comes after _state has been set to idle, because ShowState enables both arrows for that
    // state when no task is held.
    Enable(_upArrow, false);
    Enable(_downArrow, false);
    Enable(_button, false);
}

// Moves one level and redraws what depends on it. The fleet and the level times belong to the
// harbor as a whole, so they are left alone.
void ExpeditionScreen::OnClickArrowButton(bool isUp) {
    auto current = Current();
    if (!current || !_currentMasterData) {
        return;
    }
    const int target = CurrentLevel() + (isUp ? 1 : -1);
    // A step past either end finds no row and changes nothing: with ids 21 to 24, going up from
    // level 3 looks for 25.
    auto found = current->masterDataDic.find(_minId + target);
    if (found == current->masterDataDic.end() || !found->second) {
        return;
    }
    _currentMasterData = found->second;
    SetArrowButton(target);
    SetLevelSelected(target);
    SetExpeditionDetail();
}

// Closes the arrow that would leave the range: the lowest level has no way down and the highest no
// way up. A level outside the range leaves both arrows as they were.
void ExpeditionScreen::SetArrowButton(int level) {
    if (level < 0 || level >= ExpeditionRules::Levels) {
        return;
    }
    Enable(_upArrow, level < ExpeditionRules::Levels - 1);
    Enable(_downArrow, level > 0);
}

void ExpeditionScreen::SetLevelSelected(int level) {
    if (CommonTempData* common = Common()) {
        // Kept outside the screen so that SetDetail can restore the level after a visit to the
        // fleet selection.
        common->currentExpeditionIndex = level;
    }
    for (size_t i = 0; i < _selectedMarks.size(); ++i) {
        Shown(_selectedMarks[i], static_cast<int>(i) == level);
    }
}

void ExpeditionScreen::SetLevelTimeText() {
    auto current = Current();
    const std::vector<std::string> texts =
        current ? ExpeditionRules::LevelTexts(current->masterDataDic, _minId) : std::vector<std::string>();
    for (size_t i = 0; i < _timeTexts.size(); ++i) {
        if (Label* label = _timeTexts[i].Get()) {
            // Labels beyond the last text are blanked, so a harbor with fewer levels keeps no
            // times from the one before.
            label->SetText(i < texts.size() ? texts[i] : std::string());
        }
    }
}

// Refills title, drops, time and conditions from _currentMasterData. It rebuilds them from the
// master tables on each call, so switching levels leaves nothing of the old task behind.
void ExpeditionScreen::SetExpeditionDetail() {
    auto current = Current();
    const Expedition* task = _currentMasterData.get();
    if (!current || !task) {
        return;
    }
    _currentCondition.clear();
    for (const auto& row : MasterDataManager::instance().masterConditionData.Table().ToList()) {
        // A ConditionId of 0 means the task has no conditions; without that test, rows whose
        // GroupId is 0 would match it.
        if (row && row->GroupId == task->ConditionId && task->ConditionId != 0) {
            _currentCondition.push_back(row);
        }
    }
    if (Label* title = _title.Get()) {
        title->SetText(task->Name);
    }
    std::vector<int32_t> drops;
    for (const auto& row : MasterDataManager::instance().masterItemDropData.Table().ToList()) {
        // An item listed in several rows of the same drop group gets one plate, in table order:
        // items 5, 7, 5 give plates for 5 and 7.
        if (row && row->DropId == task->BaseDropId && row->ItemId != 0 &&
            std::find(drops.begin(), drops.end(), row->ItemId) == drops.end()) {
            drops.push_back(row->ItemId);
        }
    }
    for (size_t i = 0; i < _itemPlateList.size(); ++i) {
        if (DropPlate* plate = _itemPlateList[i].Get()) {
            // The count is 0 because the plate names a possible drop, not an amount. Plates
            // without a drop get empty data to clear their old item.
            plate->SetData(
                i < drops.size() ? CommonItemData(GameDefine::eAwardType::Item, drops[i], 0) : CommonItemData(), true);
        }
    }
    SetTime(current->completeTime);
    std::vector<std::string> texts;
    for (int i = 0; i < ConditionLines; ++i) {
        const bool held = i < static_cast<int>(_currentCondition.size());
        texts.push_back(held ? _currentCondition[static_cast<size_t>(i)]->Desc : std::string());
        if (i < static_cast<int>(_conditionTextList.size())) {
            if (Label* label = _conditionTextList[static_cast<size_t>(i)].Get()) {
                label->SetText(texts.back());
            }
        }
        if (i < static_cast<int>(_conditionMask.size())) {
            // The mask covers a line that has no condition, so two conditions leave the third line
            // masked.
            Shown(_conditionMask[static_cast<size_t>(i)], !held);
        }
    }
    if (CommonTempData* common = Common()) {
        common->expeditionConditionTexts = texts;
    }
}

// Shows the time for an end time in seconds. Zero means no task is out and shows the chosen task's
// full duration, a future time starts a countdown, and a time already reached goes straight to the
// complete state.
void ExpeditionScreen::SetTime(int64_t completeTime) {
    // The running countdown is dropped first in all cases; otherwise it would go on writing its
    // own time over the label.
    _countDownDisposable.Set(Disposable());
    Label* time = _time.Get();
    if (completeTime == 0) {
        if (time && _currentMasterData) {
            time->SetText(ExpeditionRules::DurationText(_currentMasterData->Time));
        }
        return;
    }
    if (completeTime > Utility::GetCurrentTimeStamp()) {
        Ref<ExpeditionScreen> self(this);
        _countDownDisposable.Set(Utility::CountDown(
            completeTime,
            [self](int64_t left) {
                if (Label* label = self ? self->_time.Get() : nullptr) {
                    label->SetText(Utility::LongToLongTimeString(left));
                }
            },
            // The countdown reports its last second in every frame of it; the task ends once.
            [self, ended = std::make_shared<bool>(false)] {
                if (self && !*ended) {
                    *ended = true;
                    self->OnExpeditionComplete();
                }
            }));
        return;
    }
    if (time) {
        time->SetText(Utility::LongToLongTimeString(0));
    }
    _state.Set(eExpeditionState::Complete);
}

// Changes the display and _state only. The harbor's completeTime stays as it is, and CompleteTask
// still needs it if the server refuses.
void ExpeditionScreen::OnExpeditionComplete() {
    if (Label* time = _time.Get()) {
        // A countdown that a slept device or a stalled frame carried past its end never reported its last second.
        time->SetText(Utility::LongToLongTimeString(0));
        time->color = FontColor(3);
    }
    _state.Set(eExpeditionState::Complete);
}

void ExpeditionScreen::ShowState(eExpeditionState state) {
    const bool idle = state == eExpeditionState::Idle;
    const bool complete = state == eExpeditionState::Complete;
    // A task can be changed only while the harbor is idle. Both arrows are opened first and
    // SetArrowButton then closes the one at the end of the range, so the order matters.
    Enable(_upArrow, idle);
    Enable(_downArrow, idle);
    if (idle && _currentMasterData) {
        SetArrowButton(CurrentLevel());
    }
    Shown(_buttonBlue, !complete);
    Shown(_buttonOrange, complete);
    Shown(_timeComplete, complete);
    const char* text = idle ? "expedition0001" : complete ? "expedition0003" : "expedition0002";
    if (Label* label = _buttonText.Get()) {
        label->SetText(TextLookup::Get(text));
        label->color = FontColor(idle ? 0 : complete ? 1 : 6);
    }
    if (Label* time = _time.Get()) {
        time->color = FontColor(complete ? 1 : 0);
    }
}

// Redraws the fleet plates from the current harbor's members. Slots count from 1 and plates from
// 0, so slot 1 fills plate 0.
void ExpeditionScreen::SetDeck() {
    auto current = Current();
    WorkDataManager* work = WorkDataManager::instance();
    for (int32_t slot = 1; slot <= DeckDefine::AllMemberCnt; ++slot) {
        const size_t index = static_cast<size_t>(slot - 1);
        ExpeditionShipPlateHandler* plate = index < _shipPlateList.size() ? _shipPlateList[index].Get() : nullptr;
        if (!plate) {
            continue;
        }
        const int32_t shipId = current ? DeckDefine::MemberAt(current->members, slot) : 0;
        auto ship = shipId != DeckDefine::NoneUnitShipIdInt && work && work->shipWorkData
                        ? work->shipWorkData->GetShipData(shipId)
                        : nullptr;
        // A slot whose ship is not found in the ship data is drawn as empty, just like an unused
        // slot. SetData is skipped for it, as there is no ship to pass.
        plate->SetState(!ship);
        if (ship) {
            plate->SetData(ship, true);
        }
    }
}

// The fleet can be changed only while the harbor is idle, since a running task already has its
// ships.
void ExpeditionScreen::OnClickDeckGroup() {
    auto current = Current();
    if (!current || !_currentMasterData || _state.Value() != eExpeditionState::Idle) {
        return;
    }
    if (DeckTempData* deck = Deck()) {
        // The members and the mode are put in place before the screen changes, so that the fleet
        // selection finds them when it opens.
        deck->CloneToTemp(current->members);
        deck->deckScreenMode = DeckTempData::eDeckScreenMode::Expedition;
    }
    // The member selection lies over the globe: the harbors' name plates would show through it, under its bars.
    if (EarthHandler* earth = _earth.Get()) {
        earth->SetUnlockedHarbors({});
    }
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(eScreenId::ExpeditionDeck, true, false);
    }
    FleetPlateCommon::PlaySE(SoundDefine::eSE::UIClose);
}

void ExpeditionScreen::OnClickShowDeckButton() {
    _isShowDeck = true;
    Shown(_showDeckButton, false);
    if (UIAnimationProcessController* deck = _deckAnimation.Get()) {
        deck->PlayAnimation();
    }
    FleetPlateCommon::PlaySE(SoundDefine::eSE::UIOpen);
}

void ExpeditionScreen::CloseDeck() {
    if (!_isShowDeck) {
        return;
    }
    // Cleared before the animation starts, so a second call while it plays returns early. The
    // button that opens the fleet comes back when the animation ends, or at once if there is none.
    _isShowDeck = false;
    Ref<ExpeditionScreen> self(this);
    auto shown = [self] {
        if (self) {
            Shown(self->_showDeckButton, true);
        }
    };
    if (UIAnimationProcessController* deck = _deckAnimation.Get()) {
        deck->PlayReverseAnimation(shown);
    } else {
        shown();
    }
}

void ExpeditionScreen::OnClickLeftButton() {
    switch (_state.Value()) {
    case eExpeditionState::Idle:
        StartTask();
        break;
    case eExpeditionState::InProgress:
        RetireTask();
        break;
    case eExpeditionState::Complete:
        CompleteTask();
        break;
    }
}

// Checks the fleet on the device first, then sends it with the chosen task. Work data and display
// change only when the server has accepted.
void ExpeditionScreen::StartTask() {
    auto current = Current();
    ExpeditionWorkData* expeditions = Expeditions();
    WorkDataManager* work = WorkDataManager::instance();
    if (!current || !expeditions || !work || !_currentMasterData) {
        return;
    }
    // An empty string means the start is allowed; otherwise it is the text shown to the player. A
    // ship in any state but idle counts as taken.
    std::string refusal = ExpeditionRules::StartRefusal(
        current->members, expeditions->NumberOfExpeditionInProgress(),
        [work](int32_t shipId) { return work->GetShipState(shipId) != WorkDataManager::eShipState::Idle; });
    if (!refusal.empty()) {
        FleetPlateCommon::ShowError(refusal.c_str());
        return;
    }
    proto::ExpeditionReq request;
    request.set_deckid(current->deckId);
    request.set_expeditionid(_currentMasterData->Id);
    // Empty slots are sent too, with default attributes, so both lists have AllMemberCnt entries
    // and the same index means the same slot.
    for (int32_t slot = 1; slot <= DeckDefine::AllMemberCnt; ++slot) {
        const int32_t shipId = DeckDefine::MemberAt(current->members, slot);
        request.add_shipids(shipId);
        auto ship = shipId != DeckDefine::NoneUnitShipIdInt && work->shipWorkData
                        ? work->shipWorkData->GetShipData(shipId)
                        : nullptr;
        *request.add_shipattributes() = ship ? ZorvanUtility::GetShipAttribute(ship) : proto::ShipAttribute();
    }
    Ref<ExpeditionScreen> self(this);
    // Copied now because the chosen level may have changed by the time the answer arrives.
    const int32_t taskId = _currentMasterData->Id;
    const int32_t minutes = _currentMasterData->Time;
    // One id over the start's retries, so that a retry after a lost answer gets that answer.
    PurchaseCall(&proto::Expedition::Stub::PrepareAsyncStart, request)
        .Subscribe(
            [self, current, taskId, minutes](const proto::EmptyMessage&) {
                // The answer carries no end time, so it is worked out from the device's clock. The
                // length is in minutes: 90 gives 5400 seconds, widened to 64 bits before
                // multiplying.
                const int64_t end = Utility::GetCurrentTimeStamp() + int64_t{minutes} * 60;
                if (self) {
                    self->_state.Set(eExpeditionState::InProgress);
                    self->SetTime(end);
                }
                current->completeTime = end;
                current->expeditionId = taskId;
                if (BaseUI* layer = BaseUI::instance()) {
                    layer->ShowMessageBox(TextLookup::Get("expedition1004"));
                }
            },
            [](std::exception_ptr failure) {
                ErrorInfo info = Error::GetErrorInfo(failure, std::nullopt);
                if (BaseUI* layer = BaseUI::instance()) {
                    layer->ShowErrorPopup(info.errorName, info.errorMessage);
                }
            })
        .AddTo(Lifetime());
}

void ExpeditionScreen::RetireTask() {
    auto current = Current();
    BaseUI* layer = BaseUI::instance();
    if (!current || !layer) {
        return;
    }
    Ref<ExpeditionScreen> self(this);
    layer->ShowConfirmationPopup(
        TextLookup::Get("expedition1005"),
        [self, current] {
            // The player may confirm after the screen is gone, so it is checked before its
            // lifetime is used.
            if (!self) {
                return;
            }
            PurchaseCall(&proto::Expedition::Stub::PrepareAsyncRetire, FleetRequest(current->deckId))
                .Subscribe(
                    [self, current](const proto::EmptyMessage&) {
                        // Zero marks the harbor as having no task out. It is set outside the check
                        // on the screen because it belongs to the work data.
                        current->completeTime = 0;
                        if (self) {
                            self->_state.Set(eExpeditionState::Idle);
                            self->SetTime(0);
                            self->SetArrowButton(self->CurrentLevel());
                        }
                    },
                    [](std::exception_ptr) {})
                .AddTo(self->Lifetime());
        },
        {}, false);
}

// Collects the finished task, then shows the awarded items, followed by the experience gained.
void ExpeditionScreen::CompleteTask() {
    auto current = Current();
    if (!current) {
        return;
    }
    Ref<ExpeditionScreen> self(this);
    PurchaseCall(&proto::Expedition::Stub::PrepareAsyncComplete, FleetRequest(current->deckId))
        .Subscribe(
            [self, current](const proto::ExpeditionCompleteResp& reply) {
                current->completeTime = 0;
                if (self) {
                    self->_state.Set(eExpeditionState::Idle);
                    self->SetTime(0);
                    self->SetArrowButton(self->CurrentLevel());
                }
                WorkDataManager* work = WorkDataManager::instance();
                if (work) {
                    work->OnRecieveItemEntities(reply.items());
                }
                std::vector<GameDefine::ExpInfo> records;
                // The old level and experience must be read before SyncShipData overwrites them: a
                // ship going from level 10 to 11 would otherwise be recorded as 11 to 11. A ship
                // not found is recorded with zeros.
                for (const proto::ShipStatus& status : reply.status()) {
                    auto before =
                        work && work->shipWorkData ? work->shipWorkData->GetShipData(status.shipid()) : nullptr;
                    records.push_back({before ? before->shipId : 0, before ? before->level : 0,
                                       before ? before->exp : 0, status.lv(), status.exp()});
                }
                if (work && work->shipWorkData) {
                    work->shipWorkData->SyncShipData(reply.status());
                }
                std::vector<proto::ItemEntity> items(reply.items().begin(), reply.items().end());
                // Runs after this handler has returned, so it holds its own copy of the records.
                // The fleet is redrawn here too, to show the synced ships.
                auto showExp = [self, records] {
                    Tweens::Wait(0).OnComplete([self, records] {
                        if (!self) {
                            return;
                        }
                        if (ExpeditionPopupManager* popups = self->_popupManager.Get()) {
                            popups->OpenExpPopup(records);
                        }
                        self->SetDeck();
                    });
                };
                BaseUI* layer = BaseUI::instance();
                if (layer && layer->popupManager) {
                    layer->popupManager->OpenAwardItemPopup(items, showExp);
                } else {
                    // Without a popup manager the items are skipped, but the experience popup and
                    // the fleet redraw still happen.
                    showExp();
                }
                ExpeditionWorkData* expeditions = Expeditions();
                ZazudavController* secretary = ZazudavController::instance();
                // The secretary's mark goes away only when no finished expedition is left, so
                // collecting one of two keeps it.
                if (expeditions && secretary && !expeditions->HasCompleteExpedition()) {
                    Shown(secretary->expeditionMark, false);
                    Shown(secretary->leftTri, true);
                }
            },
            [self, current](std::exception_ptr failure) {
                // A task that is not back yet (the device's clock ran ahead): the refusal has set the clock by the
                // server's, so the task counts down again from what the server says is left.
                ErrorInfo info = Error::GetErrorInfo(failure, std::nullopt);
                // With an end at 1000 and the corrected clock at 940, 60 seconds are left and the
                // player is told so. At zero or below, the server's own message is shown.
                const int64_t left = current->completeTime - Utility::GetCurrentTimeStamp();
                if (BaseUI* layer = BaseUI::instance()) {
                    layer->ShowErrorPopup(info.errorName,
                                          left > 0 ? ExpeditionRules::NotBackText(left) : info.errorMessage);
                }
                // Another harbor may have been opened while the request was out; its state and
                // time must not be replaced by this one's.
                if (self && Current() == current) {
                    self->_state.Set(current->GetState());
                    self->SetTime(current->completeTime);
                }
            })
        .AddTo(Lifetime());
}

} // namespace zorvan
