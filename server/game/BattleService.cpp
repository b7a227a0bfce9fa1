/*
 * Carries a player through a sortie: choosing map and fleet, moving between points, entering
 * battles, reviving ships and leaving. Each call runs its body through `Calls::Run` and refuses by
 * throwing a `GameError`. The shared state is the stored sortie: a handler loads a copy, checks
 * the request against it, changes it and saves it before asking for the map state.
 * `SetStartPointAndTeam` has to come first, as it creates the sortie. `EnterBattle` puts the
 * battle's point, key and drop secret into it for the later report, and `LeaveMap` ends it.
 */
#include "server/game/BattleService.h"

#include "core/Log.h"
#include "platform/Database.h"
#include "server/base/Secrets.h"
#include "server/content/MasterSnapshot.h"
#include "server/game/BattleKeys.h"
#include "server/game/Calls.h"
#include "server/game/EventSupports.h"
#include "server/game/FleetFigures.h"
#include "server/game/Fleets.h"
#include "server/game/GameError.h"
#include "server/game/Inventory.h"
#include "server/game/Players.h"
#include "server/game/Replies.h"
#include "server/game/ResultCode.h"
#include "server/game/SortieRules.h"
#include "server/game/Sorties.h"
#include "server/game/SupportOffers.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvan {

namespace {

using Point = MasterSnapshot::Point;

// Added to the time a sortie starts to give its deck's `unlock_time`, 24 * 3600 = 86400 seconds
// later.
constexpr int64_t FleetBusySeconds = 24 * 3600;
// The first-play tutorial's step that leaving the map after its last battle moves on to; no call reports it.
constexpr int32_t LeftMapStep = 9;

// For requests that name something unknown or that do not fit together; they end with a gRPC
// status rather than a game result code.
[[noreturn]] void Invalid(const std::string& message) {
    throw GameError(grpc::StatusCode::INVALID_ARGUMENT, message);
}

// For requests that are well formed but that the player's present state or the map's rules do not
// allow.
[[noreturn]] void NotSatisfied(const std::string& message) {
    throw GameError(ResultCode::Battle_Condition_Not_Satisfy, message);
}

// Points are looked up by id alone, so the map has to be compared too; otherwise a point of
// another map would pass. The reference points into the snapshot and is valid only as long as that
// is.
const Point& StageOf(const MasterSnapshot& master, int32_t mapId, int32_t stageId) {
    const Point* point = master.FindPoint(stageId);
    if (point == nullptr || point->laneId != mapId) {
        Invalid(fmt::format("map {} has no point {}", mapId, stageId));
    }
    return *point;
}

// `EnterBattle` demands such a point and `MoveToStage` refuses to move to one, so the two calls
// divide the map's points between them.
bool IsBattle(const Point& point) {
    return point.kind == Point::Red || point.kind == Point::Boss;
}

/// The points the fleet may go to from where it stands: that point and those its path names.
bool Reachable(const MasterSnapshot& master, int32_t from, int32_t to) {
    // Staying put counts as reachable, which lets a battle at the fleet's present point be entered
    // again.
    if (from == to) {
        return true;
    }
    const Point* current = master.FindPoint(from);
    // Only a single step is looked at, and only in the direction of the path: a point that names
    // another does not open the way back.
    return current != nullptr && std::find(current->path.begin(), current->path.end(), to) != current->path.end();
}

std::array<int32_t, 8> Slots(const google::protobuf::RepeatedField<int32_t>& values) {
    // The size is checked before the copy, which would otherwise run past the end of the fixed
    // array.
    if (values.size() != 8) {
        Invalid(fmt::format("a fleet has 8 slots, not {}", values.size()));
    }
    std::array<int32_t, 8> slots{};
    std::copy(values.begin(), values.end(), slots.begin());
    return slots;
}

/// A new order of the sortie's fleet must hold the same members.
void CheckSameMembers(const std::array<int32_t, 8>& sortie, std::array<int32_t, 8> order) {
    // Sorted copies are compared, so position does not matter but number does: 5, 7, 0 matches 7,
    // 5, 0, while 5, 5, 0 does not. Empty slots and the support's -1 have to be kept too. `order`
    // is itself a copy, so the caller's arrangement survives the sorting.
    std::array<int32_t, 8> kept = sortie;
    std::sort(kept.begin(), kept.end());
    std::sort(order.begin(), order.end());
    if (kept != order) {
        Invalid("the fleet's order names other ships than the sortie's");
    }
}

/// Ships away on an expedition cannot sail.
bool OnExpedition(Database& db, std::string_view player, int32_t shipId) {
    for (const proto::DeckInfo& deck : Fleets::All(db, player)) {
        // A fleet without a task is at home, so a ship that is merely listed in an expedition
        // fleet can still sail.
        if (deck.deckid() >= Fleets::ExpeditionBase && deck.taskid() != 0 &&
            std::find(deck.shipids().begin(), deck.shipids().end(), shipId) != deck.shipids().end()) {
            return true;
        }
    }
    return false;
}

/// A point reached on the map: a start or supply point brings every ship back whole, sunk ones too; a repair
/// point restores the ships still afloat.
void Heal(Database& db, std::string_view player, Sorties::Sortie& sortie, const Point& point) {
    if (point.kind != Point::Blue && point.kind != Point::Start && point.kind != Point::Yellow) {
        return;
    }
    bool sunkToo = point.kind != Point::Yellow;
    // This goes through all hit points stored for the player, not just the members of the sortie.
    for (auto [ship, hp] : Sorties::ShipHp(db, player)) {
        if (hp > 0 || sunkToo) {
            Sorties::SetShipHp(db, player, ship, SortieRules::FullHp);
        }
    }
    // The support ship is healed only in the sortie object, so the caller has to save it
    // afterwards.
    if (!sortie.supportPid.empty() && (sortie.supportHp > 0 || sunkToo)) {
        sortie.supportHp = SortieRules::FullHp;
    }
}

/// The fleet's totals from the stored ships and what they wear, the support ship included.
FleetFigures::Totals FiguresOf(Database& db, const MasterSnapshot& master, const std::string& player,
                               const Sorties::Sortie& sortie) {
    FleetFigures::Totals sum;
    for (int32_t member : sortie.members) {
        std::optional<proto::ShipStatus> ship;
        std::vector<proto::EquipmentStatus> pieces;
        // The member's number decides where the ship comes from: above 0 the player's own
        // inventory, -1 with an event id the master data, any other -1 the lending player's
        // inventory. An empty slot matches none of these and adds nothing.
        if (member > 0) {
            ship = Inventory::Ship(db, player, member);
            pieces = Inventory::Equipment(db, player, member);
        } else if (member == -1 && EventSupports::IsEventId(sortie.supportPid)) {
            ship = EventSupports::Ship(master, sortie.supportPid);
            pieces = EventSupports::Equipment(master, sortie.supportPid);
        } else if (member == -1) {
            ship = Inventory::Ship(db, sortie.supportPid, sortie.supportShip);
            pieces = Inventory::Equipment(db, sortie.supportPid, sortie.supportShip);
        }
        if (ship) {
            FleetFigures::Add(sum, FleetFigures::OfShip(master, *ship, pieces));
        }
    }
    return sum;
}

} // namespace

grpc::Status BattleService::AllMapInfo(grpc::ServerContext* context, const proto::EmptyMessage*,
                                       proto::AllMapInfoResp* response) {
    return calls.Run(context, "Battle.AllMapInfo", Calls::Access::Session, [&](CallScope& scope) {
        for (proto::MapInfoResp& map : Sorties::AllMaps(scope.db, scope.master, scope.player)) {
            *response->add_mapinfo() = std::move(map);
        }
    });
}

grpc::Status BattleService::SetStartPointAndTeam(grpc::ServerContext* context,
                                                 const proto::SetStarPointAndTeamReq* request,
                                                 proto::MapInfoResp* response) {
    return calls.Run(context, "Battle.SetStartPointAndTeam", Calls::Access::Session, [&](CallScope& scope) {
        Database& db = scope.db;
        const std::string& player = scope.player;
        int32_t mapId = request->mapid();
        // Checked first because the lane is dereferenced further down without another test.
        if (scope.master.FindLane(mapId) == nullptr) {
            Invalid(fmt::format("no map {}", mapId));
        }
        const Point& start = StageOf(scope.master, mapId, request->stageid());
        if (std::optional<Sorties::Sortie> running = Sorties::Find(db, player)) {
            // A sortie whose time ran out answers so, and ends; the next try begins the new one.
            Sorties::Require(db, player, running->mapId, scope.now);
            // The same start asked for again, its answer lost on the way: nothing has happened since, so it is
            // answered as it was the first time.
            if (running->mapId == mapId && running->currentStage == start.id && running->battleStage == 0 &&
                running->deckId == request->deckid() && running->supportPid == request->friendid()) {
                *response = Sorties::MapState(db, scope.master, player, mapId);
                return;
            }
            NotSatisfied(fmt::format("a sortie is in progress on map {}", running->mapId));
        }
        if (!Sorties::Unlocked(db, scope.master, player, mapId, scope.now)) {
            NotSatisfied(fmt::format("map {} is not open", mapId));
        }
        std::vector<int32_t> passed = Sorties::Passed(db, player, mapId);
        // A supply point may serve as the start once the player has passed it on this map; a
        // repair or battle point never does, passed or not.
        bool passedSupply =
            start.kind == Point::Blue && std::find(passed.begin(), passed.end(), start.id) != passed.end();
        if (start.kind != Point::Start && !passedSupply) {
            NotSatisfied(fmt::format("point {} is no start point", start.id));
        }
        // The range is tested before the search because `Fleets::All` also returns the expedition
        // fleets, which must not sail here.
        if (request->deckid() < 1 || request->deckid() > Fleets::SortieFleets) {
            Invalid(fmt::format("no sortie fleet {}", request->deckid()));
        }
        std::optional<proto::DeckInfo> deck;
        for (proto::DeckInfo& candidate : Fleets::All(db, player)) {
            if (candidate.deckid() == request->deckid()) {
                deck = std::move(candidate);
            }
        }
        // Eight slots are required, as the loop that fills the members reads the deck by index.
        if (!deck || deck->shipids_size() != 8) {
            Invalid(fmt::format("fleet {} is not stored", request->deckid()));
        }

        Sorties::Sortie sortie;
        sortie.mapId = mapId;
        sortie.deckId = request->deckid();
        sortie.currentStage = start.id;
        sortie.startTime = scope.now;
        const MasterSnapshot::Lane& lane = *scope.master.FindLane(mapId);
        // A negative number of revives in the master data counts as none; a map without a limit
        // starts from the `UnlimitedRevives` value.
        sortie.revivesLeft = lane.hasReviveLimit ? std::max(lane.reviveTimes, 0) : SortieRules::UnlimitedRevives;

        const std::string& friendId = request->friendid();
        // The support comes from the candidates the support list last showed the player, whatever else would lend.
        if (!friendId.empty() && !SupportOffers::Offered(db, player, friendId)) {
            Invalid(fmt::format("{} was not offered as the player's support", friendId));
        }
        if (EventSupports::IsEventId(friendId)) {
            // A special support is one that the event running on this map's harbor lends, never a player.
            std::optional<MasterSnapshot::EventSupport> lent =
                EventSupports::Find(scope.master, friendId, lane.harborId, scope.now);
            if (!lent) {
                Invalid(fmt::format("map {} lends no special support {}", mapId, friendId));
            }
            sortie.supportPid = friendId;
            sortie.supportShip = lent->shipId;
            sortie.supportHp = SortieRules::FullHp;
        } else if (!friendId.empty()) {
            // A player who names himself is treated like an unknown one, so nobody can borrow his
            // own ship.
            std::optional<Players::Record> owner = friendId == player ? std::nullopt : Players::Find(db, friendId);
            // The lender's chosen ship must still be among the ships he owns, since it is read
            // from his inventory during the sortie.
            if (!owner || owner->supportShip == 0 || !Inventory::OwnsShip(db, friendId, owner->supportShip)) {
                Invalid(fmt::format("player {} lends no support ship", friendId));
            }
            sortie.supportPid = friendId;
            sortie.supportShip = owner->supportShip;
            sortie.supportHp = SortieRules::FullHp;
        }
        for (size_t slot = 0; slot < sortie.members.size(); ++slot) {
            int32_t member = deck->shipids(static_cast<int>(slot));
            // The stored deck may keep a place for a support although none was chosen this time;
            // that slot then sails empty.
            if (member == -1 && sortie.supportPid.empty()) {
                member = 0;
            }
            if (member > 0) {
                if (!Inventory::OwnsShip(db, player, member)) {
                    Invalid(fmt::format("ship {} is not the player's", member));
                }
                if (OnExpedition(db, player, member)) {
                    NotSatisfied(fmt::format("ship {} is away on an expedition", member));
                }
                // Each of the player's ships begins the sortie whole, whatever an earlier one left
                // stored for her.
                Sorties::SetShipHp(db, player, member, SortieRules::FullHp);
            }
            sortie.members[slot] = member;
        }
        // Tested on the filled members rather than the stored deck, so a support place emptied
        // above is already seen as 0.
        if (!Fleets::HasOwnStarter(sortie.members)) {
            NotSatisfied("the fleet has no starting member of the player's own");
        }
        // The opposite case to the emptied slot: a support was chosen, but the deck has no -1
        // where she could sail.
        if (!sortie.supportPid.empty() &&
            std::find(sortie.members.begin(), sortie.members.end(), -1) == sortie.members.end()) {
            Invalid("the fleet has no place for the support ship");
        }
        // The client sends the totals its formation screen shows; the server works them out from the stored
        // fleet and takes only its own, so what a caller claims changes nothing.
        FleetFigures::Totals figures = FiguresOf(db, scope.master, player, sortie);
        FleetFigures::Totals claimed{request->radorval(), request->aaval(), request->airsupremacyval()};
        // A difference is only logged; the sortie starts all the same with the server's own
        // figures.
        if (claimed != figures) {
            Log::Info(
                "[Game] {} claimed scouting, anti-air and air supremacy {}, {} and {}; the fleet has {}, {} and {}",
                player, claimed.scouting, claimed.antiAir, claimed.airSupremacy, figures.scouting, figures.antiAir,
                figures.airSupremacy);
        }
        sortie.scouting = figures.scouting;
        sortie.antiAir = figures.antiAir;
        sortie.airSupremacy = figures.airSupremacy;
        Sorties::Touch(db, scope.master, player, mapId);
        // The start counts as passed from the outset, without a move to it.
        Sorties::Pass(db, player, mapId, start.id);
        // Saved before the answer is built, because `MapState` reads the sortie from the database.
        Sorties::Save(db, player, sortie);
        // Marks the chosen deck as busy; the time is counted from the start of the sortie.
        DatabaseStatement busy = db.Prepare("UPDATE decks SET unlock_time = ? WHERE player_id = ? AND deck_id = ?");
        busy.Bind(1, scope.now + FleetBusySeconds).Bind(2, player).Bind(3, int64_t{sortie.deckId});
        busy.Step();
        *response = Sorties::MapState(db, scope.master, player, mapId);
    });
}

grpc::Status BattleService::MoveToStage(grpc::ServerContext* context, const proto::MoveToReq* request,
                                        proto::MapInfoResp* response) {
    return calls.Run(context, "Battle.MoveToStage", Calls::Access::Session, [&](CallScope& scope) {
        Sorties::Sortie sortie = Sorties::Require(scope.db, scope.player, request->mapid(), scope.now);
        const Point& target = StageOf(scope.master, sortie.mapId, request->stageid());
        // A move to the point where the fleet already stands changes nothing and answers the map's
        // state, so a repeated move is harmless and does not heal again.
        if (target.id != sortie.currentStage) {
            if (!Reachable(scope.master, sortie.currentStage, target.id)) {
                NotSatisfied(fmt::format("point {} cannot be reached from {}", target.id, sortie.currentStage));
            }
            // A battle point is reached by winning its battle.
            if (IsBattle(target)) {
                NotSatisfied(fmt::format("point {} is reached by its battle", target.id));
            }
            sortie.currentStage = target.id;
            Sorties::Pass(scope.db, scope.player, sortie.mapId, target.id);
            // Healing has to come before the save, or the support ship's restored hit points would
            // be lost with the local copy.
            Heal(scope.db, scope.player, sortie, target);
            Sorties::Save(scope.db, scope.player, sortie);
        }
        *response = Sorties::MapState(scope.db, scope.master, scope.player, sortie.mapId);
    });
}

grpc::Status BattleService::UpdateDeckPos(grpc::ServerContext* context, const proto::PosUpdateReq* request,
                                          proto::MapInfoResp* response) {
    return calls.Run(context, "Battle.UpdateDeckPos", Calls::Access::Session, [&](CallScope& scope) {
        Sorties::Sortie sortie = Sorties::Require(scope.db, scope.player, request->mapid(), scope.now);
        std::array<int32_t, 8> order = Slots(request->shipdeck());
        CheckSameMembers(sortie.members, order);
        // Only the places change. Hit points are stored by ship and not by slot, so they need no
        // rearranging.
        sortie.members = order;
        Sorties::Save(scope.db, scope.player, sortie);
        *response = Sorties::MapState(scope.db, scope.master, scope.player, sortie.mapId);
    });
}

grpc::Status BattleService::EnterBattle(grpc::ServerContext* context, const proto::EnterBattleReq* request,
                                        proto::BattleStartResp* response) {
    return calls.Run(context, "Battle.EnterBattle", Calls::Access::Session, [&](CallScope& scope) {
        // A repeated call gets the first answer with the same key. Run again, it would take
        // another quarter of the cost and replace the key that the client may already be using.
        if (Replies::Find(scope, "Battle.EnterBattle", *response)) {
            return;
        }
        Database& db = scope.db;
        Sorties::Sortie sortie = Sorties::Require(db, scope.player, request->mapid(), scope.now);
        const Point& stage = StageOf(scope.master, sortie.mapId, request->stageid());
        if (!IsBattle(stage)) {
            Invalid(fmt::format("point {} has no battle", stage.id));
        }
        // The fleet does not move on entering: `currentStage` stays until the report of a win sets
        // it.
        if (!Reachable(scope.master, sortie.currentStage, stage.id)) {
            NotSatisfied(fmt::format("point {} cannot be reached from {}", stage.id, sortie.currentStage));
        }
        std::array<int32_t, 8> order = Slots(request->shipdeck());
        CheckSameMembers(sortie.members, order);

        std::map<int32_t, int32_t> hp = Sorties::ShipHp(db, scope.player);
        std::vector<SortieRules::Member> fleet;
        bool hasOwnStarter = false;
        bool starterAfloat = false;
        for (size_t slot = 0; slot < order.size(); ++slot) {
            int32_t member = order[slot];
            if (member == 0) {
                continue;
            }
            std::optional<proto::ShipStatus> ship = Sorties::SortieShip(db, scope.master, scope.player, sortie, member);
            // A member whose ship cannot be found is passed over and counts neither as a starter
            // nor towards the conditions.
            if (!ship) {
                continue;
            }
            const MasterSnapshot::Ship* row = scope.master.FindShip(ship->shipid());
            // Slots are numbered from 1 here, so index 0 becomes 1. A ship without a master row
            // gets type 0 instead of stopping the entry.
            fleet.push_back({static_cast<int32_t>(slot) + 1, row != nullptr ? row->shipType : 0, ship->lv()});
            // The two flags may be met by different ships: a sunk ship of the player's own beside
            // a support ship still afloat is enough to enter.
            if (slot < Fleets::StartingSlots) {
                hasOwnStarter = hasOwnStarter || member > 0;
                starterAfloat = starterAfloat || ship->hp() > 0;
            }
        }
        if (!hasOwnStarter) {
            NotSatisfied("the starting members hold none of the player's own ships");
        }
        if (!starterAfloat) {
            NotSatisfied("every starting member is out of the fight");
        }
        // The list holds sunk ships as well, so they still count towards the point's conditions.
        if (!SortieRules::MeetsConditions(scope.master, stage.condition, fleet)) {
            NotSatisfied(fmt::format("the fleet does not meet the conditions of point {}", stage.id));
        }
        if (stage.costItemId != 0 && stage.costItemNum > 0) {
            int32_t held = Inventory::Amount(db, scope.master, scope.player, stage.costItemId, scope.now);
            // The whole cost must be held although only part is taken now: for a cost of 10,
            // holding 8 is refused, while holding 10 pays 2 and leaves 8 for the win.
            if (held < stage.costItemNum) {
                throw GameError(
                    ResultCode::Battle_Resource_Not_Enough,
                    fmt::format("point {} needs {} of item {}", stage.id, stage.costItemNum, stage.costItemId));
            }
            // A quarter on entering, the rest on winning, as the client counts it.
            if (stage.costItemNum / 4 > 0) {
                Inventory::Change(db, scope.master, scope.player, stage.costItemId, -(stage.costItemNum / 4),
                                  scope.now);
            }
        }
        // The client receives the raw bytes, while the sortie keeps them as hex, which the report
        // turns back before decrypting.
        std::string key = BattleKeys::NewKey();
        // The order sent with this call becomes the sortie's own; the report later takes the
        // sailing ships and the first slot from it.
        sortie.members = order;
        // Point and key together open the battle. Entering again before a report overwrites both,
        // and a record made with the earlier key then no longer fits.
        sortie.battleStage = stage.id;
        sortie.battleKey = BattleKeys::ToHex(key);
        // The drops are drawn from a secret of the server's own: drawn from the key, which the client holds, they
        // could be worked out before the report and entered again until they pleased.
        sortie.dropSeed = Secrets::RandomHex(32);
        // The previous battle's answer is dropped, so a late repeat of its report is no longer
        // answered from the sortie.
        sortie.resultDigest.clear();
        sortie.result.clear();
        Sorties::Save(db, scope.player, sortie);
        response->set_key(key);
        *response->mutable_playerstatus() = Players::Status(db, scope.master, scope.player, scope.now);
        // Kept once every field is set, since this stored answer is what a repeated call returns.
        Replies::Keep(scope, "Battle.EnterBattle", *response);
    });
}

grpc::Status BattleService::ReviveShip(grpc::ServerContext* context, const proto::ReviveShipReq* request,
                                       proto::ShipStatus* response) {
    return calls.Run(context, "Battle.ReviveShip", Calls::Access::Session, [&](CallScope& scope) {
        // A revive repeated after its answer was lost is answered again: the item was spent once.
        if (Replies::Find(scope, "Battle.ReviveShip", *response)) {
            return;
        }
        Sorties::Sortie sortie = Sorties::Require(scope.db, scope.player, request->mapid(), scope.now);
        int32_t shipId = request->shipid();
        // Zero is ruled out first because empty slots hold 0, and the search would otherwise find
        // it among the members.
        if (shipId == 0 || std::find(sortie.members.begin(), sortie.members.end(), shipId) == sortie.members.end()) {
            Invalid(fmt::format("ship {} is not in the sortie", shipId));
        }
        std::optional<proto::ShipStatus> ship =
            Sorties::SortieShip(scope.db, scope.master, scope.player, sortie, shipId);
        if (!ship) {
            Invalid(fmt::format("ship {} is not in the sortie", shipId));
        }
        // Being sunk is not required, only having fewer hit points than the threshold; a ship
        // exactly at it is refused.
        if (ship->hp() >= SortieRules::ReviveBelowHp) {
            NotSatisfied(fmt::format("ship {} is not damaged enough to revive", shipId));
        }
        // Tested before the item is taken, so a refusal for want of revives costs nothing.
        if (sortie.revivesLeft < 1) {
            throw GameError(ResultCode::Battle_Revive_Reach_Max_Time, "no revives are left in this sortie");
        }
        Inventory::Change(scope.db, scope.master, scope.player, SortieRules::ReviveItem, -1, scope.now);
        // A map without a limit counts down too, from its `UnlimitedRevives` start.
        --sortie.revivesLeft;
        if (shipId == -1) {
            sortie.supportHp = SortieRules::FullHp;
        } else {
            Sorties::SetShipHp(scope.db, scope.player, shipId, SortieRules::FullHp);
        }
        // This stores the lowered count and, for a support ship, her hit points, which exist only
        // in the sortie.
        Sorties::Save(scope.db, scope.player, sortie);
        // `ship` was read before the revive, so the answer's copy has to be brought up to date by
        // hand.
        ship->set_hp(SortieRules::FullHp);
        *response = std::move(*ship);
        Replies::Keep(scope, "Battle.ReviveShip", *response);
    });
}

grpc::Status BattleService::LeaveMap(grpc::ServerContext* context, const proto::LeaveMapReq* request,
                                     proto::MapInfoResp* response) {
    return calls.Run(context, "Battle.LeaveMap", Calls::Access::Session, [&](CallScope& scope) {
        int32_t mapId = request->mapid();
        if (scope.master.FindLane(mapId) == nullptr) {
            Invalid(fmt::format("no map {}", mapId));
        }
        // Leaving a map without a sortie answers its state, so that a repeated leave finds what the first did.
        std::optional<Sorties::Sortie> sortie = Sorties::Find(scope.db, scope.player);
        // Stays all zeros when no sortie runs on this map, and the loop at the end then adds no
        // ships to the answer.
        std::array<int32_t, 8> fleet{};
        // A sortie on another map is left running.
        if (sortie && sortie->mapId == mapId) {
            // The members are copied out before the sortie ends, because the answer still needs
            // them.
            fleet = sortie->members;
            Sorties::End(scope.db, scope.player);
        }
        // Only a player exactly one step short, at 8, is moved on to 9. A repeated leave finds 9
        // and changes nothing, and players at other steps are untouched.
        if (std::optional<Players::Record> record = Players::Find(scope.db, scope.player);
            record && record->tutorialStep == LeftMapStep - 1) {
            Players::AdvanceTutorial(scope.db, scope.player, LeftMapStep);
        }
        *response = Sorties::MapState(scope.db, scope.master, scope.player, mapId);
        // The ships come home whole; the client takes their hit points from here.
        for (int32_t member : fleet) {
            // Empty slots and the support ship are skipped: only the player's own ships are
            // reported back.
            if (member > 0) {
                if (std::optional<proto::ShipStatus> ship = Inventory::Ship(scope.db, scope.player, member)) {
                    // This sets the value in the answer only; the stored hit points are written
                    // anew when the ship next starts a sortie.
                    ship->set_hp(SortieRules::FullHp);
                    *response->add_status() = std::move(*ship);
                }
            }
        }
    });
}

} // namespace zorvan
