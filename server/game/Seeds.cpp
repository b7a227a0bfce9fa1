/*
 * Fills the accounts up to the fixed list of seeded players and does nothing once that many exist.
 * Each missing one gets an account row, is created as an ordinary player, and then has the starter
 * belongings replaced by ships picked by rarity. The order of steps counts: the clearing follows
 * the creation, and levels and fleets follow the new ships.
 */
#include "server/game/Seeds.h"

#include "core/Log.h"
#include "platform/Database.h"
#include "server/base/Secrets.h"
#include "server/content/MasterSnapshot.h"
#include "server/game/Accounts.h"
#include "server/game/Fleets.h"
#include "server/game/GameContext.h"
#include "server/game/Inventory.h"
#include "server/game/Players.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace zorvan::Seeds {

namespace {

struct Seed {
    const char* name;
    int32_t level;
    int32_t shipLevel;
};

// The order is part of the stored state: Ensure takes the number of seeded accounts as the index
// to go on from, so a new entry belongs at the end.
constexpr std::array<Seed, 3> SeedPlayers = {{
    {"ミナセ提督", 24, 30},
    {"カザハヤ提督", 47, 55},
    {"シオノメ提督", 83, 80},
}};
constexpr size_t ShipsPerSeed = 4;

} // namespace

void Ensure(Database& db, const MasterSnapshot& master, int64_t now) {
    if (master.ships.empty()) {
        return;
    }
    DatabaseStatement count = db.Prepare("SELECT COUNT(*) FROM accounts WHERE seeded = 1");
    size_t existing = count.Step() ? static_cast<size_t>(count.Int64(0)) : 0;
    // Each seed shows different ships, the rarest first, so that the support list offers a choice.
    std::vector<const MasterSnapshot::Ship*> byRarity;
    for (const auto& [id, ship] : master.ships) {
        byRarity.push_back(&ship);
    }
    // Stable, so ships of equal rarity keep the order of the master data and the picks stay
    // repeatable.
    std::stable_sort(byRarity.begin(), byRarity.end(),
                     [](const auto* a, const auto* b) { return a->rarity > b->rarity; });
    for (size_t index = existing; index < SeedPlayers.size(); ++index) {
        const Seed& seed = SeedPlayers[index];
        std::string player;
        do {
            player = Secrets::RandomDigits(9);
        } while (Accounts::Exists(db, player));
        DatabaseStatement account =
            db.Prepare("INSERT INTO accounts (player_id, token_hash, created_at, seeded) VALUES (?, ?, ?, 1)");
        account.Bind(1, player).Bind(2, Secrets::Sha256Hex(Secrets::RandomHex(32))).Bind(3, now);
        account.Step();
        std::vector<int32_t> ships;
        for (size_t k = 0; k < ShipsPerSeed && k < byRarity.size(); ++k) {
            // The modulo wraps round a short list: with 10 ships, the third seed takes places 8,
            // 9, 0 and 1.
            ships.push_back(byRarity[(index * ShipsPerSeed + k) % byRarity.size()]->id);
        }
        // Sorting lets unique see equal ids side by side, and makes ships.front(), the later
        // secretary, the lowest id.
        std::sort(ships.begin(), ships.end());
        ships.erase(std::unique(ships.begin(), ships.end()), ships.end());
        Players::Create(db, master, GameOptions{.newAccountsFinished = true}, player, seed.name, 0, now);
        // Creating gave the starter ships; a seed keeps its own instead.
        for (const char* table : {"ships", "ship_skills", "equipment", "decks"}) {
            DatabaseStatement clear = db.Prepare(std::string("DELETE FROM ") + table + " WHERE player_id = ?");
            clear.Bind(1, player);
            clear.Step();
        }
        for (int32_t ship : ships) {
            Inventory::AddShip(db, master, player, ship, now);
        }
        // Reaches only rows that exist, so it has to follow AddShip.
        DatabaseStatement raise = db.Prepare("UPDATE ships SET level = ? WHERE player_id = ?");
        raise.Bind(1, int64_t{seed.shipLevel}).Bind(2, player);
        raise.Step();
        Fleets::CreateSortieFleets(db, player, ships);
        Players::Update(db, player, "level", seed.level);
        Players::Update(db, player, "secretary", ships.front());
        // Taken from byRarity because sorting by id has lost which of the seed's ships is the
        // rarest.
        Players::Update(db, player, "support_ship", byRarity[(index * ShipsPerSeed) % byRarity.size()]->id);
        Players::Update(db, player, "last_login", now);
        Log::Info("[Server] Seeded player {} ({})", player, seed.name);
    }
}

} // namespace zorvan::Seeds
