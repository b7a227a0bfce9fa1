/*
 * Opens the map screen's popups by pairing a frame, which carries the title, size and buttons,
 * with a content built from a template. An opening method gets its frame from Frame, fills the
 * content and calls Open last. Frame and Closing keep currentPopup between them: it names a popup
 * once its opening has finished and returns to None once a button has closed it. ClosePopup does
 * the same for a close that no button started.
 */
#include "game/map/MapPopupManager.h"

#include "core/Log.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/MapTempData.h"
#include "data/state/map/MapWorkData.h"
#include "framework/TextLookup.h"
#include "game/map/MapPopups.h"
#include "ui/ClosingButton.h"
#include "ui/CommonPopup.h"
#include "ui/MessagePopup.h"

namespace zorvan {

// Registers the content templates by name. The frames and contents are left out because the
// opening methods fill those references at run time.
void MapPopupManager::Reflect(TypeBuilder<MapPopupManager>& type) {
    type.Base<CommonPopupManager>()
        .Field("_conditionTemplate", &MapPopupManager::_conditionTemplate)
        .Field("_stageInfoTemplate", &MapPopupManager::_stageInfoTemplate)
        .Field("_reviveTemplate", &MapPopupManager::_reviveTemplate)
        .Field("_scoutingTemplate", &MapPopupManager::_scoutingTemplate)
        .Field("_airSupremacyTemplate", &MapPopupManager::_airSupremacyTemplate)
        .Field("_messageTemplate", &MapPopupManager::_messageTemplate)
        .Method("OpenScoutingPopup", &MapPopupManager::OpenScoutingPopup)
        .Method("OpenAirSupremacyPopup", &MapPopupManager::OpenAirSupremacyPopup);
}

namespace {

using ButtonData = UIPopup::ButtonData;
using eButtonType = UIPopup::eButtonType;

// Takes the stage id from the temporary data and looks it up in the current map. Null means that
// one of these links is missing or the id has no entry. The pointer leads into stageInfos itself,
// so use it at once and don't keep it across a change of the map.
const MapInfo::StageInfo* BattleStageInfo() {
    TempDataManager* temp = TempDataManager::instance();
    WorkDataManager* work = WorkDataManager::instance();
    if (!temp || !temp->mapTempData || !work || !work->mapWorkData || !work->mapWorkData->currentMapInfo) {
        return nullptr;
    }
    const auto& infos = work->mapWorkData->currentMapInfo->stageInfos;
    auto found = infos.find(temp->mapTempData->battleStageId);
    return found != infos.end() ? &found->second : nullptr;
}

} // namespace

// `frameIndex` picks the template and `slot` keeps the instance, so the revive and shop popups,
// both on index 0, still have separate frames. The result can be null, and a caller must stop
// there.
CommonPopup* MapPopupManager::Frame(size_t frameIndex, Ref<CommonPopup>& slot, eType type) {
    CommonPopup* frame = InitPopupFrame<CommonPopup>(FrameTemplate(frameIndex), slot.Get());
    slot = frame;
    if (!frame) {
        return nullptr;
    }
    // The callback runs when the opening has finished, so it holds a reference it can test instead
    // of a bare `this`. It is set on each opening because the shared frame carries a different
    // type from one popup to the next.
    Ref<MapPopupManager> self(this);
    frame->SetOnFinishOpen([self, type] {
        if (self) {
            self->currentPopup = type;
        }
    });
    return frame;
}

void MapPopupManager::OpenConditionPopup(const std::string& message, const std::vector<std::string>& conditionText) {
    CommonPopup* frame = Frame(1, _frame, eType::Condition);
    if (!frame) {
        return;
    }
    // The eType value goes along as a number, 0 here, so renumbering the enum changes what
    // InitPopup receives.
    _conditionPopup =
        InitPopup(_conditionTemplate, static_cast<int>(eType::Condition), frame, _conditionPopup.Get(), nullptr);
    frame->SetButton({Closing(eButtonType::Right, TextLookup::Get("common0005"), frame)});
    frame->SetTitleText("通過条件");
    if (ConditionPopup* popup = _conditionPopup.Get()) {
        popup->SetMessage(message);
        popup->SetConditionText(conditionText);
    }
    frame->SetFrameSize(ConditionSize);
    frame->Open();
}

void MapPopupManager::OpenStageInfoPopup(int32_t id) {
    CommonPopup* frame = Frame(1, _frame, eType::StageInfo);
    if (!frame) {
        return;
    }
    _stageInfoPopup =
        InitPopup(_stageInfoTemplate, static_cast<int>(eType::StageInfo), frame, _stageInfoPopup.Get(), nullptr);
    frame->SetButton({Closing(eButtonType::Right, TextLookup::Get("common0005"), frame)});
    frame->SetTitleText("入手可能");
    frame->SetFrameSize(StageInfoSize);
    // The plates are filled before Open, so the frame appears with this point's drops already in
    // place.
    if (StageInfoPopup* popup = _stageInfoPopup.Get()) {
        popup->CreateOrSetPlate(id);
    }
    frame->Open();
}

void MapPopupManager::OpenScoutingPopup() {
    CommonPopup* frame = Frame(1, _frame, eType::Scouting);
    if (!frame) {
        return;
    }
    _scoutingPopup =
        InitPopup(_scoutingTemplate, static_cast<int>(eType::Scouting), frame, _scoutingPopup.Get(), nullptr);
    frame->SetButton({Closing(eButtonType::Right, TextLookup::Get("common0005"), frame)});
    frame->SetTitleText("索敵効果");
    frame->SetFrameSize(ScoutingSize);
    const MapInfo::StageInfo* info = BattleStageInfo();
    // A missing stage doesn't stop the popup: it opens with zeros in place of the two values.
    if (!info) {
        Log::Warning("No Stage Info");
    }
    if (ScoutingPopup* popup = _scoutingPopup.Get()) {
        popup->SetUI(info ? info->hitIncrease : 0, info ? info->buffBonusChance : 0);
    }
    frame->Open();
}

void MapPopupManager::OpenAirSupremacyPopup() {
    CommonPopup* frame = Frame(1, _frame, eType::AirSupremacy);
    if (!frame) {
        return;
    }
    _airSupremacyPopup = InitPopup(_airSupremacyTemplate, static_cast<int>(eType::AirSupremacy), frame,
                                   _airSupremacyPopup.Get(), nullptr);
    frame->SetButton({Closing(eButtonType::Right, TextLookup::Get("common0005"), frame)});
    frame->SetTitleText("制空効果");
    frame->SetFrameSize(AirSupremacySize);
    const MapInfo::StageInfo* info = BattleStageInfo();
    if (!info) {
        Log::Warning("No Stage Info");
    }
    if (AirSupremacyPopup* popup = _airSupremacyPopup.Get()) {
        // The stored value is shown as its distance from 50: 65 becomes 15, 50 becomes 0 and 40
        // becomes -10. Without a stage the popup gets 0, the same as an even 50.
        popup->SetUI(info ? info->airSupreMacy - 50 : 0);
    }
    frame->Open();
}

void MapPopupManager::OpenRevivePopup(int32_t value, std::function<void()> setUI,
                                      std::function<void(int32_t, std::function<void()>)> revive) {
    CommonPopup* frame = Frame(0, _reviveFrame, eType::Revive);
    if (!frame) {
        return;
    }
    _revivePopup = InitPopup(_reviveTemplate, static_cast<int>(eType::Revive), frame, _revivePopup.Get(), nullptr);
    // The button is pressed long after this method has returned, so the lambda keeps its own
    // copies. `setUI` isn't called here; it is handed to `revive` along with the value.
    frame->SetButton({Closing(eButtonType::Left, TextLookup::Get("common0003"), frame,
                              [value, setUI, revive] {
                                  if (revive) {
                                      revive(value, setUI);
                                  }
                              }),
                      Closing(eButtonType::Right, TextLookup::Get("common0004"), frame)});
    frame->SetTitleText(TextLookup::Get("common0033"));
    frame->SetFrameSize(ReviveSize);
    if (RevivePopup* popup = _revivePopup.Get()) {
        popup->SetUI();
    }
    frame->Open();
}

void MapPopupManager::OpenGotoShopPopup(const std::string& message, std::function<void()> onConfirm) {
    CommonPopup* frame = Frame(0, _shopFrame, eType::GotoShop);
    if (!frame) {
        return;
    }
    _gotoShopPopup =
        InitPopup(_messageTemplate, static_cast<int>(eType::GotoShop), frame, _gotoShopPopup.Get(), nullptr);
    // `onConfirm` belongs to the left button alone; the right one just closes the frame.
    frame->SetButton({Closing(eButtonType::Left, TextLookup::Get("common0001"), frame, std::move(onConfirm)),
                      Closing(eButtonType::Right, TextLookup::Get("common0002"), frame)});
    frame->SetTitleText(TextLookup::Get("common0033"));
    frame->SetFrameSize(ReviveSize);
    if (MessagePopup* popup = _gotoShopPopup.Get()) {
        popup->SetMessage(message);
    }
    frame->Open();
}

UIPopup::ButtonData MapPopupManager::Closing(UIPopup::eButtonType type, std::string text, CommonPopup* frame,
                                             std::function<void()> then) {
    Ref<MapPopupManager> self(this);
    return ClosingButton(type, std::move(text), frame, [self, then] {
        if (self) {
            self->currentPopup = eType::None;
        }
        // Runs after the reset above, so a popup opened from `then` can't have its type
        // overwritten with None. It is also independent of `self` and runs even when the manager
        // is gone.
        if (then) {
            then();
        }
    });
}

// Closes one frame per call, the first open one in the order listed; with two open, a second call
// is needed for the other.
bool MapPopupManager::ClosePopup() {
    for (const Ref<CommonPopup>& ref : {_frame, _reviveFrame, _shopFrame}) {
        if (CommonPopup* frame = ref.Get(); frame && frame->isOpen) {
            Ref<MapPopupManager> self(this);
            frame->SetOnFinishClose([self] {
                if (self) {
                    self->currentPopup = eType::None;
                }
            });
            frame->Close();
            return true;
        }
    }
    return false;
}

} // namespace zorvan
