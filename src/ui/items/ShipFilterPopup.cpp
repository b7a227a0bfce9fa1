/*
 * Carries the ship list's filter settings to the popup's toggles and back. SetTargetParam has to
 * come before Init, which shows the settings; OnClickOK later reads the toggles and writes to the
 * same shared object, so its other holders see the new choice.
 */
#include "ui/items/ShipFilterPopup.h"

#include "engine/canvas/Toggle.h"
#include "engine/scene/Object.h"
#include "ui/widgets/FilterUtility.h"

namespace zorvan {

void ShipFilterPopup::Reflect(TypeBuilder<ShipFilterPopup>& type) {
    type.Base<FilterPopupBase>();
}

void ShipFilterPopup::SetTargetParam(std::shared_ptr<PlayerTempData::FilterParam> filterParam) {
    _filterParam = std::move(filterParam);
}

void ShipFilterPopup::Init() {
    if (!_filterParam) {
        return;
    }
    for (const Ref<Toggle>& toggle : _sortToggleList) {
        // Toggles that are empty or carry no ToggleShipSort are passed over and keep their state.
        const ToggleShipSort* sort = toggle ? toggle->GetComponent<ToggleShipSort>() : nullptr;
        if (sort) {
            toggle->SetIsOn(sort->sort == _filterParam->sort);
        }
    }
    ShowRows(_filterParam->shipTypeFlag, _filterParam->fleetTypeFlag);
}

void ShipFilterPopup::OnClickOK() {
    // Both \"all\" toggles are dereferenced below, so without either one nothing is written, not
    // even the sort order.
    if (!_filterParam || !_shipTypeAll || !_fleetAll) {
        return;
    }
    // Starts from the stored order, which therefore survives when no sort toggle is chosen or the
    // chosen one has no ToggleShipSort.
    PlayerTempData::eSort sort = _filterParam->sort;
    const Toggle* active = ChosenSort();
    if (const ToggleShipSort* value = active ? active->GetComponent<ToggleShipSort>() : nullptr) {
        sort = value->sort;
    }
    _filterParam->SetShipFilter(
        sort, FilterUtility::GetFilterFlag<ShipTypeFlag, ToggleShipType>(*_shipTypeAll, _shipTypeFilterToggleList),
        FilterUtility::GetFilterFlag<FleetTypeFlag, ToggleFleet>(*_fleetAll, _fleetFilterToggleList));
}

} // namespace zorvan
