/*
 * Answers the friend calls: searching, requesting, accepting, refusing, removing, and building the
 * list of players whose support ship can be borrowed. Two tables carry the state: friends holds a
 * friendship as two rows, one from each side, and friend_requests holds a request under the player
 * who must answer it. Each handler runs its work through calls.Run with a session and refuses by
 * throwing a GameError before it writes. RequestFriend creates the request that AcceptFriend or
 * AcceptAll later turns into a friendship through Befriend. UpdateFriendList finally hands its
 * list to SupportOffers.
 */
#include "server/game/FriendsService.h"

#include "platform/Database.h"
#include "server/game/Calls.h"
#include "server/game/EventSupports.h"
#include "server/game/GameError.h"
#include "server/game/Players.h"
#include "server/game/ResultCode.h"
#include "server/game/SupportOffers.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace zorvan {

namespace {

/// The most friends a player has.
constexpr int64_t FriendLimit = 60;
/// The most requests that wait for one player's answer.
constexpr int64_t RequestLimit = 30;
/// How many players who are no friends the support list offers beside the friends.
constexpr int64_t Strangers = 5;
// Counts the ids looked at, not the ones accepted, so repeated ids and ids of players who are no
// friends use up places too.
constexpr int MaxAskedFriends = 10;
/// How many candidates to befriend one search offers.
constexpr int64_t SearchCandidates = 10;

// The statement must have one placeholder, for the player, and a number in its first column; no
// row counts as 0.
int64_t Count(Database& db, const char* sql, const std::string& player) {
    DatabaseStatement statement = db.Prepare(sql);
    statement.Bind(1, player);
    return statement.Step() ? statement.Int64(0) : 0;
}

// The order of a and b has to follow the placeholders in the statement. One row is enough, so
// nothing is counted.
bool Exists(Database& db, const char* sql, const std::string& a, const std::string& b) {
    DatabaseStatement statement = db.Prepare(sql);
    statement.Bind(1, a).Bind(2, b);
    return statement.Step();
}

// Looking from one side is enough, because Befriend writes both rows and DeleteFriend removes
// both.
bool AreFriends(Database& db, const std::string& player, const std::string& other) {
    return Exists(db, "SELECT 1 FROM friends WHERE player_id = ? AND friend_id = ?", player, other);
}

// Builds the card the client shows for a player. An id without a player gives nullopt, which lets
// list callers skip it and SearchFriend turn it into an error.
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

// Direction matters: player is the one who was asked, requester the one who asked. Swapping the
// arguments asks about the opposite request.
bool HasRequest(Database& db, const std::string& player, const std::string& requester) {
    return Exists(db, "SELECT 1 FROM friend_requests WHERE player_id = ? AND requester_id = ?", player, requester);
}

int64_t FriendCount(Database& db, const std::string& player) {
    return Count(db, "SELECT COUNT(*) FROM friends WHERE player_id = ?", player);
}

// Reads the first column of all remaining rows into memory, so the caller can run further queries
// for each id, or change the table, after the reading is done.
std::vector<std::string> Ids(DatabaseStatement& statement) {
    std::vector<std::string> ids;
    while (statement.Step()) {
        ids.push_back(statement.Text(0));
    }
    return ids;
}

// Keeps the order of ids and drops those without a player, so the response may be shorter than the
// list.
void AddEntries(Database& db, const std::vector<std::string>& ids, proto::FriendsListResp& response) {
    for (const std::string& id : ids) {
        if (std::optional<proto::FriendShip> entry = Entry(db, id)) {
            *response.add_ships() = std::move(*entry);
        }
    }
}

/// The requests waiting for `player`'s answer, oldest first.
std::vector<std::string> Requesters(Database& db, const std::string& player) {
    DatabaseStatement requests =
        db.Prepare("SELECT requester_id FROM friend_requests WHERE player_id = ? ORDER BY sent_time, requester_id");
    requests.Bind(1, player);
    return Ids(requests);
}

/// Makes `player` and `other` friends from both sides and drops the requests between them.
void Befriend(Database& db, const std::string& player, const std::string& other) {
    // Both directions go, so no request stays open between two players who are now friends. The
    // numbered placeholders let two bound values serve four places.
    DatabaseStatement drop = db.Prepare("DELETE FROM friend_requests WHERE (player_id = ?1 AND requester_id = ?2) "
                                        "OR (player_id = ?2 AND requester_id = ?1)");
    drop.Bind(1, player).Bind(2, other);
    drop.Step();
    // One statement writes both sides of the friendship; for players A and B it adds (A, B) and
    // (B, A). OR IGNORE lets a side that already exists stand. The friend limit is not looked at
    // here, so callers check both players first.
    DatabaseStatement add =
        db.Prepare("INSERT OR IGNORE INTO friends (player_id, friend_id) VALUES (?1, ?2), (?2, ?1)");
    add.Bind(1, player).Bind(2, other);
    add.Step();
}

/// The player a request names, which must be another player.
const std::string& OtherPlayer(const CallScope& scope, const proto::FriendReq& request) {
    // The returned reference points into the request, which lives for the whole call. Whether such
    // a player exists is left to the caller.
    if (request.friendid() == scope.player) {
        throw GameError(grpc::StatusCode::INVALID_ARGUMENT, "a player cannot be their own friend");
    }
    return request.friendid();
}

} // namespace

grpc::Status FriendsService::ConfirmList(grpc::ServerContext* context, const proto::EmptyMessage*,
                                         proto::FriendsListResp* response) {
    // The oldest request comes first, as Requesters sorts by the time sent and then by id.
    return calls.Run(context, "Friends.ConfirmList", Calls::Access::Session,
                     [&](CallScope& scope) { AddEntries(scope.db, Requesters(scope.db, scope.player), *response); });
}

grpc::Status FriendsService::SearchList(grpc::ServerContext* context, const proto::SearchListReq* request,
                                        proto::FriendsListResp* response) {
    return calls.Run(context, "Friends.SearchList", Calls::Access::Session, [&](CallScope& scope) {
        // The requested level must lie between 1 and the player's own level and has no further
        // effect: the ranking below uses the level from the player's record.
        std::optional<Players::Record> self = Players::Find(scope.db, scope.player);
        if (!self || request->lv() < 1 || request->lv() > self->level) {
            throw GameError(grpc::StatusCode::INVALID_ARGUMENT,
                            fmt::format("level {} is not the player's", request->lv()));
        }
        // Players near the player's level who are neither friends nor asked already, the recently seen first.
        DatabaseStatement candidates = scope.db.Prepare(
            "SELECT players.player_id FROM players WHERE players.player_id <> ?1 "
            "AND players.player_id NOT IN (SELECT friend_id FROM friends WHERE player_id = ?1) "
            "AND players.player_id NOT IN (SELECT player_id FROM friend_requests WHERE requester_id = ?1) "
            "AND players.player_id NOT IN (SELECT requester_id FROM friend_requests WHERE player_id = ?1) "
            "ORDER BY abs(players.level - ?2), players.last_login DESC, players.player_id LIMIT ?3");
        // The first value serves every ?1 in the query, so requests in both directions are
        // excluded with one bind. For a player at level 40, someone at level 38 (distance 2) comes
        // before someone at level 45 (distance 5), and last login settles equal distances.
        candidates.Bind(1, scope.player).Bind(2, int64_t{self->level}).Bind(3, SearchCandidates);
        AddEntries(scope.db, Ids(candidates), *response);
    });
}

grpc::Status FriendsService::SearchFriend(grpc::ServerContext* context, const proto::FriendReq* request,
                                          proto::FriendShip* response) {
    return calls.Run(context, "Friends.SearchFriend", Calls::Access::Session, [&](CallScope& scope) {
        // Any player other than the caller can be found, friend or not, and by exact id alone.
        std::optional<proto::FriendShip> entry = Entry(scope.db, OtherPlayer(scope, *request));
        if (!entry) {
            throw GameError(ResultCode::Friend_Not_Found, fmt::format("no player {}", request->friendid()));
        }
        *response = std::move(*entry);
    });
}

grpc::Status FriendsService::RefuseFriend(grpc::ServerContext* context, const proto::FriendReq* request,
                                          proto::EmptyMessage*) {
    return calls.Run(context, "Friends.RefuseFriend", Calls::Access::Session, [&](CallScope& scope) {
        const std::string& requester = OtherPlayer(scope, *request);
        // Checked first because a DELETE that matches no row succeeds silently; the client would
        // otherwise not learn that the request is gone.
        if (!HasRequest(scope.db, scope.player, requester)) {
            throw GameError(ResultCode::Friend_Not_Found, fmt::format("no request from {}", requester));
        }
        // Removes the one request and leaves the friends table alone, so the refused player may
        // ask again.
        DatabaseStatement drop =
            scope.db.Prepare("DELETE FROM friend_requests WHERE player_id = ? AND requester_id = ?");
        drop.Bind(1, scope.player).Bind(2, requester);
        drop.Step();
    });
}

grpc::Status FriendsService::AcceptFriend(grpc::ServerContext* context, const proto::FriendReq* request,
                                          proto::EmptyMessage*) {
    return calls.Run(context, "Friends.AcceptFriend", Calls::Access::Session, [&](CallScope& scope) {
        Database& db = scope.db;
        const std::string& requester = OtherPlayer(scope, *request);
        // A friendship needs the other player's request; without this check a caller could add
        // anyone by id.
        if (!HasRequest(db, scope.player, requester)) {
            throw GameError(ResultCode::Friend_Not_Found, fmt::format("no request from {}", requester));
        }
        // Befriend adds a row to both lists, so both must have room. At 59 friends there is space
        // for one more; at 60 the call is refused and the request keeps waiting.
        if (FriendCount(db, scope.player) >= FriendLimit) {
            throw GameError(ResultCode::Friend_Size_Full, "the friend list is full");
        }
        if (FriendCount(db, requester) >= FriendLimit) {
            throw GameError(ResultCode::Target_Friend_Size_Full, "that player's friend list is full");
        }
        Befriend(db, scope.player, requester);
    });
}

grpc::Status FriendsService::RefuseAll(grpc::ServerContext* context, const proto::EmptyMessage*, proto::EmptyMessage*) {
    return calls.Run(context, "Friends.RefuseAll", Calls::Access::Session, [&](CallScope& scope) {
        // Drops the requests waiting for this player. The ones the player sent to others stay, and
        // an empty list is no error.
        DatabaseStatement drop = scope.db.Prepare("DELETE FROM friend_requests WHERE player_id = ?");
        drop.Bind(1, scope.player);
        drop.Step();
    });
}

grpc::Status FriendsService::AcceptAll(grpc::ServerContext* context, const proto::EmptyMessage*,
                                       proto::AcceptAllResp* response) {
    return calls.Run(context, "Friends.AcceptAll", Calls::Access::Session, [&](CallScope& scope) {
        Database& db = scope.db;
        // Oldest requests first; one that cannot be taken now keeps waiting.
        bool ownListFull = false;
        // Remembers that at least one requester was passed over; the loop goes on, since a later
        // requester may still have room.
        bool theirListFull = false;
        // Requesters returns a finished list, so Befriend can delete requests during the loop
        // without disturbing it.
        for (const std::string& requester : Requesters(db, scope.player)) {
            // Counted anew on each pass because Befriend raises the number. With 58 friends and
            // four requests, two are accepted, the third pass finds 60 and stops, and two requests
            // remain.
            if (FriendCount(db, scope.player) >= FriendLimit) {
                ownListFull = true;
                break;
            }
            if (FriendCount(db, requester) >= FriendLimit) {
                theirListFull = true;
                continue;
            }
            Befriend(db, scope.player, requester);
            // Reports the accepted players alone, so the client can tell them from those still
            // waiting.
            response->add_friendids(requester);
        }
        // The player's own full list outranks a requester's: 1 for the own list, 2 when just
        // requesters were full, 0 when nobody was turned away. Reaching 60 with the last request
        // still gives 0, as no further pass notices it.
        response->set_errortype(ownListFull ? 1 : theirListFull ? 2 : 0);
    });
}

grpc::Status FriendsService::DeleteFriend(grpc::ServerContext* context, const proto::FriendReq* request,
                                          proto::EmptyMessage*) {
    return calls.Run(context, "Friends.DeleteFriend", Calls::Access::Session, [&](CallScope& scope) {
        const std::string& other = OtherPlayer(scope, *request);
        // Like a missing request, a missing friendship is reported instead of passing as a
        // successful delete.
        if (!AreFriends(scope.db, scope.player, other)) {
            throw GameError(ResultCode::Friend_Not_Found, fmt::format("{} is no friend", other));
        }
        // Both rows must go together; a single one left behind would keep the friendship alive in
        // the other player's list and count against that player's limit.
        DatabaseStatement drop = scope.db.Prepare(
            "DELETE FROM friends WHERE (player_id = ?1 AND friend_id = ?2) OR (player_id = ?2 AND friend_id = ?1)");
        drop.Bind(1, scope.player).Bind(2, other);
        drop.Step();
    });
}

grpc::Status FriendsService::FriendList(grpc::ServerContext* context, const proto::EmptyMessage*,
                                        proto::FriendsListResp* response) {
    return calls.Run(context, "Friends.FriendList", Calls::Access::Session, [&](CallScope& scope) {
        // Sorted by id, so the order stays the same from call to call while the friends do not
        // change.
        DatabaseStatement friends =
            scope.db.Prepare("SELECT friend_id FROM friends WHERE player_id = ? ORDER BY friend_id");
        friends.Bind(1, scope.player);
        AddEntries(scope.db, Ids(friends), *response);
    });
}

grpc::Status FriendsService::RequestFriend(grpc::ServerContext* context, const proto::FriendReq* request,
                                           proto::EmptyMessage*) {
    return calls.Run(context, "Friends.RequestFriend", Calls::Access::Session, [&](CallScope& scope) {
        Database& db = scope.db;
        const std::string& target = request->friendid();
        // Tested before the database is asked, since the player's own id would pass the existence
        // check below.
        if (target == scope.player) {
            throw GameError(grpc::StatusCode::INVALID_ARGUMENT, "a player cannot befriend themselves");
        }
        if (!Players::Exists(db, target)) {
            throw GameError(ResultCode::Friend_Not_Found, fmt::format("no player {}", target));
        }
        // The checks from here on run from the most specific answer to the general limits, so an
        // existing friend is reported as such even when a list is full.
        if (AreFriends(db, scope.player, target)) {
            throw GameError(ResultCode::Target_Already_Your_Friend, "already friends");
        }
        // The player's own request is stored under the target, hence the target comes first. The
        // next check swaps the two to find a request coming the other way.
        if (HasRequest(db, target, scope.player)) {
            throw GameError(ResultCode::Friend_Request_Already_Send, "the request was sent already");
        }
        // A crossing request is refused, not treated as consent; the player answers the waiting
        // one through AcceptFriend.
        if (HasRequest(db, scope.player, target)) {
            throw GameError(ResultCode::Friend_In_Your_Request_List, "that player has asked already");
        }
        // Room is checked on both sides now and once more on acceptance, because either list can
        // fill up while the request waits.
        if (FriendCount(db, scope.player) >= FriendLimit) {
            throw GameError(ResultCode::Friend_Size_Full, "the friend list is full");
        }
        if (FriendCount(db, target) >= FriendLimit) {
            throw GameError(ResultCode::Target_Friend_Size_Full, "that player's friend list is full");
        }
        // With 29 requests waiting this one becomes the thirtieth; with 30 it is refused.
        if (Count(db, "SELECT COUNT(*) FROM friend_requests WHERE player_id = ?", target) >= RequestLimit) {
            throw GameError(ResultCode::Target_Wait_Friend_Size_Full, "that player has too many requests waiting");
        }
        // The row belongs to the target, who has to answer. The time sent decides its place in
        // Requesters, and so which requests AcceptAll takes first when room is short.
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
        // Starting with the player's own id keeps the player out of the list, even if the client
        // names it.
        std::set<std::string> listed{scope.player};
        // The friends the client drew, as far as they are friends; then a few other players who lend a ship, the
        // seeded ones first, so that a player without friends has support too.
        int asked = 0;
        for (const std::string& id : request->friendids()) {
            // The count is raised with every id, before any test: ten ids are examined and the
            // eleventh ends the loop.
            if (asked++ >= MaxAskedFriends) {
                break;
            }
            // The client's list is a wish, not proof: repeated ids and players who are no friends
            // are skipped without an error.
            if (listed.contains(id) || !AreFriends(db, scope.player, id)) {
                continue;
            }
            if (std::optional<proto::FriendShip> entry = Entry(db, id)) {
                listed.insert(id);
                *response->add_ships() = std::move(*entry);
            }
        }
        // Takes players with an account and a support ship set. All friends are excluded, also
        // those the client did not name, so a friend left out above does not return as a stranger.
        DatabaseStatement others =
            db.Prepare("SELECT players.player_id FROM players JOIN accounts ON accounts.player_id = players.player_id "
                       "WHERE players.support_ship <> 0 AND players.player_id <> ? "
                       "AND players.player_id NOT IN (SELECT friend_id FROM friends WHERE player_id = ?) "
                       "ORDER BY accounts.seeded DESC, players.last_login DESC, players.player_id LIMIT ?");
        others.Bind(1, scope.player).Bind(2, scope.player).Bind(3, Strangers);
        // The ids are collected first and the cards built afterwards, so Entry's own queries do
        // not run in the middle of this one.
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
        // The running events' own supports; the client offers them on the events' maps alone.
        for (proto::FriendShip& entry : EventSupports::Entries(scope.master, scope.now)) {
            *response->add_ships() = std::move(entry);
        }
        // A sortie borrows only from what was offered here.
        SupportOffers::Remember(db, scope.player, *response);
    });
}

} // namespace zorvan
