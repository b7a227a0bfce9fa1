/*
 * Switches a plate between its content and its placeholder depending on whether it holds an entry.
 * The base plate's drawing runs only for a filled plate, and the bottom strip is toggled on its
 * own.
 */
#include "game/map/result/DropPlate.h"

#include "engine/scene/Object.h"

namespace zorvan {

void DropPlate::Reflect(TypeBuilder<DropPlate>& type) {
    type.Base<CommonItemPlate>()
        .Field("_views", &DropPlate::_views)
        .Field("_none", &DropPlate::_none)
        .Field("_bottomPanel", &DropPlate::_bottomPanel);
}

void DropPlate::SetUI() {
    bool filled = HasEntry();
    if (Object* views = _views.Get()) {
        views->SetActive(filled);
    }
    if (Object* none = _none.Get()) {
        none->SetActive(!filled);
    }
    if (filled) {
        CommonItemPlate::SetUI();
    }
}

void DropPlate::SetBottomPanel(bool isShipOrEquipment) {
    if (Object* strip = _bottomPanel.Get()) {
        strip->SetActive(isShipOrEquipment);
    }
}

} // namespace zorvan
