/*
 * Chooses where the unit should stand to attack and which opponent its weapons should prefer.
 * `FindEnemy` gathers the cells with an opponent in reach and takes the first, or the best by
 * `SmartFinder` score. The target setters share one `OnSimulate` and differ only in `FindTarget`.
 */
#include "battle/enemies/ai/TargetActions.h"

#include "battle/skills/TargetFinder.h"
#include "battle/units/PathFinder.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/WeaponLogic.h"

#include <algorithm>

namespace zorvan {

namespace {

// Uses the default weapon untested, so the caller must have checked that there is one.
bool ReachesAny(const UnitLogic& unit, FixedVector cell) {
    const auto& enemies = unit.EnemyUnits();
    return std::any_of(enemies.begin(), enemies.end(),
                       [&](const auto& entry) { return unit.DefaultWeapon->IsInRange(*entry.second, cell).InRange; });
}

} // namespace

void FindEnemy::OnSimulate() {
    UnitLogic* unit = Logic();
    if (unit && unit->DefaultWeapon) {
        std::vector<FixedVector> cells;
        for (FixedVector cell : PathFinder::SearchFrom(unit->Pos(), unit->Side())) {
            if (ReachesAny(*unit, cell)) {
                cells.push_back(cell);
            }
        }
        std::optional<FixedVector> chosen;
        if (!Read(smart)) {
            if (!cells.empty()) {
                chosen = cells.front();
            }
        } else {
            std::vector<SmartFinder> entries;
            for (FixedVector cell : cells) {
                // Each cell is paired with each opponent, even those out of reach from it: 3 cells
                // and 4 opponents give 12 entries.
                for (const auto& [id, enemy] : unit->EnemyUnits()) {
                    entries.emplace_back(unit, cell, enemy);
                }
            }
            // A stable sort keeps tied entries in search order, so the earlier cell wins.
            std::stable_sort(entries.begin(), entries.end());
            if (!entries.empty()) {
                chosen = entries.front().MyPos;
            }
        }
        if (chosen) {
            unit->SetTargetPos(*chosen);
        }
    }
    Finish();
}

void FindEnemy::Reflect(TypeBuilder<FindEnemy>& type) {
    type.Field("smart", &FindEnemy::smart);
}

SmartFinder::SmartFinder(UnitLogic* logic, FixedVector myPos, UnitLogic* target)
    : Logic(logic), MyPos(myPos), Target(target) {
    // A player at x = 2 rating a cell at x = 3 in its row, with a target in reach at x = 6, gets 1
    // - 3 + 1 = -1. Staying put, if the target is in reach, gets 0 - 4 + 0 = -4 and wins.
    Score = SafetyScore() + RangeScore() + DistScore();
}

FixedPoint SmartFinder::SafetyScore() const {
    FixedVector pos = Logic->Pos();
    bool player = Logic->Side() == UnitSide::Player;
    FixedPoint back = player ? pos.x : FixedPoint(7) - pos.x;
    // Column 1 stays below the 1.5 limit and column 2 passes it. Past it, retreating cells score
    // negative and so are favoured.
    if (back > FixedPoint(2) - FixedPoint::Half) {
        return player ? MyPos.x - pos.x : pos.x - MyPos.x;
    }
    return FixedPoint::Zero;
}

FixedPoint SmartFinder::RangeScore() const {
    InRangeInfo info = Logic->DefaultWeapon->IsInRange(*Target, MyPos);
    // The farther the reachable target, the better the score.
    return info.InRange ? -info.Dist.x : FixedPoint::Zero;
}

FixedPoint SmartFinder::DistScore() const {
    return (Logic->Pos() - MyPos).Length();
}

void SetTargetBase::OnSimulate() {
    UnitLogic* unit = Logic();
    if (unit && !unit->EnemyUnits().empty()) {
        // A null result leaves the earlier priority target in place.
        if (UnitLogic* target = FindTarget()) {
            unit->PriorityTarget.Set(target);
        }
    }
    Finish();
}

UnitLogic* SetTargetBasicCV::FindTarget() {
    return TargetFinder::BasicCV(*Logic());
}

UnitLogic* SetTargetHighScoreShipType::FindTarget() {
    return TargetFinder::HighScore(*Logic());
}

UnitLogic* SetTargetRandom::FindTarget() {
    return TargetFinder::Rand(*Logic());
}

} // namespace zorvan
