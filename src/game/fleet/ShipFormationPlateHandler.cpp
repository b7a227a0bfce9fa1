/*
 * Fills a formation plate from its ship data and decides where a tap or a long press on it leads.
 * The information mode lives in the shared deck data; SetUI and SwitchInfo push it into _mode, and
 * the subscription made by InitSubject turns it into visible groups, so InitSubject has to run
 * before the groups can follow. A plate has three cases throughout: a ship, a support place
 * without a ship, and nothing at all, which is drawn fully transparent.
 */
#include "game/fleet/ShipFormationPlateHandler.h"

#include "data/model/CommonTempData.h"
#include "data/model/EquipmentData.h"
#include "data/model/EquipmentWorkData.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/MapTempData.h"
#include "data/state/ships/EquipTempData.h"
#include "data/state/title/FriendWorkData.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "framework/TextLookup.h"
#include "game/fleet/FleetPlateCommon.h"
#include "game/fleet/FleetShipParts.h"
#include "game/fleet/FormationScreen.h"
#include "game/fleet/ShipFormationPlateEquipmentSlotHandler.h"
#include "ui/BaseUI.h"

namespace zorvan {

using namespace FleetPlateCommon;

void ShipFormationPlateHandler::Reflect(TypeBuilder<ShipFormationPlateHandler>& type) {
    type.Base<ShipDeckPlateControlBase>()
        .Field("parts", &ShipFormationPlateHandler::parts)
        .Field("_frame", &ShipFormationPlateHandler::_frame)
        .Field("_supportFrame", &ShipFormationPlateHandler::_supportFrame)
        .Field("_normalFrame", &ShipFormationPlateHandler::_normalFrame)
        .Field("_equipmentSlotHandlers", &ShipFormationPlateHandler::_equipmentSlotHandlers)
        .Field("_supportLabel", &ShipFormationPlateHandler::_supportLabel)
        .Field("_supportIcon", &ShipFormationPlateHandler::_supportIcon)
        .Field("_equipmentGroup", &ShipFormationPlateHandler::_equipmentGroup)
        .Field("_attrGroup", &ShipFormationPlateHandler::_attrGroup)
        .Field("_flagShipMark", &ShipFormationPlateHandler::_flagShipMark)
        .Field("_gunPowerIcon", &ShipFormationPlateHandler::_gunPowerIcon)
        .Field("_torpedoIcon", &ShipFormationPlateHandler::_torpedoIcon)
        .Field("_gun", &ShipFormationPlateHandler::_gun)
        .Field("_airAttack", &ShipFormationPlateHandler::_airAttack)
        .Field("_torpedo", &ShipFormationPlateHandler::_torpedo)
        .Field("_airTorpedo", &ShipFormationPlateHandler::_airTorpedo)
        .Method("OnClick", &ShipFormationPlateHandler::OnClick)
        .Method("OnLongClick", &ShipFormationPlateHandler::OnLongClick);
}

namespace {

DeckTempData* Deck() {
    TempDataManager* temp = TempDataManager::instance();
    return temp ? temp->deckTempData.get() : nullptr;
}

// Without deck data the mode counts as attributes, so a long press still opens the ship then,
// while OnClick does nothing.
DeckTempData::eInfoMode CurrentMode() {
    DeckTempData* deck = Deck();
    return deck ? deck->infoMode : DeckTempData::eInfoMode::Attr;
}

} // namespace

void ShipFormationPlateHandler::InitSubject() {
    // A second round of subscriptions would handle each push twice, so repeated calls end here.
    if (subscribed) {
        return;
    }
    subscribed = true;
    Ref<ShipFormationPlateHandler> self(this);
    _mode
        .Subscribe([self](DeckTempData::eInfoMode mode) {
            if (ShipFormationPlateHandler* plate = self.Get()) {
                plate->ApplyMode(mode);
            }
        })
        .AddTo(Lifetime());
    indexSubject
        .Subscribe([self](int32_t slot) {
            if (ShipFormationPlateHandler* plate = self.Get()) {
                // The mark needs a ship as well as slot 1. This runs when a slot number is pushed,
                // not when the data changes, so SetUI sets the mark as well.
                Shown(plate->_flagShipMark, plate->data && slot == 1);
            }
        })
        .AddTo(Lifetime());
}

// A support plate without a ship hides both groups whatever the mode. A plate with neither a ship
// nor the support flag is left alone, because SetUI makes it fully transparent.
void ShipFormationPlateHandler::ApplyMode(DeckTempData::eInfoMode mode) {
    if (data) {
        Shown(_equipmentGroup, mode == DeckTempData::eInfoMode::Equipment);
        Shown(_attrGroup, mode == DeckTempData::eInfoMode::Attr);
    } else if (isSupport) {
        Shown(_equipmentGroup, false);
        Shown(_attrGroup, false);
    }
}

void ShipFormationPlateHandler::SetUI() {
    _mode.OnNext(CurrentMode());
    if (Image* frame = _frame.Get()) {
        frame->sprite = isSupport ? _supportFrame : _normalFrame;
    }
    CanvasGroup* group = _canvasGroup.Get();
    // The empty plate stays active but invisible. It gives up raycasts so that a tap reaches the
    // slot around it, which answers by opening the fleet screen.
    if (!data && !isSupport) {
        Shown(_flagShipMark, false);
        if (group) {
            group->SetAlpha(0);
            group->blocksRaycasts = false;
        }
        return;
    }
    Shown(_supportIcon, isSupport);
    if (data) {
        TempDataManager* temp = TempDataManager::instance();
        WorkDataManager* work = WorkDataManager::instance();
        // Handlers are used in the order of equipDict, and next moves on even when a handler or
        // slot is null, so later entries keep their places. With three entries and five handlers,
        // handlers 0 to 2 are used here and 3 and 4 are hidden below.
        size_t next = 0;
        for (const auto& [slot, uuid] : data->equipDict) {
            if (next >= _equipmentSlotHandlers.size()) {
                break;
            }
            ShipFormationPlateEquipmentSlotHandler* handler = _equipmentSlotHandlers[next++].Get();
            if (!handler || !slot) {
                continue;
            }
            std::shared_ptr<EquipmentWorkData::EquipmentData> equipment;
            if (!uuid.empty()) {
                // A support ship's pieces are looked up in the support data of the map state, the
                // player's own in the equipment store.
                if (isSupport) {
                    if (temp && temp->mapTempData && temp->mapTempData->supportData) {
                        auto found = temp->mapTempData->supportData->equipments.find(uuid);
                        if (found != temp->mapTempData->supportData->equipments.end()) {
                            equipment = found->second;
                        }
                    }
                } else if (work && work->equipmentWorkData) {
                    equipment = work->equipmentWorkData->GetEquipmentData(uuid);
                }
            }
            // A uuid that finds no equipment is drawn the same way as a slot with no uuid.
            if (equipment) {
                handler->SetEquipedData(*equipment);
            } else {
                handler->SetEmptyData(*slot);
            }
        }
        // Slots the ship does not have stay out of sight.
        for (; next < _equipmentSlotHandlers.size(); ++next) {
            if (ShipFormationPlateEquipmentSlotHandler* handler = _equipmentSlotHandlers[next].Get()) {
                handler->GetObject().SetActive(false);
            }
        }
        Shown(_supportLabel, false);
        Shown(_flagShipMark, index == 1);
    } else {
        Shown(_supportLabel, true);
        Shown(_attrGroup, false);
        Shown(_flagShipMark, false);
    }
    // Undoes the transparent, untouchable state that an earlier call without a ship may have left.
    if (group) {
        group->SetAlpha(1);
        group->blocksRaycasts = true;
    }
    if (FleetShipParts* shown = parts.Get()) {
        shown->Show(data, true, isSupport);
        shown->LoadPicture(data, true);
    }
}

void ShipFormationPlateHandler::SetAttrInfo() {
    // The icons below depend on the ship type, which comes from the master data, so without it the
    // plate keeps what it shows.
    if (!data || !data->masterData) {
        return;
    }
    if (FleetShipParts* shown = parts.Get()) {
        shown->ShowAttr(data);
    }
    // A carrier gets the air attack and air torpedo icons in the places where other ships have gun
    // and torpedo.
    const bool carrier = data->masterData->ShipType == ShipType::CV;
    if (Image* icon = _gunPowerIcon.Get()) {
        icon->sprite = carrier ? _airAttack : _gun;
    }
    if (Image* icon = _torpedoIcon.Get()) {
        icon->sprite = carrier ? _airTorpedo : _torpedo;
    }
}

void ShipFormationPlateHandler::SwitchInfo() {
    // A plate without a ship keeps its groups as SetUI left them, whatever the switch says.
    if (data) {
        _mode.OnNext(CurrentMode());
    }
}

// The information mode decides where a tap leads: in equipment mode to the equipment editor for
// this ship, otherwise to the fleet screen. The second way needs no ship, so it also works on a
// support place that is still vacant.
void ShipFormationPlateHandler::OnClick() {
    if (AnyDragged()) {
        return;
    }
    DeckTempData* deck = Deck();
    if (!deck) {
        return;
    }
    if (deck->infoMode == DeckTempData::eInfoMode::Equipment) {
        if (!data) {
            return;
        }
        WorkDataManager* work = WorkDataManager::instance();
        // A ship that is busy can't have its equipment changed, and the player is told so in a
        // popup; an idle support ship is turned away just below without a message.
        if (work && work->GetShipState(data->shipId) != WorkDataManager::eShipState::Idle) {
            if (BaseUI* layer = BaseUI::instance()) {
                layer->ShowErrorPopup(TextLookup::Get("error0010"), TextLookup::Get("error0040"));
            }
            return;
        }
        if (isSupport) {
            return;
        }
        TempDataManager* temp = TempDataManager::instance();
        // The ship and its first slot are stored before the screen opens, since Open is given
        // neither of them.
        if (temp && temp->commonTempData) {
            temp->commonTempData->shipIdSelected = data->shipId;
        }
        if (temp && temp->equipTempData && !data->slotInfo.empty()) {
            temp->equipTempData->selectedSlot = data->slotInfo.front();
        }
        FormationScreen::LeadFrom(*this, ScreenDefine::eScreenId::EquipmentEdit);
        Open(ScreenDefine::eScreenId::EquipmentEdit, true);
    } else {
        deck->deckScreenMode = DeckTempData::eDeckScreenMode::Formation;
        FormationScreen::LeadFrom(*this, ScreenDefine::eScreenId::Deck);
        Open(ScreenDefine::eScreenId::Deck, false);
    }
    PlaySE(SoundDefine::eSE::UIClose);
}

void ShipFormationPlateHandler::OnLongClick() {
    // In equipment mode a long press does nothing. In attribute mode it opens the ship's details,
    // with a separate screen for a support ship.
    if (AnyDragged() || !data || CurrentMode() == DeckTempData::eInfoMode::Equipment) {
        return;
    }
    FormationScreen::LeadFrom(*this, isSupport ? ScreenDefine::eScreenId::SupportShipDetail
                                               : ScreenDefine::eScreenId::ShipDetail);
    OpenDetail(data->shipId, isSupport);
    PlaySE(SoundDefine::eSE::UIClose);
}

} // namespace zorvan
