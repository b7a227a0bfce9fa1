/*
 * Builds the lists the friend screens show from the raw lists in the friend work data, and draws
 * the friends to ask for support. A display list starts from the raw list of its mode, leaves out
 * entries that cannot be shown or fail that mode's filter, and is then ordered by one sort key
 * shared by the four modes. The raw lists are only read here. The lottery works on its own copy of
 * the friend ids, erases each id it hands out and takes a new copy once it is empty.
 */
#include "data/state/title/FriendTempData.h"

#include "data/model/ShipTypeClass.h"
#include "data/state/FilterPersistentData.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/MapTempData.h"

#include <algorithm>
#include <random>

namespace zorvan {

namespace {

using Entry = std::shared_ptr<FriendWorkData::FriendShip>;

// Reads through `shipData` unchecked, so it may be called only for entries that passed the ship
// check in `GetList`. A ship without a master row counts as rarity 0.
int32_t Rarity(const Entry& entry) {
    return entry->shipData->masterData ? entry->shipData->masterData->Rarity : 0;
}

// The test for zero is needed because `(mask & 0) == 0` holds for every mask. With mask 6, bit 2
// is contained, bit 1 is not, and 0 is not either.
bool Contains(int32_t mask, int32_t bit) {
    return bit != 0 && (mask & bit) == bit;
}

} // namespace

void FriendTempData::Initialize(const FilterPersistentData& filter) {
    // The stored number is not checked against the enum. A value outside 1 to 4 gives every entry
    // the key 0 in `GetList`, so the fixed tie-breakers alone decide the order.
    sort = static_cast<eSort>(filter.friendSort);
}

void FriendTempData::SetSort(eSort newSort) {
    sort = newSort;
    if (auto* persistent = PersistentDataManager::instance(); persistent && persistent->filterPersistentData) {
        persistent->filterPersistentData->SaveFriendSort(static_cast<int32_t>(newSort));
    }
}

// Null for a value outside the four modes. `GetList` returns early on it, which is why `source` is
// set once its own switch over the same modes is done.
const FriendTempData::FilterParam* FriendTempData::ParamOf(FriendWorkData::eMode mode) const {
    switch (mode) {
    case FriendWorkData::eMode::FriendList:
        return &friendFilterParam;
    case FriendWorkData::eMode::ConfirmationList:
        return &confirmationFilterParam;
    case FriendWorkData::eMode::SearchList:
        return &searchFilterParam;
    case FriendWorkData::eMode::SupportList:
        return &supportFilterParam;
    }
    return nullptr;
}

FriendWorkData::List FriendTempData::GetList(FriendWorkData::eMode mode) const {
    auto* work = WorkDataManager::instance();
    const FilterParam* param = ParamOf(mode);
    if (!work || !work->friendWorkData || !param) {
        return {};
    }
    const FriendWorkData& friends = *work->friendWorkData;
    const FriendWorkData::List* source = nullptr;
    switch (mode) {
    case FriendWorkData::eMode::FriendList:
        source = &friends.friendList;
        break;
    case FriendWorkData::eMode::ConfirmationList:
        source = &friends.confirmationList;
        break;
    case FriendWorkData::eMode::SearchList:
        source = &friends.searchList;
        break;
    case FriendWorkData::eMode::SupportList:
        source = &friends.supportList;
        break;
    }
    if (source->empty()) {
        return *source;
    }
    // Without map state this stays false, so special supports are then hidden from the support
    // list.
    bool onEventMap = false;
    if (auto* temp = TempDataManager::instance(); temp && temp->mapTempData) {
        onEventMap = temp->mapTempData->IsEvent();
    }
    const auto typeMask = static_cast<int32_t>(param->shipTypeFlag);
    const auto fleetMask = static_cast<int32_t>(param->fleetTypeFlag);
    FriendWorkData::List shown;
    for (const Entry& entry : *source) {
        // Must come first: the filters, the sort keys and `Rarity` all read `shipData` without
        // another check.
        if (!entry->shipData) {
            continue;
        }
        if (mode == FriendWorkData::eMode::SupportList && !onEventMap && entry->isSpecialSupport) {
            continue;
        }
        const auto& row = entry->shipData->masterData;
        // A mask of 0 means no filter. With a mask set, a ship without a master row fails, as it
        // has no type to compare.
        if (typeMask != 0 && !(row && Contains(typeMask, static_cast<int32_t>(ShipTypeClass::ToFlag(row->ShipType))))) {
            continue;
        }
        // The fleet number picks one bit: fleet 3 becomes 1 << 3 = 8 and passes a mask of 8 or 12.
        // The modulo keeps the shift below 32, since shifting a 32-bit value by 32 or more is
        // undefined.
        if (fleetMask != 0 &&
            !(row && Contains(fleetMask, static_cast<int32_t>(1u << (static_cast<uint32_t>(row->Fleet) % 32u))))) {
            continue;
        }
        shown.push_back(entry);
    }
    // The keys are widened to 64 bits so that the login time fits beside the levels and the
    // rarity.
    auto chosenKey = [this](const Entry& entry) -> int64_t {
        switch (sort) {
        case eSort::PlayerLevel:
            return entry->playerLevel;
        case eSort::LastLogin:
            return entry->lastLoginTime;
        case eSort::SupportLevel:
            return entry->shipData->level;
        case eSort::SupportRarity:
            return Rarity(entry);
        }
        return 0;
    };
    const bool descending = param->isDescending;
    // Special supports come first, then friends, then the chosen key. The direction flag turns
    // only the chosen key; the tie-breakers after it keep their direction. Every step must stay a
    // strict comparison that returns false for equal entries, or the sort's behaviour is
    // undefined. `IsFriend` scans the id list on each comparison, so the cost grows with the
    // number of friends.
    std::stable_sort(shown.begin(), shown.end(), [&](const Entry& a, const Entry& b) {
        if (a->isSpecialSupport != b->isSpecialSupport) {
            return a->isSpecialSupport;
        }
        bool aFriend = friends.IsFriend(a->friendId);
        bool bFriend = friends.IsFriend(b->friendId);
        if (aFriend != bFriend) {
            return aFriend;
        }
        if (chosenKey(a) != chosenKey(b)) {
            return descending ? chosenKey(a) > chosenKey(b) : chosenKey(a) < chosenKey(b);
        }
        if (a->playerLevel != b->playerLevel) {
            return a->playerLevel > b->playerLevel;
        }
        if (Rarity(a) != Rarity(b)) {
            return Rarity(a) > Rarity(b);
        }
        if (a->shipData->level != b->shipData->level) {
            return a->shipData->level > b->shipData->level;
        }
        if (a->lastLoginTime != b->lastLoginTime) {
            return a->lastLoginTime < b->lastLoginTime;
        }
        return a->friendId < b->friendId;
    });
    return shown;
}

// Takes a copy, so that the draws can erase ids without touching the list `IsFriend` relies on.
// Calling it in the middle of a round starts a new round.
void FriendTempData::CopyFriendIdListForLottery() {
    auto* work = WorkDataManager::instance();
    friendIdListForLottery =
        work && work->friendWorkData ? work->friendWorkData->friendIdList : std::vector<std::string>{};
}

std::vector<std::string> FriendTempData::PickFriend() {
    // The copy is renewed only when nothing is left. With 23 friends the draws return 10, 10 and 3
    // ids, and the fourth call starts over. A friend gained during a round waits for the next
    // copy.
    if (friendIdListForLottery.empty()) {
        CopyFriendIdListForLottery();
    }
    const size_t n = std::min(friendIdListForLottery.size(), static_cast<size_t>(FriendCountForSupport));
    std::vector<std::string> picked;
    // Any unseeded source: the battle's own random source is not for this.
    static std::mt19937 engine{std::random_device{}()};
    for (size_t i = 0; i < n; ++i) {
        // `n` is at most the size at the start and each pass removes one id, so the list is not
        // empty here and `size() - 1` cannot wrap around.
        std::uniform_int_distribution<size_t> index(0, friendIdListForLottery.size() - 1);
        auto at = friendIdListForLottery.begin() + static_cast<std::ptrdiff_t>(index(engine));
        // Copied before the erase, which invalidates `at` and the string it points to.
        std::string id = *at;
        friendIdListForLottery.erase(std::find(friendIdListForLottery.begin(), friendIdListForLottery.end(), id));
        picked.push_back(std::move(id));
    }
    return picked;
}

} // namespace zorvan
