/*
 * Shows the texts of one reinforcement level and the needed materials beside the counts held. The
 * detail panel only writes what its caller passes in. The item plate keeps its own copy of the
 * entry from Bind, and SetUI and SetState read that copy and its flag, so Bind has to come first.
 */
#include "game/ships/ShipReinforcementParts.h"

#include "engine/scene/Object.h"
#include "engine/text/Label.h"

namespace zorvan {

void ShipReinforcementDetailPanel::Reflect(TypeBuilder<ShipReinforcementDetailPanel>& type) {
    type.Field("_skillName", &ShipReinforcementDetailPanel::_skillName)
        .Field("_skillDesc", &ShipReinforcementDetailPanel::_skillDesc)
        .Field("_skillLv", &ShipReinforcementDetailPanel::_skillLv);
}

void ShipReinforcementDetailPanel::SetUI(const std::string& name, const std::string& desc, int32_t level,
                                         bool isMaxLevel) {
    if (Label* label = _skillLv.Get()) {
        // The -1 test comes first, so an unlearned skill never reads as "Max"; otherwise level 3
        // gives "Lv.3".
        label->SetText(level == -1  ? std::string("未習得")
                       : isMaxLevel ? std::string("Max")
                                    : "Lv." + std::to_string(level));
    }
    if (Label* label = _skillName.Get()) {
        label->SetText(name);
    }
    if (Label* label = _skillDesc.Get()) {
        label->SetText(desc);
    }
}

void ShipReinforcementItemPlate::Reflect(TypeBuilder<ShipReinforcementItemPlate>& type) {
    type.Base<CommonItemPlate>()
        .Field("_needNum", &ShipReinforcementItemPlate::_needNum)
        .Field("_none", &ShipReinforcementItemPlate::_none)
        .Field("_views", &ShipReinforcementItemPlate::_views);
}

void ShipReinforcementItemPlate::Bind(const ReinforcementItemData* next) {
    hasEntry = next != nullptr;
    // An empty entry replaces the old one when there is no material, so no earlier count lingers.
    entry = next ? *next : ReinforcementItemData();
    SetData(entry, hasEntry);
}

void ShipReinforcementItemPlate::SetUI() {
    CommonItemPlate::SetUI();
    if (Label* need = _needNum.Get()) {
        need->SetText(std::to_string(entry.numNeed));
    }
    if (Label* held = _numText.Get()) {
        // Holding exactly enough stays white: 5 of 5 is white, 4 of 5 is red.
        held->color =
            entry.num < entry.numNeed ? Color{0xF0 / 255.0f, 0x1E / 255.0f, 0x23 / 255.0f, 1} : Color{1, 1, 1, 1};
    }
}

void ShipReinforcementItemPlate::SetState() {
    // An empty plate drops its old needed count before its views are switched off.
    if (!hasEntry) {
        ResetUI();
    }
    if (Object* none = _none.Get()) {
        none->SetActive(!hasEntry);
    }
    if (Object* views = _views.Get()) {
        views->SetActive(hasEntry);
    }
}

void ShipReinforcementItemPlate::ResetUI() {
    if (Label* need = _needNum.Get()) {
        need->SetText({});
    }
}

} // namespace zorvan
