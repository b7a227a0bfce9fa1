#pragma once

#include "battle/enemies/ai/AiStateAction.h"
#include "core/FixedVector.h"

namespace zorvan {

/// Picks a cell from which the default weapon reaches an opponent and sends the unit there, once per entry.
class FindEnemy : public CloneableData<FindEnemy, AiStateAction>, public IOnSimulate {
public:
    /// Rank the reachable cells by `SmartFinder` instead of taking the nearest.
    BoolParam smart;

    void OnSimulate() override;

    static void Reflect(TypeBuilder<FindEnemy>& type);
};

/// One candidate cell rated against one opponent; smaller scores are better.
class SmartFinder {
public:
    SmartFinder(UnitLogic* logic, FixedVector myPos, UnitLogic* target);

    UnitLogic* Logic;
    FixedVector MyPos;
    UnitLogic* Target;
    FixedPoint Score;

    /// Outside its last two columns, the unit is discouraged from advancing.
    FixedPoint SafetyScore() const;
    /// Minus the target's forward distance from the cell, when the weapon reaches it from there.
    FixedPoint RangeScore() const;
    FixedPoint DistScore() const;

    bool operator<(const SmartFinder& other) const { return Score < other.Score; }
};

/// Chooses the opponent that the unit's weapons prefer, once per entry.
class SetTargetBase : public AiStateAction, public IOnSimulate {
public:
    void OnSimulate() override;
    virtual UnitLogic* FindTarget() = 0;
};

class SetTargetBasicCV : public CloneableData<SetTargetBasicCV, SetTargetBase> {
public:
    UnitLogic* FindTarget() override;
    static void Reflect(TypeBuilder<SetTargetBasicCV>&) {}
};

class SetTargetHighScoreShipType : public CloneableData<SetTargetHighScoreShipType, SetTargetBase> {
public:
    UnitLogic* FindTarget() override;
    static void Reflect(TypeBuilder<SetTargetHighScoreShipType>&) {}
};

class SetTargetRandom : public CloneableData<SetTargetRandom, SetTargetBase> {
public:
    UnitLogic* FindTarget() override;
    static void Reflect(TypeBuilder<SetTargetRandom>&) {}
};

} // namespace zorvan
