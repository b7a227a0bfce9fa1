/*
 * Creates, reads and changes the row of a player in `players`, and builds the status and profile
 * messages from it and from the inventory. `Find` loads the row for the tutorial checks and the
 * messages, while single columns are written through `Update`, which takes listed columns only.
 * The tutorial phase moves forward through `ReportTutorialStep`, which checks a call against a
 * table and hands over to `AdvanceTutorial`. State lives in the database, so each function sees
 * what the one before it wrote.
 */
#include "server/game/Players.h"

#include "platform/Database.h"
#include "server/content/MasterSnapshot.h"
#include "server/game/Fleets.h"
#include "server/game/GameContext.h"
#include "server/game/Inventory.h"
#include "server/game/Stamina.h"
#include "server/game/StoryRules.h"

#include <algorithm>
#include <array>

namespace zorvan::Players {

namespace {

constexpr int32_t PaidDiamondId = 1001;
constexpr int32_t FreeDiamondId = 1003;
constexpr int32_t CoinId = 1201;
constexpr int32_t FpId = 1801;
// The order counts: the first of these that the master data holds becomes the secretary in
// `Create`.
constexpr std::array<int32_t, 4> FirstBattleShips = {1, 96, 165, 203};
// The first fleet of the tutorial's sortie asks for four members.
constexpr size_t TutorialShipCount = 4;

// What a new player holds besides AP and SP.
constexpr std::array<std::pair<int32_t, int32_t>, 2> StarterItems = {{{CoinId, 5000}, {FreeDiamondId, 300}}};

// The columns `Update` may set; anything else is a programming error.
constexpr std::array<std::string_view, 11> UpdatableColumns = {
    "secretary", "support_ship", "tutorial_clear", "tutorial_step", "tutorial_screen", "battle_timeout",
    "platform",  "last_login",   "level",          "exp",           "battle_count"};

// Runs a query whose one placeholder is the player and whose first column is the number wanted.
int32_t Count(Database& db, const char* sql, std::string_view player) {
    DatabaseStatement statement = db.Prepare(sql);
    statement.Bind(1, std::string(player));
    return statement.Step() ? static_cast<int32_t>(statement.Int64(0)) : 0;
}

} // namespace

bool Exists(Database& db, std::string_view player) {
    DatabaseStatement statement = db.Prepare("SELECT 1 FROM players WHERE player_id = ?");
    statement.Bind(1, std::string(player));
    return statement.Step();
}

std::optional<Record> Find(Database& db, std::string_view player) {
    // The column order here is the index order of the reads below; a column added in the middle
    // shifts each index after it.
    DatabaseStatement statement =
        db.Prepare("SELECT name, level, exp, secretary, support_ship, tutorial_clear, tutorial_step, tutorial_screen, "
                   "battle_timeout, battle_count, expedition_count FROM players WHERE player_id = ?");
    statement.Bind(1, std::string(player));
    if (!statement.Step()) {
        return std::nullopt;
    }
    Record record;
    record.name = statement.Text(0);
    record.level = static_cast<int32_t>(statement.Int64(1));
    record.exp = static_cast<int32_t>(statement.Int64(2));
    record.secretary = static_cast<int32_t>(statement.Int64(3));
    record.supportShip = static_cast<int32_t>(statement.Int64(4));
    record.tutorialClear = statement.Int64(5) != 0;
    record.tutorialStep = static_cast<int32_t>(statement.Int64(6));
    record.tutorialScreen = static_cast<int32_t>(statement.Int64(7));
    record.battleTimeout = statement.Int64(8) != 0;
    record.battleCount = static_cast<int32_t>(statement.Int64(9));
    record.expeditionCount = static_cast<int32_t>(statement.Int64(10));
    return record;
}

// Either sign ends the tutorial, the clear flag or a phase of 16. An unknown player is not in it.
bool InTutorial(Database& db, std::string_view player) {
    std::optional<Record> record = Find(db, player);
    return record && !record->tutorialClear && record->tutorialStep < TutorialEnd;
}

// From phase 4, a step of 6 is stored, while 4, 3 and 16 are ignored without an error.
void AdvanceTutorial(Database& db, std::string_view player, int32_t step) {
    std::optional<Record> record = Find(db, player);
    if (record && !record->tutorialClear && step > record->tutorialStep && step < TutorialEnd) {
        Update(db, player, "tutorial_step", step);
    }
}

namespace {

/// A step that a call's "step" header reports, and the lowest stored phase it is reported from: the moves between
/// two reports happen on the device alone, so the phase stored last may lie a few phases behind the device's.
struct ReportedStep {
    std::string_view method;
    int32_t step;
    // Inclusive, with no upper bound beside it: `ReportTutorialStep` has already turned away steps
    // at or below the stored phase.
    int32_t from;
};

// A row matches on method and step together, as one method may report several steps. A new
// reporting call needs its own row, or its step is refused.
constexpr ReportedStep ReportedSteps[] = {
    {"Gacha.LootMany", 3, 0},                // the guided ship draw, the first phase the server hears of
    {"Quest.CompleteAll", 4, 3},             // the missions received after it
    {"Battle.SetStartPointAndTeam", 6, 4},   // the first sortie
    {"SpecialAuth.BattleFinished", 7, 6},    // its first battle won
    {"SpecialAuth.BattleFinished", 8, 7},    // its second battle won
    {"Gacha.LootMany", 10, 8},               // the guided equipment draw, after the sortie
    {"Quest.CompleteAll", 11, 10},           // the missions received after it
    {"Equipment.Upgrade", 13, 11},           // the guided upgrade
    {"Battle.SetStartPointAndTeam", 15, 13}, // the second sortie
};

} // namespace

// With phase 4 stored, `Battle.SetStartPointAndTeam` reporting 6 matches its row (4 >= 4) and
// moves the phase to 6. With phase 3 stored the same report finds no row and returns false.
bool ReportTutorialStep(Database& db, std::string_view player, std::string_view method, int32_t step) {
    std::optional<Record> record = Find(db, player);
    // A step already reached counts as accepted, so a repeated report does no harm and leaves the
    // phase alone.
    if (!record || record->tutorialClear || step <= record->tutorialStep) {
        return true;
    }
    for (const ReportedStep& reported : ReportedSteps) {
        if (reported.method == method && reported.step == step && record->tutorialStep >= reported.from) {
            AdvanceTutorial(db, player, step);
            return true;
        }
    }
    return false;
}

std::vector<int32_t> StarterShips(const MasterSnapshot& master) {
    std::vector<int32_t> ships;
    for (int32_t id : FirstBattleShips) {
        if (master.FindShip(id) != nullptr) {
            ships.push_back(id);
        }
    }
    // One of the four is enough to skip the fallback; a partial list is not filled up from other
    // ships.
    if (!ships.empty()) {
        return ships;
    }
    for (const auto& [id, row] : master.ships) {
        if (ships.size() == FirstBattleShips.size()) {
            break;
        }
        ships.push_back(id);
    }
    return ships;
}

std::vector<int32_t> TutorialShips(const MasterSnapshot& master, int32_t secretary) {
    // The cost comes first in the pair so that the sort goes by cost, and by id among equal costs,
    // which gives the same choice each time.
    std::vector<std::pair<int32_t, int32_t>> byCost;
    for (const auto& [id, row] : master.ships) {
        // The secretary already has the first place and must not be taken twice.
        if (id != secretary) {
            byCost.emplace_back(row.cost, id);
        }
    }
    std::sort(byCost.begin(), byCost.end());
    std::vector<int32_t> ships{secretary};
    // With fewer than three other ships in the master data the list simply ends short of four.
    for (size_t at = 0; at < byCost.size() && ships.size() < TutorialShipCount; ++at) {
        ships.push_back(byCost[at].second);
    }
    return ships;
}

void Create(Database& db, const MasterSnapshot& master, const GameOptions& options, std::string_view player,
            std::string_view name, int32_t platform, int64_t now) {
    std::vector<int32_t> ships = StarterShips(master);
    // The first starter stays as secretary and the rest give way to the cheapest ships. From 1,
    // 96, 165 and 203, ship 1 stays and the three cheapest others join it. The size check also
    // keeps `front()` off an empty list.
    if (!options.newAccountsFinished && ships.size() > 1) {
        ships = TutorialShips(master, ships.front());
    }
    // 0 stands for no ship, and `Profile` reads it that way for the support ship.
    int32_t secretary = ships.empty() ? 0 : ships.front();
    DatabaseStatement insert =
        db.Prepare("INSERT INTO players (player_id, name, level, exp, ap_time, sp_time, secretary, support_ship, "
                   "tutorial_clear, tutorial_step, tutorial_screen, platform, created_at) "
                   "VALUES (?, ?, 1, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bool finished = options.newAccountsFinished;
    // Level and experience are literals in the statement, so 11 values fill 13 columns. The AP and
    // SP times both start at `now`, and the secretary is also the first support ship. A screen
    // mask of 0 or more in the options wins; a negative one gives 62 to a finished account and 0
    // to another.
    insert.Bind(1, std::string(player))
        .Bind(2, std::string(name))
        .Bind(3, now)
        .Bind(4, now)
        .Bind(5, int64_t{secretary})
        .Bind(6, int64_t{secretary})
        .Bind(7, int64_t{finished ? 1 : 0})
        .Bind(8, int64_t{finished ? TutorialEnd : options.newAccountsPhase.load()})
        .Bind(9, int64_t{options.newAccountsScreens >= 0 ? options.newAccountsScreens.load()
                                                         : (finished ? AllScreenTutorials : 0)})
        .Bind(10, int64_t{platform})
        .Bind(11, now);
    insert.Step();
    for (int32_t item : {Stamina::ApId, Stamina::SpId}) {
        // The maximum for level 1, the level just written to the row.
        int32_t full = Stamina::Maximum(master, 1, item);
        DatabaseStatement add = db.Prepare("INSERT INTO items (player_id, item_id, amount) VALUES (?, ?, ?)");
        add.Bind(1, std::string(player)).Bind(2, int64_t{item}).Bind(3, int64_t{full});
        add.Step();
    }
    for (auto [item, amount] : StarterItems) {
        // Master data without one of these items just leaves it out of the gift.
        if (master.FindItem(item) != nullptr) {
            Inventory::Change(db, master, player, item, amount, now);
        }
    }
    // The player gets all the ships, including those the cost cap keeps out of the fleet below.
    for (int32_t ship : ships) {
        Inventory::AddShip(db, master, player, ship, now);
    }
    // The first fleet takes the starters in order while they fit the first level's cost cap; the others wait in
    // the port.
    std::vector<int32_t> fleet;
    const MasterSnapshot::Level* first = master.FindLevel(1);
    int32_t cost = 0;
    for (int32_t ship : ships) {
        const MasterSnapshot::Ship* row = master.FindShip(ship);
        int32_t add = row != nullptr ? row->cost : 0;
        // Skips a ship that does not fit instead of stopping, so a cheaper one later can still
        // join. With a cap of 20 and costs 8, 10, 5 and 2, the sum goes 8, 18, leaves out the 5
        // and ends at 20. No level row or a cap of 0 means no limit.
        if (first != nullptr && first->maxCost > 0 && cost + add > first->maxCost) {
            continue;
        }
        cost += add;
        fleet.push_back(ship);
    }
    Fleets::CreateSortieFleets(db, player, fleet);
    // An account that starts past the first-play tutorial has seen what it plays: the opening story is read.
    if (finished) {
        // `OR IGNORE` leaves a story row that already exists as it is.
        for (int32_t story : StoryRules::OpeningStories(master)) {
            DatabaseStatement read =
                db.Prepare("INSERT OR IGNORE INTO stories (player_id, story_id, is_open, is_read) VALUES (?, ?, 1, 1)");
            read.Bind(1, std::string(player)).Bind(2, int64_t{story});
            read.Step();
        }
    }
}

// An unknown player gets the message with its defaults, not an error.
proto::PlayerStatusResp Status(Database& db, const MasterSnapshot& master, std::string_view player, int64_t now) {
    proto::PlayerStatusResp status;
    std::optional<Record> record = Find(db, player);
    if (!record) {
        return status;
    }
    status.set_lv(record->level);
    status.set_exp(record->exp);
    Stamina::Counter ap = Stamina::Read(db, master, player, Stamina::ApId, now, false);
    Stamina::Counter sp = Stamina::Read(db, master, player, Stamina::SpId, now, false);
    // Amount and time come from the same `Counter` and belong together: the client needs both from
    // one reading.
    status.set_ap(ap.amount);
    status.set_apupdatetime(ap.time);
    status.set_sp(sp.amount);
    status.set_spupdatetime(sp.time);
    status.set_paiddiamond(Inventory::Amount(db, master, player, PaidDiamondId, now));
    status.set_freediamond(Inventory::Amount(db, master, player, FreeDiamondId, now));
    status.set_fp(Inventory::Amount(db, master, player, FpId, now));
    return status;
}

// The id is set before the record is checked, so the card of an unknown player carries the id and
// nothing else.
proto::ProfileCard Card(Database& db, std::string_view player) {
    proto::ProfileCard card;
    std::optional<Record> record = Find(db, player);
    card.set_pid(std::string(player));
    if (!record) {
        return card;
    }
    card.set_name(record->name);
    card.set_normalclearnum(
        Count(db, "SELECT COUNT(*) FROM maps WHERE player_id = ? AND is_clear <> 0 AND harbor_type = 1", player));
    card.set_hardclearnum(
        Count(db, "SELECT COUNT(*) FROM maps WHERE player_id = ? AND is_clear <> 0 AND harbor_type = 2", player));
    card.set_expeditionnum(record->expeditionCount);
    card.set_storyopennum(Count(db, "SELECT COUNT(*) FROM stories WHERE player_id = ? AND is_open <> 0", player));
    card.set_shipnum(Count(db, "SELECT COUNT(*) FROM ships WHERE player_id = ?", player));
    card.set_battlenum(record->battleCount);
    // `seq` is the place in the list that `SetEmblems` stored, so the card shows the emblems in
    // the player's chosen order.
    DatabaseStatement emblems = db.Prepare("SELECT emblem_id FROM emblems WHERE player_id = ? ORDER BY seq");
    emblems.Bind(1, std::string(player));
    while (emblems.Step()) {
        card.add_emblems(static_cast<int32_t>(emblems.Int64(0)));
    }
    return card;
}

proto::ProfileData Profile(Database& db, std::string_view player) {
    proto::ProfileData profile;
    *profile.mutable_playerinfo() = Card(db, player);
    std::optional<Record> record = Find(db, player);
    // Without a support ship, or when the inventory no longer returns it, the profile holds the
    // card alone.
    if (record && record->supportShip != 0) {
        if (std::optional<proto::ShipStatus> ship = Inventory::Ship(db, player, record->supportShip)) {
            *profile.mutable_shipinfo() = *ship;
            for (proto::EquipmentStatus& piece : Inventory::Equipment(db, player, record->supportShip)) {
                *profile.add_equipments() = std::move(piece);
            }
        }
    }
    return profile;
}

// A column name cannot be bound as a value, so it goes into the SQL text, and the list check
// before it limits which names get there. A new column must be added to `UpdatableColumns` first.
// For an unknown player the statement matches no row and nothing is reported.
void Update(Database& db, std::string_view player, std::string_view column, int64_t value) {
    if (std::find(UpdatableColumns.begin(), UpdatableColumns.end(), column) == UpdatableColumns.end()) {
        throw std::logic_error("no such player column");
    }
    DatabaseStatement update =
        db.Prepare("UPDATE players SET " + Database::QuoteName(column) + " = ? WHERE player_id = ?");
    update.Bind(1, value).Bind(2, std::string(player));
    update.Step();
}

// Stores the name as given; `ChangeUserName` applies `Names::IsPlayerName` before it calls this.
void Rename(Database& db, std::string_view player, std::string_view name) {
    DatabaseStatement update = db.Prepare("UPDATE players SET name = ? WHERE player_id = ?");
    update.Bind(1, std::string(name)).Bind(2, std::string(player));
    update.Step();
}

} // namespace zorvan::Players
