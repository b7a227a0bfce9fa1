#include "game/friends/FriendFilterPopup.h"

#include "data/state/TempDataManager.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/ToggleGroup.h"
#include "engine/scene/Object.h"
#include "ui/widgets/FilterUtility.h"

namespace zorvan {

namespace {

/// The all-toggle on for `all`, else each single toggle whose every bit lies in `flag`; every toggle is set, so
/// that a choice cancelled earlier does not come back.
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
            toggle->SetIsOn(!everything && bits != 0 && (static_cast<int>(flag) & bits) == bits);
        }
    }
}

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
            toggle->SetIsOn(value->sort == friends->sort);
        }
    }
    ShowRow<ShipTypeFlag, ToggleShipType>(_shipTypeAll.Get(), _shipTypeFilterToggleList, _filterParam->shipTypeFlag,
                                          ShipTypeFlag::All);
    ShowRow<FleetTypeFlag, ToggleFleet>(_fleetAll.Get(), _fleetFilterToggleList, _filterParam->fleetTypeFlag,
                                        FleetTypeFlag::All);
}

void FriendFilterPopup::OnClickOK() {
    FriendTempData* friends = Temp();
    if (!_filterParam || !friends || !_shipTypeAll || !_fleetAll) {
        return;
    }
    const Toggle* active = _sortToggleGroup ? _sortToggleGroup->FirstActiveToggle() : nullptr;
    for (const Ref<Toggle>& toggle : _sortToggleList) {
        if (!active && toggle && toggle->IsOn()) {
            active = toggle.Get();
        }
    }
    if (const ToggleFriendSort* value = active ? active->GetComponent<ToggleFriendSort>() : nullptr) {
        friends->SetSort(value->sort);
    }
    _filterParam->SetFilter(
        FilterUtility::GetFilterFlag<ShipTypeFlag, ToggleShipType>(*_shipTypeAll, _shipTypeFilterToggleList),
        FilterUtility::GetFilterFlag<FleetTypeFlag, ToggleFleet>(*_fleetAll, _fleetFilterToggleList));
}

} // namespace zorvan
