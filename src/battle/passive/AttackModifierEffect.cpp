/*
 * Changes attacks as they pass through a unit's attack stream. OnStart builds a test for each
 * filter that is set and hands them, joined into one check, to Listen, which a subclass binds to
 * the attacks made or taken; an attack that passes goes to Modify and is altered in place.
 * OtherUnit tells the shared tests whose attributes to read. The subscription lasts until
 * OnDispose, and a merge through OnUpdate replaces the settings that the running tests and Modify
 * read.
 */
#include "battle/passive/AttackModifierEffect.h"

#include "battle/passive/GPEnums.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/BattleState.h"
#include "battle/units/UnitLogic.h"
#include "data/model/ShipTypeClass.h"

#include <functional>
#include <vector>

namespace zorvan {

AttackModifierEffect::AttackModifierEffect(std::optional<FixedPoint> duration, bool refreshOnUpdate,
                                           zorvan::EffectGroup effectGroup, UnitLogic* sourceUnit)
    : ContinuousEffect(duration, refreshOnUpdate, effectGroup, sourceUnit) {}

// Each setter returns the effect itself, so calls can be chained, and passing no value removes the
// filter or change.
#define ZORVAN_SETTER(Name, Type)                                                                                      \
    AttackModifierEffect& AttackModifierEffect::Set##Name(std::optional<Type> value) {                                 \
        Name = value;                                                                                                  \
        return *this;                                                                                                  \
    }
ZORVAN_SETTER(DamageTypeFlag, zorvan::DamageTypeFlag)
ZORVAN_SETTER(ShipTypeFlag, zorvan::ShipTypeFlag)
ZORVAN_SETTER(FleetTypeFlag, zorvan::FleetTypeFlag)
ZORVAN_SETTER(EnemyTypeFlag, zorvan::EnemyTypeFlag)
ZORVAN_SETTER(ArmorTypeFlag, zorvan::ArmorTypeFlag)
ZORVAN_SETTER(PowerModifier, FixedPoint)
ZORVAN_SETTER(HitRateModifier, FixedPoint)
ZORVAN_SETTER(CritRateModifier, FixedPoint)
ZORVAN_SETTER(CritMultiplierModifier, FixedPoint)
#undef ZORVAN_SETTER

void AttackModifierEffect::OnStart() {
    Refresh(Duration, false);
    // Without this return, an effect that is disposed by now would still subscribe to attacks.
    if (IsDisposed) {
        return;
    }
    // The tests are chosen now and read the masks when each attack comes. A unit filter fails an attack without
    // that unit (a shot at a point), or whose unit has no attributes; a mask that a merge has taken away no longer
    // filters.
    using Test = std::function<bool(const AttackInfo&)>;
    std::vector<Test> tests;
    if (DamageTypeFlag) {
        tests.push_back([this](const AttackInfo& a) {
            // The enum value is a bit position: a value of 3 tests for 1 << 3 = 8.
            return !DamageTypeFlag || HoldsBits(*DamageTypeFlag, 1ll << static_cast<int>(a.DamageType));
        });
    }
    auto status = [this](const AttackInfo& a) -> const UnitStatus* {
        UnitLogic* other = OtherUnit(a);
        return other ? other->Status.get() : nullptr;
    };
    if (ShipTypeFlag) {
        tests.push_back([this, status](const AttackInfo& a) {
            const UnitStatus* s = status(a);
            // The ship type gets its bit from ShipTypeClass::ToFlag, not from a shift as the other
            // masks do. The absent mask is checked first, so it passes even without a unit.
            return !ShipTypeFlag || (s && HoldsBits(*ShipTypeFlag, ShipTypeClass::ToFlag(s->ShipType)));
        });
    }
    if (FleetTypeFlag) {
        tests.push_back([this, status](const AttackInfo& a) {
            const UnitStatus* s = status(a);
            return !FleetTypeFlag || (s && HoldsBits(*FleetTypeFlag, 1ll << static_cast<int>(s->Fleet)));
        });
    }
    if (EnemyTypeFlag) {
        tests.push_back([this, status](const AttackInfo& a) {
            const UnitStatus* s = status(a);
            return !EnemyTypeFlag || (s && HoldsBits(*EnemyTypeFlag, 1ll << static_cast<int>(s->EnemyType)));
        });
    }
    if (ArmorTypeFlag) {
        tests.push_back([this, status](const AttackInfo& a) {
            const UnitStatus* s = status(a);
            return !ArmorTypeFlag || (s && HoldsBits(*ArmorTypeFlag, 1ll << static_cast<int>(s->ArmorType)));
        });
    }
    // All tests must pass, and with no filters every attack does. The lambda owns a copy of the
    // list, which outlives this call, but the tests hold a bare this, so the subscription has to
    // end before the effect does.
    cancel = Listen([tests](const AttackInfo& attack) {
        for (const Test& test : tests) {
            if (!test(attack)) {
                return false;
            }
        }
        return true;
    });
}

void AttackModifierEffect::Modify(AttackInfo& attack) const {
    if (PowerModifier) {
        // Scales where the critical changes add: a power of 200 with 0.25 becomes 250, and a
        // second such effect makes it 312.5.
        attack.Power = attack.Power * (FixedPoint::One + *PowerModifier);
    }
    if (HitRateModifier) {
        // A modifier of 0 still calls RollHit; only an unset one skips it.
        attack.RollHit(attack.HitRate + *HitRateModifier);
    }
    if (CritRateModifier) {
        attack.CritRate += *CritRateModifier;
    }
    if (CritMultiplierModifier) {
        attack.CritMultiplier += *CritMultiplierModifier;
    }
}

// Unset values are copied too, so they clear what was set here. The duration and the subscription
// are not carried over.
void AttackModifierEffect::CopySettings(const AttackModifierEffect& from) {
    DamageTypeFlag = from.DamageTypeFlag;
    ShipTypeFlag = from.ShipTypeFlag;
    FleetTypeFlag = from.FleetTypeFlag;
    EnemyTypeFlag = from.EnemyTypeFlag;
    ArmorTypeFlag = from.ArmorTypeFlag;
    PowerModifier = from.PowerModifier;
    HitRateModifier = from.HitRateModifier;
    CritRateModifier = from.CritRateModifier;
    CritMultiplierModifier = from.CritMultiplierModifier;
}

void AttackModifierEffect::OnUpdate(const std::shared_ptr<Effect>& other) {
    // Settings are not copied at this level; each subclass does that after checking that the other
    // effect is of its own kind.
    ContinuousEffect::OnUpdate(other);
}

void AttackModifierEffect::OnDispose() {
    cancel.Dispose();
    ResetTimer();
}

void AttackModifierEffect::WriteState(StateWriter& out) const {
    // MinValue stands for unset, which keeps it apart from a modifier of 0.
    out.Fixed("power", PowerModifier.value_or(FixedPoint::MinValue));
    out.Fixed("hitRate", HitRateModifier.value_or(FixedPoint::MinValue));
    out.Fixed("critRate", CritRateModifier.value_or(FixedPoint::MinValue));
    out.Fixed("critMultiplier", CritMultiplierModifier.value_or(FixedPoint::MinValue));
}

Disposable CauseAttackModifierEffect::Listen(std::function<bool(const AttackInfo&)> passes) {
    return TargetUnit->CauseAttackSubject.Subscribe([this, passes](const AttackInfoPtr& attack) {
        if (passes(*attack)) {
            OnCauseAttack(*attack);
        }
    });
}

UnitLogic* CauseAttackModifierEffect::OtherUnit(const AttackInfo& attack) const {
    return attack.Target;
}

std::shared_ptr<Effect> CauseAttackModifierEffect::OnClone() {
    // The constructor takes the base settings and CopySettings the rest. The copy is not
    // subscribed to anything until its own OnStart runs.
    auto copy = std::make_shared<CauseAttackModifierEffect>(Duration, RefreshOnUpdate, EffectGroup, SourceUnit);
    copy->CopySettings(*this);
    return copy;
}

void CauseAttackModifierEffect::OnUpdate(const std::shared_ptr<Effect>& other) {
    ContinuousEffect::OnUpdate(other);
    // Merging with another kind of effect leaves these settings as they are.
    if (auto same = std::dynamic_pointer_cast<CauseAttackModifierEffect>(other)) {
        CopySettings(*same);
    }
}

Disposable TakeAttackModifierEffect::Listen(std::function<bool(const AttackInfo&)> passes) {
    // This stream belongs to the attacked unit, so here a PowerModifier of -0.5 halves the power
    // of what is aimed at it.
    return TargetUnit->TakeAttackSubject.Subscribe([this, passes](const AttackInfoPtr& attack) {
        if (passes(*attack)) {
            OnTakeAttack(*attack);
        }
    });
}

UnitLogic* TakeAttackModifierEffect::OtherUnit(const AttackInfo& attack) const {
    return attack.Source;
}

std::shared_ptr<Effect> TakeAttackModifierEffect::OnClone() {
    auto copy = std::make_shared<TakeAttackModifierEffect>(Duration, RefreshOnUpdate, EffectGroup, SourceUnit);
    copy->CopySettings(*this);
    return copy;
}

void TakeAttackModifierEffect::OnUpdate(const std::shared_ptr<Effect>& other) {
    ContinuousEffect::OnUpdate(other);
    if (auto same = std::dynamic_pointer_cast<TakeAttackModifierEffect>(other)) {
        // The next attack already meets the new values without a new subscription, because the
        // tests and Modify read the members.
        CopySettings(*same);
    }
}

} // namespace zorvan
