/*
 * Reads and writes what a player owns: item amounts, ships with their skills, attributes and
 * skins, and pieces of equipment. Item changes go through `Change`, which checks the item, the
 * balance and the limit before storing, and sends stamina items to `Stamina` instead of the plain
 * table. `AddShip` stores the ship and her skills, reads her back, then adds her default equipment
 * through `AddEquipment`. Nothing here opens a transaction, so steps that belong together rely on
 * the caller's.
 */
#include "server/game/Inventory.h"

#include "platform/Database.h"
#include "server/base/Secrets.h"
#include "server/content/MasterSnapshot.h"
#include "server/game/GameError.h"
#include "server/game/ResultCode.h"
#include "server/game/Stamina.h"

#include <fmt/format.h>

#include <string>

namespace zorvan::Inventory {

namespace {

// Used for an item without a row or with a limit below 1.
constexpr int32_t DefaultLimit = 999999;
constexpr int32_t FullHp = 1000000;

// Cuts the random hex into groups of 8, 4, 4 and 4 digits, and the last group takes the rest.
std::string NewUuid() {
    std::string hex = Secrets::RandomHex(16);
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20));
}

// Writes the final amount, not a difference, so the caller must have read the current one first.
// The upsert covers both a first gain and a later change.
void StoreAmount(Database& db, std::string_view player, int32_t itemId, int32_t amount) {
    DatabaseStatement statement = db.Prepare("INSERT INTO items (player_id, item_id, amount) VALUES (?, ?, ?) "
                                             "ON CONFLICT (player_id, item_id) DO UPDATE SET amount = excluded.amount");
    statement.Bind(1, std::string(player)).Bind(2, int64_t{itemId}).Bind(3, int64_t{amount});
    statement.Step();
}

// Reads columns by position, so the SELECT lists in `Equipment` and `Piece` must keep this same
// order: uuid, eid, level, exp, pos, ship_id, gain_time, locked.
proto::EquipmentStatus ReadEquipment(const DatabaseStatement& row) {
    proto::EquipmentStatus status;
    status.set_uuid(row.Text(0));
    status.set_eid(static_cast<int32_t>(row.Int64(1)));
    status.set_lv(static_cast<int32_t>(row.Int64(2)));
    status.set_exp(static_cast<int32_t>(row.Int64(3)));
    status.set_pos(static_cast<int32_t>(row.Int64(4)));
    status.set_shipid(static_cast<int32_t>(row.Int64(5)));
    status.set_gaintime(row.Int64(6));
    status.set_islocked(row.Int64(7) != 0);
    return status;
}

// Adds what lives in tables of its own. The ship id must already be set on `ship`, since all three
// queries use it.
void FillShipDetails(Database& db, std::string_view player, proto::ShipStatus& ship) {
    DatabaseStatement skills =
        db.Prepare("SELECT skill_id, level FROM ship_skills WHERE player_id = ? AND ship_id = ? ORDER BY skill_id");
    skills.Bind(1, std::string(player)).Bind(2, int64_t{ship.shipid()});
    while (skills.Step()) {
        (*ship.mutable_skilllevel())[static_cast<int32_t>(skills.Int64(0))] = static_cast<int32_t>(skills.Int64(1));
    }
    DatabaseStatement attrs =
        db.Prepare("SELECT node_id, level FROM ship_attrs WHERE player_id = ? AND ship_id = ? ORDER BY seq");
    attrs.Bind(1, std::string(player)).Bind(2, int64_t{ship.shipid()});
    while (attrs.Step()) {
        // Attributes go into a repeated list in the order of `seq`, where skills go into a map
        // that keeps no order.
        proto::ShipStatus::AttrLevelEntry* entry = ship.add_attrlevel();
        entry->set_key(static_cast<int32_t>(attrs.Int64(0)));
        entry->set_value(static_cast<int32_t>(attrs.Int64(1)));
    }
    DatabaseStatement skins =
        db.Prepare("SELECT skin_id FROM ship_skins WHERE player_id = ? AND ship_id = ? ORDER BY skin_id");
    skins.Bind(1, std::string(player)).Bind(2, int64_t{ship.shipid()});
    while (skins.Step()) {
        ship.add_ownskinids(static_cast<int32_t>(skins.Int64(0)));
    }
}

// `ReadShip` reads these by position, so a column added or moved here must be matched there.
constexpr std::string_view ShipColumns = "ship_id, exp, level, hp, love, refit, gain_time, skin";

proto::ShipStatus ReadShip(const DatabaseStatement& row) {
    proto::ShipStatus ship;
    ship.set_shipid(static_cast<int32_t>(row.Int64(0)));
    ship.set_exp(static_cast<int32_t>(row.Int64(1)));
    ship.set_lv(static_cast<int32_t>(row.Int64(2)));
    ship.set_hp(static_cast<int32_t>(row.Int64(3)));
    ship.set_loveindex(static_cast<int32_t>(row.Int64(4)));
    ship.set_refit(row.Int64(5) != 0);
    ship.set_gaintime(row.Int64(6));
    ship.set_currentskinid(static_cast<int32_t>(row.Int64(7)));
    return ship;
}

} // namespace

int32_t Limit(const MasterSnapshot& master, int32_t itemId) {
    // Checked before the master row, so a limit set there has no effect on stamina.
    if (Stamina::IsStamina(itemId)) {
        return Stamina::Ceiling;
    }
    const MasterSnapshot::Item* item = master.FindItem(itemId);
    return item != nullptr && item->limit >= 1 ? item->limit : DefaultLimit;
}

int32_t Amount(Database& db, const MasterSnapshot& master, std::string_view player, int32_t itemId, int64_t now) {
    if (Stamina::IsStamina(itemId)) {
        // Stamina is asked of `Stamina` with the current time; the amount in the items table is
        // not used for it.
        return Stamina::Read(db, master, player, itemId, now, false).amount;
    }
    DatabaseStatement statement = db.Prepare("SELECT amount FROM items WHERE player_id = ? AND item_id = ?");
    statement.Bind(1, std::string(player)).Bind(2, int64_t{itemId});
    // No row means the player has none, so a missing item and an amount of 0 look alike.
    return statement.Step() ? static_cast<int32_t>(statement.Int64(0)) : 0;
}

int32_t Change(Database& db, const MasterSnapshot& master, std::string_view player, int32_t itemId, int32_t delta,
               int64_t now) {
    if (master.FindItem(itemId) == nullptr) {
        throw GameError(grpc::StatusCode::INVALID_ARGUMENT, fmt::format("no item {}", itemId));
    }
    // Added in 64 bits, so a large gain cannot wrap round and slip past the checks below.
    int64_t amount = int64_t{Amount(db, master, player, itemId, now)} + delta;
    if (amount < 0) {
        throw GameError(ResultCode::Item_Not_Enough, fmt::format("not enough of item {}", itemId));
    }
    // Only a gain is held to the limit, so an amount already above it can still be spent. With a
    // limit of 999999, 999990 plus 9 is accepted and plus 10 is refused whole, not cut down to
    // fit.
    if (delta > 0 && amount > Limit(master, itemId)) {
        throw GameError(ResultCode::Item_Full, fmt::format("item {} would pass its limit", itemId));
    }
    if (Stamina::IsStamina(itemId)) {
        Stamina::Set(db, master, player, itemId, static_cast<int32_t>(amount), now);
    } else {
        StoreAmount(db, player, itemId, static_cast<int32_t>(amount));
    }
    return static_cast<int32_t>(amount);
}

// Lists the items that have a row, by id. A stamina item is listed only if it has a row too, but
// with the amount that `Stamina` reports.
std::vector<std::pair<int32_t, int32_t>> Items(Database& db, const MasterSnapshot& master, std::string_view player,
                                               int64_t now) {
    std::vector<std::pair<int32_t, int32_t>> items;
    DatabaseStatement statement = db.Prepare("SELECT item_id, amount FROM items WHERE player_id = ? ORDER BY item_id");
    statement.Bind(1, std::string(player));
    while (statement.Step()) {
        auto id = static_cast<int32_t>(statement.Int64(0));
        auto amount = static_cast<int32_t>(statement.Int64(1));
        items.emplace_back(id,
                           Stamina::IsStamina(id) ? Stamina::Read(db, master, player, id, now, false).amount : amount);
    }
    return items;
}

bool OwnsShip(Database& db, std::string_view player, int32_t shipId) {
    DatabaseStatement statement = db.Prepare("SELECT 1 FROM ships WHERE player_id = ? AND ship_id = ?");
    statement.Bind(1, std::string(player)).Bind(2, int64_t{shipId});
    return statement.Step();
}

// Expects a ship the player does not own yet; `Grants::Give` checks that with `OwnsShip` first.
// The first entry returned is the ship, followed by one for each piece she is fitted with.
std::vector<proto::ItemEntity> AddShip(Database& db, const MasterSnapshot& master, std::string_view player,
                                       int32_t shipId, int64_t now) {
    const MasterSnapshot::Ship* row = master.FindShip(shipId);
    if (row == nullptr) {
        throw GameError(grpc::StatusCode::INVALID_ARGUMENT, fmt::format("no ship {}", shipId));
    }
    DatabaseStatement insert =
        db.Prepare("INSERT INTO ships (player_id, ship_id, exp, level, hp, love, refit, gain_time, skin) "
                   "VALUES (?, ?, 0, 1, ?, 0, 0, ?, 0)");
    insert.Bind(1, std::string(player)).Bind(2, int64_t{shipId}).Bind(3, int64_t{FullHp}).Bind(4, now);
    insert.Step();
    for (int32_t skill : row->skills) {
        // A zero is an empty skill slot.
        if (skill != 0) {
            // A skill that reinforcement points unlock waits, locked, until the ship has them.
            auto found = master.skills.find(skill);
            // Level -1 marks a locked skill. One that needs no points, or has no row in the master
            // data, starts at level 1.
            int64_t level = found != master.skills.end() && found->second.requirePoint > 0 ? -1 : 1;
            // The same skill named twice in the ship's row is stored once instead of failing the
            // insert.
            DatabaseStatement add = db.Prepare(
                "INSERT OR IGNORE INTO ship_skills (player_id, ship_id, skill_id, level) VALUES (?, ?, ?, ?)");
            add.Bind(1, std::string(player)).Bind(2, int64_t{shipId}).Bind(3, int64_t{skill}).Bind(4, level);
            add.Step();
        }
    }
    // The status is read back only now, after the skills are stored, so that the entry includes
    // them. The types 5 and 1 set below are the values of `Grants::Ship` and `Grants::Equipment`.
    std::vector<proto::ItemEntity> grants(1);
    grants[0].set_type(5);
    grants[0].set_id(shipId);
    grants[0].set_num(1);
    *grants[0].mutable_shipstatus() = *Ship(db, player, shipId);
    // The index is the slot, so a skipped default leaves its slot empty and the others in place:
    // defaults of A, 0, B fit A in slot 0 and B in slot 2.
    for (int32_t pos = 0; pos < static_cast<int32_t>(row->defaultEquipment.size()); ++pos) {
        int32_t equipmentId = row->defaultEquipment[static_cast<size_t>(pos)];
        // Unknown default equipment is passed over here, because `AddEquipment` would throw and
        // refuse the whole ship.
        if (equipmentId == 0 || !master.equipment.contains(equipmentId)) {
            continue;
        }
        proto::ItemEntity& piece = grants.emplace_back();
        piece.set_type(1);
        piece.set_id(equipmentId);
        piece.set_num(1);
        *piece.mutable_equipmentstatus() = AddEquipment(db, master, player, equipmentId, now, shipId, pos);
    }
    return grants;
}

// Returns the status it built rather than reading the row back, so the two must agree: experience
// and the lock stay unset in the message and are 0 in the row.
proto::EquipmentStatus AddEquipment(Database& db, const MasterSnapshot& master, std::string_view player,
                                    int32_t equipmentId, int64_t now, int32_t shipId, int32_t pos) {
    if (!master.equipment.contains(equipmentId)) {
        throw GameError(grpc::StatusCode::INVALID_ARGUMENT, fmt::format("no equipment {}", equipmentId));
    }
    proto::EquipmentStatus status;
    status.set_uuid(NewUuid());
    status.set_eid(equipmentId);
    // A new piece has no experience, which every rarity's table puts at level 0.
    status.set_lv(0);
    // A ship id of 0 means nobody wears the piece, and its slot is then 0 whatever the caller
    // passed.
    status.set_pos(shipId != 0 ? pos : 0);
    status.set_shipid(shipId);
    status.set_gaintime(now);
    DatabaseStatement insert =
        db.Prepare("INSERT INTO equipment (uuid, player_id, eid, level, exp, pos, ship_id, gain_time, locked) "
                   "VALUES (?, ?, ?, ?, 0, ?, ?, ?, 0)");
    insert.Bind(1, status.uuid())
        .Bind(2, std::string(player))
        .Bind(3, int64_t{equipmentId})
        .Bind(4, int64_t{status.lv()})
        .Bind(5, int64_t{status.pos()})
        .Bind(6, int64_t{shipId})
        .Bind(7, now);
    insert.Step();
    return status;
}

std::vector<proto::ShipStatus> Ships(Database& db, std::string_view player) {
    std::vector<proto::ShipStatus> ships;
    // Ships gained at the same time are ordered by id, which keeps the list stable between calls.
    DatabaseStatement statement =
        db.Prepare(fmt::format("SELECT {} FROM ships WHERE player_id = ? ORDER BY gain_time, ship_id", ShipColumns));
    statement.Bind(1, std::string(player));
    while (statement.Step()) {
        ships.push_back(ReadShip(statement));
    }
    // Details are filled in after the list has been read to its end, at three further queries per
    // ship.
    for (proto::ShipStatus& ship : ships) {
        FillShipDetails(db, player, ship);
    }
    return ships;
}

std::optional<proto::ShipStatus> Ship(Database& db, std::string_view player, int32_t shipId) {
    DatabaseStatement statement =
        db.Prepare(fmt::format("SELECT {} FROM ships WHERE player_id = ? AND ship_id = ?", ShipColumns));
    statement.Bind(1, std::string(player)).Bind(2, int64_t{shipId});
    if (!statement.Step()) {
        return std::nullopt;
    }
    proto::ShipStatus ship = ReadShip(statement);
    FillShipDetails(db, player, ship);
    return ship;
}

// Without a ship id this lists all the player's pieces; with one, just those she wears. An id of 0
// gives the pieces nobody wears.
std::vector<proto::EquipmentStatus> Equipment(Database& db, std::string_view player, std::optional<int32_t> shipId) {
    std::vector<proto::EquipmentStatus> pieces;
    // Pieces given in one call can share a gain time, so `rowid` breaks the tie.
    DatabaseStatement statement =
        db.Prepare("SELECT uuid, eid, level, exp, pos, ship_id, gain_time, locked FROM equipment "
                   "WHERE player_id = ? AND (? IS NULL OR ship_id = ?) ORDER BY gain_time, rowid");
    // Bound to both placeholders: a null makes the first test true and lets each row through,
    // while a number leaves the decision to the comparison.
    DatabaseValue wearer = shipId ? DatabaseValue(int64_t{*shipId}) : DatabaseValue();
    statement.Bind(1, std::string(player)).Bind(2, wearer).Bind(3, wearer);
    while (statement.Step()) {
        pieces.push_back(ReadEquipment(statement));
    }
    return pieces;
}

// The player is part of the search, so a uuid that belongs to someone else gives the same empty
// result as an unknown one.
std::optional<proto::EquipmentStatus> Piece(Database& db, std::string_view player, const std::string& uuid) {
    DatabaseStatement statement =
        db.Prepare("SELECT uuid, eid, level, exp, pos, ship_id, gain_time, locked FROM equipment "
                   "WHERE uuid = ? AND player_id = ?");
    statement.Bind(1, uuid).Bind(2, std::string(player));
    if (!statement.Step()) {
        return std::nullopt;
    }
    return ReadEquipment(statement);
}

} // namespace zorvan::Inventory
