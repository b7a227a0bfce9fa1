/*
 * Carries one attack from its hit roll to the loss of hit points. `Apply` announces the attack,
 * then runs `DoDamage` at once or after the delay. `DoDamage` wraps the attack in a `DamageInfo`,
 * runs the before hooks, notifies the target, lowers its hit points, notifies the source and runs
 * the after hooks. It ends with either the last-hit notice or the burn and flood rolls. Observers
 * and hooks share the same objects, so what they change is seen by the later steps.
 */
#include "battle/units/AttackInfo.h"

#include "battle/lockstep/LsManager.h"
#include "battle/lockstep/LsObservable.h"
#include "battle/lockstep/LsRand.h"
#include "battle/units/Burning.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/DamageType.h"
#include "battle/units/Define.h"
#include "battle/units/Flooding.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"

namespace zorvan {

std::shared_ptr<AttackInfo::Procedure> AttackInfo::NewProcedure() {
    return std::make_shared<Procedure>();
}

AttackInfo& AttackInfo::BeforeDamage(DamageHook action) {
    beforeDamage.push_back(std::move(action));
    return *this;
}

AttackInfo& AttackInfo::AfterDamage(DamageHook action) {
    afterDamage.push_back(std::move(action));
    return *this;
}

AttackInfo& AttackInfo::RollHit(FixedPoint newRate) {
    HitRate = newRate;
    return RollHit();
}

// With a `HitRate` of 0.8, a shell hits in 80% of cases; half of the remaining 20% become grazes,
// leaving 10% misses. A torpedo at the same rate hits fully in 80% and grazes in 20%. Damage over
// time and `Special` damage hit without using a random draw.
AttackInfo& AttackInfo::RollHit() {
    if (IsDot || DamageType == zorvan::DamageType::Special) {
        IsHit = true;
        IsGraze = false;
        return *this;
    }
    if (DamageTypeClass::IsTorpedo(DamageType)) {
        // A torpedo never misses; a failed roll makes it a graze.
        IsHit = true;
        IsGraze = !LsRand::Roll(HitRate);
        return *this;
    }
    IsHit = LsRand::Roll(HitRate);
    IsGraze = false;
    if (!IsHit && LsRand::Roll(FixedPoint::Half)) {
        IsHit = true;
        IsGraze = true;
    }
    return *this;
}

Disposable AttackInfo::Apply(const Subject<AttackInfoPtr>* subject) {
    AttackInfoPtr self = shared_from_this();
    // This subject is told even when the battle is finished; the source and target subjects below
    // are not.
    if (subject) {
        subject->OnNext(self);
    }
    if (GameManager::IsFinished()) {
        return Disposable();
    }
    ApplyTime = LsManager::FrameTime();
    if (Source) {
        Source->CauseAttackSubject.OnNext(self);
    }
    // An attack at a point (the home base) has no one to take it.
    if (Target) {
        Target->TakeAttackSubject.OnNext(self);
    }
    // `Delay` is read after the observers ran, so a change they make to it still counts. The timer
    // callback holds `self`, which keeps the attack alive until it lands.
    if (Delay > FixedPoint::Zero) {
        return LsObservable::Timer(Delay).Subscribe([self](int32_t) { self->DoDamage(); });
    }
    DoDamage();
    return Disposable();
}

namespace {

void RunHooks(const std::vector<AttackInfo::DamageHook>& hooks, const DamageInfoPtr& info) {
    // A hook may add further hooks; they run too, in order.
    for (size_t i = 0; i < hooks.size(); ++i) {
        // The hook is copied because a hook that adds another may make the vector reallocate,
        // which would destroy the function while it runs.
        AttackInfo::DamageHook hook = hooks[i];
        hook(info);
    }
}

} // namespace

void AttackInfo::DoDamage() {
    AttackInfoPtr self = shared_from_this();
    // The damage is done once: the hooks are let go afterwards, so that what they hold can go too.
    struct Release {
        AttackInfo& attack;
        // Runs on every way out of `DoDamage`, including the early returns.
        ~Release() {
            attack.beforeDamage.clear();
            attack.afterDamage.clear();
        }
    } release{*this};
    if (GameManager::IsFinished()) {
        return;
    }
    auto info = std::make_shared<DamageInfo>(self);
    RunHooks(beforeDamage, info);
    bool killed = false;
    // The target may have died during the delay or in a before hook. Hit points and both damage
    // subjects are then skipped, but the after hooks still run.
    if (IsAlive(Target)) {
        Target->TakeDamageSubject.OnNext(info);
        UnitStatus& status = *Target->Status;
        if (IsHit && info->Damage >= 1) {
            // Damage is capped at what is left: 50 against 30 hit points becomes 30, leaving 0.
            // Damage equal to the remaining hit points also kills.
            if (info->DamageDone >= status.Hp.Value()) {
                info->DamageDone = status.Hp.Value();
                killed = true;
            }
            status.Hp.Set(status.Hp.Value() - info->DamageDone);
            if (!IsDot) {
                Target->PlayMotion(UnitAnimMotion::Damage, MotionPriority(*info));
            }
        }
        if (Source) {
            Source->CauseDamageSubject.OnNext(info);
        }
    }
    RunHooks(afterDamage, info);
    if (killed) {
        GameManager::PublishLastHit(info);
        return;
    }
    if (IsHit && IsAlive(Target)) {
        RollBurnAndFlood();
    }
}

void AttackInfo::RollBurnAndFlood() {
    UnitLogic* source = Source;
    if (CanBurn && DamageTypeClass::CanBurn(DamageType)) {
        // `BurnRate` scales the base chance instead of adding to it: a base of 0.05 with a rate of
        // 0.2 gives 0.06.
        FixedPoint chance = DamageTypeClass::BurnRate(DamageType) * (FixedPoint::One + BurnRate);
        if (GameManager::InSurpriseAttacking() && source && source->Side() == UnitSide::Player) {
            chance = chance * Define::SurpriseAttackBurnRateMultiplier;
        }
        FixedPoint tickDamage = Power * Define::BurningTickDamageFactor;
        ApplyEffect(Target, chance, EffectGroup::Burning,
                    [&] { return std::make_shared<Burning>(tickDamage, Define::BurningDuration, source); });
    }
    // The `CanBurn` flag of the attack has no say here; flooding depends on the damage type alone.
    if (DamageTypeClass::CanFlood(DamageType)) {
        FixedPoint chance = DamageTypeClass::FloodRate(DamageType) * (FixedPoint::One + FloodRate);
        FixedPoint tickDamage = Power * Define::FloodingTickDamageFactor;
        ApplyEffect(Target, chance, EffectGroup::Flooding,
                    [&] { return std::make_shared<Flooding>(tickDamage, source); });
    }
}

AttackInfoFilter AttackInfoFilterClass::FilteType(const AttackInfo& info) {
    if (info.IsDot) {
        return AttackInfoFilter::Dot;
    }
    if (!info.IsHit) {
        return AttackInfoFilter::Miss;
    }
    return info.IsGraze ? AttackInfoFilter::Graze : AttackInfoFilter::Hit;
}

// The filter values are single bits, so a mask can combine them: `Hit` and `Graze` give 3, which
// matches a graze (3 & 2 = 2) but not a miss (3 & 4 = 0).
bool AttackInfoFilterClass::Filter(AttackInfoFilter mask, const AttackInfo& info) {
    return (static_cast<int32_t>(mask) & static_cast<int32_t>(FilteType(info))) != 0;
}

} // namespace zorvan
