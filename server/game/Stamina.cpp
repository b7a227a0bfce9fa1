/*
 * AP and SP are kept as a stored amount plus the time of its last update, and the recovered points
 * are worked out only when the counter is read. The amount is a row of items and the time a column
 * of players, so one counter spans two tables. Read combines both into the value as of now, and
 * Set runs the same calculation to judge the old amount before it writes the new pair through
 * Store.
 */
#include "server/game/Stamina.h"

#include "platform/Database.h"
#include "server/content/MasterSnapshot.h"

#include <algorithm>
#include <string>

namespace zorvan::Stamina {

namespace {

// The name is spliced into the SQL text, because a column name cannot be bound as a parameter.
// Every id other than ApId gets the SP column, so callers filter with IsStamina first if the id
// may be something else.
const char* TimeColumn(int32_t itemId) {
    return itemId == ApId ? "ap_time" : "sp_time";
}

int32_t Level(Database& db, std::string_view player) {
    DatabaseStatement statement = db.Prepare("SELECT level FROM players WHERE player_id = ?");
    statement.Bind(1, std::string(player));
    // A player without a row counts as level 1.
    return statement.Step() ? static_cast<int32_t>(statement.Int64(0)) : 1;
}

void Store(Database& db, std::string_view player, int32_t itemId, Counter counter) {
    DatabaseStatement amount = db.Prepare("INSERT INTO items (player_id, item_id, amount) VALUES (?, ?, ?) "
                                          "ON CONFLICT (player_id, item_id) DO UPDATE SET amount = excluded.amount");
    amount.Bind(1, std::string(player)).Bind(2, int64_t{itemId}).Bind(3, int64_t{counter.amount});
    amount.Step();
    DatabaseStatement time =
        db.Prepare(std::string("UPDATE players SET ") + TimeColumn(itemId) + " = ? WHERE player_id = ?");
    time.Bind(1, counter.time).Bind(2, std::string(player));
    time.Step();
}

} // namespace

bool IsStamina(int32_t itemId) {
    return itemId == ApId || itemId == SpId;
}

int32_t Maximum(const MasterSnapshot& master, int32_t level, int32_t itemId) {
    const MasterSnapshot::Level* row = master.FindLevel(level);
    if (row == nullptr) {
        return 0;
    }
    return itemId == ApId ? row->maxAp : row->maxSp;
}

Counter Read(Database& db, const MasterSnapshot& master, std::string_view player, int32_t itemId, int64_t now,
             bool store) {
    DatabaseStatement statement = db.Prepare(
        std::string("SELECT p.level, p.") + TimeColumn(itemId) +
        ", COALESCE(i.amount, 0) FROM players p LEFT JOIN items i ON i.player_id = p.player_id AND i.item_id = ? "
        "WHERE p.player_id = ?");
    statement.Bind(1, int64_t{itemId}).Bind(2, std::string(player));
    if (!statement.Step()) {
        return {};
    }
    auto level = static_cast<int32_t>(statement.Int64(0));
    Counter counter{static_cast<int32_t>(statement.Int64(2)), statement.Int64(1)};
    int32_t maximum = Maximum(master, level, itemId);
    int64_t elapsed = now - counter.time;
    // At or above the maximum the old time is returned untouched, however long ago it was, which
    // is why Set has to restart the interval when the amount drops. A `now` earlier than the
    // stored time gives a negative elapsed and also changes nothing.
    if (counter.amount >= maximum || elapsed < RecoveryInterval) {
        return counter;
    }
    // The part of an interval already run counts towards the next point.
    counter.time = now - elapsed % RecoveryInterval;
    // With a maximum of 100, 98 points at time 1000 and now 1500, 500 s have run: two points come
    // back, the amount is 100 and the time becomes 1480, keeping the 20 s left over. The sum is
    // capped in 64 bits before it is narrowed.
    counter.amount = static_cast<int32_t>(std::min<int64_t>(maximum, counter.amount + elapsed / RecoveryInterval));
    if (store) {
        Store(db, player, itemId, counter);
    }
    return counter;
}

void Set(Database& db, const MasterSnapshot& master, std::string_view player, int32_t itemId, int32_t amount,
         int64_t now) {
    // Nothing is stored here, as Store below writes both values anyway; the read supplies the
    // recovered amount and the start of the running interval.
    Counter before = Read(db, master, player, itemId, now, false);
    int32_t maximum = Maximum(master, Level(db, player), itemId);
    Counter after{amount, before.time};
    // With a maximum of 100, AP going from 90 to 80 keeps its running interval and from 100 to 80
    // starts a new one; SP starts a new one in both cases.
    bool restarts = itemId == ApId ? (before.amount >= maximum && amount < maximum)
                                   : (before.amount >= maximum || amount < before.amount);
    if (restarts) {
        after.time = now;
    }
    Store(db, player, itemId, after);
}

} // namespace zorvan::Stamina
