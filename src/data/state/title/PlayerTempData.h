#pragma once

#include "data/BattleEnums.h"
#include "data/ShipType.h"
#include "data/model/ShipData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorvan {

class FilterPersistentData;

/// The two ship list filters of this run (fleet editing and the ship list screen) and whether the secretary's
/// login line was played. Only the sort keys are stored, by the screens, in the filter store.
class PlayerTempData {
public:
    enum class eSort : int32_t { Rarity = 1, Level = 2, Cost = 3, GainTime = 4 };

    class FilterParam {
    public:
        explicit FilterParam(eSort sort) : sort(sort) {}

        void SetShipFilter(eSort newSort, ShipTypeFlag newShipTypeFlag, FleetTypeFlag newFleetTypeFlag) {
            sort = newSort;
            shipTypeFlag = newShipTypeFlag;
            fleetTypeFlag = newFleetTypeFlag;
        }
        void SetOrder() { isDescending = !isDescending; }

        eSort sort;
        ShipTypeFlag shipTypeFlag = ShipTypeFlag::All;
        FleetTypeFlag fleetTypeFlag = FleetTypeFlag::All;
        bool isDescending = true;
    };

    std::shared_ptr<FilterParam> deckFilterParam;
    std::shared_ptr<FilterParam> shipListFilterParam;
    bool isLoginSerifPlayed = false;

    /// Both filters anew, with the stored sort keys.
    void Initialize(const FilterPersistentData& filter);

    /// The owned ships less `excludeList`, filtered by ship type and fleet (a mask of 0 filters nothing), ordered
    /// by rarity down, level down and id up, then stably by the chosen key.
    std::vector<std::shared_ptr<ShipWorkData::ShipData>>
    GetShipList(const FilterParam& filterParam, const std::vector<int>* excludeList = nullptr) const;
};

} // namespace zorvan
