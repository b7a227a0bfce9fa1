/*
 * Chooses a target by score or at random among a ship's enemies, or by weighted rules over a given
 * list of units. The picks are drawn from LsRand, so devices stay in step only if they walk the
 * units in the same order and make the same draws. A branch that returns null early skips its
 * draw, which matters when tests are reordered.
 */
#include "battle/skills/TargetFinder.h"

#include "battle/lockstep/LsRand.h"
#include "battle/skills/Flags.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/UnitLogic.h"
#include "data/model/ShipTypeClass.h"

namespace zorvan {

int TargetFinder::ShipTypeScore(const UnitLogic& unit) {
    if (!unit.Status) {
        return 0;
    }
    switch (unit.Status->ShipType) {
    case ShipType::DD:
    case ShipType::CL:
        return 1;
    case ShipType::CA:
        return 2;
    case ShipType::BC:
    case ShipType::BB:
    case ShipType::CV:
        return 3;
    default:
        return 0;
    }
}

// Collects the ties for the best score: scores of 1, 3, 2 and 3 leave the two enemies with 3, and
// one draw picks between them. Since best starts at 0, a negative score is never taken, and
// enemies that all score 0 are all candidates.
UnitLogic* TargetFinder::HighScore(const UnitLogic& unit, const std::function<int(const UnitLogic&)>& scoreFunc) {
    int best = 0;
    std::vector<UnitLogic*> candidates;
    for (const auto& [id, enemy] : unit.EnemyUnits()) {
        int score = scoreFunc(*enemy);
        if (score > best) {
            candidates = {enemy};
            best = score;
        } else if (score == best) {
            candidates.push_back(enemy);
        }
    }
    if (candidates.empty()) {
        return nullptr;
    }
    return candidates[static_cast<size_t>(LsRand::Range(static_cast<int32_t>(candidates.size())))];
}

UnitLogic* TargetFinder::Rand(const UnitLogic& unit) {
    const auto& enemies = unit.EnemyUnits();
    if (enemies.empty()) {
        return nullptr;
    }
    auto it = enemies.begin();
    std::advance(it, LsRand::Range(static_cast<int32_t>(enemies.size())));
    return it->second;
}

UnitLogic* TargetFinder::BasicCV(const UnitLogic& unit) {
    if (LsRand::Roll(FixedPoint(3) / FixedPoint(10))) {
        return Rand(unit);
    }
    return HighScore(unit);
}

void TargetSelectRule::Reflect(TypeBuilder<TargetSelectRule>& type) {
    type.Field("Weight", &TargetSelectRule::m_Weight).Field("Type", &TargetSelectRule::Type);
}

UnitLogic* TargetSelectRuleExt::Roll(const std::vector<TargetSelectRule>& rules, const std::vector<UnitLogic*>& units) {
    // Plain locals: a roll needs no state between calls, and so cannot be caught half way by re-entry.
    int32_t present = 0;
    for (UnitLogic* unit : units) {
        if (unit && unit->Status) {
            present |= static_cast<int32_t>(ShipTypeClass::ToFlag(unit->Status->ShipType));
        }
    }
    // Rules whose types are absent drop out before the roll, so only the remaining weights count:
    // with DD 1, BB 3 and CV 6 and no carrier present, DD is picked one time in four.
    std::vector<const IWeighted*> eligible;
    for (const TargetSelectRule& rule : rules) {
        if (rule.m_Weight > FixedPoint::Zero && (static_cast<int32_t>(rule.Type) & present) != 0) {
            eligible.push_back(&rule);
        }
    }
    // Rolled without testing for an empty list, so the draw for the rule does not depend on which
    // units are present. The cast back holds because only TargetSelectRule pointers enter the
    // list.
    const auto* rule = static_cast<const TargetSelectRule*>(LsRand::Roll(eligible));
    if (!rule || rule->Type == ShipTypeFlag::None) {
        return nullptr;
    }
    std::vector<UnitLogic*> after;
    for (UnitLogic* unit : units) {
        if (unit && unit->Status && HoldsBits(rule->Type, ShipTypeClass::ToFlag(unit->Status->ShipType))) {
            after.push_back(unit);
        }
    }
    if (after.empty()) {
        return nullptr;
    }
    return after[static_cast<size_t>(LsRand::Range(0, static_cast<int32_t>(after.size())))];
}

} // namespace zorvan
