/*
 * Connects the filter popup's toggles with the friend list's sort key and filter flags. Init
 * copies the stored values into the toggles, and OnClickOK reads them back, so _filterParam must
 * be set before either call.
 */
#include "game/friends/FriendFilterPopup.h"

#include "data/state/TempDataManager.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/Object.h"
#include "ui/widgets/FilterUtility.h"

namespace zorvan {

namespace {

FriendTempData* Temp() {
    TempDataManager* temp = TempDataManager::instance();
    return temp ? temp->friendTempData.get() : nullptr;
}

} // namespace

void ToggleFriendSort::Reflect(TypeBuilder<ToggleFriendSort>& type) {
    type.Field("sort", &ToggleFriendSort::sort);
}

void FriendFilterPopup::Reflect(TypeBuilder<FriendFilterPopup>& type) {
    type.Base<FilterPopupBase>();
}

void FriendFilterPopup::Init() {
    FriendTempData* friends = Temp();
    if (!_filterParam || !friends) {
        return;
    }
    for (const Ref<Toggle>& toggle : _sortToggleList) {
        if (const ToggleFriendSort* value = toggle ? toggle->GetComponent<ToggleFriendSort>() : nullptr) {
            // Each toggle is set on or off explicitly, so a choice left from an earlier opening
            // doesn't survive.
            toggle->SetIsOn(value->sort == friends->sort);
        }
    }
    ShowRows(_filterParam->shipTypeFlag, _filterParam->fleetTypeFlag);
}

void FriendFilterPopup::OnClickOK() {
    FriendTempData* friends = Temp();
    // All pointers are checked before anything is stored, so the sort key can't change without the
    // filter.
    if (!_filterParam || !friends || !_shipTypeAll || !_fleetAll) {
        return;
    }
    const Toggle* active = ChosenSort();
    // With no sort toggle chosen, or one without a ToggleFriendSort, the stored key stays.
    if (const ToggleFriendSort* value = active ? active->GetComponent<ToggleFriendSort>() : nullptr) {
        friends->SetSort(value->sort);
    }
    _filterParam->SetFilter(
        FilterUtility::GetFilterFlag<ShipTypeFlag, ToggleShipType>(*_shipTypeAll, _shipTypeFilterToggleList),
        FilterUtility::GetFilterFlag<FleetTypeFlag, ToggleFleet>(*_fleetAll, _fleetFilterToggleList));
}

} // namespace zorvan
