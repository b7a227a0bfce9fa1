/*
 * Stores a player's fleets as rows of the decks table and reads them back as DeckInfo messages.
 * The eight slots travel as one comma-separated text, which Members writes and All parses, so the
 * two must agree on the format. New rows go through Insert with no task and no unlock time, and
 * ExpeditionOf searches what All returns.
 */
#include "server/game/Fleets.h"

#include "platform/Database.h"
#include "server/content/MasterSnapshot.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <string>

namespace zorvan::Fleets {

namespace {

// Slots keep their position, empty ones included: {7,0,0,0,-1,0,0,0} becomes "7,0,0,0,-1,0,0,0".
// The text is empty just before the first value, so no comma leads.
std::string Members(const std::array<int32_t, Slots>& slots) {
    std::string text;
    for (int32_t value : slots) {
        text += text.empty() ? "" : ",";
        text += std::to_string(value);
    }
    return text;
}

// OR IGNORE leaves a row that already holds the key as it is, so adding a fleet again does not
// wipe its name or members.
void Insert(Database& db, std::string_view player, int32_t deckId, const std::string& name,
            const std::array<int32_t, Slots>& slots) {
    DatabaseStatement insert =
        db.Prepare("INSERT OR IGNORE INTO decks (player_id, deck_id, name, members, unlock_time, task_id) "
                   "VALUES (?, ?, ?, ?, 0, 0)");
    insert.Bind(1, std::string(player)).Bind(2, int64_t{deckId}).Bind(3, name).Bind(4, Members(slots));
    insert.Step();
}

} // namespace

void CreateSortieFleets(Database& db, std::string_view player, const std::vector<int32_t>& first) {
    for (int32_t deckId = 1; deckId <= SortieFleets; ++deckId) {
        std::array<int32_t, Slots> slots{};
        // SupportSlot counts from 1 while the array counts from 0, so the place is index 4.
        slots[SupportSlot - 1] = -1;
        if (deckId == 1) {
            // The first members take the slots before the support place, then the reserves.
            size_t slot = 0;
            // Five ships 11 to 15 give 11,12,13,14,-1,15,0,0. Seven ships fill the fleet; further
            // ones are dropped.
            for (int32_t ship : first) {
                if (slot == SupportSlot - 1) {
                    ++slot;
                }
                if (slot >= slots.size()) {
                    break;
                }
                slots[slot++] = ship;
            }
        }
        Insert(db, player, deckId, fmt::format("第{}艦隊", deckId), slots);
    }
}

std::vector<int32_t> UnlockedHarbors(Database& db, const MasterSnapshot& master, std::string_view player) {
    std::set<int32_t> cleared;
    DatabaseStatement maps = db.Prepare("SELECT map_id FROM maps WHERE player_id = ? AND is_clear <> 0");
    maps.Bind(1, std::string(player));
    while (maps.Step()) {
        cleared.insert(static_cast<int32_t>(maps.Int64(0)));
    }
    std::vector<int32_t> harbors;
    // Several expeditions may share a harbor; one open expedition is enough, and the harbor is
    // listed once, in the order of the master data.
    for (const MasterSnapshot::Expedition& expedition : master.expeditions) {
        bool open = expedition.dependentLane == 0 || cleared.contains(expedition.dependentLane);
        if (open && std::find(harbors.begin(), harbors.end(), expedition.harborId) == harbors.end()) {
            harbors.push_back(expedition.harborId);
        }
    }
    return harbors;
}

void AddExpeditionFleets(Database& db, const MasterSnapshot& master, std::string_view player) {
    for (int32_t harbor : UnlockedHarbors(db, master, player)) {
        AddExpeditionFleet(db, player, harbor);
    }
}

void AddExpeditionFleet(Database& db, std::string_view player, int32_t harbor) {
    // Harbor 3 becomes fleet 103. The empty braces set all slots to 0, so unlike a sortie fleet it
    // has no -1 support place.
    Insert(db, player, ExpeditionBase + harbor, fmt::format("遠征艦隊{}", harbor), {});
}

std::vector<proto::DeckInfo> All(Database& db, std::string_view player) {
    std::vector<proto::DeckInfo> decks;
    DatabaseStatement statement = db.Prepare(
        "SELECT deck_id, name, members, unlock_time, task_id FROM decks WHERE player_id = ? ORDER BY deck_id");
    statement.Bind(1, std::string(player));
    while (statement.Step()) {
        proto::DeckInfo& deck = decks.emplace_back();
        deck.set_deckid(static_cast<int32_t>(statement.Int64(0)));
        deck.set_deckname(statement.Text(1));
        std::string members = statement.Text(2);
        // Each pass reads up to the next comma or the end, then steps past it. For "7,0" start
        // goes 0, 2, 4 and the loop ends. A part that is no number leaves value at 0, and an empty
        // text yields a single 0.
        for (size_t start = 0; start <= members.size();) {
            size_t comma = std::min(members.find(',', start), members.size());
            int32_t value = 0;
            std::from_chars(members.data() + start, members.data() + comma, value);
            deck.add_shipids(value);
            start = comma + 1;
        }
        deck.set_unlocktime(statement.Int64(3));
        deck.set_taskid(static_cast<int32_t>(statement.Int64(4)));
    }
    return decks;
}

bool HasOwnStarter(const std::array<int32_t, Slots>& members) {
    // Looks at indices 0 to 4, support place included; its -1 fails the test just as an empty 0
    // does.
    return std::any_of(members.begin(), members.begin() + StartingSlots, [](int32_t member) { return member > 0; });
}

int32_t ExpeditionOf(Database& db, std::string_view player, int32_t shipId, int32_t except) {
    for (const proto::DeckInfo& deck : All(db, player)) {
        // Sortie fleets never count, as their ids lie below ExpeditionBase. The default except of
        // 0 therefore excludes nothing, and the lowest matching fleet id wins.
        if (deck.deckid() != except && deck.deckid() > ExpeditionBase && deck.taskid() != 0 &&
            std::find(deck.shipids().begin(), deck.shipids().end(), shipId) != deck.shipids().end()) {
            return deck.deckid();
        }
    }
    return 0;
}

} // namespace zorvan::Fleets
