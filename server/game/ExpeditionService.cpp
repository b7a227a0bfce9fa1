/*
 * Starts, calls back and pays out the timed tasks of the expedition fleets. A fleet's state is its
 * row in decks: task id 0 means idle, a task with an end time still ahead is running, and one
 * whose end time has come waits to be collected. Start takes a fleet from idle to running, Retire
 * from running to idle, and Complete from ended to idle. No timer is involved; each call compares
 * the stored end time with its own current time. Each handler first looks for a kept reply and
 * keeps its own as the last step, after the fleet is stored.
 */
#include "server/game/ExpeditionService.h"

#include "platform/Database.h"
#include "server/content/MasterSnapshot.h"
#include "server/game/BattleResults.h"
#include "server/game/Calls.h"
#include "server/game/Fleets.h"
#include "server/game/GameError.h"
#include "server/game/Grants.h"
#include "server/game/Inventory.h"
#include "server/game/Replies.h"
#include "server/game/ResultCode.h"
#include "server/game/SortieRules.h"
#include "server/game/Sorties.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace zorvan {

namespace {

/// At most this many tasks run at once; ended ones waiting for collection do not count.
constexpr int RunningLimit = 4;

[[noreturn]] void Invalid(const std::string& message) {
    throw GameError(grpc::StatusCode::INVALID_ARGUMENT, message);
}

/// An expedition fleet as stored.
struct Fleet {
    // The ship id in each slot, 0 for an empty one. The members stay after a task is over; it is
    // the task id that tells whether the fleet is away.
    std::array<int32_t, Fleets::Slots> members{};
    int64_t endTime = 0;
    int32_t taskId = 0;
};

// Throws rather than returning an empty fleet, so callers can use the result unchecked. An idle
// fleet comes back with task id 0.
Fleet Load(Database& db, std::string_view player, int32_t deckId) {
    if (deckId <= Fleets::ExpeditionBase) {
        Invalid(fmt::format("{} is no expedition fleet", deckId));
    }
    DatabaseStatement statement =
        db.Prepare("SELECT members, unlock_time, task_id FROM decks WHERE player_id = ? AND deck_id = ?");
    statement.Bind(1, std::string(player)).Bind(2, int64_t{deckId});
    if (!statement.Step()) {
        throw GameError(ResultCode::Expedition_Dependency_UnSatisfied,
                        fmt::format("the harbor of fleet {} is not open", deckId));
    }
    return {Sorties::ParseMembers(statement.Text(0)), statement.Int64(1), static_cast<int32_t>(statement.Int64(2))};
}

// Only updates, and would do nothing for a fleet without a row; the handlers call Load first,
// which refuses such a fleet. All three columns are written, so pass the whole fleet as loaded and
// changed.
void Store(Database& db, std::string_view player, int32_t deckId, const Fleet& fleet) {
    DatabaseStatement save =
        db.Prepare("UPDATE decks SET members = ?, unlock_time = ?, task_id = ? WHERE player_id = ? AND deck_id = ?");
    save.Bind(1, Sorties::MembersText(fleet.members))
        .Bind(2, fleet.endTime)
        .Bind(3, int64_t{fleet.taskId})
        .Bind(4, std::string(player))
        .Bind(5, int64_t{deckId});
    save.Step();
}

// Null when the master data has no such task. Complete has to expect this too, since the id it
// looks up was stored by an earlier call.
const MasterSnapshot::Expedition* TaskOf(const MasterSnapshot& master, int32_t id) {
    auto found = std::find_if(master.expeditions.begin(), master.expeditions.end(),
                              [id](const MasterSnapshot::Expedition& row) { return row.id == id; });
    return found != master.expeditions.end() ? &*found : nullptr;
}

/// Refuses a ship that is busy elsewhere: on the fleet of another task not yet collected, or sailing.
void CheckFree(Database& db, std::string_view player, int32_t deckId, int32_t shipId) {
    if (int32_t away = Fleets::ExpeditionOf(db, player, shipId, deckId); away != 0) {
        throw GameError(ResultCode::Expedition_Condition_Not_Satisfy,
                        fmt::format("ship {} is away on the expedition of fleet {}", shipId, away));
    }
    std::optional<Sorties::Sortie> sortie = Sorties::Find(db, player);
    if (sortie && std::find(sortie->members.begin(), sortie->members.end(), shipId) != sortie->members.end()) {
        throw GameError(ResultCode::Expedition_Condition_Not_Satisfy,
                        fmt::format("ship {} sails on map {}", shipId, sortie->mapId));
    }
}

int RunningTasks(Database& db, std::string_view player, int64_t now) {
    int running = 0;
    for (const proto::DeckInfo& deck : Fleets::All(db, player)) {
        // A task ending exactly now no longer counts, in line with Complete, which accepts it from
        // that same second.
        running += deck.deckid() > Fleets::ExpeditionBase && deck.taskid() != 0 && deck.unlocktime() > now ? 1 : 0;
    }
    return running;
}

} // namespace

// All checks come before the single Store, so a refused start leaves the fleet's row as it was.
grpc::Status ExpeditionService::Start(grpc::ServerContext* context, const proto::ExpeditionReq* request,
                                      proto::EmptyMessage* response) {
    return calls.Run(context, "Expedition.Start", Calls::Access::Session, [&](CallScope& scope) {
        // A start repeated after its answer was lost is answered again: the task runs already, and refusing it as
        // one under way would leave the client offering a start that can never be made.
        if (Replies::Find(scope, "Expedition.Start", *response)) {
            return;
        }
        // Worked out in 64 bits: a fleet id far below the expedition fleets' is refused, not wrapped round.
        const int64_t harbor = int64_t{request->deckid()} - Fleets::ExpeditionBase;
        const MasterSnapshot::Expedition* task = TaskOf(scope.master, request->expeditionid());
        // A fleet's id is the base plus its harbor's id, so harbor 2 is served by fleet base + 2
        // and may only take tasks of harbor 2. The null test also covers the uses of the task
        // further down.
        if (task == nullptr || task->harborId != harbor) {
            throw GameError(ResultCode::Expedition_Not_Available,
                            fmt::format("harbor {} offers no task {}", harbor, request->expeditionid()));
        }
        std::vector<int32_t> open = Fleets::UnlockedHarbors(scope.db, scope.master, scope.player);
        if (std::find(open.begin(), open.end(), harbor) == open.end()) {
            throw GameError(ResultCode::Expedition_Dependency_UnSatisfied,
                            fmt::format("lane {} is not cleared", task->dependentLane));
        }
        Fleet fleet = Load(scope.db, scope.player, request->deckid());
        // This also holds for a task that has ended but was not collected: starting over it would
        // overwrite the task id and lose its items and experience.
        if (fleet.taskId != 0) {
            throw GameError(ResultCode::Expedition_Not_Finished,
                            fmt::format("fleet {} is still on task {}", request->deckid(), fleet.taskId));
        }
        // The exact count keeps the loop below within both the request and the fleet's slots.
        if (request->shipids_size() != Fleets::Slots) {
            Invalid(fmt::format("a fleet has {} slots, not {}", Fleets::Slots, request->shipids_size()));
        }
        std::set<int32_t> seen;
        std::vector<SortieRules::Member> members;
        // Every slot is written, empty ones with 0, so no member of the fleet's previous task is
        // left behind.
        for (int slot = 0; slot < Fleets::Slots; ++slot) {
            int32_t shipId = request->shipids(slot);
            fleet.members[static_cast<size_t>(slot)] = shipId;
            if (shipId == 0) {
                continue;
            }
            // The set catches a ship named twice in the same request, which the checks against
            // stored fleets could not see.
            if (shipId < 0 || !seen.insert(shipId).second || !Inventory::OwnsShip(scope.db, scope.player, shipId)) {
                Invalid(fmt::format("ship {} cannot stand in slot {}", shipId, slot + 1));
            }
            CheckFree(scope.db, scope.player, request->deckid(), shipId);
            std::optional<proto::ShipStatus> ship = Inventory::Ship(scope.db, scope.player, shipId);
            const MasterSnapshot::Ship* row = scope.master.FindShip(shipId);
            // Positions count from 1 and keep their gaps: ships in the first and third slots are
            // listed as 1 and 3.
            members.push_back({slot + 1, row != nullptr ? row->shipType : 0, ship ? ship->lv() : 0});
        }
        if (members.empty()) {
            Invalid("the fleet is empty");
        }
        // The fleet being started is idle and so not in the count. With three tasks running this
        // one becomes the fourth; with four it is refused.
        if (RunningTasks(scope.db, scope.player, scope.now) >= RunningLimit) {
            throw GameError(ResultCode::Expedition_Condition_Not_Satisfy,
                            fmt::format("{} tasks run already", RunningLimit));
        }
        if (!SortieRules::MeetsConditions(scope.master, task->condition, members)) {
            throw GameError(ResultCode::Expedition_Condition_Not_Satisfy,
                            fmt::format("the fleet does not meet the conditions of task {}", task->id));
        }
        fleet.taskId = task->id;
        // Times are in seconds and the task's length in minutes, so 90 minutes end 5400 seconds
        // from now. The product is taken in 64 bits.
        fleet.endTime = scope.now + int64_t{task->minutes} * 60;
        Store(scope.db, scope.player, request->deckid(), fleet);
        Replies::Keep(scope, "Expedition.Start", *response);
    });
}

grpc::Status ExpeditionService::Retire(grpc::ServerContext* context, const proto::ExpeditionReq* request,
                                       proto::EmptyMessage* response) {
    return calls.Run(context, "Expedition.Retire", Calls::Access::Session, [&](CallScope& scope) {
        // Without the kept reply, a repeated call would find the task id already 0 and be refused,
        // although the first had succeeded.
        if (Replies::Find(scope, "Expedition.Retire", *response)) {
            return;
        }
        Fleet fleet = Load(scope.db, scope.player, request->deckid());
        // A task whose time has run is refused here as well, so that calling back cannot throw
        // away a reward that is ready for Complete.
        if (fleet.taskId == 0 || fleet.endTime <= scope.now) {
            throw GameError(ResultCode::Expedition_Not_Available,
                            fmt::format("fleet {} has no task under way", request->deckid()));
        }
        // The fleet comes home with nothing; its members stay for the next task.
        fleet.taskId = 0;
        fleet.endTime = 0;
        Store(scope.db, scope.player, request->deckid(), fleet);
        Replies::Keep(scope, "Expedition.Retire", *response);
    });
}

grpc::Status ExpeditionService::Complete(grpc::ServerContext* context, const proto::ExpeditionReq* request,
                                         proto::ExpeditionCompleteResp* response) {
    return calls.Run(context, "Expedition.Complete", Calls::Access::Session, [&](CallScope& scope) {
        // A repeated collection gets the same answer from the kept reply, and nothing is given a
        // second time.
        if (Replies::Find(scope, "Expedition.Complete", *response)) {
            return;
        }
        Fleet fleet = Load(scope.db, scope.player, request->deckid());
        if (fleet.taskId == 0) {
            throw GameError(ResultCode::Expedition_Not_Available,
                            fmt::format("fleet {} has nothing to collect", request->deckid()));
        }
        if (fleet.endTime > scope.now) {
            throw GameError(ResultCode::Expedition_Not_Finished,
                            fmt::format("fleet {} returns in {} s", request->deckid(), fleet.endTime - scope.now));
        }
        // The task comes from the stored fleet, not from the request, so the client cannot collect
        // for another task than the one it started. If the task has left the master data, the
        // fleet is still freed, with no items and 0 experience.
        const MasterSnapshot::Expedition* task = TaskOf(scope.master, fleet.taskId);
        response->set_deckid(request->deckid());
        std::vector<proto::ItemEntity> items;
        if (task != nullptr) {
            for (const MasterSnapshot::Drop& row : scope.master.drops) {
                // No chance is rolled: each row of the task's drop id with a chance and a count
                // above 0 is given in full.
                if (row.table == MasterSnapshot::Drop::ItemTable && row.dropId == task->dropId && row.id != 0 &&
                    row.chance[0] > 0 && row.num[0] > 0) {
                    BattleResults::GiveDrop(scope, {row.kind, row.id, row.num[0]}, items, "遠征");
                }
            }
            // Coins go through the same call as the drops, as an item, and so appear in the same
            // list.
            if (task->coin > 0) {
                BattleResults::GiveDrop(scope, {Grants::Item, SortieRules::CoinItem, task->coin}, items, "遠征");
            }
        }
        for (proto::ItemEntity& item : items) {
            *response->add_items() = std::move(item);
        }
        int32_t top = 0;
        std::map<int32_t, int32_t> starts = BattleResults::ShipLevelStarts(scope.master, top);
        for (int32_t shipId : fleet.members) {
            // An empty slot, or a ship the player no longer has, is passed over; the others are
            // still paid.
            std::optional<proto::ShipStatus> ship =
                shipId > 0 ? Inventory::Ship(scope.db, scope.player, shipId) : std::nullopt;
            if (!ship) {
                continue;
            }
            int32_t level = ship->lv();
            int32_t exp = ship->exp();
            // Each ship is credited with the task's whole experience, not a share: a task worth
            // 100 with three ships passes 100 for each of them.
            SortieRules::AddExp(starts, top, level, exp, task != nullptr ? task->exp : 0);
            DatabaseStatement update =
                scope.db.Prepare("UPDATE ships SET level = ?, exp = ? WHERE player_id = ? AND ship_id = ?");
            update.Bind(1, int64_t{level}).Bind(2, int64_t{exp}).Bind(3, scope.player).Bind(4, int64_t{shipId});
            update.Step();
            // Read again after the update, so that the answer shows the ship as stored.
            if (std::optional<proto::ShipStatus> after = Inventory::Ship(scope.db, scope.player, shipId)) {
                *response->add_status() = std::move(*after);
            }
        }
        // Clearing the task is what stops a later, separate call from collecting it again; the
        // members are stored unchanged.
        fleet.taskId = 0;
        fleet.endTime = 0;
        Store(scope.db, scope.player, request->deckid(), fleet);
        Replies::Keep(scope, "Expedition.Complete", *response);
    });
}

} // namespace zorvan
