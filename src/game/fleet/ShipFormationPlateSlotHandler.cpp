/*
 * Handles taps and drops on a place of the formation screen and passes the information mode on to
 * its plate. A tap on free space puts the deck screen into formation mode and opens it, while a
 * completed swap refreshes the screen's modified flag.
 */
#include "game/fleet/ShipFormationPlateSlotHandler.h"

#include "data/state/TempDataManager.h"
#include "data/state/fleet/DeckTempData.h"
#include "engine/scene/Object.h"
#include "game/fleet/FleetPlateCommon.h"
#include "game/fleet/FormationScreen.h"
#include "game/fleet/ShipFormationPlateHandler.h"
#include "ui/widgets/InputGate.h"

namespace zorvan {

void ShipFormationPlateSlotHandler::Reflect(TypeBuilder<ShipFormationPlateSlotHandler>& type) {
    type.Base<ShipDeckSlotBase>();
}

void ShipFormationPlateSlotHandler::SwitchInfo() {
    // The cast gives null for a missing plate as well as for a plate of another class, and both
    // are skipped.
    if (auto* plate = dynamic_cast<ShipFormationPlateHandler*>(Plate())) {
        plate->SwitchInfo();
    }
}

void ShipFormationPlateSlotHandler::OnPointerClick(PointerEvent& event) {
    if (!InputGate::IsInteractable()) {
        return;
    }
    // A tap on a shown plate is the plate's own; the slot answers taps on its empty space.
    for (Object* hit = event.pressRaycast.Get(); hit && hit != &GetObject(); hit = hit->Parent()) {
        if (hit->GetComponent<ShipDeckPlateControlBase>()) {
            return;
        }
    }
    TempDataManager* temp = TempDataManager::instance();
    if (temp && temp->deckTempData) {
        temp->deckTempData->deckScreenMode = DeckTempData::eDeckScreenMode::Formation;
    }
    if (FormationScreen* formation = screen.Get()) {
        formation->LeadTo(ScreenDefine::eScreenId::Deck);
    }
    FleetPlateCommon::Open(ScreenDefine::eScreenId::Deck, false);
    FleetPlateCommon::PlaySE(SoundDefine::eSE::ClickOK);
}

void ShipFormationPlateSlotHandler::OnDrop(PointerEvent& event) {
    // The comparison has to come after Swap, because it judges the edit buffer with the plates
    // already exchanged. A drop that isn't taken leaves the flag as it was.
    if (!Swap(event)) {
        return;
    }
    TempDataManager* temp = TempDataManager::instance();
    FormationScreen* formation = screen.Get();
    if (formation && temp && temp->deckTempData) {
        formation->isModified.Set(temp->deckTempData->IsModified());
    }
}

} // namespace zorvan
