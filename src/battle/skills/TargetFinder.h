#pragma once

#include "battle/lockstep/IWeighted.h"
#include "battle/units/BattleTypes.h"
#include "data/ShipType.h"
#include "engine/scene/Reflection.h"

#include <functional>
#include <vector>

namespace zorvan {

/// Target pickers over a unit's enemies, in registry order, drawing from the battle's random source.
class TargetFinder {
public:
    /// DD and CL 1, CA 2, BC, BB and CV 3, anything else 0.
    static int ShipTypeScore(const UnitLogic& unit);
    /// One of the enemies with the best score at or above 0, or none.
    static UnitLogic* HighScore(const UnitLogic& unit,
                                const std::function<int(const UnitLogic&)>& scoreFunc = &ShipTypeScore);
    static UnitLogic* Rand(const UnitLogic& unit);
    /// A random enemy three times in ten, else the best by ship type.
    static UnitLogic* BasicCV(const UnitLogic& unit);
};

/// A weighted choice of target ship types, authored in enemy skills.
struct TargetSelectRule : public IWeighted {
    FixedPoint m_Weight = 1;
    ShipTypeFlag Type = ShipTypeFlag::All;

    FixedPoint Weight() const override { return m_Weight; }

    static void Reflect(TypeBuilder<TargetSelectRule>& type);
};

class TargetSelectRuleExt {
public:
    /// Rolls a rule among those of positive weight that match a present ship type, then a unit of that rule's
    /// types. Always draws once for the rule, and once more for a pick.
    static UnitLogic* Roll(const std::vector<TargetSelectRule>& rules, const std::vector<UnitLogic*>& units);
};

} // namespace zorvan
