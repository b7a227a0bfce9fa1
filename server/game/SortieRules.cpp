/*
 * Works out the figures of a sortie from master data and the fleet's totals. Nothing is stored
 * here: the time, the seed and the random generator come in as arguments. The grade from GradeOf
 * sets the percentage in ShipExp and PlayerExp and the chance column in DrawDrops, and AddExp
 * turns a gain into a level. Experience is multiplied in 64 bits and held to the 32-bit range.
 */
#include "server/game/SortieRules.h"

#include "server/base/GameCalendar.h"

#include <algorithm>
#include <charconv>

namespace zorvan::SortieRules {

namespace {

constexpr int64_t JapanOffset = 9 * 3600;
constexpr int64_t DaySeconds = 24 * 3600;

// NoGrade shares the default with B and so pays the full base; callers must hold back experience
// for a battle that was not won.
int32_t GradePercent(Grade grade) {
    switch (grade) {
    case S:
        return 150;
    case A:
        return 120;
    default:
        return 100;
    }
}

/// A member's figure for a rule: whether its slot is among the rule's positions and it passes the filter.
bool Picks(const MasterSnapshot::Condition& rule, const Member& member) {
    // A position type other than 0, 1 or 2 picks nobody, and the rule then compares 0 with its
    // limit.
    bool position = rule.positionType == 0 || (rule.positionType == 1 && member.slot <= 5) ||
                    (rule.positionType == 2 && member.slot > 5);
    bool filter = rule.filterType == 0 || (rule.filterType == 1 && member.shipType == rule.filterValue);
    return position && filter;
}

bool Compare(int32_t value, int32_t op, int32_t limit) {
    switch (op) {
    case 1:
        return value <= limit;
    case 2:
        return value == limit;
    default:
        return value >= limit;
    }
}

} // namespace

proto::StageInfo StageValues(const MasterSnapshot::Point& point, int32_t scouting, int32_t antiAir,
                             int32_t airSupremacy, uint64_t seed) {
    proto::StageInfo info;
    // The base of 20 keeps the divisor above zero. Level 5 gives 60, so a scouting of 100 makes
    // 200 / 60 = 3: 12 more to hit and a chance of 30.
    int64_t enemyScouting = 20 + int64_t{8} * std::max(point.level, 0);
    auto radar = static_cast<int32_t>(std::clamp<int64_t>(int64_t{std::max(scouting, 0)} * 2 / enemyScouting, 0, 5));
    info.set_radarlv(radar);
    info.set_hitincrease(radar * 4);
    info.set_buffbonuschance(radar * 10);
    // The same sortie and stage always draw the same surprise.
    uint64_t roll = (seed ^ (static_cast<uint64_t>(point.id) * 0x9E3779B97F4A7C15ULL)) * 0xBF58476D1CE4E5B9ULL;
    // The roll is a number from 0 to 99, so radar level 0 never brings the bonus.
    info.set_buffbonus(static_cast<int32_t>((roll >> 33) % 100) < info.buffbonuschance());
    int64_t own = std::max(airSupremacy, 0);
    // Level 5 with an anti-air of 400 leaves 50 - 20 = 30; an own value of 90 then gives 9000 /
    // 120 = 75.
    int64_t enemy = std::max<int64_t>(0, int64_t{10} * std::max(point.level, 0) - std::max(antiAir, 0) / 20);
    info.set_airsupremacy(own + enemy == 0 ? 50 : static_cast<int32_t>(own * 100 / (own + enemy)));
    return info;
}

int32_t Weekday(int64_t now) {
    // Division truncates towards zero, so a negative remainder takes one day off to round down.
    // For now = 0 the day is 0 and the result 3 + 1 = 4, a Thursday.
    int64_t day = (now + JapanOffset) / DaySeconds - ((now + JapanOffset) % DaySeconds < 0 ? 1 : 0);
    // 1 January 1970 was a Thursday.
    int64_t weekday = (day + 3) % 7;
    return static_cast<int32_t>((weekday < 0 ? weekday + 7 : weekday) + 1);
}

bool LaneOpen(const MasterSnapshot::Lane& lane, int64_t now) {
    if (!GameCalendar::InPeriod(lane.startTime, lane.endTime, now)) {
        return false;
    }
    if (lane.type != 3 || lane.rotation.empty()) {
        return true;
    }
    int32_t today = Weekday(now);
    const std::string& text = lane.rotation;
    for (size_t start = 0; start < text.size();) {
        size_t comma = std::min(text.find(',', start), text.size());
        int32_t day = 0;
        auto [end, error] = std::from_chars(text.data() + start, text.data() + comma, day);
        // from_chars skips no spaces, so an entry counts only if its digits fill it: in "1, 3" the
        // second entry never matches.
        if (error == std::errc() && end == text.data() + comma && day == today) {
            return true;
        }
        start = comma + 1;
    }
    return false;
}

bool MeetsConditions(const MasterSnapshot& master, int32_t group, const std::vector<Member>& fleet) {
    if (group == 0) {
        return true;
    }
    // A group without rules is met by any fleet.
    for (const MasterSnapshot::Condition& rule : master.conditions) {
        if (rule.groupId != group || rule.limitType == 0) {
            continue;
        }
        int32_t count = 0;
        int32_t highest = 0;
        for (const Member& member : fleet) {
            if (Picks(rule, member)) {
                ++count;
                highest = std::max(highest, member.level);
            }
        }
        if (!Compare(rule.limitType == 2 ? highest : count, rule.op, rule.limitValue)) {
            return false;
        }
    }
    return true;
}

Grade GradeOf(int32_t homeHp, int32_t ships, int32_t sunk) {
    if (sunk == 0 && homeHp >= 80) {
        return S;
    }
    // Multiplying avoids a rounded division: of 8 ships, 2 sunk pass (6 <= 8) and 3 do not (9 >
    // 8).
    if (sunk * 3 <= ships && homeHp >= 40) {
        return A;
    }
    return B;
}

int32_t ShipExp(const MasterSnapshot::Point& point, Grade grade, bool flagship, bool sunk) {
    // Each step drops the fraction: 55 at grade S gives 82, as flagship 123, and sunk 61.
    int64_t exp = int64_t{std::max(point.shipExp, 0)} * GradePercent(grade) / 100;
    if (flagship) {
        exp = exp * 3 / 2;
    }
    if (sunk) {
        exp /= 2;
    }
    return static_cast<int32_t>(std::min<int64_t>(exp, INT32_MAX));
}

int32_t PlayerExp(const MasterSnapshot::Point& point, Grade grade) {
    return static_cast<int32_t>(
        std::min<int64_t>(int64_t{std::max(point.playerExp, 0)} * GradePercent(grade) / 100, INT32_MAX));
}

void AddExp(const std::map<int32_t, int32_t>& levelStarts, int32_t topExp, int32_t& level, int32_t& exp, int32_t gain) {
    if (levelStarts.empty()) {
        return;
    }
    exp = static_cast<int32_t>(std::min<int64_t>(int64_t{exp} + std::max(gain, 0), topExp));
    // Rows come in rising level order and a level is only raised, so one gain can cross several:
    // with starts 0, 100 and 300 for levels 1 to 3, 90 + 250 = 340 moves level 1 to 3.
    for (const auto& [rowLevel, start] : levelStarts) {
        if (start <= exp && rowLevel > level) {
            level = rowLevel;
        }
    }
}

std::vector<Drop> DrawDrops(const MasterSnapshot& master, const MasterSnapshot::Point& point, Grade grade,
                            std::mt19937_64& random) {
    std::vector<Drop> drops;
    size_t column = grade == S ? 0 : grade == A ? 1 : 2;
    std::uniform_int_distribution<int32_t> thousandths(0, 999);
    bool shipDropped = false;
    for (const MasterSnapshot::Drop& row : master.drops) {
        int32_t group = row.table == MasterSnapshot::Drop::ShipTable        ? point.shipDrop
                        : row.table == MasterSnapshot::Drop::EquipmentTable ? point.equipmentDrop
                                                                            : point.itemDrop;
        if (group == 0 || row.dropId != group || row.id == 0) {
            continue;
        }
        // Draw every row, so that one battle's draws do not depend on which rows came before.
        bool drawn = thousandths(random) < row.chance[column];
        // A chance of 1000 always passes the draw and 0 never does.
        if (!drawn || (row.kind == 5 && shipDropped)) {
            continue;
        }
        shipDropped = shipDropped || row.kind == 5;
        int32_t num = row.table == MasterSnapshot::Drop::ItemTable ? row.num[column] : 1;
        if (num > 0) {
            drops.push_back({row.kind, row.id, num});
        }
    }
    if (point.coin > 0) {
        drops.push_back({2, CoinItem, point.coin});
    }
    return drops;
}

} // namespace zorvan::SortieRules
