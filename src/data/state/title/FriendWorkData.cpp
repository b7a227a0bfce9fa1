/*
 * Sends the friend requests and folds their replies into the lists kept here. The replies are
 * handled through weak pointers, so one that arrives after this object is gone changes nothing.
 * `friendIdList` is kept beside `friendList` and answers `IsFriend`, so code that adds or removes
 * a friend has to change both. The support request draws its ids from the lottery in the friend
 * temp data, which in turn copies `friendIdList`; there is nobody to draw until that list has been
 * filled.
 */
#include "data/state/title/FriendWorkData.h"

#include "data/state/PersistentDataManager.h"
#include "data/state/StateCalls.h"
#include "data/state/TempDataManager.h"
#include "data/state/title/AccountPersistentData.h"
#include "data/state/title/FriendTempData.h"
#include "data/state/title/PlayerWorkData.h"
#include "framework/Utility.h"

#include <algorithm>

namespace zorvan {

FriendWorkData::FriendShip::FriendShip(const proto::FriendShip& ship)
    : friendId(ship.friendid()), name(ship.name()), description(ship.description()), playerLevel(ship.playerlevel()),
      lastLoginTime(ship.lastlogintime()) {
    // For an unset message protobuf returns a default instance, so this reference is valid even
    // before the presence check below.
    const proto::ProfileData& profile = ship.playerprofile();
    const proto::ProfileCard* card =
        ship.has_playerprofile() && profile.has_playerinfo() ? &profile.playerinfo() : nullptr;
    if (!ship.has_playerprofile() || !profile.has_shipinfo()) {
        // Nothing to lend: the entry is listed without a ship and keeps its card.
        profileCard.emplace(card, 0, playerLevel);
        isSpecialSupport = ship.specialfriend();
        return;
    }
    // The equipment has to be complete before the ship is built, because the ship's constructor
    // takes it as input. If a uuid occurs twice, the later piece replaces the earlier one.
    for (const proto::EquipmentStatus& piece : profile.equipments()) {
        equipments.insert_or_assign(piece.uuid(), std::make_shared<EquipmentWorkData::EquipmentData>(piece));
    }
    shipData = std::make_shared<ShipWorkData::ShipData>(profile.shipinfo(), equipments);
    // Without a master row the ship is dropped and the constructor stops: `profileCard` stays
    // empty and `isSpecialSupport` false, while `equipments` keeps its pieces. Readers must check
    // `profileCard` before using it.
    if (!shipData->masterData) {
        shipData = nullptr;
        return;
    }
    profileCard.emplace(card, shipData->shipId, playerLevel);
    isSpecialSupport = ship.specialfriend();
}

std::string FriendWorkData::FriendShip::GetLastLoginString() const {
    int64_t elapsed = Utility::GetCurrentTimeStamp() - lastLoginTime;
    // A login time ahead of the device clock would give a negative span, so it counts as 0 seconds
    // ago.
    return Utility::LongToTimeSpanString(elapsed < 0 ? 0 : elapsed);
}

// The object must be owned by a `shared_ptr`; otherwise the weak pointer is empty from the start
// and replies are ignored. `Apply` is a plain function pointer, so the lambdas passed in cannot
// capture and receive the object as `self`.
Observable<proto::FriendsListResp> FriendWorkData::Applied(Observable<proto::FriendsListResp> call, Apply apply) {
    std::weak_ptr<FriendWorkData> weak = weak_from_this();
    return call.Do([weak, apply](const proto::FriendsListResp& reply) {
        if (auto self = weak.lock()) {
            apply(*self, reply);
        }
    });
}

Observable<proto::FriendsListResp> FriendWorkData::GetFriendList() {
    auto& calls = StateCalls::Current();
    return Applied(StateCalls::Send(calls.friendList, proto::EmptyMessage(), "Friends.FriendList"),
                   [](FriendWorkData& self, const proto::FriendsListResp& reply) {
                       self.friendList = self.AddList(reply);
                       // The ids come from the reply itself and not from `friendList`, so they
                       // also hold an id that `AddList` left out. The list is cleared first
                       // because the reply replaces the old friends.
                       self.friendIdList.clear();
                       for (const proto::FriendShip& ship : reply.ships()) {
                           self.friendIdList.push_back(ship.friendid());
                       }
                   });
}

Observable<proto::FriendsListResp> FriendWorkData::GetConfirmList() {
    auto& calls = StateCalls::Current();
    return Applied(
        StateCalls::Send(calls.confirmList, proto::EmptyMessage(), "Friends.ConfirmList"),
        [](FriendWorkData& self, const proto::FriendsListResp& reply) { self.confirmationList = self.AddList(reply); });
}

Observable<proto::AcceptAllResp> FriendWorkData::AcceptAll() {
    std::weak_ptr<FriendWorkData> weak = weak_from_this();
    return StateCalls::Send(StateCalls::Current().acceptAll, proto::EmptyMessage(), "Friends.AcceptAll")
        .Do([weak](const proto::AcceptAllResp& reply) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            // The entries are looked up before the list is cleared, since the reply carries only
            // ids. An id with no waiting entry is skipped, and a waiting entry the reply does not
            // name goes without becoming a friend.
            for (const std::string& id : reply.friendids()) {
                if (auto entry = GetItem(self->confirmationList, id)) {
                    self->AddToFriendList(entry);
                }
            }
            self->confirmationList.clear();
        });
}

Observable<proto::EmptyMessage> FriendWorkData::RefuseAll() {
    std::weak_ptr<FriendWorkData> weak = weak_from_this();
    return StateCalls::Send(StateCalls::Current().refuseAll, proto::EmptyMessage(), "Friends.RefuseAll")
        .Do([weak](const proto::EmptyMessage&) {
            if (auto self = weak.lock()) {
                self->confirmationList.clear();
            }
        });
}

Observable<proto::FriendsListResp> FriendWorkData::GetSearchList() {
    proto::SearchListReq request;
    // The level is read when the request is built. If the player data is gone, the field is left
    // unset and the request is still sent.
    if (auto counters = player.lock()) {
        request.set_lv(counters->level.Value());
    }
    auto& calls = StateCalls::Current();
    return Applied(
        StateCalls::Send(calls.searchList, request, "Friends.SearchList"),
        [](FriendWorkData& self, const proto::FriendsListResp& reply) { self.searchList = self.AddList(reply); });
}

// Returns 0 when no ship is owned or the ship data is gone.
int32_t FriendWorkData::HighestShipLevel() const {
    int32_t highest = 0;
    if (auto owned = ships.lock()) {
        for (const auto& [id, ship] : owned->shipDic) {
            highest = std::max(highest, ship->level);
        }
    }
    return highest;
}

Observable<proto::FriendsListResp> FriendWorkData::GetSupportList() {
    proto::UpdateFriendReq request;
    if (auto* temp = TempDataManager::instance(); temp && temp->friendTempData) {
        // The draw happens when this method is called, not when the reply arrives, so the ids are
        // used up for this round even if the request fails. Without temp data the request goes out
        // with no ids.
        for (const std::string& id : temp->friendTempData->PickFriend()) {
            request.add_friendids(id);
        }
    }
    request.set_lv(HighestShipLevel());
    auto& calls = StateCalls::Current();
    return Applied(
        StateCalls::Send(calls.updateFriendList, request, "Friends.UpdateFriendList"),
        [](FriendWorkData& self, const proto::FriendsListResp& reply) { self.supportList = self.AddList(reply); });
}

FriendWorkData::List FriendWorkData::AddList(const proto::FriendsListResp& reply) const {
    std::string ownId;
    if (auto* persistent = PersistentDataManager::instance(); persistent && persistent->accountPersistentData) {
        ownId = persistent->accountPersistentData->id;
    }
    List list;
    for (const proto::FriendShip& ship : reply.ships()) {
        // The check for an empty own id keeps an entry whose id is also empty from being taken for
        // the player while no account id is held.
        if (!ownId.empty() && ship.friendid() == ownId) {
            continue;
        }
        // Each reply produces new entries. A pointer kept from an earlier list stays valid but no
        // longer belongs to the list.
        list.push_back(std::make_shared<FriendShip>(ship));
    }
    return list;
}

// Gives the first match, or null when the id is not listed, so callers must check the result.
std::shared_ptr<FriendWorkData::FriendShip> FriendWorkData::GetItem(const List& list, const std::string& friendId) {
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry->friendId == friendId; });
    return found == list.end() ? nullptr : *found;
}

void FriendWorkData::AddToFriendList(std::shared_ptr<FriendShip> entry) {
    // The id is read before the entry is moved away; in the other order `entry` would be null
    // here. No check for duplicates is made, and `entry` must not be null.
    friendIdList.push_back(entry->friendId);
    friendList.push_back(std::move(entry));
}

void FriendWorkData::DeleteItemFromList(eMode mode, const std::string& friendId) {
    auto remove = [&](List& list) {
        auto found =
            std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry->friendId == friendId; });
        // Erasing the end iterator is undefined, so an id that is not listed leaves the list as it
        // is.
        if (found != list.end()) {
            list.erase(found);
        }
    };
    switch (mode) {
    case eMode::FriendList:
        remove(friendList);
        // Searched on its own, because an id can be present without an entry in `friendList`. If
        // it stayed, `IsFriend` would go on reporting the removed player as a friend.
        if (auto id = std::find(friendIdList.begin(), friendIdList.end(), friendId); id != friendIdList.end()) {
            friendIdList.erase(id);
        }
        break;
    case eMode::ConfirmationList:
        remove(confirmationList);
        break;
    case eMode::SearchList:
        remove(searchList);
        break;
    case eMode::SupportList:
        break;
    }
}

bool FriendWorkData::IsFriend(const std::string& id) const {
    return std::find(friendIdList.begin(), friendIdList.end(), id) != friendIdList.end();
}

} // namespace zorvan
