#include "ui/items/ShipFilterPopup.h"

#include "engine/canvas/Toggle.h"
#include "engine/canvas/ToggleGroup.h"
#include "engine/scene/Object.h"
#include "ui/widgets/FilterUtility.h"

namespace zorvan {
namespace {

/// The all-toggle on for `all`, else each single toggle whose every bit lies in `flag`. Every toggle of the row is
/// set, so that a choice the player cancelled earlier does not come back.
template <typename T, typename TToggle>
void ShowRow(Toggle* allToggle, const std::vector<Ref<Toggle>>& singles, T flag, T all) {
    bool everything = flag == all;
    if (allToggle) {
        allToggle->SetIsOn(everything);
    }
    for (const Ref<Toggle>& toggle : singles) {
        const TToggle* value = toggle ? toggle->GetComponent<TToggle>() : nullptr;
        if (value) {
            auto bits = static_cast<int>(value->filterType);
            bool contained = bits != 0 && (static_cast<int>(flag) & bits) == bits;
            toggle->SetIsOn(!everything && contained);
        }
    }
}

} // namespace

void ShipFilterPopup::Reflect(TypeBuilder<ShipFilterPopup>& type) {
    type.Base<FilterPopupBase>();
}

void ShipFilterPopup::SetTargetParam(std::shared_ptr<PlayerTempData::FilterParam> filterParam) {
    param = std::move(filterParam);
}

void ShipFilterPopup::Init() {
    if (!param) {
        return;
    }
    for (const Ref<Toggle>& toggle : _sortToggleList) {
        const ToggleShipSort* sort = toggle ? toggle->GetComponent<ToggleShipSort>() : nullptr;
        if (sort) {
            toggle->SetIsOn(sort->sort == param->sort);
        }
    }
    ShowRow<ShipTypeFlag, ToggleShipType>(_shipTypeAll.Get(), _shipTypeFilterToggleList, param->shipTypeFlag,
                                          ShipTypeFlag::All);
    ShowRow<FleetTypeFlag, ToggleFleet>(_fleetAll.Get(), _fleetFilterToggleList, param->fleetTypeFlag,
                                        FleetTypeFlag::All);
}

void ShipFilterPopup::OnClickOK() {
    if (!param || !_shipTypeAll || !_fleetAll) {
        return;
    }
    PlayerTempData::eSort sort = param->sort;
    const Toggle* active = _sortToggleGroup ? _sortToggleGroup->FirstActiveToggle() : nullptr;
    for (const Ref<Toggle>& toggle : _sortToggleList) {
        if (!active && toggle && toggle->IsOn()) {
            active = toggle.Get();
        }
    }
    if (const ToggleShipSort* value = active ? active->GetComponent<ToggleShipSort>() : nullptr) {
        sort = value->sort;
    }
    param->SetShipFilter(
        sort, FilterUtility::GetFilterFlag<ShipTypeFlag, ToggleShipType>(*_shipTypeAll, _shipTypeFilterToggleList),
        FilterUtility::GetFilterFlag<FleetTypeFlag, ToggleFleet>(*_fleetAll, _fleetFilterToggleList));
}

} // namespace zorvan
