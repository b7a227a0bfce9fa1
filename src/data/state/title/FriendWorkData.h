#pragma once

#include "core/Observable.h"
#include "data/model/ShipData.h"
#include "data/state/title/ProfileCard.h"
#include "protocol/player/friends.pb.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

class PlayerWorkData;

/// The player's friend relations as the friend service reports them: friends, incoming requests, players offered
/// by search, support ship candidates, and the ids of all friends. The list requests apply their replies here
/// before the caller sees them; a failure leaves the lists as they were.
class FriendWorkData : public std::enable_shared_from_this<FriendWorkData> {
public:
    /// The four lists, as the friend screens name their modes.
    enum class eMode : int32_t { FriendList = 0, ConfirmationList = 1, SearchList = 2, SupportList = 3 };

    /// One listed player with the support ship they lend, computed over their own equipment.
    class FriendShip {
    public:
        /// An empty entry (the map fills only the ship and its equipment).
        FriendShip() = default;
        /// A player without a lent ship, or whose ship has no master row, has no `shipData` and is never listed.
        explicit FriendShip(const proto::FriendShip& ship);

        /// How long ago the player logged in: "1時間以内", "n時間前", "n日前" or "99日前以上".
        std::string GetLastLoginString() const;

        std::string friendId;
        std::string name;
        std::string description;
        int32_t playerLevel = 0;
        int64_t lastLoginTime = 0;
        std::optional<ProfileCard> profileCard;
        std::shared_ptr<ShipWorkData::ShipData> shipData;
        ShipWorkData::ShipData::FriendEquipment equipments;
        bool isSpecialSupport = false;
    };
    using List = std::vector<std::shared_ptr<FriendShip>>;

    explicit FriendWorkData(std::weak_ptr<const ShipWorkData> ships = {},
                            std::weak_ptr<const PlayerWorkData> player = {})
        : ships(std::move(ships)), player(std::move(player)) {}

    List friendList;
    List confirmationList;
    List searchList;
    List supportList;
    std::vector<std::string> friendIdList;

    Observable<proto::FriendsListResp> GetFriendList();
    Observable<proto::FriendsListResp> GetConfirmList();
    /// Players offered for the player's level.
    Observable<proto::FriendsListResp> GetSearchList();
    /// Draws the friends to ask for support once, now; a retry sends the same ids.
    Observable<proto::FriendsListResp> GetSupportList();
    /// Accepts every waiting request: those the reply names become friends, and no request waits any more.
    Observable<proto::AcceptAllResp> AcceptAll();
    /// Refuses every waiting request: none waits any more.
    Observable<proto::EmptyMessage> RefuseAll();

    /// One entry per listed player in reply order, leaving out the player's own id.
    List AddList(const proto::FriendsListResp& reply) const;
    static std::shared_ptr<FriendShip> GetItem(const List& list, const std::string& friendId);
    void AddToFriendList(std::shared_ptr<FriendShip> entry);
    /// Removes the entry from the mode's list; the support list is left.
    void DeleteItemFromList(eMode mode, const std::string& friendId);
    bool IsFriend(const std::string& id) const;

private:
    using Apply = void (*)(FriendWorkData&, const proto::FriendsListResp&);
    Observable<proto::FriendsListResp> Applied(Observable<proto::FriendsListResp> call, Apply apply);
    int32_t HighestShipLevel() const;

    std::weak_ptr<const ShipWorkData> ships;
    std::weak_ptr<const PlayerWorkData> player;
};

} // namespace zorvan
