/*
 * Defines the choices that the rules, conditions, actions and value pickers are configured with,
 * plus helpers for the `Requirement` flags. What an event supplies and what a part needs are both
 * expressed as `Requirement`, so `Missing` can subtract one from the other and `RequirementText`
 * can name the result. The other enumerations hold one choice each under an explicit number.
 * Reordering entries is therefore harmless, while renumbering one changes what rules already
 * stored with it mean.
 */
#pragma once

#include "battle/skills/Flags.h"
#include "core/EnumNames.h"

#include <cstdint>
#include <string>

namespace zorvan {

// The enumerations stored in the rules of general passive skills. Their numbers are the stored format.

/// What an event supplies, or what a condition or action needs of it.
ZORVAN_ENUM(Requirement, int32_t, None = 0, Target = 1, AttackInfo = 2, DamageInfo = 4, Torpedo = 8, Aircraft = 16);

// The six unit entries carry the same numbers as in `ConditionTargetType`. `DamageInfoDamage` is
// no unit but a plain number, which `GPValuePicker::GetValue` returns without looking up a unit.
ZORVAN_ENUM(SourceType, int32_t, Self = 0, Target = 1, AttackInfoSource = 10, AttackInfoTarget = 11,
            DamageInfoSource = 20, DamageInfoTarget = 21, DamageInfoDamage = 22);
// `GPValuePickerHelper::AsAttr` casts these numbers straight to `UnitAttr`, so an attribute entry
// must have the same number there. `MaxHp` and `Hp` are exempt, as they are read from the unit's
// status directly. No entry is 0.
ZORVAN_ENUM(AttrType, int32_t, MaxHp = 1, Hp = 2, GunPower = 21, TorpedoPower = 22);
// Matters for attribute items only; `MaxHp` and `Hp` are read without it.
ZORVAN_ENUM(ValueType, int32_t, Origin = 0, Final = 1);

ZORVAN_ENUM(CalcOperatorType, int32_t, None = 0, Plus = 1, Minus = 2, MinusFrom = 3, Multiple = 11, Divide = 12,
            DivideFrom = 13, AtMost = 101, AtLeast = 102);
ZORVAN_ENUM(ComparisonType, int32_t, Equal = 0, NotEqual = 1, LessThan = 2, LessThanOrEqual = 3, GreaterThan = 4,
            GreaterThanOrEqual = 5);

ZORVAN_ENUM(TriggerType, int32_t, Instant = 0, TimeInterval = 1, CauseAttack = 20, TakeAttack = 21, CauseDamage = 30,
            TakeDamage = 31, CastSkill = 40, UnitDie = 50, AircraftDie = 60, LaunchTorpedo = 70, LaunchAircraft = 80,
            EnemySpawn = 90);
ZORVAN_ENUM(UpdateParamType, int32_t, None = 0, PlayerBaseHpRatio = 1, PlayerShipAliveCount = 11, TargetHpRatio = 21);

ZORVAN_ENUM(ActionType, int32_t, UnitAttrEffect = 0, SkillAttrEffect = 1, BoostAttackCooldown = 20,
            BoostSkillCooldown = 21, ModifyAttackInfo = 30, ModifyTorpedo = 35, ModifyAircraft = 37,
            CauseAttackModifierEffect = 40, TakeAttackModifierEffect = 41, BurningEffect = 50, HealHp = 60, SetHp = 61,
            ModifySurpriseAttackDuration = 90, SubscribeTrigger = 100, DisposeTrigger = 101, ApplyActions = 102,
            CancelActions = 103);
ZORVAN_ENUM(ActionTargetType, int32_t, Self = 0, Target = 1, AllThisSide = 10, LowestHpRatioThisSide = 20,
            AroundSelf = 30);
ZORVAN_ENUM(DamageBaseType, int32_t, OriginalDamage = 0, SourceGunPower = 10);

ZORVAN_ENUM(ConditionType, int32_t, IsMoving = 0, IsNotMoving = 1, IsLeader = 2, IsNotLeader = 3, FilterPosition = 10,
            FilterShipType = 12, FilterArmorType = 13, FilterFleet = 15, FilterEnemy = 16, FilterRelation = 20,
            FilterAttackInfo = 30, FilterAttackInfoDamageType = 31, FilterAttackInfoWeaponType = 32,
            FilterDamageInfo = 40, FilterDamageInfoDamageType = 41, FilterDamageInfoWeaponType = 42,
            HasEffectGroup = 50, FilterTorpedoDamageType = 70, HpPercentage = 80, ActiveSkillIsReady = 101,
            ActiveSkillIsNotReady = 102, TeamHasAnyShip = 110, IsSurpriseAttack = 120, IsNotSurpriseAttack = 121,
            InSurpriseAttacking = 122, NotInSurpriseAttacking = 123, UpdateParam = 10000);
ZORVAN_ENUM(ConditionTargetType, int32_t, Self = 0, Target = 1, AttackInfoSource = 10, AttackInfoTarget = 11,
            DamageInfoSource = 20, DamageInfoTarget = 21);

// Combined flags need not be a named entry: `Target | DamageInfo` is 1 | 4 = 5.
inline Requirement operator|(Requirement a, Requirement b) {
    return static_cast<Requirement>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
/// The names of the flags that are set, "Target, DamageInfo".
inline std::string RequirementText(Requirement flags) {
    std::string text;
    // Sets the order of the names in the text. A flag absent from this list is silently left out,
    // and `None` gives an empty string.
    for (Requirement flag : {Requirement::Target, Requirement::AttackInfo, Requirement::DamageInfo,
                             Requirement::Torpedo, Requirement::Aircraft}) {
        if ((static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) != 0) {
            text += (text.empty() ? "" : ", ") + EnumToString(flag);
        }
    }
    return text;
}

/// The flags of `need` that `supply` lacks.
inline Requirement Missing(Requirement need, Requirement supply) {
    // Supplied flags that nobody needs are ignored: need 5 (`Target`, `DamageInfo`) against supply
    // 3 (`Target`, `AttackInfo`) leaves 4, `DamageInfo`.
    return static_cast<Requirement>(static_cast<int32_t>(need) & ~static_cast<int32_t>(supply));
}

} // namespace zorvan
