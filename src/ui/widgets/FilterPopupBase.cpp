/*
 * Holds what the filter popups share: resetting the rows, passing taps on and reading the chosen
 * sort. A filter toggle reports its tap to the popup, which plays the sound and lets
 * `FilterUtility` settle the row between its all-toggle and the single ones. The toggles
 * themselves hold the choice; no other copy is kept here.
 */
#include "ui/widgets/FilterPopupBase.h"

#include "engine/canvas/Toggle.h"
#include "engine/canvas/ToggleGroup.h"
#include "ui/widgets/FilterUtility.h"
#include "ui/widgets/UISound.h"

namespace zorvan {

void FilterPopupBase::Reflect(TypeBuilder<FilterPopupBase>& type) {
    type.Field("_sortToggleGroup", &FilterPopupBase::_sortToggleGroup)
        .Field("_sortToggleList", &FilterPopupBase::_sortToggleList)
        .Field("_shipTypeFilterToggleList", &FilterPopupBase::_shipTypeFilterToggleList)
        .Field("_shipTypeAll", &FilterPopupBase::_shipTypeAll)
        .Field("_fleetFilterToggleList", &FilterPopupBase::_fleetFilterToggleList)
        .Field("_fleetAll", &FilterPopupBase::_fleetAll)
        .Method("OnClickReset", &FilterPopupBase::OnClickReset);
}

// Rows with missing toggles are tolerated: null references and an empty sort list are skipped.
void FilterPopupBase::OnClickReset() {
    if (!_sortToggleList.empty() && _sortToggleList.front()) {
        _sortToggleList.front()->SetIsOn(true);
    }
    // The all-toggle goes on before the single ones go off, so a row that has one is never
    // entirely off in between.
    auto reset = [](Toggle* all, const std::vector<Ref<Toggle>>& singles) {
        if (all) {
            all->SetIsOn(true);
        }
        for (const Ref<Toggle>& toggle : singles) {
            if (toggle) {
                toggle->SetIsOn(false);
            }
        }
    };
    reset(_shipTypeAll.Get(), _shipTypeFilterToggleList);
    reset(_fleetAll.Get(), _fleetFilterToggleList);
}

// `isShipTypeAll` tells whether the all-toggle itself was tapped. The sound plays even when the
// row has no all-toggle, but the row is then left alone.
void FilterPopupBase::OnClickShipTypeFilterToggle(bool isShipTypeAll) {
    UISound::Play(SoundDefine::eSE::ClickOK);
    if (Toggle* all = _shipTypeAll.Get()) {
        FilterUtility::OnClickToggle(*all, _shipTypeFilterToggleList, isShipTypeAll);
    }
}

void FilterPopupBase::OnClickFleetFilterToggle(bool isFleetAll) {
    UISound::Play(SoundDefine::eSE::ClickOK);
    if (Toggle* all = _fleetAll.Get()) {
        FilterUtility::OnClickToggle(*all, _fleetFilterToggleList, isFleetAll);
    }
}

// The second template argument names the component that carries each toggle's flag, so it must
// match the row's flag type.
void FilterPopupBase::ShowRows(ShipTypeFlag shipTypes, FleetTypeFlag fleets) {
    FilterUtility::SetFilterFlag<ShipTypeFlag, ToggleShipType>(_shipTypeAll.Get(), _shipTypeFilterToggleList, shipTypes,
                                                               ShipTypeFlag::All);
    FilterUtility::SetFilterFlag<FleetTypeFlag, ToggleFleet>(_fleetAll.Get(), _fleetFilterToggleList, fleets,
                                                             FleetTypeFlag::All);
}

const Toggle* FilterPopupBase::ChosenSort() const {
    const Toggle* active = _sortToggleGroup ? _sortToggleGroup->FirstActiveToggle() : nullptr;
    for (const Ref<Toggle>& toggle : _sortToggleList) {
        // The list is consulted only when the group gives no active toggle. Once one is found
        // `active` blocks the rest: with off, on, on the second toggle is returned.
        if (!active && toggle && toggle->IsOn()) {
            active = toggle.Get();
        }
    }
    return active;
}

} // namespace zorvan
