#pragma once

#include "battle/units/BattleTypes.h"
#include "battle/units/DamageType.h"
#include "core/EnumNames.h"
#include "core/FixedPoint.h"

#include <cstdint>
#include <memory>

namespace zorvan {

/// One resolved hit. The constructor is the damage formula; afterwards only `DamageDone` changes, by the
/// before-damage hooks and the target's take-damage observers, until the hit points fall.
class DamageInfo {
public:
    explicit DamageInfo(AttackInfoPtr attack);

    AttackInfoPtr AttackInfo;
    /// The computed damage rounded up; 0 for a miss or a result of 0 or less.
    int32_t Damage = 0;
    FixedPoint DamageDone;
    zorvan::DamageEffect DamageEffect = DamageEffect::None;
    FixedPoint CritRate;
    bool IsCrit = false;
    bool IsMinusCrit = false;
    bool IsDeadly = false;

    UnitLogic* Source() const;
    UnitLogic* Target() const;
    zorvan::DamageType DamageType() const;
    bool IsHit() const;
    bool IsGraze() const;
    bool IsDot() const;
    bool NoMinusCrit() const;
};

ZORVAN_ENUM(DamageInfoFilter, int32_t, None = 0, Hit = 1, Graze = 2, Miss = 4, Crit = 1024, MinusCrit = 2048,
            Dot = 1048576, Deadly = 1073741824);

class DamageInfoFilterClass {
public:
    static DamageInfoFilter FilterType(const DamageInfo& info);
    static bool Filter(DamageInfoFilter mask, const DamageInfo& info);
};

/// A heal, filled by its creator and applied once.
class HealInfo : public std::enable_shared_from_this<HealInfo> {
public:
    UnitLogic* Source = nullptr;
    UnitLogic* Target = nullptr;
    FixedPoint Value;

    FixedPoint HealedValue() const { return healedValue; }
    /// Restores up to the missing hit points and tells the target; nothing after the battle or on a dead target.
    void Apply();

private:
    FixedPoint healedValue;
};

} // namespace zorvan
