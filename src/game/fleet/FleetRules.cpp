/*
 * Resolves the values held in fleet slots to ships and answers questions about a fleet from them.
 * Slots count from 1 and are read through DeckDefine::MemberAt; a value is the empty marker, the
 * support key or a ship id. GetShipData does the resolving for AddToDeck and TeamAttrSum, while
 * the cost and member checks work on the raw values. Only AddToDeck changes the members it is
 * given.
 */
#include "game/fleet/FleetRules.h"

#include "data/master/MasterDataManager.h"
#include "data/model/ZorvanUtility.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/fleet/DeckTempData.h"
#include "data/state/map/MapTempData.h"

#include <vector>

namespace zorvan::FleetRules {

// Both special values are dealt with before the lookup of owned ships, so neither marker is ever
// searched for as an id.
std::shared_ptr<ShipWorkData::ShipData> GetShipData(int32_t value) {
    if (value == DeckDefine::NoneUnitShipIdInt) {
        return nullptr;
    }
    if (value == DeckDefine::FriendKey) {
        TempDataManager* temp = TempDataManager::instance();
        if (!temp || !temp->deckTempData || !temp->mapTempData || !temp->mapTempData->supportData ||
            temp->deckTempData->formationScreenMode != DeckTempData::eFormationScreenMode::StartPoint) {
            return nullptr;
        }
        return temp->mapTempData->supportData->shipData;
    }
    WorkDataManager* work = WorkDataManager::instance();
    return work && work->shipWorkData ? work->shipWorkData->GetShipData(value) : nullptr;
}

// The search for a duplicate covers the whole map before any slot is touched, so on AlreadyMember
// and Full both `members` and `slot` stay as they were. With ship 101 in slot 1, the support key
// in slot 2 and slot 3 empty, adding 205 writes slot 3 and sets `slot` to 3.
eAddResult AddToDeck(DeckMembers& members, int32_t shipId, int32_t& slot) {
    for (const auto& [index, value] : members) {
        if (value == shipId) {
            return eAddResult::AlreadyMember;
        }
    }
    for (int32_t index = 1; index <= DeckDefine::AllMemberCnt; ++index) {
        int32_t value = DeckDefine::MemberAt(members, index);
        // The support key needs its own test: GetShipData gives null for it outside a map start,
        // and the slot would then count as free. An id that resolves to no ship does count as free
        // and is overwritten.
        if (value != DeckDefine::FriendKey && !GetShipData(value)) {
            members.insert_or_assign(index, shipId);
            slot = index;
            return eAddResult::Added;
        }
    }
    return eAddResult::Full;
}

// Own ships costing 10 and 14 next to a support ship give 24.
int32_t GetCost(const DeckMembers& members) {
    int32_t cost = 0;
    for (int32_t index = 1; index <= DeckDefine::AllMemberCnt; ++index) {
        int32_t value = DeckDefine::MemberAt(members, index);
        if (value == DeckDefine::FriendKey || value == DeckDefine::NoneUnitShipIdInt) {
            continue;
        }
        if (auto row = MasterDataManager::instance().masterShipData.Get(value)) {
            cost += row->Cost;
        }
    }
    return cost;
}

bool IsCostOver(const DeckMembers& members, int32_t maxCost) {
    return GetCost(members) > maxCost;
}

bool HasStartingMember(const DeckMembers& members) {
    for (int32_t index = 1; index <= DeckDefine::StartingMemberCnt; ++index) {
        int32_t value = DeckDefine::MemberAt(members, index);
        if (value != DeckDefine::NoneUnitShipIdInt && value != DeckDefine::FriendKey) {
            return true;
        }
    }
    return false;
}

bool HasShipLocked(const DeckMembers& members) {
    WorkDataManager* work = WorkDataManager::instance();
    if (!work) {
        return false;
    }
    for (int32_t index = 1; index <= DeckDefine::AllMemberCnt; ++index) {
        int32_t value = DeckDefine::MemberAt(members, index);
        if (value != DeckDefine::FriendKey && work->GetShipState(value) != WorkDataManager::eShipState::Idle) {
            return true;
        }
    }
    return false;
}

std::array<int, 7> TeamAttrSum(const DeckMembers& members) {
    std::vector<std::shared_ptr<ShipWorkData::ShipData>> ships;
    for (int32_t index = 1; index <= DeckDefine::AllMemberCnt; ++index) {
        // Null entries are pushed too, so position i in the list stays slot i + 1.
        ships.push_back(GetShipData(DeckDefine::MemberAt(members, index)));
    }
    return ZorvanUtility::CalculateTeamAttrSum(ships);
}

} // namespace zorvan::FleetRules
