#include "server/store/StateDatabase.h"

#include "core/Log.h"
#include "server/base/PrivateFiles.h"

namespace zorvan {

namespace {

constexpr int SchemaVersion = 8;

// Amounts, levels and times are integers; a player's members of a fleet are a comma list of its eight slots.
constexpr std::string_view Schema = R"sql(
CREATE TABLE accounts (
    player_id TEXT PRIMARY KEY,
    token_hash TEXT NOT NULL,
    session_hash TEXT,
    created_at INTEGER NOT NULL,
    handover_name TEXT UNIQUE,
    password_hash TEXT,
    twitter_id TEXT UNIQUE,
    twitter_hash TEXT,
    banned_until INTEGER NOT NULL DEFAULT 0,
    seeded INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE players (
    player_id TEXT PRIMARY KEY REFERENCES accounts(player_id),
    name TEXT NOT NULL,
    level INTEGER NOT NULL,
    exp INTEGER NOT NULL,
    ap_time INTEGER NOT NULL,
    sp_time INTEGER NOT NULL,
    secretary INTEGER NOT NULL,
    support_ship INTEGER NOT NULL,
    tutorial_clear INTEGER NOT NULL,
    tutorial_step INTEGER NOT NULL,
    tutorial_screen INTEGER NOT NULL,
    battle_timeout INTEGER NOT NULL DEFAULT 0,
    battle_count INTEGER NOT NULL DEFAULT 0,
    expedition_count INTEGER NOT NULL DEFAULT 0,
    platform INTEGER NOT NULL DEFAULT 0,
    last_login INTEGER NOT NULL DEFAULT 0,
    bonus_day INTEGER NOT NULL DEFAULT 0,
    bonus_session TEXT,
    created_at INTEGER NOT NULL
);
CREATE TABLE items (
    player_id TEXT NOT NULL,
    item_id INTEGER NOT NULL,
    amount INTEGER NOT NULL,
    PRIMARY KEY (player_id, item_id)
);
CREATE TABLE ships (
    player_id TEXT NOT NULL,
    ship_id INTEGER NOT NULL,
    exp INTEGER NOT NULL,
    level INTEGER NOT NULL,
    hp INTEGER NOT NULL,
    love INTEGER NOT NULL,
    refit INTEGER NOT NULL,
    gain_time INTEGER NOT NULL,
    skin INTEGER NOT NULL,
    PRIMARY KEY (player_id, ship_id)
);
CREATE TABLE ship_skills (
    player_id TEXT NOT NULL,
    ship_id INTEGER NOT NULL,
    skill_id INTEGER NOT NULL,
    level INTEGER NOT NULL,
    PRIMARY KEY (player_id, ship_id, skill_id)
);
CREATE TABLE ship_attrs (
    player_id TEXT NOT NULL,
    ship_id INTEGER NOT NULL,
    node_id INTEGER NOT NULL,
    level INTEGER NOT NULL,
    seq INTEGER NOT NULL,
    PRIMARY KEY (player_id, ship_id, node_id)
);
CREATE TABLE ship_skins (
    player_id TEXT NOT NULL,
    ship_id INTEGER NOT NULL,
    skin_id INTEGER NOT NULL,
    PRIMARY KEY (player_id, skin_id)
);
CREATE TABLE equipment (
    uuid TEXT PRIMARY KEY,
    player_id TEXT NOT NULL,
    eid INTEGER NOT NULL,
    level INTEGER NOT NULL,
    exp INTEGER NOT NULL,
    pos INTEGER NOT NULL,
    ship_id INTEGER NOT NULL,
    gain_time INTEGER NOT NULL,
    locked INTEGER NOT NULL
);
CREATE INDEX equipment_owner ON equipment (player_id, ship_id);
CREATE TABLE decks (
    player_id TEXT NOT NULL,
    deck_id INTEGER NOT NULL,
    name TEXT NOT NULL,
    members TEXT NOT NULL,
    unlock_time INTEGER NOT NULL,
    task_id INTEGER NOT NULL,
    PRIMARY KEY (player_id, deck_id)
);
CREATE TABLE messages (
    player_id TEXT NOT NULL,
    message_id INTEGER NOT NULL,
    sent_time INTEGER NOT NULL,
    is_open INTEGER NOT NULL,
    PRIMARY KEY (player_id, message_id)
);
CREATE TABLE stories (
    player_id TEXT NOT NULL,
    story_id INTEGER NOT NULL,
    is_open INTEGER NOT NULL,
    is_read INTEGER NOT NULL,
    PRIMARY KEY (player_id, story_id)
);
CREATE TABLE friends (
    player_id TEXT NOT NULL,
    friend_id TEXT NOT NULL,
    PRIMARY KEY (player_id, friend_id)
);
CREATE TABLE emblems (
    player_id TEXT NOT NULL,
    seq INTEGER NOT NULL,
    emblem_id INTEGER NOT NULL,
    PRIMARY KEY (player_id, seq)
);
CREATE TABLE maps (
    player_id TEXT NOT NULL,
    map_id INTEGER NOT NULL,
    harbor_type INTEGER NOT NULL,
    is_clear INTEGER NOT NULL,
    PRIMARY KEY (player_id, map_id)
);
CREATE TABLE login_bonuses (
    player_id TEXT NOT NULL,
    table_id INTEGER NOT NULL,
    last_bonus_id INTEGER NOT NULL,
    PRIMARY KEY (player_id, table_id)
);
CREATE TABLE bonuses_today (
    player_id TEXT NOT NULL,
    seq INTEGER NOT NULL,
    table_id INTEGER NOT NULL,
    bonus_id INTEGER NOT NULL,
    PRIMARY KEY (player_id, seq)
);
)sql";

// What version 2 added to version 1: sorties and their ships, the points passed per map, and friend requests.
constexpr std::string_view SchemaSorties = R"sql(
CREATE TABLE sorties (
    player_id TEXT PRIMARY KEY,
    map_id INTEGER NOT NULL,
    deck_id INTEGER NOT NULL,
    current_stage INTEGER NOT NULL,
    start_time INTEGER NOT NULL,
    revives_left INTEGER NOT NULL,
    members TEXT NOT NULL,
    support_pid TEXT NOT NULL,
    support_ship INTEGER NOT NULL,
    support_hp INTEGER NOT NULL,
    scouting INTEGER NOT NULL,
    anti_air INTEGER NOT NULL,
    air_supremacy INTEGER NOT NULL,
    battle_stage INTEGER NOT NULL DEFAULT 0,
    battle_key TEXT,
    result_digest TEXT,
    result TEXT
);
CREATE TABLE sortie_ships (
    player_id TEXT NOT NULL,
    ship_id INTEGER NOT NULL,
    hp INTEGER NOT NULL,
    PRIMARY KEY (player_id, ship_id)
);
CREATE TABLE passed_stages (
    player_id TEXT NOT NULL,
    map_id INTEGER NOT NULL,
    stage_id INTEGER NOT NULL,
    seq INTEGER NOT NULL,
    PRIMARY KEY (player_id, map_id, stage_id)
);
CREATE TABLE friend_requests (
    player_id TEXT NOT NULL,
    requester_id TEXT NOT NULL,
    sent_time INTEGER NOT NULL,
    PRIMARY KEY (player_id, requester_id)
);
)sql";

// What version 3 added: the last battle record each player reported, as the client encoded it.
constexpr std::string_view SchemaRecords = R"sql(
CREATE TABLE battle_records (
    player_id TEXT PRIMARY KEY,
    stage_id INTEGER NOT NULL,
    record TEXT NOT NULL
);
)sql";

// What version 4 added: the present box's mails, with what each grants as "kind:id:num" entries joined by ";",
// and the missions claimed, with the time of the last claim so that daily and weekly ones come back.
constexpr std::string_view SchemaMails = R"sql(
CREATE TABLE mails (
    player_id TEXT NOT NULL,
    mail_id INTEGER NOT NULL,
    description TEXT NOT NULL,
    items TEXT NOT NULL,
    send_time INTEGER NOT NULL,
    expire_time INTEGER NOT NULL,
    receive_time INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player_id, mail_id)
);
CREATE TABLE quests_claimed (
    player_id TEXT NOT NULL,
    quest_id INTEGER NOT NULL,
    claim_time INTEGER NOT NULL,
    PRIMARY KEY (player_id, quest_id)
);
)sql";

// What version 5 added: the shops. Bought counts per goods slot and line-up, the paid reloads of a rotating
// line-up's period, the monthly pass, each store receipt credited, and the answers of purchases kept for the
// retries that repeat them.
constexpr std::string_view SchemaShop = R"sql(
CREATE TABLE IF NOT EXISTS shop_bought (
    player_id TEXT NOT NULL,
    slot_id INTEGER NOT NULL,
    period INTEGER NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY (player_id, slot_id)
);
CREATE TABLE IF NOT EXISTS shop_reloads (
    player_id TEXT NOT NULL,
    shop_id INTEGER NOT NULL,
    period INTEGER NOT NULL,
    times INTEGER NOT NULL,
    PRIMARY KEY (player_id, shop_id)
);
CREATE TABLE IF NOT EXISTS monthly_passes (
    player_id TEXT PRIMARY KEY,
    ends_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS store_receipts (
    store TEXT NOT NULL,
    transaction_id TEXT NOT NULL,
    player_id TEXT NOT NULL,
    session_hash TEXT NOT NULL,
    reply TEXT NOT NULL,
    PRIMARY KEY (store, transaction_id)
);
CREATE TABLE IF NOT EXISTS call_replies (
    player_id TEXT NOT NULL,
    request_id TEXT NOT NULL,
    method TEXT NOT NULL,
    reply TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    PRIMARY KEY (player_id, request_id)
);
)sql";

// What version 6 added: the battles each player fought per game day, which daily and weekly missions count, and
// the store receipts found by their transaction alone, since one order counts once whichever store call brings it.
constexpr std::string_view SchemaBattleDays = R"sql(
CREATE TABLE IF NOT EXISTS battle_days (
    player_id TEXT NOT NULL,
    day INTEGER NOT NULL,
    battles INTEGER NOT NULL,
    PRIMARY KEY (player_id, day)
);
CREATE INDEX IF NOT EXISTS store_receipts_by_transaction ON store_receipts (transaction_id);
)sql";

// What version 7 added: the support candidates last listed for each player, the only ones a sortie may borrow.
constexpr std::string_view SchemaSupportOffers = R"sql(
CREATE TABLE IF NOT EXISTS support_offers (
    player_id TEXT NOT NULL,
    support_id TEXT NOT NULL,
    PRIMARY KEY (player_id, support_id)
);
)sql";

// What version 8 added: the secret that seeds a battle's drops, kept with the sortie and never sent, so that the
// key the client holds tells nothing of what the battle will give.
constexpr std::string_view SchemaDropSeed = R"sql(
ALTER TABLE sorties ADD COLUMN drop_seed TEXT;
)sql";

/// The database file made private before SQLite opens it: SQLite gives the journal, the write-ahead log and its
/// index the file's own mode.
const std::string& PrivatePath(const std::string& path) {
    PrivateFiles::File(path);
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        PrivateFiles::Close(path + companion);
    }
    return path;
}

bool HasColumn(Database& database, std::string_view table, std::string_view column) {
    DatabaseStatement statement = database.Prepare(fmt::format("PRAGMA table_info({})", table));
    while (statement.Step()) {
        if (statement.Text(1) == column) {
            return true;
        }
    }
    return false;
}

int64_t UserVersion(Database& database) {
    DatabaseStatement statement = database.Prepare("PRAGMA user_version");
    return statement.Step() ? statement.Int64(0) : 0;
}

} // namespace

StateDatabase::StateDatabase(const std::string& path) : database(PrivatePath(path), Database::Mode::Create) {
    // Write-ahead logging keeps readers of the file out of the writer's way; a full sync on every commit makes an
    // answered call survive a power cut as well as a kill.
    {
        DatabaseStatement journal = database.Prepare("PRAGMA journal_mode=WAL");
        journal.Step();
    }
    database.Execute("PRAGMA synchronous=FULL");
    database.Execute("PRAGMA foreign_keys=ON");
    CreateSchema();
}

void StateDatabase::CreateSchema() {
    int64_t version = UserVersion(database);
    if (version == SchemaVersion) {
        return;
    }
    if (version > SchemaVersion) {
        throw DatabaseError(fmt::format("Database {}: state of schema {} is newer than this server's {}",
                                        database.Path(), version, SchemaVersion));
    }
    database.Execute("BEGIN IMMEDIATE");
    try {
        if (version == 0) {
            database.Execute(Schema);
        }
        if (version < 2) {
            database.Execute(SchemaSorties);
        }
        if (version < 3) {
            database.Execute(SchemaRecords);
        }
        if (version < 4) {
            database.Execute(SchemaMails);
        }
        database.Execute(SchemaShop);
        database.Execute(SchemaBattleDays);
        database.Execute(SchemaSupportOffers);
        if (!HasColumn(database, "sorties", "drop_seed")) {
            database.Execute(SchemaDropSeed);
        }
        database.Execute(fmt::format("PRAGMA user_version={}", SchemaVersion));
        database.Execute("COMMIT");
    } catch (...) {
        RollBack();
        throw;
    }
}

void StateDatabase::RollBack() noexcept {
    try {
        database.Execute("ROLLBACK");
    } catch (const std::exception& error) {
        Log::Error("[Server] Rolling back failed: {}", error.what());
    }
}

} // namespace zorvan
