/*
 * Raises the nodes and skills of a player's ships and sets the support ship, each as one call run
 * through Calls::Run with a session. Both upgrades take the same path: a kept answer ends the call
 * at once, then come the checks, the payment, the new level and the keeping of the answer. Every
 * refusal is thrown as a GameError, and the upgrades' own checks all stand before Pay. Levels live
 * in ship_attrs and ship_skills, while limits, costs and layouts come from the master data.
 */
#include "server/game/ShipService.h"

#include "platform/Database.h"
#include "server/content/MasterSnapshot.h"
#include "server/game/Calls.h"
#include "server/game/Fleets.h"
#include "server/game/GameError.h"
#include "server/game/Inventory.h"
#include "server/game/Players.h"
#include "server/game/Replies.h"
#include "server/game/ResultCode.h"
#include "server/game/Sorties.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvan {

namespace {

/// The lowest ship level at which a reinforcement position opens: 4 to 6 need 20, 7 to 9 need 40.
int32_t GateLevel(int32_t position) {
    if (position >= 7) {
        return 40;
    }
    return position >= 4 ? 20 : 0;
}

// Joins the master row of a ship with the player's level of it. The row is a pointer into the
// master data, not a copy, and is never null in what RequireShip returns.
struct OwnedShip {
    const MasterSnapshot::Ship* row = nullptr;
    int32_t level = 0;
};

// Wants both the player's ship and its master row, so that callers can use the row without a
// check. A ship missing from the master data is refused as if it were not owned.
OwnedShip RequireShip(CallScope& scope, int32_t shipId) {
    std::optional<proto::ShipStatus> ship = Inventory::Ship(scope.db, scope.player, shipId);
    const MasterSnapshot::Ship* row = scope.master.FindShip(shipId);
    if (!ship || row == nullptr) {
        throw GameError(grpc::StatusCode::INVALID_ARGUMENT, fmt::format("the player owns no ship {}", shipId));
    }
    return {row, ship->lv()};
}

/// The ship may not be raised while it is out: on the sortie in progress or on an expedition.
void RequireIdle(CallScope& scope, int32_t shipId) {
    std::optional<Sorties::Sortie> sortie = Sorties::Find(scope.db, scope.player);
    if (sortie && std::find(sortie->members.begin(), sortie->members.end(), shipId) != sortie->members.end()) {
        throw GameError(grpc::StatusCode::FAILED_PRECONDITION, fmt::format("ship {} is on a sortie", shipId));
    }
    // ExpeditionOf gives the fleet's number, with 0 for a ship that is on no expedition.
    if (int32_t fleet = Fleets::ExpeditionOf(scope.db, scope.player, shipId); fleet != 0) {
        throw GameError(grpc::StatusCode::FAILED_PRECONDITION,
                        fmt::format("ship {} is away on the expedition of fleet {}", shipId, fleet));
    }
}

// A node never raised has no row and counts as level 0; the first raise inserts it at level 1.
int32_t NodeLevel(CallScope& scope, int32_t shipId, int32_t node) {
    DatabaseStatement read =
        scope.db.Prepare("SELECT level FROM ship_attrs WHERE player_id = ? AND ship_id = ? AND node_id = ?");
    read.Bind(1, scope.player).Bind(2, int64_t{shipId}).Bind(3, int64_t{node});
    return read.Step() ? static_cast<int32_t>(read.Int64(0)) : 0;
}

/// The levels bought over the nodes the ship's row places, as the client counts them.
int32_t Points(CallScope& scope, const OwnedShip& ship) {
    int32_t points = 0;
    // Goes by the nodes of the master row and not by the stored rows, so a stored level of a node
    // that the row does not place is left out. Levels 3, 2 and 0 give 5 points.
    for (const auto& [position, node] : ship.row->nodes) {
        points += NodeLevel(scope, ship.row->id, node);
    }
    return points;
}

/// Takes the items of one level of a cost group; a level without a row costs nothing, as the client pays none.
void Pay(CallScope& scope, int32_t costGroup, int32_t level) {
    // A missing cost group is treated like a missing level: nothing is taken and the raise goes
    // on.
    auto group = scope.master.strengthCosts.find(costGroup);
    if (group == scope.master.strengthCosts.end()) {
        return;
    }
    auto cost = group->second.find(level);
    if (cost == group->second.end()) {
        return;
    }
    // The amount held is not compared here; a cost of 5 is passed to Inventory::Change as -5.
    for (const auto& [item, num] : cost->second) {
        if (num != 0) {
            Inventory::Change(scope.db, scope.master, scope.player, item, -num, scope.now);
        }
    }
}

// Opens the skills whose required points equal the total, so it has to run after each raise with
// the total that includes it. With a requirement of 5, the raise from 4 to 5 points opens the
// skill. A locked skill is stored with a level below 0, and the condition on the level keeps one
// already opened from falling back to 0.
void UnlockSkills(CallScope& scope, const OwnedShip& ship, int32_t points) {
    for (int32_t skillId : ship.row->skills) {
        auto skill = scope.master.skills.find(skillId);
        if (skillId == 0 || skill == scope.master.skills.end() || skill->second.requirePoint != points) {
            continue;
        }
        DatabaseStatement unlock = scope.db.Prepare(
            "UPDATE ship_skills SET level = 0 WHERE player_id = ? AND ship_id = ? AND skill_id = ? AND level < 0");
        unlock.Bind(1, scope.player).Bind(2, int64_t{ship.row->id}).Bind(3, int64_t{skillId});
        unlock.Step();
    }
}

} // namespace

grpc::Status ShipService::UpgradeAttr(grpc::ServerContext* context, const proto::UpgradeReq* request,
                                      proto::EmptyMessage* response) {
    return calls.Run(context, "Ship.UpgradeAttr", Calls::Access::Session, [&](CallScope& scope) {
        // Comes before the checks because the first run may have changed their outcome: a node
        // raised to its top would make the retry fail with Ship_Attr_Level_Max instead of getting
        // its answer.
        if (Replies::Find(scope, "Ship.UpgradeAttr", *response)) {
            return;
        }
        OwnedShip ship = RequireShip(scope, request->shipid());
        RequireIdle(scope, request->shipid());
        // The position decides the gate and the dependencies, the node decides the cost and the
        // top level. Both come from the client, so they must belong together, or a node could be
        // raised under the rules of another position.
        auto placed = ship.row->nodes.find(request->pos());
        if (placed == ship.row->nodes.end() || placed->second != request->attrid()) {
            throw GameError(grpc::StatusCode::INVALID_ARGUMENT,
                            fmt::format("node {} is not at position {}", request->attrid(), request->pos()));
        }
        auto strength = scope.master.strengths.find(request->attrid());
        if (strength == scope.master.strengths.end()) {
            throw GameError(grpc::StatusCode::INVALID_ARGUMENT, fmt::format("no node {}", request->attrid()));
        }
        // Position 5 is refused at ship level 19 and passes at 20.
        if (ship.level < GateLevel(request->pos())) {
            throw GameError(ResultCode::Ship_Attr_Level_Not_Enough,
                            fmt::format("position {} needs ship level {}", request->pos(), GateLevel(request->pos())));
        }
        // Layouts are shared by template, so the rule is looked up by the ship's templateId and
        // the position. Once rule is not null, layout is a valid iterator too, which the loop over
        // the dependencies relies on.
        auto layout = scope.master.strengthMaps.find(ship.row->templateId);
        const MasterSnapshot::StrengthPosition* rule = nullptr;
        if (layout != scope.master.strengthMaps.end()) {
            if (auto found = layout->second.find(request->pos()); found != layout->second.end()) {
                rule = &found->second;
            }
        }
        if (rule == nullptr) {
            throw GameError(ResultCode::Ship_Attr_Dependency_Not_Satisfy,
                            fmt::format("the layout has no position {}", request->pos()));
        }
        for (int32_t dependency : rule->depPositions) {
            // A position that the layout lacks is an error of the master data, and never met, as the client shows.
            if (!layout->second.contains(dependency)) {
                throw GameError(
                    ResultCode::Ship_Attr_Dependency_Not_Satisfy,
                    fmt::format("position {} needs position {}, which the layout lacks", request->pos(), dependency));
            }
            // A position that the layout has but the ship's row leaves without a node counts as
            // level 0, and so fails any depLevel above 0.
            auto node = ship.row->nodes.find(dependency);
            int32_t level = node == ship.row->nodes.end() ? 0 : NodeLevel(scope, ship.row->id, node->second);
            if (level < rule->depLevel) {
                throw GameError(ResultCode::Ship_Attr_Dependency_Not_Satisfy,
                                fmt::format("position {} needs position {} at level {}", request->pos(), dependency,
                                            rule->depLevel));
            }
        }
        // The level before the raise. With a top level of 5, a node at 4 pays the cost row of
        // level 5, and one at 5 is refused.
        int32_t level = NodeLevel(scope, ship.row->id, request->attrid());
        if (level >= strength->second.maxLevel) {
            throw GameError(ResultCode::Ship_Attr_Level_Max, fmt::format("node {} is at its top", request->attrid()));
        }
        Pay(scope, strength->second.costGroup, level + 1);
        // COALESCE turns the NULL of a ship without nodes into 0, so its first node gets 1 and the
        // next one 2. For a node that already has a row the number is worked out but not stored.
        DatabaseStatement seq =
            scope.db.Prepare("SELECT COALESCE(MAX(seq), 0) + 1 FROM ship_attrs WHERE player_id = ? AND ship_id = ?");
        seq.Bind(1, scope.player).Bind(2, int64_t{ship.row->id});
        int64_t next = seq.Step() ? seq.Int64(0) : 1;
        // A node keeps its place in the order it was first raised.
        DatabaseStatement raise =
            scope.db.Prepare("INSERT INTO ship_attrs (player_id, ship_id, node_id, level, seq) VALUES (?, ?, ?, 1, ?) "
                             "ON CONFLICT (player_id, ship_id, node_id) DO UPDATE SET level = level + 1");
        raise.Bind(1, scope.player).Bind(2, int64_t{ship.row->id}).Bind(3, int64_t{request->attrid()}).Bind(4, next);
        raise.Step();
        // Points reads the table again, so this must follow the raise; before it, the total would
        // be one level behind.
        UnlockSkills(scope, ship, Points(scope, ship));
        Replies::Keep(scope, "Ship.UpgradeAttr", *response);
    });
}

grpc::Status ShipService::UpgradeSkill(grpc::ServerContext* context, const proto::UpgradeReq* request,
                                       proto::EmptyMessage* response) {
    return calls.Run(context, "Ship.UpgradeSkill", Calls::Access::Session, [&](CallScope& scope) {
        // A raise repeated after its answer was lost is answered again: it was made and paid for once.
        if (Replies::Find(scope, "Ship.UpgradeSkill", *response)) {
            return;
        }
        OwnedShip ship = RequireShip(scope, request->shipid());
        RequireIdle(scope, request->shipid());
        // The iterator is kept because its offset also picks the skill's cost group below.
        auto at = std::find(ship.row->skills.begin(), ship.row->skills.end(), request->skillid());
        auto skill = scope.master.skills.find(request->skillid());
        // Skill 0 is refused by name, as UnlockSkills skips it too: a 0 in the ship's list does
        // not count as a skill.
        if (request->skillid() == 0 || at == ship.row->skills.end() || skill == scope.master.skills.end()) {
            throw GameError(grpc::StatusCode::INVALID_ARGUMENT,
                            fmt::format("ship {} has no skill {}", request->shipid(), request->skillid()));
        }
        DatabaseStatement read =
            scope.db.Prepare("SELECT level FROM ship_skills WHERE player_id = ? AND ship_id = ? AND skill_id = ?");
        read.Bind(1, scope.player).Bind(2, int64_t{ship.row->id}).Bind(3, int64_t{request->skillid()});
        // No row means level 0, which can be raised; only a stored level below 0 means locked.
        int32_t level = read.Step() ? static_cast<int32_t>(read.Int64(0)) : 0;
        if (level < 0) {
            throw GameError(ResultCode::Ship_Attr_Level_Not_Enough,
                            fmt::format("skill {} is still locked", request->skillid()));
        }
        if (level >= skill->second.maxLevel) {
            throw GameError(ResultCode::Ship_Skill_Level_Max,
                            fmt::format("skill {} is at its top", request->skillid()));
        }
        // The lists skills and skillCosts run in parallel: the third skill pays from
        // skillCosts[2]. A skill at level 0 pays the row of level 1.
        Pay(scope, ship.row->skillCosts[static_cast<size_t>(at - ship.row->skills.begin())], level + 1);
        // Writes the level worked out above instead of adding one in the table, so what is stored
        // is the level that was paid for. A skill without a row is inserted at 1.
        DatabaseStatement raise =
            scope.db.Prepare("INSERT INTO ship_skills (player_id, ship_id, skill_id, level) VALUES (?, ?, ?, ?) "
                             "ON CONFLICT (player_id, ship_id, skill_id) DO UPDATE SET level = excluded.level");
        raise.Bind(1, scope.player)
            .Bind(2, int64_t{ship.row->id})
            .Bind(3, int64_t{request->skillid()})
            .Bind(4, int64_t{level + 1});
        raise.Step();
        Replies::Keep(scope, "Ship.UpgradeSkill", *response);
    });
}

// Keeps no answer, since a repeated call just writes the same ship again. Owning the ship is
// enough: one on a sortie or an expedition can be chosen, as nothing here calls RequireIdle.
grpc::Status ShipService::SetSupportShip(grpc::ServerContext* context, const proto::ShipReq* request,
                                         proto::EmptyMessage*) {
    return calls.Run(context, "Ship.SetSupportShip", Calls::Access::Session, [&](CallScope& scope) {
        if (!Inventory::OwnsShip(scope.db, scope.player, request->shipid())) {
            throw GameError(grpc::StatusCode::INVALID_ARGUMENT,
                            fmt::format("the player owns no ship {}", request->shipid()));
        }
        Players::Update(scope.db, scope.player, "support_ship", request->shipid());
    });
}

} // namespace zorvan
