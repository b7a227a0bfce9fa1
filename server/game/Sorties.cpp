/*
 * Keeps a player's running sortie and map progress in the database and builds the map messages for
 * the client from them. Find loads the sortie row into a Sortie, the caller changes it, and Save
 * writes the whole row back; Require is the variant of Find that refuses a wrong map or an expired
 * sortie. Hit points of the player's own ships live apart in sortie_ships, where a missing row
 * means full. End clears both tables, while maps and passed_stages outlast the sortie. No function
 * here opens a transaction, so grouping several calls into one is up to the caller.
 */
#include "server/game/Sorties.h"

#include "platform/Database.h"
#include "server/content/MasterSnapshot.h"
#include "server/game/EventSupports.h"
#include "server/game/GameError.h"
#include "server/game/Inventory.h"
#include "server/game/Players.h"
#include "server/game/ResultCode.h"
#include "server/game/SortieRules.h"

#include <fmt/format.h>

#include <charconv>

namespace zorvan::Sorties {

namespace {

std::string Owned(std::string_view player) {
    return std::string(player);
}

// The lock on a fleet is the unlock_time of its deck row, and 0 lifts it at once instead of
// waiting for the stored time.
void FreeFleet(Database& db, std::string_view player, int32_t deckId) {
    DatabaseStatement free = db.Prepare("UPDATE decks SET unlock_time = 0 WHERE player_id = ? AND deck_id = ?");
    free.Bind(1, Owned(player)).Bind(2, int64_t{deckId});
    free.Step();
}

} // namespace

// All eight slots are written, empty ones included, so that positions survive the round trip
// through ParseMembers: a fleet of ship 12 and the support ship becomes "12,-1,0,0,0,0,0,0".
std::string MembersText(const std::array<int32_t, 8>& members) {
    std::string text;
    for (int32_t value : members) {
        text += text.empty() ? "" : ",";
        text += std::to_string(value);
    }
    return text;
}

// Reads leniently: missing entries stay 0 and entries after the eighth are ignored. from_chars
// leaves its target alone when it fails, so an unreadable entry also stays 0 and the later ones
// keep their slots: "5,,7" gives 5, 0, 7 and then zeros.
std::array<int32_t, 8> ParseMembers(std::string_view text) {
    std::array<int32_t, 8> members{};
    size_t slot = 0;
    for (size_t start = 0; start <= text.size() && slot < members.size();) {
        // Without another comma, find returns npos, which the minimum turns into the end of the
        // text; start then passes the size and the loop ends.
        size_t comma = std::min(text.find(',', start), text.size());
        std::from_chars(text.data() + start, text.data() + comma, members[slot++]);
        start = comma + 1;
    }
    return members;
}

std::optional<Sortie> Find(Database& db, std::string_view player) {
    // The reads below go by position in this list, counted from 0, so a new column belongs at the
    // end or shifts every number after it. The coalesce calls turn NULL into the empty text that
    // Sortie uses for "none".
    DatabaseStatement statement =
        db.Prepare("SELECT map_id, deck_id, current_stage, start_time, revives_left, members, support_pid, "
                   "support_ship, support_hp, scouting, anti_air, air_supremacy, battle_stage, "
                   "coalesce(battle_key, ''), coalesce(result_digest, ''), coalesce(result, ''), "
                   "coalesce(drop_seed, '') "
                   "FROM sorties WHERE player_id = ?");
    statement.Bind(1, Owned(player));
    if (!statement.Step()) {
        return std::nullopt;
    }
    Sortie sortie;
    auto number = [&](int column) { return static_cast<int32_t>(statement.Int64(column)); };
    sortie.mapId = number(0);
    sortie.deckId = number(1);
    sortie.currentStage = number(2);
    sortie.startTime = statement.Int64(3);
    sortie.revivesLeft = number(4);
    sortie.members = ParseMembers(statement.Text(5));
    sortie.supportPid = statement.Text(6);
    sortie.supportShip = number(7);
    sortie.supportHp = number(8);
    sortie.scouting = number(9);
    sortie.antiAir = number(10);
    sortie.airSupremacy = number(11);
    sortie.battleStage = number(12);
    sortie.battleKey = statement.Text(13);
    sortie.resultDigest = statement.Text(14);
    sortie.result = statement.Text(15);
    sortie.dropSeed = statement.Text(16);
    return sortie;
}

// Replaces the row as a whole, so the Sortie should come from Find or be filled in completely: a
// field left at its default overwrites what was stored. Hit points of the player's own ships are
// not part of it and go through SetShipHp.
void Save(Database& db, std::string_view player, const Sortie& sortie) {
    DatabaseStatement save = db.Prepare(
        "INSERT OR REPLACE INTO sorties (player_id, map_id, deck_id, current_stage, start_time, revives_left, "
        "members, support_pid, support_ship, support_hp, scouting, anti_air, air_supremacy, battle_stage, "
        "battle_key, result_digest, result, drop_seed) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Parameters count from 1 and follow the column list of the statement, not the order of the
    // fields in Sortie; dropSeed, for one, comes last here.
    save.Bind(1, Owned(player))
        .Bind(2, int64_t{sortie.mapId})
        .Bind(3, int64_t{sortie.deckId})
        .Bind(4, int64_t{sortie.currentStage})
        .Bind(5, sortie.startTime)
        .Bind(6, int64_t{sortie.revivesLeft})
        .Bind(7, MembersText(sortie.members))
        .Bind(8, sortie.supportPid)
        .Bind(9, int64_t{sortie.supportShip})
        .Bind(10, int64_t{sortie.supportHp})
        .Bind(11, int64_t{sortie.scouting})
        .Bind(12, int64_t{sortie.antiAir})
        .Bind(13, int64_t{sortie.airSupremacy})
        .Bind(14, int64_t{sortie.battleStage})
        .Bind(15, sortie.battleKey)
        .Bind(16, sortie.resultDigest)
        .Bind(17, sortie.result)
        .Bind(18, sortie.dropSeed);
    save.Step();
}

void End(Database& db, std::string_view player) {
    // The deck id is known only from the sortie row, so the fleet must be freed before that row is
    // deleted. Without a sortie this step is skipped, and calling End again does no harm.
    if (std::optional<Sortie> sortie = Find(db, player)) {
        FreeFleet(db, player, sortie->deckId);
    }
    // Deleting the sortie_ships rows is what makes the ships whole again, since a ship without a
    // row counts as full. A table name cannot be a bound parameter, hence the concatenation of
    // these two fixed names.
    for (const char* table : {"sorties", "sortie_ships"}) {
        DatabaseStatement clear = db.Prepare(std::string("DELETE FROM ") + table + " WHERE player_id = ?");
        clear.Bind(1, Owned(player));
        clear.Step();
    }
}

// The last moment is exclusive: a sortie started at 1000 is over from 1000 + 172800 = 173800 on.
// The tutorial is looked up only once that time has come.
bool Expired(Database& db, std::string_view player, const Sortie& sortie, int64_t now) {
    return now >= sortie.startTime + SortieRules::SortieSeconds && !Players::InTutorial(db, player);
}

Sortie Require(Database& db, std::string_view player, int32_t mapId, int64_t now) {
    std::optional<Sortie> sortie = Find(db, player);
    // A sortie on another map is refused just like none at all, and it is left untouched.
    if (!sortie || sortie->mapId != mapId) {
        throw GameError(ResultCode::Battle_Map_Finished, fmt::format("no sortie on map {}", mapId));
    }
    if (Expired(db, player, *sortie, now)) {
        GameError timeout(ResultCode::Battle_Map_Timeout, fmt::format("the sortie on map {} is over", mapId));
        // The ending travels with the error as a callback instead of being run here, and it works
        // on the database handed to it. The callback owns a copy of the player id, because the
        // view could be dangling by the time it runs.
        timeout.keep = [player = Owned(player)](Database& kept) { End(kept, player); };
        throw timeout;
    }
    return *sortie;
}

bool ExpireAtLogin(Database& db, std::string_view player, int64_t now) {
    std::optional<Sortie> sortie = Find(db, player);
    if (!sortie || !Expired(db, player, *sortie, now)) {
        return false;
    }
    // Nothing is thrown on this path, so the sortie can be ended directly, unlike in Require.
    End(db, player);
    return true;
}

// Holds only the ships that have a stored row; callers must read a missing ship as FullHp, not as
// 0. The support ship is not in here, its value is supportHp of the Sortie.
std::map<int32_t, int32_t> ShipHp(Database& db, std::string_view player) {
    std::map<int32_t, int32_t> hp;
    DatabaseStatement statement = db.Prepare("SELECT ship_id, hp FROM sortie_ships WHERE player_id = ?");
    statement.Bind(1, Owned(player));
    while (statement.Step()) {
        hp[static_cast<int32_t>(statement.Int64(0))] = static_cast<int32_t>(statement.Int64(1));
    }
    return hp;
}

// The value is stored as given, without a range check, so the caller keeps it between 0 and
// FullHp.
void SetShipHp(Database& db, std::string_view player, int32_t shipId, int32_t hp) {
    DatabaseStatement set = db.Prepare("INSERT OR REPLACE INTO sortie_ships (player_id, ship_id, hp) VALUES (?, ?, ?)");
    set.Bind(1, Owned(player)).Bind(2, int64_t{shipId}).Bind(3, int64_t{hp});
    set.Step();
}

// The order is that in which the points were passed, as numbered by Pass.
std::vector<int32_t> Passed(Database& db, std::string_view player, int32_t mapId) {
    std::vector<int32_t> passed;
    DatabaseStatement statement =
        db.Prepare("SELECT stage_id FROM passed_stages WHERE player_id = ? AND map_id = ? ORDER BY seq");
    statement.Bind(1, Owned(player)).Bind(2, int64_t{mapId});
    while (statement.Step()) {
        passed.push_back(static_cast<int32_t>(statement.Int64(0)));
    }
    return passed;
}

bool Pass(Database& db, std::string_view player, int32_t mapId, int32_t stageId) {
    // The subquery numbers the points for each player and map on their own, from 1, as coalesce
    // covers the empty case. A point already recorded is ignored and keeps its old number.
    DatabaseStatement pass =
        db.Prepare("INSERT OR IGNORE INTO passed_stages (player_id, map_id, stage_id, seq) VALUES (?, ?, ?, "
                   "(SELECT coalesce(max(seq), 0) + 1 FROM passed_stages WHERE player_id = ? AND map_id = ?))");
    pass.Bind(1, Owned(player))
        .Bind(2, int64_t{mapId})
        .Bind(3, int64_t{stageId})
        .Bind(4, Owned(player))
        .Bind(5, int64_t{mapId});
    pass.Step();
    // changes() reports on the latest completed insert, update or delete of the connection, so no
    // other write may come between the insert and this query.
    DatabaseStatement changed = db.Prepare("SELECT changes()");
    return changed.Step() && changed.Int64(0) > 0;
}

// A map without a record counts as not cleared.
bool IsCleared(Database& db, std::string_view player, int32_t mapId) {
    DatabaseStatement statement = db.Prepare("SELECT is_clear FROM maps WHERE player_id = ? AND map_id = ?");
    statement.Bind(1, Owned(player)).Bind(2, int64_t{mapId});
    return statement.Step() && statement.Int64(0) != 0;
}

bool Clear(Database& db, const MasterSnapshot& master, std::string_view player, int32_t mapId) {
    if (IsCleared(db, player, mapId)) {
        return false;
    }
    // The update below changes nothing when the row is missing, so the record has to exist first.
    Touch(db, master, player, mapId);
    DatabaseStatement clear = db.Prepare("UPDATE maps SET is_clear = 1 WHERE player_id = ? AND map_id = ?");
    clear.Bind(1, Owned(player)).Bind(2, int64_t{mapId});
    clear.Step();
    return true;
}

// An existing record is left as it is, its clear flag included. A map id unknown to the master
// data is still recorded, with harbor type 0.
void Touch(Database& db, const MasterSnapshot& master, std::string_view player, int32_t mapId) {
    const MasterSnapshot::Lane* lane = master.FindLane(mapId);
    DatabaseStatement insert =
        db.Prepare("INSERT OR IGNORE INTO maps (player_id, map_id, harbor_type, is_clear) VALUES (?, ?, ?, 0)");
    insert.Bind(1, Owned(player)).Bind(2, int64_t{mapId}).Bind(3, int64_t{lane != nullptr ? lane->type : 0});
    insert.Step();
}

bool Unlocked(Database& db, const MasterSnapshot& master, std::string_view player, int32_t laneId, int64_t now) {
    const MasterSnapshot::Lane* lane = master.FindLane(laneId);
    // An unknown lane counts as locked. The cheap checks on master data come first, and the
    // database is asked only for a lane with a dependency.
    if (lane == nullptr || !SortieRules::LaneOpen(*lane, now)) {
        return false;
    }
    return lane->dependency == 0 || IsCleared(db, player, lane->dependency);
}

std::optional<proto::ShipStatus> SortieShip(Database& db, const MasterSnapshot& master, std::string_view player,
                                            const Sortie& sortie, int32_t shipId) {
    if (shipId == -1) {
        if (sortie.supportPid.empty()) {
            return std::nullopt;
        }
        // supportPid holds either an event's id or a player's id, and the two kinds are looked up
        // in different places. Either way the hit points are then overwritten with those of this
        // sortie.
        std::optional<proto::ShipStatus> ship = EventSupports::IsEventId(sortie.supportPid)
                                                    ? EventSupports::Ship(master, sortie.supportPid)
                                                    : Inventory::Ship(db, sortie.supportPid, sortie.supportShip);
        if (ship) {
            ship->set_hp(sortie.supportHp);
        }
        return ship;
    }
    // The ship is looked up among all the player has; whether it belongs to the sortie's members
    // is for the caller to check.
    std::optional<proto::ShipStatus> ship = Inventory::Ship(db, player, shipId);
    if (ship) {
        std::map<int32_t, int32_t> hp = ShipHp(db, player);
        auto found = hp.find(shipId);
        ship->set_hp(found != hp.end() ? found->second : SortieRules::FullHp);
    }
    return ship;
}

proto::MapInfoResp MapState(Database& db, const MasterSnapshot& master, std::string_view player, int32_t mapId) {
    proto::MapInfoResp map;
    map.set_mapid(mapId);
    map.set_isclear(IsCleared(db, player, mapId));
    for (int32_t stage : Passed(db, player, mapId)) {
        map.add_passedstageids(stage);
    }
    // Asking for the mutable message marks the field as present, so it is there, though empty,
    // even without a support ship or a sortie.
    map.mutable_friendstatus();
    std::optional<Sortie> sortie = Find(db, player);
    // Any map other than the sortie's ends here, with just its clear flag and passed points.
    if (!sortie || sortie->mapId != mapId) {
        return map;
    }
    map.set_currentstage(sortie->currentStage);
    // A start of 0 tells the client that the sortie has no time limit, as one of the first-play tutorial has.
    map.set_starttime(Players::InTutorial(db, player) ? 0 : sortie->startTime);
    map.set_revivetimeleft(sortie->revivesLeft);
    // Read once for the whole fleet; going through SortieShip would query the table again for each
    // member.
    std::map<int32_t, int32_t> hp = ShipHp(db, player);
    for (int32_t member : sortie->members) {
        // Every slot is added, also 0 and -1, so that the index still tells the slot. The status
        // list holds only the owned ships that were found, so the two lists do not line up by
        // index.
        map.add_shipdeck(member);
        if (member <= 0) {
            continue;
        }
        if (std::optional<proto::ShipStatus> ship = Inventory::Ship(db, player, member)) {
            auto found = hp.find(member);
            ship->set_hp(found != hp.end() ? found->second : SortieRules::FullHp);
            *map.add_status() = std::move(*ship);
        }
    }
    if (std::optional<proto::ShipStatus> support = SortieShip(db, master, player, *sortie, -1)) {
        *map.mutable_friendstatus() = std::move(*support);
        std::vector<proto::EquipmentStatus> pieces =
            EventSupports::IsEventId(sortie->supportPid)
                ? EventSupports::Equipment(master, sortie->supportPid)
                : Inventory::Equipment(db, sortie->supportPid, sortie->supportShip);
        for (proto::EquipmentStatus& piece : pieces) {
            *map.add_friendequipments() = std::move(piece);
        }
        map.set_supportpid(sortie->supportPid);
        // The name is set only if a player record exists for the id.
        if (std::optional<Players::Record> owner = Players::Find(db, sortie->supportPid)) {
            map.set_supportname(owner->name);
        }
    }
    // The sortie's values of every battle stage: they follow from the fleet's totals sent at the start.
    for (const auto& [id, point] : master.points) {
        // The start time serves as the seed and stays the same for the whole sortie, so asking for
        // the map again shows the same surprises.
        if (point.laneId == mapId &&
            (point.kind == MasterSnapshot::Point::Red || point.kind == MasterSnapshot::Point::Boss)) {
            (*map.mutable_stageinfos())[id] =
                SortieRules::StageValues(point, sortie->scouting, sortie->antiAir, sortie->airSupremacy,
                                         static_cast<uint64_t>(sortie->startTime));
        }
    }
    return map;
}

std::vector<proto::MapInfoResp> AllMaps(Database& db, const MasterSnapshot& master, std::string_view player) {
    std::vector<int32_t> ids;
    DatabaseStatement maps = db.Prepare("SELECT map_id FROM maps WHERE player_id = ? ORDER BY map_id");
    maps.Bind(1, Owned(player));
    while (maps.Step()) {
        ids.push_back(static_cast<int32_t>(maps.Int64(0)));
    }
    std::vector<proto::MapInfoResp> all;
    all.reserve(ids.size());
    // The ids are collected before MapState runs its own queries. At most one of these maps, that
    // of the sortie, gets more than the short answer.
    for (int32_t id : ids) {
        all.push_back(MapState(db, master, player, id));
    }
    return all;
}

} // namespace zorvan::Sorties
