/*
 * Reads and saves a player's fleets through `Calls::Run`, so both calls work inside a transaction
 * for an authenticated player. Saving checks the fleet id, the slot count, the members, the
 * starter and the cost in that order, and writes only after they pass. A refusal leaves as an
 * exception, which `Calls::Run` turns into the answer's status.
 */
#include "server/game/DeckService.h"

#include "platform/Database.h"
#include "server/content/MasterSnapshot.h"
#include "server/game/Calls.h"
#include "server/game/Fleets.h"
#include "server/game/GameError.h"
#include "server/game/Inventory.h"
#include "server/game/Players.h"
#include "server/game/ResultCode.h"
#include "server/game/Sorties.h"

#include <fmt/format.h>

#include <set>

namespace zorvan {

grpc::Status DeckService::AllDeck(grpc::ServerContext* context, const proto::EmptyMessage*,
                                  proto::AllDeckResp* response) {
    return calls.Run(context, "Deck.AllDeck", Calls::Access::Session, [&](CallScope& scope) {
        for (proto::DeckInfo& deck : Fleets::All(scope.db, scope.player)) {
            *response->add_decks() = std::move(deck);
        }
    });
}

grpc::Status DeckService::SaveDeck(grpc::ServerContext* context, const proto::DeckInfo* request, proto::EmptyMessage*) {
    return calls.Run(context, "Deck.SaveDeck", Calls::Access::Session, [&](CallScope& scope) {
        auto invalid = [](const std::string& message) { throw GameError(grpc::StatusCode::INVALID_ARGUMENT, message); };
        // Expedition fleets reach the server only with the expedition they run.
        if (request->deckid() < 1 || request->deckid() > Fleets::SortieFleets) {
            invalid(fmt::format("no sortie fleet {}", request->deckid()));
        }
        // The exact count also keeps the `shipids(slot)` reads below in range.
        if (request->shipids_size() != Fleets::Slots) {
            invalid(fmt::format("a fleet has {} slots, not {}", Fleets::Slots, request->shipids_size()));
        }
        std::array<int32_t, Fleets::Slots> slots{};
        std::set<int32_t> seen;
        int64_t cost = 0;
        for (int slot = 0; slot < Fleets::Slots; ++slot) {
            int32_t value = request->shipids(slot);
            // 0 may fill several slots, while any other value may stand once; -1 passes without an
            // ownership check and adds no cost.
            if (value != 0 && !seen.insert(value).second) {
                invalid(fmt::format("{} stands twice in the fleet", value));
            }
            if (value > 0) {
                if (!Inventory::OwnsShip(scope.db, scope.player, value)) {
                    invalid(fmt::format("ship {} is not the player's", value));
                }
                const MasterSnapshot::Ship* row = scope.master.FindShip(value);
                cost += row != nullptr ? row->cost : 0;
            } else if (value != 0 && value != -1) {
                invalid(fmt::format("no ship {}", value));
            }
            slots[static_cast<size_t>(slot)] = value;
        }
        // The formation screen saves no fleet without a starting member; none is taken from a caller either.
        if (!Fleets::HasOwnStarter(slots)) {
            invalid("the fleet has no starting member of the player's own");
        }
        std::optional<Players::Record> record = Players::Find(scope.db, scope.player);
        // A player without a record is measured at level 1. A missing level row or a `maxCost` of
        // 0 means no limit, and a cost equal to the limit passes: with 40 allowed, 40 is saved and
        // 41 refused.
        const MasterSnapshot::Level* level = scope.master.FindLevel(record ? record->level : 1);
        if (level != nullptr && level->maxCost > 0 && cost > level->maxCost) {
            throw GameError(ResultCode::Deck_Over_Cost,
                            fmt::format("the fleet costs {} of at most {}", cost, level->maxCost));
        }
        DatabaseStatement save = scope.db.Prepare("UPDATE decks SET members = ? WHERE player_id = ? AND deck_id = ?");
        save.Bind(1, Sorties::MembersText(slots)).Bind(2, scope.player).Bind(3, int64_t{request->deckid()});
        save.Step();
        // SQLite counts a matched row as changed even when its members stay the same, so 0 means
        // the player has no row for this fleet. `changes()` tells of the connection's latest
        // write, so no other write may come between.
        DatabaseStatement changed = scope.db.Prepare("SELECT changes()");
        if (!changed.Step() || changed.Int64(0) == 0) {
            invalid(fmt::format("fleet {} does not exist", request->deckid()));
        }
    });
}

} // namespace zorvan
