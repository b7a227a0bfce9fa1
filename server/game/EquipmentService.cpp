/*
 * Fits, upgrades, locks and disenchants a player's equipment, each call inside the transaction of
 * `Calls::Run`. A piece is one `equipment` row whose `ship_id` and `pos` say where it is, with
 * ship 0 for the store, so moving it is one update of that row. The helpers refuse by throwing,
 * and some checks come after writes, so the rules rely on the transaction undoing a refused call.
 * Upgrade and Disenchant use things up, so they keep their answer through `Replies` and look for a
 * kept one first.
 */
#include "server/game/EquipmentService.h"

#include "platform/Database.h"
#include "server/content/MasterSnapshot.h"
#include "server/game/Calls.h"
#include "server/game/Fleets.h"
#include "server/game/GameError.h"
#include "server/game/Grants.h"
#include "server/game/Inventory.h"
#include "server/game/Replies.h"
#include "server/game/Sorties.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace zorvan {

namespace {

// The item that pays the coin cost of an upgrade.
constexpr int32_t CoinId = 1201;
// `LevelOf` climbs no further than this, and Upgrade refuses to add experience to a piece that has
// reached it.
constexpr int32_t MaxLevel = 10;
// Slots run from 0 to 4; in a change request, -1 stands for taking the piece off.
constexpr int32_t SlotCount = 5;

// Because it never returns, `RequirePiece` can end with it, and code after a failed check may
// count on the check, as ChangeEquipment does when it dereferences `ship`.
[[noreturn]] void Invalid(const std::string& message) {
    throw GameError(grpc::StatusCode::INVALID_ARGUMENT, message);
}

// The lookup goes by player as well as uuid, so a piece of another player is refused like one that
// does not exist.
proto::EquipmentStatus RequirePiece(CallScope& scope, const std::string& uuid) {
    if (std::optional<proto::EquipmentStatus> piece = Inventory::Piece(scope.db, scope.player, uuid)) {
        return *piece;
    }
    Invalid(fmt::format("the player owns no equipment {}", uuid));
}

/// Equipment never changes on a ship that is out: on the sortie in progress or on an expedition.
void RequireAtHome(CallScope& scope, int32_t shipId) {
    // Callers pass a piece's `shipid` unchecked; a piece in the store has no ship that could be
    // out.
    if (shipId <= 0) {
        return;
    }
    std::optional<Sorties::Sortie> sortie = Sorties::Find(scope.db, scope.player);
    // A stored sortie whose `currentStage` is 0 does not count as being out, so its members can
    // still be changed.
    if (sortie && sortie->currentStage != 0 &&
        std::find(sortie->members.begin(), sortie->members.end(), shipId) != sortie->members.end()) {
        throw GameError(grpc::StatusCode::FAILED_PRECONDITION, fmt::format("ship {} is on a sortie", shipId));
    }
    if (int32_t fleet = Fleets::ExpeditionOf(scope.db, scope.player, shipId); fleet != 0) {
        throw GameError(grpc::StatusCode::FAILED_PRECONDITION,
                        fmt::format("ship {} is away on the expedition of fleet {}", shipId, fleet));
    }
}

// Moves a piece by overwriting its place, which also takes it off the ship it was on. Ship 0 with
// position 0 puts it in the store. It does not look whether the slot is free; ChangeEquipment
// clears the slot's former piece itself.
void Fit(CallScope& scope, const std::string& uuid, int32_t shipId, int32_t pos) {
    DatabaseStatement update =
        scope.db.Prepare("UPDATE equipment SET ship_id = ?, pos = ? WHERE player_id = ? AND uuid = ?");
    update.Bind(1, int64_t{shipId}).Bind(2, int64_t{pos}).Bind(3, scope.player).Bind(4, uuid);
    update.Step();
}

/// What ship `shipId` of the player may carry: her own limit and what her reinforcement added to it.
int32_t WeightLimit(CallScope& scope, const MasterSnapshot::Ship& ship) {
    int64_t limit = ship.weightLimit;
    DatabaseStatement nodes =
        scope.db.Prepare("SELECT node_id, level FROM ship_attrs WHERE player_id = ? AND ship_id = ?");
    nodes.Bind(1, scope.player).Bind(2, int64_t{ship.id});
    // Each matching node adds its level times its value: a limit of 100 with one weight node at
    // level 3 and value 5 gives 115. Nodes without a master row, for another attribute or at level
    // 0 add nothing.
    while (nodes.Step()) {
        auto node = scope.master.strengths.find(static_cast<int32_t>(nodes.Int64(0)));
        if (node != scope.master.strengths.end() && node->second.targetAttr == MasterSnapshot::WeightAttr &&
            nodes.Int64(1) > 0) {
            limit += nodes.Int64(1) * node->second.value;
        }
    }
    // The sum is kept in 64 bits and clamped, so the narrowing cannot wrap.
    return static_cast<int32_t>(std::clamp<int64_t>(limit, 0, INT32_MAX));
}

/// The weight of what the ship wears now.
int64_t Carried(CallScope& scope, int32_t shipId) {
    // A piece without a weight row counts as 0. The sum reads the database afresh, so
    // ChangeEquipment can call it before and after its writes to compare.
    int64_t total = 0;
    for (const proto::EquipmentStatus& piece : Inventory::Equipment(scope.db, scope.player, shipId)) {
        auto weight = scope.master.equipmentWeight.find(piece.eid());
        total += weight != scope.master.equipmentWeight.end() ? weight->second : 0;
    }
    return total;
}

/// The level that `exp` experience reaches on the table of `rarity`.
int32_t LevelOf(const MasterSnapshot& master, int32_t rarity, int32_t exp) {
    // Rows are keyed by rarity times 1000 plus level, so rarity 3, level 2 is 3002, and hold the
    // total experience that level needs. With 100 for level 1 and 300 for level 2, 250 experience
    // gives level 1. The first missing row ends the climb, so a shorter table has a lower top
    // level.
    int32_t level = 0;
    for (int32_t next = 1; next <= MaxLevel; ++next) {
        auto row = master.equipmentExp.find(rarity * 1000 + next);
        if (row == master.equipmentExp.end() || exp < row->second) {
            break;
        }
        level = next;
    }
    return level;
}

// Equipment without a rarity row is treated as rarity 1, both for its level table and for what it
// returns.
int32_t RarityOf(const MasterSnapshot& master, int32_t equipmentId) {
    auto row = master.equipmentRarity.find(equipmentId);
    return row != master.equipmentRarity.end() ? row->second : 1;
}

} // namespace

// The order matters: `ReturnedItems` uses a rarity minus one as an index here and walks from the
// last, largest item down. It returns one shared vector, so iterators from separate calls can be
// compared, as Upgrade does.
const std::vector<EquipmentRules::ExpItem>& EquipmentRules::ExpItems() {
    static const std::vector<ExpItem> items = {
        {4301, 50, 50}, {4302, 100, 75}, {4303, 200, 100}, {4304, 400, 125}, {4305, 800, 150}};
    return items;
}

// Gives one item for the piece's rarity, then pays back half its experience in the largest items
// first. For rarity 3 and 130 experience, that is one 4303, then 65 to pay back: one 4301 for 50,
// and the last 15 are lost. Items that get nothing stay in the result with count 0, and a rarity
// outside the table adds no item.
std::vector<std::pair<int32_t, int32_t>> EquipmentRules::ReturnedItems(int32_t rarity, int32_t exp) {
    const std::vector<ExpItem>& items = ExpItems();
    std::vector<std::pair<int32_t, int32_t>> result;
    for (const ExpItem& item : items) {
        result.emplace_back(item.id, 0);
    }
    if (rarity >= 1 && rarity <= static_cast<int32_t>(items.size())) {
        ++result[static_cast<size_t>(rarity - 1)].second;
    }
    int32_t rest = std::max(exp, 0) / 2;
    for (size_t i = items.size(); i-- > 0;) {
        int32_t count = rest / items[i].exp;
        result[i].second += count;
        rest -= count * items[i].exp;
    }
    return result;
}

grpc::Status EquipmentService::ChangeEquipment(grpc::ServerContext* context,
                                               const proto::ChangeShipEquipmentReq* request, proto::EmptyMessage*) {
    return calls.Run(context, "Equipment.ChangeEquipment", Calls::Access::Session, [&](CallScope& scope) {
        int32_t target = request->targetship();
        if (!Inventory::OwnsShip(scope.db, scope.player, target)) {
            Invalid(fmt::format("the player owns no ship {}", target));
        }
        RequireAtHome(scope, target);
        const MasterSnapshot::Ship* ship = scope.master.FindShip(target);
        if (ship == nullptr) {
            Invalid(fmt::format("ship {} has no row", target));
        }
        // Must be read before the first `Fit`, as it is the baseline for the weight check at the
        // end.
        const int64_t carried = Carried(scope, target);
        // The map has no order: every piece taken off is taken off before any is fitted, so that a swap within
        // one request never sees two pieces in one slot.
        std::map<std::string, int32_t> changes(request->equipmentchange().begin(), request->equipmentchange().end());
        // Slots this request gives a piece: it refuses two pieces for one slot, and later tells
        // which old pieces must make way.
        std::set<int32_t> filled;
        for (const auto& [uuid, pos] : changes) {
            proto::EquipmentStatus piece = RequirePiece(scope, uuid);
            if (pos < -1 || pos >= SlotCount) {
                Invalid(fmt::format("ship {} has no slot {}", target, pos));
            }
            if (pos >= 0 && !filled.insert(pos).second) {
                Invalid(fmt::format("two pieces for slot {} of ship {}", pos, target));
            }
            // Whether it comes from the store, another slot or another ship, a piece goes only where its kind fits.
            if (pos >= 0 && !scope.master.Fits(*ship, static_cast<size_t>(pos), piece.eid())) {
                Invalid(fmt::format("equipment {} does not fit slot {} of ship {}", piece.eid(), pos, target));
            }
            // The piece may come from another ship, and that one must be at home too.
            RequireAtHome(scope, piece.shipid());
            if (pos == -1) {
                // Taking off a piece that is not on the target ship is passed over, so one request
                // cannot strip another ship this way.
                if (piece.shipid() == target) {
                    Fit(scope, uuid, 0, 0);
                }
            }
        }
        for (const auto& [uuid, pos] : changes) {
            if (pos >= 0) {
                Fit(scope, uuid, target, pos);
            }
        }
        // A piece that stays in a slot now given to another is taken off.
        for (const proto::EquipmentStatus& piece : Inventory::Equipment(scope.db, scope.player, target)) {
            // If A sits in slot 2 and the request puts B there without naming A, A goes to the
            // store. Named pieces are skipped, since the loops above have already placed them.
            if (filled.contains(piece.pos()) && !changes.contains(piece.uuid())) {
                Fit(scope, piece.uuid(), 0, 0);
            }
        }
        // The fitted pieces stay within what she carries; a change that adds no weight is let through, so that a
        // ship whose limit was passed some other way can still be lightened.
        const int64_t after = Carried(scope, target);
        // With a limit of 100, a ship that carried 120 may go to 110 but not to 125. The pieces
        // are already moved here, so the throw must reach the transaction for them to go back.
        if (after > carried && after > WeightLimit(scope, *ship)) {
            throw GameError(grpc::StatusCode::FAILED_PRECONDITION,
                            fmt::format("ship {} would carry {} of {}", target, after, WeightLimit(scope, *ship)));
        }
    });
}

grpc::Status EquipmentService::Upgrade(grpc::ServerContext* context, const proto::EquipmentUpgradeReq* request,
                                       proto::EquipmentStatus* response) {
    return calls.Run(context, "Equipment.Upgrade", Calls::Access::Session, [&](CallScope& scope) {
        // This comes before the checks and the spending, so a call with a kept answer uses up no
        // items or coins again.
        if (Replies::Find(scope, "Equipment.Upgrade", *response)) {
            return;
        }
        proto::EquipmentStatus piece = RequirePiece(scope, request->equipuuid());
        RequireAtHome(scope, piece.shipid());
        int64_t exp = piece.exp();
        int64_t coins = 0;
        for (const auto& [itemId, count] : request->materialmap()) {
            auto item = std::find_if(EquipmentRules::ExpItems().begin(), EquipmentRules::ExpItems().end(),
                                     [&](const EquipmentRules::ExpItem& entry) { return entry.id == itemId; });
            if (item == EquipmentRules::ExpItems().end()) {
                Invalid(fmt::format("{} is no experience item", itemId));
            }
            if (count < 0) {
                Invalid(fmt::format("a count of {} for item {}", count, itemId));
            }
            // Counts come from the caller, so the products are taken in 64 bits; the totals are
            // held to 32 bits below, before they are narrowed.
            exp += int64_t{count} * item->exp;
            coins += int64_t{count} * item->coins;
        }
        // Only added experience is refused at the top level; a request whose counts are all 0
        // still passes.
        if (exp > piece.exp() && piece.lv() >= MaxLevel) {
            Invalid(fmt::format("equipment {} is at its highest level", piece.uuid()));
        }
        if (exp > INT32_MAX || coins > INT32_MAX) {
            Invalid("too many experience items");
        }
        for (const auto& [itemId, count] : request->materialmap()) {
            if (count > 0) {
                Inventory::Change(scope.db, scope.master, scope.player, itemId, -count, scope.now);
            }
        }
        if (coins > 0) {
            Inventory::Change(scope.db, scope.master, scope.player, CoinId, -static_cast<int32_t>(coins), scope.now);
        }
        // A piece keeps the level it had even where the table would give it less for its experience.
        int32_t level =
            std::max(piece.lv(), LevelOf(scope.master, RarityOf(scope.master, piece.eid()), static_cast<int32_t>(exp)));
        // Experience beyond the last level's need is stored in full, not cut to the table.
        DatabaseStatement update =
            scope.db.Prepare("UPDATE equipment SET exp = ?, level = ? WHERE player_id = ? AND uuid = ?");
        update.Bind(1, exp).Bind(2, int64_t{level}).Bind(3, scope.player).Bind(4, piece.uuid());
        update.Step();
        piece.set_exp(static_cast<int32_t>(exp));
        piece.set_lv(level);
        *response = piece;
        // The answer is kept in the same transaction as the spending, so neither is stored without
        // the other.
        Replies::Keep(scope, "Equipment.Upgrade", *response);
    });
}

// The lock is what Disenchant checks before it deletes a piece; fitting and upgrading ignore it.
// Setting the same state again changes nothing, so no answer is kept for a repeat.
grpc::Status EquipmentService::LockEquipment(grpc::ServerContext* context, const proto::LockEquipmentReq* request,
                                             proto::EmptyMessage*) {
    return calls.Run(context, "Equipment.LockEquipment", Calls::Access::Session, [&](CallScope& scope) {
        proto::EquipmentStatus piece = RequirePiece(scope, request->uuid());
        DatabaseStatement update = scope.db.Prepare("UPDATE equipment SET locked = ? WHERE player_id = ? AND uuid = ?");
        update.Bind(1, int64_t{request->islocked() ? 1 : 0}).Bind(2, scope.player).Bind(3, piece.uuid());
        update.Step();
    });
}

grpc::Status EquipmentService::Disenchant(grpc::ServerContext* context, const proto::DisenchantReq* request,
                                          proto::DisenchantResp* response) {
    return calls.Run(context, "Equipment.Disenchant", Calls::Access::Session, [&](CallScope& scope) {
        if (Replies::Find(scope, "Equipment.Disenchant", *response)) {
            return;
        }
        std::set<std::string> seen;
        std::map<int32_t, int32_t> returned;
        for (const std::string& uuid : request->uuids()) {
            // The first mention has already deleted the row, so a repeat could not be paid out
            // twice; this check names the reason.
            if (!seen.insert(uuid).second) {
                Invalid(fmt::format("equipment {} is named twice", uuid));
            }
            proto::EquipmentStatus piece = RequirePiece(scope, uuid);
            // A fitted piece must first come off through ChangeEquipment, which checks that the
            // ship is at home, so no such check is needed here.
            if (piece.shipid() > 0) {
                Invalid(fmt::format("equipment {} is fitted to ship {}", uuid, piece.shipid()));
            }
            if (piece.islocked()) {
                Invalid(fmt::format("equipment {} is locked", uuid));
            }
            for (const auto& [itemId, count] :
                 EquipmentRules::ReturnedItems(RarityOf(scope.master, piece.eid()), piece.exp())) {
                // Halves and remainders are worked out per piece before adding up: two pieces with
                // 50 experience each return nothing for it, while one with 100 returns a 4301.
                returned[itemId] += count;
            }
            // Pieces are deleted as the loop goes, so a later uuid that is refused relies on the
            // transaction to bring the earlier ones back.
            DatabaseStatement remove = scope.db.Prepare("DELETE FROM equipment WHERE player_id = ? AND uuid = ?");
            remove.Bind(1, scope.player).Bind(2, uuid);
            remove.Step();
        }
        for (const auto& [itemId, count] : returned) {
            if (count <= 0) {
                continue;
            }
            for (proto::ItemEntity& entity :
                 Grants::Give(scope.db, scope.master, scope.player, Grants::Item, itemId, count, scope.now)) {
                *response->add_items() = std::move(entity);
            }
        }
        Replies::Keep(scope, "Equipment.Disenchant", *response);
    });
}

} // namespace zorvan
