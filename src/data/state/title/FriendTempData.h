#pragma once

#include "data/BattleEnums.h"
#include "data/ShipType.h"
#include "data/state/title/FriendWorkData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

class FilterPersistentData;

/// What the friend screens are doing in this run: the shared sort key (the only value kept across runs), a filter
/// and direction per mode, the entry shown in detail, and the support lottery that offers every friend once per
/// round.
class FriendTempData {
public:
    enum class eSort : int32_t { PlayerLevel = 1, LastLogin = 2, SupportLevel = 3, SupportRarity = 4 };

    class FilterParam {
    public:
        void SetFilter(ShipTypeFlag newShipTypeFlag, FleetTypeFlag newFleetTypeFlag) {
            shipTypeFlag = newShipTypeFlag;
            fleetTypeFlag = newFleetTypeFlag;
        }
        void SetOrder() { isDescending = !isDescending; }

        ShipTypeFlag shipTypeFlag = ShipTypeFlag::All;
        FleetTypeFlag fleetTypeFlag = FleetTypeFlag::All;
        bool isDescending = true;
    };

    static constexpr int32_t FriendCountForSupport = 10;

    bool needRefreshSupport = true;
    std::shared_ptr<FriendWorkData::FriendShip> selectedFriend;
    FilterParam friendFilterParam;
    FilterParam confirmationFilterParam;
    FilterParam searchFilterParam;
    FilterParam supportFilterParam;
    eSort sort = eSort::PlayerLevel;
    std::vector<std::string> friendIdListForLottery;

    void Initialize(const FilterPersistentData& filter);
    /// Sets the key and stores it at once.
    void SetSort(eSort newSort);
    /// The mode's entries that lend a ship, filtered and ordered for display. Special supports show in the support
    /// list only on an event map.
    FriendWorkData::List GetList(FriendWorkData::eMode mode) const;
    /// Up to 10 friend ids, none twice in a round; the draw that empties the lottery returns only what was left.
    std::vector<std::string> PickFriend();
    void CopyFriendIdListForLottery();

private:
    const FilterParam* ParamOf(FriendWorkData::eMode mode) const;
};

} // namespace zorvan
