#pragma once

#include "data/BattleEnums.h"
#include "data/ShipType.h"
#include "engine/scene/Reflection.h"

#include <vector>

namespace zorvan {

class Toggle;
class ToggleGroup;

/// The base of the list filter popups: one sort row and the ship-type and fleet rows, each with an all-toggle, and
/// the reset button. The popup edits only its toggles; the choice is applied when the player confirms.
class FilterPopupBase : public Component {
public:
    Ref<ToggleGroup> _sortToggleGroup;
    /// The first is the default.
    std::vector<Ref<Toggle>> _sortToggleList;
    std::vector<Ref<Toggle>> _shipTypeFilterToggleList;
    Ref<Toggle> _shipTypeAll;
    std::vector<Ref<Toggle>> _fleetFilterToggleList;
    Ref<Toggle> _fleetAll;

    /// Applies the choice.
    virtual void OnClickOK() = 0;
    /// Shows the current choice.
    virtual void Init() = 0;
    /// The first sort, every ship type and every fleet; nothing is applied until the player confirms.
    virtual void OnClickReset();

    void OnClickShipTypeFilterToggle(bool isShipTypeAll);
    void OnClickFleetFilterToggle(bool isFleetAll);

    static void Reflect(TypeBuilder<FilterPopupBase>& type);

protected:
    /// Shows the ship types and fleets on their rows.
    void ShowRows(ShipTypeFlag shipTypes, FleetTypeFlag fleets);
    /// The sort toggle chosen: the group's active one, else the first that is on; null when none is.
    const Toggle* ChosenSort() const;
};

} // namespace zorvan
