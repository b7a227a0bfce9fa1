/*
 * Draws a member plate of the fleet screen and handles its taps, while dragging comes from the
 * base class. A tap empties the slot in the shared edit buffer, then clears the plate, then
 * reports the ship id, so the listener already sees the fleet without that ship. Both press
 * handlers do nothing while any plate is current, which keeps a drag from also counting as a
 * press.
 */
#include "game/fleet/ShipDeckPlateHandler.h"

#include "data/state/TempDataManager.h"
#include "data/state/fleet/DeckTempData.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "game/fleet/FleetPlateCommon.h"
#include "game/fleet/FleetShipParts.h"

namespace zorvan {

using namespace FleetPlateCommon;

void ShipDeckPlateHandler::Reflect(TypeBuilder<ShipDeckPlateHandler>& type) {
    type.Base<ShipDeckPlateControlBase>()
        .Field("parts", &ShipDeckPlateHandler::parts)
        .Field("_supportIcon", &ShipDeckPlateHandler::_supportIcon)
        .Field("_supportLabel", &ShipDeckPlateHandler::_supportLabel)
        .Field("_levelGroup", &ShipDeckPlateHandler::_levelGroup)
        .Field("_costGroup", &ShipDeckPlateHandler::_costGroup)
        .Field("_attrGroup", &ShipDeckPlateHandler::_attrGroup)
        .Method("OnClick", &ShipDeckPlateHandler::OnClick)
        .Method("OnLongClick", &ShipDeckPlateHandler::OnLongClick);
}

void ShipDeckPlateHandler::SetUI() {
    // The attribute group starts hidden, and only a plate with a ship can turn it back on through
    // SwitchShowType. A support plate without a ship therefore never shows it.
    Shown(_attrGroup, false);
    CanvasGroup* group = _canvasGroup.Get();
    // An empty plate is hidden by alpha and returns early, so its other parts keep their last
    // state until a ship is set again.
    if (!data && !isSupport) {
        if (group) {
            group->SetAlpha(0);
            group->blocksRaycasts = false;
        }
        return;
    }
    if (group) {
        group->SetAlpha(1);
        group->blocksRaycasts = true;
    }
    TempDataManager* temp = TempDataManager::instance();
    bool formation =
        temp && temp->deckTempData && temp->deckTempData->deckScreenMode == DeckTempData::eDeckScreenMode::Formation;
    // The icon needs both formation mode and the support slot, while the label below depends only
    // on the support slot having no ship data.
    Shown(_supportIcon, formation && isSupport);
    if (data) {
        SwitchShowType();
        Shown(_supportLabel, false);
        Shown(_levelGroup, true);
        Shown(_costGroup, true);
    } else {
        Shown(_supportLabel, true);
        Shown(_levelGroup, false);
        Shown(_costGroup, false);
    }
    SetAttrInfo();
    if (FleetShipParts* shown = parts.Get()) {
        shown->Show(data, true, isSupport);
        shown->LoadPicture(data);
    }
}

void ShipDeckPlateHandler::SetAttrInfo() {
    if (FleetShipParts* shown = parts.Get(); shown && data) {
        shown->ShowAttr(data);
    }
}

void ShipDeckPlateHandler::SwitchShowType() {
    if (data) {
        Shown(_attrGroup, ShowAttr());
    }
}

void ShipDeckPlateHandler::OnClick() {
    // The support plate can't be tapped out of the fleet, though a long press on it still opens
    // the details if it has a ship.
    if (!data || AnyDragged() || isSupport) {
        return;
    }
    TempDataManager* temp = TempDataManager::instance();
    if (temp && temp->deckTempData && temp->deckTempData->members) {
        temp->deckTempData->members->insert_or_assign(index, DeckDefine::NoneUnitShipIdInt);
    }
    // SetData drops the ship, so its id is copied before that for the callback.
    int32_t shipId = data->shipId;
    SetData(nullptr, true);
    if (onClick) {
        onClick(shipId);
    }
}

void ShipDeckPlateHandler::OnLongClick() {
    if (!data || AnyDragged()) {
        return;
    }
    OpenDetail(data->shipId, isSupport);
    PlaySE(SoundDefine::eSE::ClickOK);
}

} // namespace zorvan
