/*
 * Builds the filtered and ordered ship lists behind the two ship filters. Initialize creates both
 * filters from the stored sort keys and has to run before either is dereferenced, since the
 * pointers start null. GetShipList takes the owned ships, drops those outside the filter's masks
 * and sorts twice: first into a fixed base order, then by the filter's own key.
 */
#include "data/state/title/PlayerTempData.h"

#include "data/model/ShipTypeClass.h"
#include "data/state/FilterPersistentData.h"
#include "data/state/WorkDataManager.h"

#include <algorithm>

namespace zorvan {

namespace {

// Values past 31 wrap round: fleet 33 gives bit 1 (value 2), the same as fleet 1.
int32_t FleetBit(FleetType type) {
    return static_cast<int32_t>(1u << (static_cast<uint32_t>(type) % 32u));
}

// A bit of 0 is refused first, because (mask & 0) == 0 would otherwise let it pass every mask.
bool Contains(int32_t mask, int32_t bit) {
    return bit != 0 && (mask & bit) == bit;
}

} // namespace

void PlayerTempData::Initialize(const FilterPersistentData& filter) {
    deckFilterParam = std::make_shared<FilterParam>(static_cast<eSort>(filter.deckListSort));
    shipListFilterParam = std::make_shared<FilterParam>(static_cast<eSort>(filter.shipSort));
}

std::vector<std::shared_ptr<ShipWorkData::ShipData>>
PlayerTempData::GetShipList(const FilterParam& filterParam, const std::vector<int>* excludeList) const {
    using Ship = std::shared_ptr<ShipWorkData::ShipData>;
    auto* work = WorkDataManager::instance();
    if (!work || !work->shipWorkData) {
        return {};
    }
    std::vector<Ship> ships = work->shipWorkData->GetShipList(excludeList);
    const auto typeMask = static_cast<int32_t>(filterParam.shipTypeFlag);
    const auto fleetMask = static_cast<int32_t>(filterParam.fleetTypeFlag);
    std::erase_if(ships, [&](const Ship& ship) {
        // Once a mask is set, a ship without master data is dropped, as it has no type or fleet to
        // test.
        if (typeMask != 0 &&
            !(ship->masterData &&
              Contains(typeMask, static_cast<int32_t>(ShipTypeClass::ToFlag(ship->masterData->ShipType))))) {
            return true;
        }
        return fleetMask != 0 && !(ship->masterData && Contains(fleetMask, FleetBit(ship->masterData->Fleet)));
    });
    auto rarity = [](const Ship& ship) { return ship->masterData ? ship->masterData->Rarity : 0; };
    std::stable_sort(ships.begin(), ships.end(), [&](const Ship& a, const Ship& b) {
        if (rarity(a) != rarity(b)) {
            return rarity(a) > rarity(b);
        }
        if (a->level != b->level) {
            return a->level > b->level;
        }
        return a->shipId < b->shipId;
    });
    auto key = [&](const Ship& ship) -> int64_t {
        switch (filterParam.sort) {
        case eSort::Rarity:
            return rarity(ship);
        case eSort::Level:
            return ship->level;
        case eSort::Cost:
            return ship->masterData ? ship->masterData->Cost : 0;
        case eSort::GainTime:
            return ship->gainTime;
        }
        return 0;
    };
    // The sort value is cast from a stored number and may match no case; the list then keeps its
    // base order.
    switch (filterParam.sort) {
    case eSort::Rarity:
    case eSort::Level:
    case eSort::Cost:
    case eSort::GainTime:
        std::stable_sort(ships.begin(), ships.end(), [&](const Ship& a, const Ship& b) {
            // The direction turns the chosen key only: by cost ascending, two ships of cost 10
            // still come higher rarity first. Both comparisons are strict, as std::stable_sort
            // requires.
            return filterParam.isDescending ? key(a) > key(b) : key(a) < key(b);
        });
        break;
    }
    return ships;
}

} // namespace zorvan
