#include "server/game/RecordChecks.h"

#include "protocol/OrderedEntries.h"
#include "server/game/SortieRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorvan::RecordChecks {

namespace {

/// A table of the record as the map it stands for: each key once, with its last value.
using Table = std::vector<std::pair<int32_t, int32_t>>;

int64_t Total(const Table& table) {
    int64_t total = 0;
    for (const auto& [key, value] : table) {
        total += value;
    }
    return total;
}

/// The home base starts every battle with these hit points and only loses them.
constexpr int32_t HomeBaseHp = 100;
/// The ship types an enemy may have, `None` to `CV`.
constexpr int32_t LastShipType = 6;
/// Room on every bound of time, for a battle that ends a frame later than its rule says.
constexpr int32_t SpareSeconds = 1;
/// Enemies without a limit that may still be afloat, and so unsunk, when a battle ends.
constexpr int64_t AfloatAtTheEnd = 10;
/// A body that changes into a body, and so on: deeper than any boss goes.
constexpr int Deepest = 4;

int64_t Sum(int64_t a, int64_t b) {
    return a > StageBounds::NoLimit - b ? StageBounds::NoLimit : a + b;
}

int64_t Product(int64_t a, int64_t b) {
    return b != 0 && a > StageBounds::NoLimit / b ? StageBounds::NoLimit : a * b;
}

class Expansion {
public:
    Expansion(const MasterSnapshot& master, const BattleData& data, StageBounds& bounds)
        : master(master), data(data), bounds(bounds) {}

    /// Counts `count` of enemy `id` with its hit points times `factor`, and what each of them brings. `chain` holds
    /// the enemies that brought it: one that comes back along it, bringing itself in the end, has no limit.
    void Add(int32_t id, int64_t count, double factor, std::vector<int32_t> chain = {}) {
        const MasterSnapshot::Enemy* row = master.FindEnemy(id);
        if (row == nullptr) {
            return; // the battle makes no enemy without its row
        }
        bool again = std::find(chain.begin(), chain.end(), id) != chain.end();
        if (again) {
            count = StageBounds::NoLimit;
        }
        int64_t& most = bounds.mostSunk[row->shipType];
        most = Sum(most, count);
        auto hp = static_cast<int64_t>(std::ceil(std::max(row->hp, 0) * std::max(factor, 0.0)));
        if (count == StageBounds::NoLimit) {
            bounds.openEndedHp = std::max(bounds.openEndedHp, hp);
        } else {
            bounds.enemyHp = Sum(bounds.enemyHp, Product(hp, count));
        }
        if (again) {
            return;
        }
        chain.push_back(id);
        for (const EnemyArrival& arrival : Arrivals(*row)) {
            bool limited = count != StageBounds::NoLimit && arrival.most > 0;
            Add(arrival.enemyId, limited ? Product(count, arrival.most) : StageBounds::NoLimit,
                factor * arrival.hpFactor, chain);
        }
    }

    /// The ship types of an enemy in its first body and every body it changes into.
    void Bodies(int32_t id, std::set<int32_t>& types, int depth = 0) {
        const MasterSnapshot::Enemy* row = master.FindEnemy(id);
        if (row == nullptr || depth > Deepest) {
            return;
        }
        types.insert(row->shipType);
        for (const EnemyArrival& arrival : Arrivals(*row)) {
            if (arrival.body) {
                Bodies(arrival.enemyId, types, depth + 1);
            }
        }
    }

    /// Whether an enemy leaves the field only by being sunk, not by changing into another body.
    bool SinksItself(int32_t id) {
        const MasterSnapshot::Enemy* row = master.FindEnemy(id);
        if (row == nullptr || row->hp <= 0) {
            return false;
        }
        const std::vector<EnemyArrival>& arrivals = Arrivals(*row);
        return std::none_of(arrivals.begin(), arrivals.end(), [](const EnemyArrival& a) { return a.body; });
    }

private:
    const std::vector<EnemyArrival>& Arrivals(const MasterSnapshot::Enemy& row) {
        auto found = read.find(row.id);
        if (found == read.end()) {
            found = read.emplace(row.id, data.Arrivals(row)).first;
        }
        return found->second;
    }

    const MasterSnapshot& master;
    const BattleData& data;
    StageBounds& bounds;
    std::map<int32_t, std::vector<EnemyArrival>> read;
};

const char* TypeName(int32_t type) {
    static constexpr const char* Names[] = {"None", "DD", "CL", "CA", "BC", "BB", "CV"};
    return type >= 0 && type <= LastShipType ? Names[type] : "?";
}

std::string Sunk(const proto::BattleDetail& detail) {
    std::string text;
    for (const auto& [type, count] : OrderedEntries(detail.shipkilled())) {
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", count, TypeName(type));
    }
    return text.empty() ? "none" : text;
}

} // namespace

StageBounds Bounds(const StageScenario& scenario, const MasterSnapshot& master, const BattleData& data) {
    StageBounds bounds;
    bounds.timeLimit = std::max(scenario.countDownTime, 0);
    bounds.winAtTimeLimit = scenario.isWinAfterCountDown && bounds.timeLimit > 0;

    std::vector<StageScenario::Command> commands = scenario.commands;
    std::stable_sort(commands.begin(), commands.end(), [](const auto& a, const auto& b) {
        return a.startTime != b.startTime ? a.startTime < b.startTime : a.id < b.id;
    });
    Expansion expansion(master, data, bounds);
    std::optional<int64_t> at;
    std::optional<int64_t> bossAt;
    int32_t previous = 0;
    for (const StageScenario::Command& command : commands) {
        int64_t wait = int64_t{command.startTime} - previous;
        at = at ? *at + std::clamp<int64_t>(wait, 0, 1) : std::max(command.startTime, 0);
        previous = command.startTime;
        expansion.Add(command.enemyId, 1, command.hpRatio);
        if (command.id == scenario.bossId && scenario.bossId != 0) {
            bossAt = at;
            expansion.Bodies(command.enemyId, bounds.bossTypes);
        } else if (command.hpRatio > 0 && expansion.SinksItself(command.enemyId)) {
            ++bounds.leastSunk[master.FindEnemy(command.enemyId)->shipType];
        }
    }
    int64_t earliest = bossAt.value_or(at.value_or(0));
    if (bounds.winAtTimeLimit) {
        earliest = std::min<int64_t>(earliest, bounds.timeLimit);
    }
    bounds.earliestWin = static_cast<int32_t>(std::min<int64_t>(earliest, INT32_MAX));
    return bounds;
}

std::optional<std::string> Refusal(const proto::BattleDetail& detail, const std::array<int32_t, 8>& members,
                                   const std::optional<StageBounds>& bounds) {
    if (detail.isclear() && detail.isretreat()) {
        return "the battle was both won and quit";
    }
    if (detail.time() < 0) {
        return fmt::format("the battle lasted {} s", detail.time());
    }
    if (detail.homehp() > HomeBaseHp) {
        return fmt::format("the home base kept {} of its {} hit points", detail.homehp(), HomeBaseHp);
    }
    const std::pair<const char*, Table> ships[] = {{"hit points", OrderedEntries(detail.shiphpmap())},
                                                   {"skill casts", OrderedEntries(detail.shipskillmap())},
                                                   {"damage dealt", OrderedEntries(detail.shipdamage())},
                                                   {"healing", OrderedEntries(detail.shipheal())},
                                                   {"damage taken", OrderedEntries(detail.shipdamagetaken())}};
    for (const auto& [figure, values] : ships) {
        for (const auto& [key, value] : values) {
            if (key == 0 || std::find(members.begin(), members.end(), key) == members.end()) {
                return fmt::format("ship {} did not sail in this battle", key);
            }
            if (value < 0 || (&values == &ships[0].second && value > SortieRules::FullHp)) {
                return fmt::format("ship {} has {} {}", key, value, figure);
            }
        }
    }
    // Every ship that sailed leaves the battle with her hit points, so that none keeps those she had before it.
    for (int32_t member : members) {
        if (member != 0 && !EntryValue(detail.shiphpmap(), member)) {
            return fmt::format("ship {} sailed in this battle but has no hit points in its record", member);
        }
    }
    const Table killed = OrderedEntries(detail.shipkilled());
    for (const auto& [type, count] : killed) {
        if (type < 0 || type > LastShipType || count < 0) {
            return fmt::format("{} enemies of ship type {} sunk", count, type);
        }
    }
    if (!bounds) {
        return std::nullopt;
    }

    if (bounds->timeLimit > 0 && detail.time() > bounds->timeLimit + SpareSeconds) {
        return fmt::format("the battle lasted {} s, past the stage's time limit of {} s", detail.time(),
                           bounds->timeLimit);
    }
    auto sunk = [&](int32_t type) {
        auto found =
            std::find_if(killed.begin(), killed.end(), [type](const auto& entry) { return entry.first == type; });
        return found == killed.end() ? 0 : found->second;
    };
    bool wonAtTheLimit = bounds->winAtTimeLimit && detail.time() >= bounds->timeLimit - SpareSeconds;
    if (detail.isclear() && !wonAtTheLimit) {
        if (detail.time() < bounds->earliestWin - SpareSeconds) {
            return fmt::format("a win after {} s, before the stage's enemies could be sunk ({} s at the earliest)",
                               detail.time(), bounds->earliestWin);
        }
        if (!bounds->bossTypes.empty()) {
            if (std::none_of(bounds->bossTypes.begin(), bounds->bossTypes.end(),
                             [&](int32_t type) { return sunk(type) > 0; })) {
                return "a win with the stage's boss afloat";
            }
        } else {
            for (const auto& [type, least] : bounds->leastSunk) {
                if (sunk(type) < least) {
                    return fmt::format("a win with {} of the stage's {} {} afloat", least - sunk(type), least,
                                       TypeName(type));
                }
            }
        }
    }
    int64_t kills = 0;
    for (const auto& [type, count] : killed) {
        auto most = bounds->mostSunk.find(type);
        int64_t limit = most == bounds->mostSunk.end() ? 0 : most->second;
        if (count > limit) {
            return fmt::format("{} {} sunk where the stage brings {}", count, TypeName(type), limit);
        }
        kills += count;
    }
    int64_t dealt = Total(OrderedEntries(detail.shipdamage()));
    double held = static_cast<double>(bounds->enemyHp) +
                  static_cast<double>(kills + AfloatAtTheEnd) * static_cast<double>(bounds->openEndedHp);
    if (static_cast<double>(dealt) > 2 * held) {
        return fmt::format("{} damage dealt where the stage's enemies hold {:.0f} hit points", dealt, held);
    }
    return std::nullopt;
}

std::string Describe(const proto::BattleDetail& detail) {
    const char* outcome = detail.isclear() ? "won" : detail.isretreat() ? "quit" : "lost";
    return fmt::format("{} after {} s, home base {}, {} ships, {} damage dealt, sunk {}", outcome, detail.time(),
                       detail.homehp(), OrderedEntries(detail.shiphpmap()).size(),
                       Total(OrderedEntries(detail.shipdamage())), Sunk(detail));
}

} // namespace zorvan::RecordChecks
