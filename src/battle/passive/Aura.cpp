/*
 * Hands the carried effects to nearby units on each tick, as long as there is a battle and a
 * holder. AddEffect prepares an effect and files it under a relation key; OnTick then walks the
 * units, drops those out of range and applies the lists whose key matches. The effect table is
 * held by shared pointer, so an aura and its clones read and change the same one.
 */
#include "battle/passive/Aura.h"

#include "battle/lockstep/LsManager.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"

namespace zorvan {

Aura::Aura(std::optional<FixedVector> auraRange, std::shared_ptr<zorvan::AuraEffectDict> auraEffectDict,
           std::optional<FixedPoint> tickInterval, std::optional<FixedPoint> tickStartDelay, int maxStack, int stack,
           bool stackOnUpdate, std::optional<FixedPoint> duration, bool refreshOnUpdate,
           zorvan::EffectGroup effectGroup, UnitLogic* sourceUnit)
    : TickableEffect(tickInterval.value_or(DefaultAuraTickInterval), tickStartDelay, maxStack, stack, stackOnUpdate,
                     duration, refreshOnUpdate, effectGroup, sourceUnit),
      AuraRange(auraRange),
      effects(auraEffectDict ? std::move(auraEffectDict) : std::make_shared<zorvan::AuraEffectDict>()) {}

void Aura::AddEffect(Relation relation, const std::shared_ptr<Effect>& effect) {
    if (auto continuous = std::dynamic_pointer_cast<ContinuousEffect>(effect)) {
        // The extra frame keeps a handed-out effect from running out just before the next tick
        // renews it. The passed effect itself is changed, not a copy.
        continuous->Duration = TickInterval + LsManager::DeltaTime;
        continuous->RefreshOnUpdate = true;
    }
    if (auto stackable = std::dynamic_pointer_cast<StackableEffect>(effect)) {
        stackable->StackOnUpdate = false;
    }
    (*effects)[relation].push_back(effect);
}

std::shared_ptr<Effect> Aura::OnClone() {
    // The copy gets the same table pointer, so an effect added to either aura later is carried by
    // both.
    auto copy = std::make_shared<Aura>(AuraRange, effects, TickInterval, TickStartDelay, MaxStack, Stack(),
                                       StackOnUpdate, Duration, RefreshOnUpdate, EffectGroup, SourceUnit);
    return copy;
}

void Aura::OnTick() {
    if (!GameManager::Instance() || !TargetUnit) {
        return;
    }
    // Applying can make units die and leave the registry: walk a copy.
    std::vector<UnitLogic*> units = GameManager::AllUnits().Values();
    FixedVector center = TargetUnit->Pos();
    for (UnitLogic* unit : units) {
        if (AuraRange) {
            FixedVector d = FixedVector::Abs(unit->Pos() - center);
            // The range is a box on x and z, and height plays no part. With a half extent of 10, a
            // distance of exactly 10 is still inside.
            if (d.x > AuraRange->x || d.z > AuraRange->z) {
                continue;
            }
        }
        auto relation = static_cast<int32_t>(RelationTo(*TargetUnit, *unit));
        for (const auto& [key, list] : *effects) {
            // One shared bit is enough, so a key that combines two relations matches a unit in
            // either of them, and a unit can receive several lists.
            if ((static_cast<int32_t>(key) & relation) == 0) {
                continue;
            }
            for (const auto& effect : list) {
                ApplyEffect(unit, FixedPoint::One, effect, true);
            }
        }
    }
}

} // namespace zorvan
