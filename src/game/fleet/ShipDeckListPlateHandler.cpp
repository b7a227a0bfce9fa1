/*
 * Draws one ship of the list and passes a tap on to the callback the list adapter gave it. Whether
 * the ship is selected is worked out from the members in the shared edit buffer, so the mark is
 * only as fresh as the last SetSelected call. Taps and long presses are ignored while the list is
 * being dragged, so scrolling doesn't pick a ship.
 */
#include "game/fleet/ShipDeckListPlateHandler.h"

#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/fleet/DeckTempData.h"
#include "game/fleet/FleetPlateCommon.h"
#include "game/fleet/FleetShipParts.h"
#include "game/fleet/ShipDeckListGridAdapter.h"

namespace zorvan {

using namespace FleetPlateCommon;

void ShipDeckListPlateHandler::Reflect(TypeBuilder<ShipDeckListPlateHandler>& type) {
    type.Field("parts", &ShipDeckListPlateHandler::parts)
        .Field("_selectedMark", &ShipDeckListPlateHandler::_selectedMark)
        .Field("_attrGroup", &ShipDeckListPlateHandler::_attrGroup)
        .Field("_iconMask", &ShipDeckListPlateHandler::_iconMask)
        .Field("_longPressEffect", &ShipDeckListPlateHandler::_longPressEffect)
        .Method("OnClick", &ShipDeckListPlateHandler::OnClick)
        .Method("OnLongClick", &ShipDeckListPlateHandler::OnLongClick);
}

void ShipDeckListPlateHandler::SetUI() {
    if (FleetShipParts* shown = parts.Get()) {
        shown->Show(data, true, false);
        shown->LoadPicture(data);
    }
    SetSelected();
    SetAttrInfo();
    Shown(_attrGroup, data && ShowAttr());
    WorkDataManager* work = WorkDataManager::instance();
    // The mask covers a ship in any state other than Idle; without a ship or the work data it
    // stays hidden.
    Shown(_iconMask, data && work && work->GetShipState(data->shipId) != WorkDataManager::eShipState::Idle);
    Shown(_longPressEffect, false);
}

// Looks for this ship's id among the slot values: with slot 1 holding 12 and slot 2 holding 30,
// only the plates of ships 12 and 30 are marked. An empty plate or a missing buffer counts as not
// selected.
void ShipDeckListPlateHandler::SetSelected() {
    isSelected = false;
    TempDataManager* temp = TempDataManager::instance();
    if (data && temp && temp->deckTempData && temp->deckTempData->members) {
        for (const auto& [slot, value] : *temp->deckTempData->members) {
            isSelected = isSelected || value == data->shipId;
        }
    }
    Shown(_selectedMark, isSelected);
}

// The values are filled in even while the attribute group is hidden, so SwitchShowType only has to
// change its visibility.
void ShipDeckListPlateHandler::SetAttrInfo() {
    if (FleetShipParts* shown = parts.Get(); shown && data) {
        shown->ShowAttr(data);
    }
}

void ShipDeckListPlateHandler::SwitchShowType() {
    Shown(_attrGroup, data && ShowAttr());
}

void ShipDeckListPlateHandler::OnClick() {
    ShipDeckListGridAdapter* list = adapter.Get();
    if (!data || (list && list->IsDragging())) {
        return;
    }
    if (onClick) {
        onClick(data->shipId);
    }
    // The callback may have changed the members, so the mark is read again after it and not
    // assumed from the tap.
    SetSelected();
}

void ShipDeckListPlateHandler::OnLongClick() {
    ShipDeckListGridAdapter* list = adapter.Get();
    if (!data || (list && list->IsDragging())) {
        return;
    }
    OpenDetail(data->shipId, false);
    PlaySE(SoundDefine::eSE::ClickOK);
}

} // namespace zorvan
