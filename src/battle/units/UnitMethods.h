#pragma once

#include "battle/units/BattleTypes.h"
#include "battle/units/Effect.h"
#include "battle/units/UnitSide.h"
#include "core/EnumNames.h"
#include "core/FixedPoint.h"
#include "core/Observable.h"
#include "core/OrderedSet.h"
#include "data/BattleEnums.h"

#include <functional>
#include <memory>
#include <optional>

namespace zorvan {

class DiveBomberLogic;

ZORVAN_ENUM(UnitDelayType, int32_t, None = 0, AttackDelay = 1, ThrowDelay = 2);

// Questions about units and sides, and the damage and effect helpers that every battle part shares. The ones that
// feed the simulation use fixed point and the battle's random source only.

/// Present, not disposed, with attributes and hit points above 0.
bool IsAlive(const UnitLogic* unit);
bool IsFriend(const UnitLogic* unit);
bool IsLeader(const UnitLogic* unit);
/// Below half of its hit points.
bool IsRetreatable(const UnitLogic* unit);
bool HasGlobalCorrection(const UnitLogic* unit);
Relation RelationTo(const UnitLogic& self, const UnitLogic& target);
bool IsEven(int value);
/// Casts unless the skill is missing, the battle is over or the skill cannot (strictly) cast.
bool TryCast(ActiveSkill* skill, bool strict);

/// Enters the unit into (true) or takes it out of (false) its side's registry, where target searches look.
UnitLogic& SetIsTargetable(UnitLogic& unit, bool value);
/// The base value of the unit's damage-taken rate: 1 or 0.
UnitLogic& SetIsDamageable(UnitLogic& unit, bool value);

/// The attack's before-damage (after-damage) step as a stream; disposing a subscription silences it.
Observable<DamageInfoPtr> ObserveBeforeDamage(const AttackInfoPtr& info);
Observable<DamageInfoPtr> ObserveAfterDamage(const AttackInfoPtr& info);
/// True when the attack's group was not among the `capacity` groups seen most recently (or it has none).
bool CheckLRUGroup(const AttackInfo& info, OrderedSet<int>* lru, size_t capacity);
bool CheckLRUGroup(const DamageInfo& info, OrderedSet<int>* lru, size_t capacity);
/// The priority of the struck unit's reaction motion.
int MotionPriority(const DamageInfo& info);

/// Rolls a status effect onto a unit, its chance lowered by the unit's resistance (never below a hundredth of
/// it); the factory runs only on success. The roll draws on every call with a unit.
std::shared_ptr<Effect> ApplyEffect(UnitLogic* unit, FixedPoint baseProbability, EffectGroup effectGroup,
                                    const std::function<std::shared_ptr<Effect>()>& factory);
std::shared_ptr<Effect> ApplyEffect(UnitLogic* unit, FixedPoint baseProbability, const std::shared_ptr<Effect>& effect,
                                    bool clone);

FixedPoint GetDelay(const UnitLogic* unit, UnitDelayType type);
/// Tells the bomb views about one bomb of a run; returns the attack.
AttackInfoPtr DropBomb(const AttackInfoPtr& info, DiveBomberLogic* bomber, int index);
/// The aircraft skin of a unit's aircraft: its first weapon of the type, else its default equipment; 0 for none.
int GetDefaultAircraftSkinId(const UnitLogic* unit, std::optional<DamageType> type);

/// The stream, or one that completes at once.
template <typename T>
Observable<T> Safely(const Observable<T>& source) {
    if (source) {
        return source;
    }
    return Observable<T>([](const SubscriberPtr<T>& down) { down->OnCompleted(); });
}

} // namespace zorvan
