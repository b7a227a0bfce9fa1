/*
 * Grants a player's login bonuses at most once per calendar day and answers repeated fetches from
 * stored state. Grant compares the day in the player's row with today. On a new day it walks the
 * bonus tables, picks the row after the last one granted, and lets GiveReward credit it or mail
 * it. The progress of each table is kept in login_bonuses, while bonuses_today holds the list to
 * replay for the session that first fetched it. The player's day mark is written last, after
 * rewards and progress.
 */
#include "server/game/LoginBonuses.h"

#include "core/Log.h"
#include "platform/Database.h"
#include "server/base/GameCalendar.h"
#include "server/content/MasterSnapshot.h"
#include "server/game/GameError.h"
#include "server/game/Grants.h"
#include "server/game/Mails.h"
#include "server/game/ResultCode.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>

namespace zorvan::LoginBonuses {

namespace {

// The one table type that wraps to its first row after its last; a table of another type stops
// granting there.
constexpr int32_t Daily = 1;

// Reads back the list Grant stored, with seq restoring the order in which it was first returned.
std::vector<std::pair<int32_t, int32_t>> GrantedToday(Database& db, std::string_view player) {
    std::vector<std::pair<int32_t, int32_t>> granted;
    DatabaseStatement statement =
        db.Prepare("SELECT table_id, bonus_id FROM bonuses_today WHERE player_id = ? ORDER BY seq");
    statement.Bind(1, std::string(player));
    while (statement.Step()) {
        granted.emplace_back(static_cast<int32_t>(statement.Int64(0)), static_cast<int32_t>(statement.Int64(1)));
    }
    return granted;
}

// Returns the row id last granted from this table, or 0 when the player has no progress in it,
// which Grant then treats as a start from the first row.
int32_t LastGranted(Database& db, std::string_view player, int32_t table) {
    DatabaseStatement statement =
        db.Prepare("SELECT last_bonus_id FROM login_bonuses WHERE player_id = ? AND table_id = ?");
    statement.Bind(1, std::string(player)).Bind(2, int64_t{table});
    return statement.Step() ? static_cast<int32_t>(statement.Int64(0)) : 0;
}

/// How long a login bonus that waits in the present box stays there.
constexpr int64_t KeptInBoxFor = 30 * 24 * 60 * 60;

// Received and InPresentBox both move the table on to its next row, Refused leaves it where it
// was, and only Received enters the returned list.
enum class Given { Received, InPresentBox, Refused };

/// Gives the day's reward. A reward the player cannot hold now (an item at its limit) waits for them in the present
/// box instead; one that cannot be given at all is refused. It goes in under a savepoint, so that a refused one
/// leaves nothing half given.
Given GiveReward(Database& db, const MasterSnapshot& master, std::string_view player,
                 const MasterSnapshot::LoginBonus& bonus, int64_t day, int64_t now) {
    db.Execute("SAVEPOINT login_bonus");
    try {
        Grants::Give(db, master, player, bonus.itemType, bonus.itemId, bonus.num, now);
        db.Execute("RELEASE login_bonus");
        return Given::Received;
    } catch (const GameError& refused) {
        // ROLLBACK TO undoes the writes but keeps the savepoint open, so the RELEASE after it is
        // needed to close it.
        db.Execute("ROLLBACK TO login_bonus");
        db.Execute("RELEASE login_bonus");
        if (refused.code != ResultCode::Item_Full) {
            Log::Warning("[Game] Login bonus {} for {} not given: {}", bonus.id, player, refused.what());
            return Given::Refused;
        }
    }
    // Reached only for Item_Full, after the savepoint is closed, so the partial grant is undone
    // while the mail stays. The mail carries the same kind, id and amount, and Mails::Receive
    // gives them later.
    Mails::Send(
        db, player,
        fmt::format("{}日目のログインボーナスです。所持数が上限に達していたため、プレゼントボックスにお届けします。",
                    day),
        {{bonus.itemType, bonus.itemId, bonus.num}}, now, KeptInBoxFor);
    Log::Info("[Game] Login bonus {} for {} kept in the present box: the item is at its limit", bonus.id, player);
    return Given::InPresentBox;
}

} // namespace

std::vector<std::pair<int32_t, int32_t>> Grant(Database& db, const MasterSnapshot& master, std::string_view player,
                                               std::string_view sessionHash, int64_t now) {
    int64_t today = GameCalendar::Day(now);
    DatabaseStatement state = db.Prepare("SELECT bonus_day, bonus_session FROM players WHERE player_id = ?");
    state.Bind(1, std::string(player));
    if (!state.Step()) {
        return {};
    }
    // The day was already handled. The session that was granted the bonuses gets the stored list
    // again; another session, or a row with no session, gets an empty one. Nothing is written on
    // this path.
    if (state.Int64(0) == today) {
        return !state.IsNull(1) && state.Text(1) == sessionHash ? GrantedToday(db, player)
                                                                : std::vector<std::pair<int32_t, int32_t>>{};
    }

    // The map groups rows by table but sorts by table id, so order separately keeps the sequence
    // in which tables first appear in the master data. The pointers refer into master, which
    // outlives the call.
    std::map<int32_t, std::vector<const MasterSnapshot::LoginBonus*>> tables;
    std::vector<int32_t> order;
    for (const MasterSnapshot::LoginBonus& bonus : master.loginBonuses) {
        auto [entry, added] = tables.try_emplace(bonus.tableId);
        if (added) {
            order.push_back(bonus.tableId);
        }
        entry->second.push_back(&bonus);
    }
    std::vector<std::pair<int32_t, int32_t>> granted;
    for (int32_t table : order) {
        const std::vector<const MasterSnapshot::LoginBonus*>& days = tables[table];
        int32_t last = LastGranted(db, player, table);
        auto after = std::find_if(days.begin(), days.end(), [&](const auto* bonus) { return bonus->id == last; });
        // With rows 11, 12, 13 and last 12, next is 13; with last 13 it is the end, and a daily
        // table wraps to 11. A last id that is 0 or no longer in the table starts again at 11.
        // Calling front is valid because a table enters order only together with a row.
        auto next = after == days.end() ? days.begin() : std::next(after);
        if (next == days.end() && days.front()->type == Daily) {
            next = days.begin();
        }
        // A finished table or a row outside its period is passed over without touching its
        // progress, so the same position is looked up on the next day.
        if (next == days.end() || !GameCalendar::InPeriod((*next)->startTime, (*next)->endTime, now)) {
            continue;
        }
        // The day number is the row's position counted from 1: the third row has distance 2 and is
        // shown as day 3.
        const Given given = GiveReward(db, master, player, **next, std::distance(days.begin(), next) + 1, now);
        if (given == Given::Refused) {
            // No progress is recorded, so the next day's grant tries this same row again.
            continue;
        }
        DatabaseStatement record =
            db.Prepare("INSERT INTO login_bonuses (player_id, table_id, last_bonus_id) VALUES (?, ?, ?) "
                       "ON CONFLICT (player_id, table_id) DO UPDATE SET last_bonus_id = excluded.last_bonus_id");
        record.Bind(1, std::string(player)).Bind(2, int64_t{table}).Bind(3, int64_t{(*next)->id});
        record.Step();
        // Only what the player received now is named as received; a day kept in the present box is done, and its
        // mail says so.
        if (given == Given::Received) {
            granted.emplace_back(table, (*next)->id);
        }
    }

    // The previous day's list has to go first, since GrantedToday selects by player alone and
    // would otherwise mix both days.
    DatabaseStatement clear = db.Prepare("DELETE FROM bonuses_today WHERE player_id = ?");
    clear.Bind(1, std::string(player));
    clear.Step();
    for (size_t i = 0; i < granted.size(); ++i) {
        DatabaseStatement keep =
            db.Prepare("INSERT INTO bonuses_today (player_id, seq, table_id, bonus_id) VALUES (?, ?, ?, ?)");
        keep.Bind(1, std::string(player))
            .Bind(2, static_cast<int64_t>(i))
            .Bind(3, int64_t{granted[i].first})
            .Bind(4, int64_t{granted[i].second});
        keep.Step();
    }
    // Written even when nothing was granted, so later fetches today take the early return instead
    // of walking the tables again.
    DatabaseStatement mark = db.Prepare("UPDATE players SET bonus_day = ?, bonus_session = ? WHERE player_id = ?");
    mark.Bind(1, today).Bind(2, std::string(sessionHash)).Bind(3, std::string(player));
    mark.Step();
    return granted;
}

} // namespace zorvan::LoginBonuses
