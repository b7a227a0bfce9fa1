/*
 * Runs one equipment edit from entry to commit. `Enter` puts the ship and slot into shared temp
 * data and changes the screen; loading builds an `EquipmentEdit` from them, and plates, slots,
 * popups and drops then alter only that edit. After a change the slots and weight are redrawn,
 * while the grid gets either new marks or, on the next frame, a new list. The back key is the
 * single way out: it leaves, refuses, asks or sends, and the ship data is updated only once the
 * server has answered.
 */
#include "game/equipment/EquipmentEditScreen.h"

#include "core/Log.h"
#include "core/Rx.h"
#include "data/model/CommonTempData.h"
#include "data/state/StateAccess.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/ships/EquipTempData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "framework/rpc/RpcManager.h"
#include "game/equipment/EquipEditPopupManager.h"
#include "game/equipment/EquipSortKeyText.h"
#include "game/equipment/EquipmentEditListGridAdapter.h"
#include "game/equipment/EquipmentEditSlot.h"
#include "game/equipment/EquipmentPlate.h"
#include "game/ships/OrderText.h"
#include "game/story/TutorialPlayer.h"
#include "protocol/player/equipment.grpc.pb.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"
#include "ui/BaseUI.h"
#include "ui/animation/UITweenSequence.h"

#include <fmt/format.h>

namespace zorvan {

namespace {

// The position in this array is the key in `tutorialTemplates` and `tutorialPlayers`: 0 is the
// part that plays first, 1 the part started when it ends.
constexpr const char* TutorialNames[] = {"TutorialPhase32", "TutorialPhase33"};

EquipTempData* Equip() {
    TempDataManager* temp = TempDataManager::instance();
    return temp ? temp->equipTempData.get() : nullptr;
}

CommonTempData* Common() {
    TempDataManager* temp = TempDataManager::instance();
    return temp ? temp->commonTempData.get() : nullptr;
}

using StateAccess::Tutorial;

bool InPhase11() {
    TutorialPersistentData* tutorial = Tutorial();
    return tutorial && tutorial->currentPhase == eTutorialPhase::phase11;
}

/// Leaving the edit in the tutorial's fitting step ends that step.
void EndPhase11() {
    // Does nothing in any other phase, so both ways of leaving can call it without asking first.
    if (TutorialPersistentData* tutorial = Tutorial(); tutorial && tutorial->currentPhase == eTutorialPhase::phase11) {
        tutorial->currentPhase = eTutorialPhase::phase12;
        tutorial->Save();
    }
}

// A missing work manager counts as not busy. The edit gets this same function in `PutOn`, so
// entering and fitting use one rule.
bool IsBusy(int32_t shipId) {
    WorkDataManager* work = WorkDataManager::instance();
    return work && work->GetShipState(shipId) != WorkDataManager::eShipState::Idle;
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* shown = label.Get()) {
        shown->SetText(text);
    }
}

std::string ColorHex(int entry) {
    const auto& colors = GameDefine::FontColorHex();
    auto found = colors.find(entry);
    // A missing palette entry gives an empty string, not an exception as `at` would.
    return found != colors.end() ? found->second : std::string();
}

} // namespace

void EquipmentEditScreen::Reflect(TypeBuilder<EquipmentEditScreen>& type) {
    type.Base<ScreenBase>()
        .Field("_animationSeq", &EquipmentEditScreen::_animationSeq)
        .Field("scrollview", &EquipmentEditScreen::scrollview)
        .Field("slots", &EquipmentEditScreen::slots)
        .Field("weight", &EquipmentEditScreen::weight)
        .Field("filterLabel", &EquipmentEditScreen::filterLabel)
        .Field("orderLabel", &EquipmentEditScreen::orderLabel)
        .Field("orderArrow", &EquipmentEditScreen::orderArrow)
        .Field("popupManager", &EquipmentEditScreen::popupManager)
        .Field("showTypeLabel", &EquipmentEditScreen::showTypeLabel)
        .Field("shipNameLabel", &EquipmentEditScreen::shipNameLabel)
        .Field("emptyState", &EquipmentEditScreen::emptyState)
        .Method("OnClickChangeOrder", &EquipmentEditScreen::OnClickChangeOrder)
        .Method("OnClickFilter", &EquipmentEditScreen::OnClickFilter)
        .Method("OnClickSwitchShowType", &EquipmentEditScreen::OnClickSwitchShowType);
}

bool EquipmentEditScreen::Enter(int32_t shipId, int32_t slotIndex) {
    WorkDataManager* work = WorkDataManager::instance();
    auto ship = work && work->shipWorkData ? work->shipWorkData->GetShipData(shipId) : nullptr;
    EquipTempData* equip = Equip();
    CommonTempData* common = Common();
    SceneManager* manager = SceneManager::instance();
    if (!ship || !equip || !common || !manager) {
        return false;
    }
    // Tested before anything shared is written, so a refused call leaves the earlier ship and slot
    // selected.
    if (IsBusy(shipId)) {
        if (BaseUI* layer = BaseUI::instance()) {
            layer->ShowErrorPopup(TextLookup::Get("error0010"), TextLookup::Get("error0040"));
        }
        return false;
    }
    common->shipIdSelected = shipId;
    // An index out of range selects nothing here, and `AddLoadTask` then falls back to the first
    // slot. With four slots, 3 gives the last one, while 4 and -1 both give null.
    equip->selectedSlot = slotIndex >= 0 && slotIndex < static_cast<int>(ship->slotInfo.size())
                              ? ship->slotInfo[static_cast<size_t>(slotIndex)]
                              : nullptr;
    manager->ChangeScreen(eScreenId::EquipmentEdit);
    return true;
}

void EquipmentEditScreen::AddLoadTask() {
    WorkDataManager* work = WorkDataManager::instance();
    CommonTempData* common = Common();
    auto ship =
        work && work->shipWorkData && common ? work->shipWorkData->GetShipData(common->shipIdSelected) : nullptr;
    // Built anew for every load, so changes left from an earlier edit are dropped. The ship may be
    // null here, which is why the methods below test `edit->ship` as well as `edit`.
    edit = std::make_unique<EquipmentEdit>(ship, work ? work->equipmentWorkData : nullptr);
    // The slot kept from an earlier edit may belong to another ship: this ship's first slot stands in then.
    if (EquipTempData* equip = Equip(); equip && ship) {
        bool own = false;
        for (const auto& slot : ship->slotInfo) {
            // Slots are compared as pointers, not by index: slot 0 of another ship has the same
            // index but is a different object, and so is replaced.
            own = own || slot == equip->selectedSlot;
        }
        if (!own) {
            equip->selectedSlot = ship->slotInfo.empty() ? nullptr : ship->slotInfo.front();
        }
    }
    if (!InPhase11()) {
        return;
    }
    // The callback holds a `Ref` and asks it again when the asset arrives, because the screen may
    // be gone by then.
    Ref<EquipmentEditScreen> self(this);
    for (int32_t key = 0; key < 2; ++key) {
        loadList.AddObservable(ScreenAssets::LoadGuidance(TutorialNames[key])
                                   .Select([self, key](const std::shared_ptr<TemplateAsset>& asset) {
                                       if (EquipmentEditScreen* screen = self.Get()) {
                                           screen->tutorialTemplates[key] = asset;
                                       }
                                       return Signal{};
                                   })
                                   .LastOrNone());
    }
}

void EquipmentEditScreen::OnFinishLoadProcess() {
    if (edit) {
        edit->Load();
    }
    for (const auto& [key, asset] : tutorialTemplates) {
        // A part that already has a player is skipped, so finishing a load again does not build a
        // second copy under the screen.
        if (!asset || tutorialPlayers.contains(key)) {
            continue;
        }
        Object* built = asset->Instantiate(GetWorld(), &GetObject());
        if (TutorialPlayer* player = built ? built->GetComponent<TutorialPlayer>() : nullptr) {
            player->Init();
            tutorialPlayers[key] = player;
        }
    }
    if (edit && edit->ship) {
        auto master = edit->ship->GetMasterData();
        SetText(shipNameLabel, master ? master->ShipName : std::string());
    }
    ShowShowType();
    UpdateData();
    if (!InPhase11()) {
        return;
    }
    TutorialPlayer* first = tutorialPlayers.contains(0) ? tutorialPlayers[0].Get() : nullptr;
    TutorialPlayer* second = tutorialPlayers.contains(1) ? tutorialPlayers[1].Get() : nullptr;
    // The guidance needs both parts, since the first hands over to the second; with either one
    // absent the screen opens without it.
    if (!first || !second) {
        return;
    }
    Ref<EquipmentEditScreen> self(this);
    Ref<TutorialPlayer> next(second);
    // The chain is: first part, fitting the front plate, second part, back key. That last press
    // commits the edit like one by the player, and so also ends phase 11. The callback is set
    // before `PlayList` starts, so it is in place however soon the part ends.
    first->onFinish = [self, next] {
        EquipmentEditScreen* screen = self.Get();
        if (!screen) {
            return;
        }
        if (EquipmentEditListGridAdapter* grid = screen->scrollview.Get()) {
            auto plates = grid->VisiblePlates();
            // An empty grid gives no plate; nothing is fitted then, but the second part still
            // plays.
            if (auto* plate = plates.empty() ? nullptr : dynamic_cast<EquipmentPlate*>(plates.front())) {
                const ShipWorkData::ShipData::SlotInfo* slot = screen->SelectedSlot();
                if (screen->edit && slot && plate->data && !screen->edit->Held(slot).empty()) {
                    // A piece already in the slot would stop the guidance at the question whether to replace
                    // it, under the guidance's own cover: the guidance fits the new piece as the answer yes would.
                    screen->OnConfirmChangeEquip(plate->data->Uuid);
                } else {
                    plate->Click();
                }
            }
        }
        if (TutorialPlayer* player = next.Get()) {
            player->onFinish = [self] {
                if (EquipmentEditScreen* shown = self.Get()) {
                    shown->OnPressBackKey();
                }
            };
            player->PlayList();
        }
    };
    first->PlayList();
}

void EquipmentEditScreen::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    if (forward) {
        GetObject().SetActive(true);
        if (AudioManager* audio = AudioManager::instance()) {
            audio->PlaySE(SoundDefine::eSE::UIOpen);
        }
        if (UITweenSequence* animation = _animationSeq.Get()) {
            animation->Play(std::move(onFinish), false);
        } else if (onFinish) {
            // Without an animation the callback runs at once, because the caller would otherwise
            // wait for an end that never comes.
            onFinish();
        }
        return;
    }
    if (UITweenSequence* animation = _animationSeq.Get()) {
        // The reversed sequence gets an empty callback, because `onFinish` goes to the base below
        // and is to be handed on only once.
        animation->PlayReverse({}, false);
    }
    ScreenBase::SetAndPlayAnimation(false, std::move(onFinish));
}

void EquipmentEditScreen::EndScreenProccess() {}

const ShipWorkData::ShipData::SlotInfo* EquipmentEditScreen::SelectedSlot() const {
    EquipTempData* equip = Equip();
    // A plain view of the slot that the temp data shares ownership of: use it at once and don't
    // store it, since a new selection may release it.
    return equip ? equip->selectedSlot.get() : nullptr;
}

bool EquipmentEditScreen::Holds(const std::string& uuid) const {
    return edit && edit->Holds(uuid);
}

void EquipmentEditScreen::UpdateData() {
    Ref<EquipmentEditScreen> self(this);
    // The grid lays its cells out on the next frame, once the screen is shown.
    Rx::NextFrame()
        .Subscribe([self](int64_t) {
            // Slot and grid are looked up when the frame comes, not when the call is made. If the
            // player picks slot 1 and then slot 2 within a frame, both callbacks fill the grid for
            // slot 2.
            EquipmentEditScreen* screen = self.Get();
            const ShipWorkData::ShipData::SlotInfo* slot = screen ? screen->SelectedSlot() : nullptr;
            EquipmentEditListGridAdapter* grid = screen ? screen->scrollview.Get() : nullptr;
            if (!grid || !slot || !screen->edit || !screen->edit->ship) {
                return;
            }
            grid->UpdateData(*slot, *screen->edit->ship);
            // The note follows the list after sort and filter, so it also shows when pieces are
            // owned but none passes.
            if (Object* empty = screen->emptyState.Get()) {
                empty->SetActive(grid->equipments.empty());
            }
        })
        .AddTo(Lifetime());
    UpdateFilter();
    UpdateSlot();
}

void EquipmentEditScreen::UpdateSlot() {
    if (!edit || !edit->ship) {
        return;
    }
    const ShipWorkData::ShipData::SlotInfo* selected = SelectedSlot();
    // The views are filled from the edit's own slot table, not from the ship, so changes that have
    // not been sent show too.
    for (const auto& [slot, uuid] : edit->slotTempData) {
        // A negative index becomes a huge `size_t`, so the one size test skips it as well as an
        // index past the last view.
        size_t at = static_cast<size_t>(slot->index);
        EquipmentEditSlot* view = at < slots.size() ? slots[at].Get() : nullptr;
        if (!view) {
            continue;
        }
        // A slot that takes no equipment class is hidden, not shown as empty.
        view->GetObject().SetActive(!slot->slotList.empty());
        view->SetSelected(slot == selected);
        view->index = slot->index;
        // This overload first resets the view to its empty look, and the one with the uuid then
        // lays the piece over it. In the other order the piece would be wiped again.
        view->SetData(*slot);
        if (!uuid.empty()) {
            view->SetData(uuid);
        }
    }
    int sum = edit->WeightSum();
    int limit = edit->ship->GetWeightLimit();
    // Reaching the limit exactly is allowed. With a limit of 100, a sum of 100 gives plain
    // "100/100", while 101 puts the sum in palette entry 5 and the rest in entry 3.
    SetText(weight, sum <= limit ? fmt::format("{}/{}", sum, limit)
                                 : fmt::format("<color={}>{}<color={}>/{}", ColorHex(5), sum, ColorHex(3), limit));
}

void EquipmentEditScreen::UpdateFilter() {
    EquipTempData* equip = Equip();
    if (!equip) {
        return;
    }
    // A sort type without a text of its own leaves the label as it was.
    if (std::optional<std::string> key = EquipSortKeyText(equip->sortOrderData.firstType)) {
        SetText(filterLabel, *key);
    }
    ZorvanUtility::SetOrderText(orderLabel.Get(), orderArrow.Get(),
                                equip->sortOrderData.order == GameDefine::eOrderType::Desc);
}

void EquipmentEditScreen::OnClickChangeOrder() {
    if (EquipTempData* equip = Equip()) {
        // A reference into the shared temp data: the new order outlives this screen and is what
        // the grid sorts by when `UpdateData` refills it.
        auto& order = equip->sortOrderData.order;
        order = order == GameDefine::eOrderType::Asc ? GameDefine::eOrderType::Desc : GameDefine::eOrderType::Asc;
    }
    UpdateData();
}

void EquipmentEditScreen::OnClickFilter() {
    if (EquipEditPopupManager* popups = popupManager.Get()) {
        popups->OpenFilterPopup();
    }
}

void EquipmentEditScreen::ShowShowType() {
    CommonTempData* common = Common();
    // Missing temp data reads as not `Cost`, so the label still gets a text.
    bool cost = common && common->equipmentShowType == CommonTempData::eShowType::Cost;
    SetText(showTypeLabel, TextLookup::Get(cost ? "common0045" : "common0046"));
}

void EquipmentEditScreen::OnClickSwitchShowType() {
    CommonTempData* common = Common();
    if (!common) {
        return;
    }
    // Any type other than `Rarity` turns into `Rarity`, so the button moves between two values
    // even if a third was set elsewhere.
    common->equipmentShowType = common->equipmentShowType == CommonTempData::eShowType::Rarity
                                    ? CommonTempData::eShowType::Cost
                                    : CommonTempData::eShowType::Rarity;
    ShowShowType();
    // The show type is not passed to the list, so the plates on view are switched directly and the
    // grid is not filled again.
    if (EquipmentEditListGridAdapter* grid = scrollview.Get()) {
        grid->SwitchShowType(common->equipmentShowType);
    }
}

void EquipmentEditScreen::SelectSlot(const ShipWorkData::ShipData::SlotInfo* slot) {
    EquipTempData* equip = Equip();
    if (!equip || !edit || !edit->ship) {
        return;
    }
    // The view passes a bare pointer, but the temp data needs shared ownership, so the owner is
    // looked up among the ship's slots. A pointer that is not one of them leaves the selection
    // unchanged.
    for (const auto& own : edit->ship->slotInfo) {
        if (own.get() == slot) {
            equip->selectedSlot = own;
        }
    }
    UpdateData();
}

void EquipmentEditScreen::OnPutOnEquip(EquipmentPlate& plate) {
    const ShipWorkData::ShipData::SlotInfo* slot = SelectedSlot();
    if (!edit || !slot || !plate.data) {
        return;
    }
    // Only `Done` goes on to the redraw. `AskToReplace` opens the popup with the held piece and
    // the new one, and the slots stay as drawn until an answer comes.
    switch (edit->PutOn(slot, plate.data->Uuid, IsBusy)) {
    case EquipmentEdit::PutOnResult::Ignored:
        return;
    case EquipmentEdit::PutOnResult::AskToReplace:
        if (EquipEditPopupManager* popups = popupManager.Get()) {
            popups->OpenEquipmentChangePopup(edit->Piece(edit->Held(slot)), plate.data);
        }
        return;
    case EquipmentEdit::PutOnResult::Done:
        break;
    }
    UpdateFilter();
    UpdateSlot();
    // Fitting a piece does not alter which pieces the slot takes, so the marks are redone and the
    // list is kept.
    if (EquipmentEditListGridAdapter* grid = scrollview.Get()) {
        grid->SetMarks();
    }
}

void EquipmentEditScreen::OnConfirmChangeEquip(const std::string& uuid) {
    const ShipWorkData::ShipData::SlotInfo* slot = SelectedSlot();
    if (!edit || !slot) {
        return;
    }
    // Replaces without the question that `PutOn` may raise. The guidance relies on this to fit its
    // piece when the slot is already filled.
    edit->Replace(slot, uuid);
    UpdateFilter();
    UpdateSlot();
    if (EquipmentEditListGridAdapter* grid = scrollview.Get()) {
        grid->SetMarks();
    }
}

void EquipmentEditScreen::OnDropEquip() {
    const ShipWorkData::ShipData::SlotInfo* slot = SelectedSlot();
    if (!edit || !slot) {
        return;
    }
    edit->TakeOff(slot);
    UpdateFilter();
    UpdateSlot();
    if (EquipmentEditListGridAdapter* grid = scrollview.Get()) {
        grid->SetMarks();
    }
}

void EquipmentEditScreen::OnRemoveFromShip(const std::string& uuid) {
    if (!edit) {
        return;
    }
    edit->RemovedFromShip(uuid);
    // This change was already made on the server, so the grid gets a fresh list, not only new
    // marks.
    UpdateData();
}

// The tests run from cheapest way out to most binding: no changes leaves at once, too much weight
// keeps the player here, a piece from another ship asks first, and the rest is sent directly.
void EquipmentEditScreen::OnPressBackKey() {
    // Popups of this screen do not hold the back key: it leaves, or commits, under them as well.
    if (!edit || !edit->HasChanges()) {
        EndPhase11();
        GoBack();
        return;
    }
    // Weight is tested only for a changed edit, so a player who changed nothing can leave whatever
    // the sum is.
    if (edit->IsOverWeight()) {
        if (BaseUI* layer = BaseUI::instance()) {
            layer->ShowErrorPopup(TextLookup::Get("error0010"), TextLookup::Get("error0041"));
        }
        return;
    }
    EquipmentEdit::Request request = edit->BuildRequest();
    if (!request.takesFromOtherShip) {
        ConfirmEquipChange(request.req);
        return;
    }
    BaseUI* layer = BaseUI::instance();
    if (!layer) {
        return;
    }
    Ref<EquipmentEditScreen> self(this);
    // A copy for the popup's callback, which runs after this method has returned and its local
    // request is gone.
    auto req = request.req;
    layer->ShowConfirmationPopup(
        TextLookup::Get("error0042"),
        [self, req] {
            if (EquipmentEditScreen* screen = self.Get()) {
                screen->ConfirmEquipChange(req);
            }
        },
        nullptr, false);
}

void EquipmentEditScreen::ConfirmEquipChange(const proto::ChangeShipEquipmentReq& req) {
    Ref<EquipmentEditScreen> self(this);
    RpcManager::Send(RpcManager::Factory(&proto::Equipment::Stub::PrepareAsyncChangeEquipment, req), true)
        .Subscribe([self](const proto::EmptyMessage&) {
            EquipmentEditScreen* screen = self.Get();
            WorkDataManager* work = WorkDataManager::instance();
            // The answer may arrive when the screen or the game's data is already gone; then
            // nothing is applied and no screen is changed.
            if (!screen || !screen->edit || !work || !work->shipWorkData) {
                return;
            }
            // The ship data takes over the edit only here, after the answer, so a call that brings
            // none leaves it as it was. Phase 11 also ends only now, before the screen is left.
            screen->edit->ApplyCommit(*work->shipWorkData);
            screen->edit->equipChanged.clear();
            EndPhase11();
            screen->GoBack();
        })
        .AddTo(Lifetime());
}

void EquipmentEditScreen::GoBack() {
    SceneManager* manager = SceneManager::instance();
    if (!manager) {
        return;
    }
    // With no earlier screen recorded, the maintenance menu stands in, so the player is not stuck
    // here.
    if (manager->screenStack.empty()) {
        Log::Warning("EquipmentEditScreen: no screen to go back to");
        manager->ChangeScreen(eScreenId::MaintenanceRoomMenu, true, true);
        return;
    }
    // Copied before the pop, which destroys the entry. It is taken off so that the next step back
    // finds the screen before it.
    eScreenId back = manager->screenStack.back();
    manager->screenStack.pop_back();
    manager->ChangeScreen(back, true, true);
}

} // namespace zorvan
