#include "server/game/FriendsService.h"

#include "platform/Database.h"
#include "server/game/Calls.h"
#include "server/game/GameError.h"
#include "server/game/Players.h"
#include "server/game/ResultCode.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace zorvan {

namespace {

/// The most friends a player has, and the most requests that wait for one player.
constexpr int64_t FriendLimit = 30;
/// How many players who are no friends the support list offers beside the friends.
constexpr int64_t Strangers = 5;
constexpr int MaxAskedFriends = 10;

int64_t Count(Database& db, const char* sql, const std::string& player) {
    DatabaseStatement statement = db.Prepare(sql);
    statement.Bind(1, player);
    return statement.Step() ? statement.Int64(0) : 0;
}

bool Exists(Database& db, const char* sql, const std::string& a, const std::string& b) {
    DatabaseStatement statement = db.Prepare(sql);
    statement.Bind(1, a).Bind(2, b);
    return statement.Step();
}

bool AreFriends(Database& db, const std::string& player, const std::string& other) {
    return Exists(db, "SELECT 1 FROM friends WHERE player_id = ? AND friend_id = ?", player, other);
}

std::optional<proto::FriendShip> Entry(Database& db, const std::string& id) {
    std::optional<Players::Record> record = Players::Find(db, id);
    if (!record) {
        return std::nullopt;
    }
    proto::FriendShip entry;
    entry.set_friendid(id);
    entry.set_name(record->name);
    entry.set_playerlevel(record->level);
    DatabaseStatement login = db.Prepare("SELECT last_login FROM players WHERE player_id = ?");
    login.Bind(1, id);
    entry.set_lastlogintime(login.Step() ? login.Int64(0) : 0);
    *entry.mutable_playerprofile() = Players::Profile(db, id);
    return entry;
}

} // namespace

grpc::Status FriendsService::FriendList(grpc::ServerContext* context, const proto::EmptyMessage*,
                                        proto::FriendsListResp* response) {
    return calls.Run(context, "Friends.FriendList", Calls::Access::Session, [&](CallScope& scope) {
        DatabaseStatement friends =
            scope.db.Prepare("SELECT friend_id FROM friends WHERE player_id = ? ORDER BY friend_id");
        friends.Bind(1, scope.player);
        std::vector<std::string> ids;
        while (friends.Step()) {
            ids.push_back(friends.Text(0));
        }
        for (const std::string& id : ids) {
            if (std::optional<proto::FriendShip> entry = Entry(scope.db, id)) {
                *response->add_ships() = std::move(*entry);
            }
        }
    });
}

grpc::Status FriendsService::RequestFriend(grpc::ServerContext* context, const proto::FriendReq* request,
                                           proto::EmptyMessage*) {
    return calls.Run(context, "Friends.RequestFriend", Calls::Access::Session, [&](CallScope& scope) {
        Database& db = scope.db;
        const std::string& target = request->friendid();
        if (target == scope.player) {
            throw GameError(grpc::StatusCode::INVALID_ARGUMENT, "a player cannot befriend themselves");
        }
        if (!Players::Exists(db, target)) {
            throw GameError(ResultCode::Friend_Not_Found, fmt::format("no player {}", target));
        }
        if (AreFriends(db, scope.player, target)) {
            throw GameError(ResultCode::Target_Already_Your_Friend, "already friends");
        }
        if (Exists(db, "SELECT 1 FROM friend_requests WHERE player_id = ? AND requester_id = ?", target,
                   scope.player)) {
            throw GameError(ResultCode::Friend_Request_Already_Send, "the request was sent already");
        }
        if (Exists(db, "SELECT 1 FROM friend_requests WHERE player_id = ? AND requester_id = ?", scope.player,
                   target)) {
            throw GameError(ResultCode::Friend_In_Your_Request_List, "that player has asked already");
        }
        if (Count(db, "SELECT COUNT(*) FROM friends WHERE player_id = ?", scope.player) >= FriendLimit) {
            throw GameError(ResultCode::Friend_Size_Full, "the friend list is full");
        }
        if (Count(db, "SELECT COUNT(*) FROM friends WHERE player_id = ?", target) >= FriendLimit) {
            throw GameError(ResultCode::Target_Friend_Size_Full, "that player's friend list is full");
        }
        if (Count(db, "SELECT COUNT(*) FROM friend_requests WHERE player_id = ?", target) >= FriendLimit) {
            throw GameError(ResultCode::Target_Wait_Friend_Size_Full, "that player has too many requests waiting");
        }
        DatabaseStatement add =
            db.Prepare("INSERT INTO friend_requests (player_id, requester_id, sent_time) VALUES (?, ?, ?)");
        add.Bind(1, target).Bind(2, scope.player).Bind(3, scope.now);
        add.Step();
    });
}

grpc::Status FriendsService::UpdateFriendList(grpc::ServerContext* context, const proto::UpdateFriendReq* request,
                                              proto::FriendsListResp* response) {
    return calls.Run(context, "Friends.UpdateFriendList", Calls::Access::Session, [&](CallScope& scope) {
        Database& db = scope.db;
        std::set<std::string> listed{scope.player};
        // The friends the client drew, as far as they are friends; then a few other players who lend a ship, the
        // seeded ones first, so that a player without friends has support too.
        int asked = 0;
        for (const std::string& id : request->friendids()) {
            if (asked++ >= MaxAskedFriends) {
                break;
            }
            if (listed.contains(id) || !AreFriends(db, scope.player, id)) {
                continue;
            }
            if (std::optional<proto::FriendShip> entry = Entry(db, id)) {
                listed.insert(id);
                *response->add_ships() = std::move(*entry);
            }
        }
        DatabaseStatement others =
            db.Prepare("SELECT players.player_id FROM players JOIN accounts ON accounts.player_id = players.player_id "
                       "WHERE players.support_ship <> 0 AND players.player_id <> ? "
                       "AND players.player_id NOT IN (SELECT friend_id FROM friends WHERE player_id = ?) "
                       "ORDER BY accounts.seeded DESC, players.last_login DESC, players.player_id LIMIT ?");
        others.Bind(1, scope.player).Bind(2, scope.player).Bind(3, Strangers);
        std::vector<std::string> ids;
        while (others.Step()) {
            ids.push_back(others.Text(0));
        }
        for (const std::string& id : ids) {
            if (listed.insert(id).second) {
                if (std::optional<proto::FriendShip> entry = Entry(db, id)) {
                    *response->add_ships() = std::move(*entry);
                }
            }
        }
    });
}

} // namespace zorvan
