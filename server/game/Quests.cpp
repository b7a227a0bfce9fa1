#include "server/game/Quests.h"

#include "platform/Database.h"
#include "server/base/GameCalendar.h"
#include "server/game/GameError.h"
#include "server/game/Grants.h"
#include "server/game/Inventory.h"
#include "server/game/Players.h"
#include "server/game/ResultCode.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

namespace zorvan {

namespace {

constexpr int32_t DailyType = 3;
constexpr int32_t WeeklyType = 4;

int64_t Count(Database& db, const char* sql, std::string_view player) {
    DatabaseStatement count = db.Prepare(sql);
    count.Bind(1, std::string(player));
    return count.Step() ? count.Int64(0) : 0;
}

/// The game week holding `day`, a day number of `GameCalendar::Day`; weeks begin on Monday (day 0 was a Thursday).
int64_t Week(int64_t day) {
    return (day + 3) / 7;
}

/// Whether a claim at `claimTime` still closes the mission at `now`.
bool StillClaimed(int32_t type, int64_t claimTime, int64_t now) {
    if (type == DailyType) {
        return GameCalendar::Day(claimTime) == GameCalendar::Day(now);
    }
    if (type == WeeklyType) {
        return Week(GameCalendar::Day(claimTime)) == Week(GameCalendar::Day(now));
    }
    return true;
}

/// The battles fought in the mission's round: the game day of a daily one, the game week of a weekly one, and
/// all of them for any other.
int32_t BattlesInRound(Database& db, std::string_view player, int32_t type, const Players::Record& record,
                       int64_t now) {
    const int64_t today = GameCalendar::Day(now);
    int64_t first = today;
    if (type == WeeklyType) {
        first = Week(today) * 7 - 3;
    } else if (type != DailyType) {
        return record.battleCount;
    }
    DatabaseStatement sum =
        db.Prepare("SELECT COALESCE(SUM(battles), 0) FROM battle_days WHERE player_id = ? AND day BETWEEN ? AND ?");
    sum.Bind(1, std::string(player)).Bind(2, first).Bind(3, today);
    return sum.Step() ? static_cast<int32_t>(std::min<int64_t>(sum.Int64(0), INT32_MAX)) : 0;
}

int32_t Counted(Database& db, const MasterSnapshot& master, std::string_view player, const MasterSnapshot::Quest& quest,
                const Players::Record& record, int64_t now) {
    switch (quest.condition) {
    case Quests::Battles:
        return BattlesInRound(db, player, quest.type, record, now);
    case Quests::Stages:
        return static_cast<int32_t>(Count(db, "SELECT count(*) FROM passed_stages WHERE player_id = ?", player));
    case Quests::Ships:
        return static_cast<int32_t>(Count(db, "SELECT count(*) FROM ships WHERE player_id = ?", player));
    case Quests::Level:
        return record.level;
    case Quests::ItemHeld:
        return master.FindItem(quest.param1) ? Inventory::Amount(db, master, player, quest.param1, now) : 0;
    case Quests::LoggedIn:
        return 1;
    default:
        return 0;
    }
}

} // namespace

void Quests::CountBattle(Database& db, std::string_view player, int64_t now) {
    DatabaseStatement count = db.Prepare("INSERT INTO battle_days (player_id, day, battles) VALUES (?, ?, 1) "
                                         "ON CONFLICT (player_id, day) DO UPDATE SET battles = battles + 1");
    count.Bind(1, std::string(player)).Bind(2, GameCalendar::Day(now));
    count.Step();
}

std::map<int32_t, int32_t> Quests::Progress(Database& db, const MasterSnapshot& master, std::string_view player,
                                            int64_t now) {
    std::map<int32_t, int64_t> claims;
    DatabaseStatement claimed = db.Prepare("SELECT quest_id, claim_time FROM quests_claimed WHERE player_id = ?");
    claimed.Bind(1, std::string(player));
    while (claimed.Step()) {
        claims.emplace(static_cast<int32_t>(claimed.Int64(0)), claimed.Int64(1));
    }
    std::optional<Players::Record> record = Players::Find(db, player);
    std::map<int32_t, int32_t> progress;
    if (!record) {
        return progress;
    }
    for (const auto& [id, quest] : master.quests) {
        if (!GameCalendar::InPeriod(quest.startTime, quest.endTime, now)) {
            continue;
        }
        if (auto claim = claims.find(id); claim != claims.end() && StillClaimed(quest.type, claim->second, now)) {
            continue;
        }
        // A mission that follows another opens once that one is claimed: until then the player does not have it.
        if (quest.preTask != 0 && claims.count(quest.preTask) == 0) {
            continue;
        }
        progress.emplace(id, Counted(db, master, player, quest, *record, now));
    }
    return progress;
}

void Quests::Claim(Database& db, const MasterSnapshot& master, std::string_view player,
                   const MasterSnapshot::Quest& quest, int32_t progress, int64_t now,
                   std::vector<proto::ItemEntity>& granted) {
    if (progress < quest.value) {
        throw GameError(ResultCode::Quest_Complete_error,
                        fmt::format("mission {} is at {} of {}", quest.id, progress, quest.value));
    }
    DatabaseStatement claim =
        db.Prepare("INSERT INTO quests_claimed (player_id, quest_id, claim_time) VALUES (?, ?, ?) "
                   "ON CONFLICT (player_id, quest_id) DO UPDATE SET claim_time = excluded.claim_time");
    claim.Bind(1, std::string(player)).Bind(2, int64_t{quest.id}).Bind(3, now);
    claim.Step();
    for (const MasterSnapshot::Quest::Award& award : quest.awards) {
        for (proto::ItemEntity& entity : Grants::Give(db, master, player, award.kind, award.id, award.num, now)) {
            granted.push_back(std::move(entity));
        }
    }
}

} // namespace zorvan
