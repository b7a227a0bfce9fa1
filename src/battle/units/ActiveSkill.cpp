/*
 * Runs the cooldown and cast sequence of a skill that is triggered on demand. Readiness is kept as
 * an absolute time, cooldownReadyTime, compared with the battle's frame time, so nothing has to
 * count down. OnAwake ties the cooldown length to the reload speed attribute; Cast restarts the
 * cooldown, plays the cut-in and queues OnCast behind the hold. Ask CanCast beforehand, since Cast
 * itself checks only that the skill is initialized and not disposed.
 */
#include "battle/lockstep/LsManager.h"
#include "battle/units/BattleAssets.h"
#include "battle/units/BattleState.h"
#include "battle/units/BattleViews.h"
#include "battle/units/Define.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/GameManager.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/UnitLogic.h"

namespace zorvan {

// Carries over the four settings but not the running cooldown or the subscriptions, so a clone has
// to go through OnAwake itself.
ActiveSkill::ActiveSkill(const ActiveSkill& other)
    : SkillLogic(other), InitialCooldown(other.InitialCooldown), DefaultCooldown(other.DefaultCooldown),
      ActGCD(other.ActGCD), CutInMotionOverride(other.CutInMotionOverride) {}

SkillStatus::Item* ActiveSkill::ReloadSpeed() const {
    return Status ? Status->Get(SkillAttr::ReloadSpeed) : nullptr;
}

void ActiveSkill::Reset() {
    InitialCooldown = 10;
    DefaultCooldown = 20;
    ActGCD = 1;
}

void ActiveSkill::OnAwake() {
    SkillLogic::OnAwake();
    SkillStatus::Item& reload = Status->Register(SkillAttr::ReloadSpeed, FixedPoint::One);
    auto compute = [this](FixedPoint speed) {
        FixedPoint clamped = FixedPoint::Clamp(speed, Define::MinAttackSpeed, Define::MaxAttackSpeed);
        // With a cooldown of 20, speed 2 gives 10 if the clamp lets 2 through. The floor of a
        // tenth keeps the length above zero, which the rescaling below needs for its divisor.
        return FixedPoint::Max(DefaultCooldown / clamped, FixedPoint::Tenth);
    };
    finalCooldown.Set(compute(reload.Final()));
    // Set before the subscription below, so a first notification carrying the current length is
    // taken as no change.
    oldCooldown = finalCooldown.Value();
    reload.ObserveFinal()
        .Subscribe([this, compute](FixedPoint speed) { finalCooldown.Set(compute(speed)); })
        .AddTo(watches);
    // A new cooldown length stretches or shrinks what is left of the running one.
    finalCooldown
        .Subscribe([this](FixedPoint value) {
            if (value == oldCooldown) {
                return;
            }
            // With 12 left of 20, a new length of 10 leaves 12 * 10 / 20 = 6. Time spent ready is
            // negative and scales the same way. The call is forced because the ready time may move
            // earlier.
            FixedPoint left = cooldownReadyTime - LsManager::FrameTime();
            FixedPoint old = oldCooldown;
            oldCooldown = value;
            SetCooldown(left * value / old, true);
        })
        .AddTo(watches);
    SetCooldown(InitialCooldown, true);
}

void ActiveSkill::OnInit() {
    CutIn.reset();
    BattleAssets* assets = BattleAssets::Instance();
    if (Owner && Owner->Status && assets && assets->SkillCutInLength) {
        CutIn = SkillCutIn{Owner->Status->ShipId, *assets->SkillCutInLength};
    }
    SetCooldown(InitialCooldown, true);
}

void ActiveSkill::OnDispose() {
    castSubject->OnCompleted();
    afterCutInSubject->OnCompleted();
    watches.Dispose();
    SkillLogic::OnDispose();
}

bool ActiveSkill::CanCast() {
    return IsActivated && IsCooldownReady();
}

bool ActiveSkill::IsCooldownReady() const {
    FixedPoint now = LsManager::FrameTime();
    // The first test bars a second cast in the same frame, even if something has reset the
    // cooldown since.
    return lastCastTime != now && cooldownReadyTime <= now;
}

FixedPoint ActiveSkill::CurrentCooldown(bool allowNegative) const {
    FixedPoint left = cooldownReadyTime - LsManager::FrameTime();
    return allowNegative ? left : FixedPoint::Max(left, FixedPoint::Zero);
}

void ActiveSkill::SetCooldown(FixedPoint cooldown, bool force) {
    // A negative cooldown means the skill has been ready for that long, limited to the share of
    // the cooldown that Cast would credit anyway.
    if (cooldown < FixedPoint::Zero) {
        cooldown = FixedPoint::Max(cooldown, -CooldownExtra * FinalCooldown());
    }
    SetCooldownByReadyTime(LsManager::FrameTime() + cooldown, force);
}

// Without force the ready time only moves later, so a shorter cooldown can't cut a running one.
void ActiveSkill::SetCooldownByReadyTime(FixedPoint readyTime, bool force) {
    if (force || readyTime > cooldownReadyTime) {
        cooldownReadyTime = readyTime;
    }
}

void ActiveSkill::Cast() {
    if (!IsInitialized || IsDisposed) {
        return;
    }
    FixedPoint now = LsManager::FrameTime();
    lastCastTime = now;
    // Time spent ready counts towards the next cooldown, up to half of it.
    FixedPoint credit = FixedPoint::Clamp(now - cooldownReadyTime, FixedPoint::Zero, CooldownExtra * FinalCooldown());
    // With a length of 20, 4 spent ready gives 16, while 30 spent ready is cut to a credit of 10
    // and gives 10.
    SetCooldown(FinalCooldown() - credit, false);
    if (IsPrimary && Owner) {
        Owner->SetGCD(ActGCD, false);
    }
    PlayCutIn();
    // The skill object may be disposed during the hold; the battle keeps it, so the continuation may use it.
    // A battle that ends during the hold takes the pending effect with it.
    LsManager::Pend().Subscribe(
        [this](Signal) {
            SkillEventValue result = OnCast();
            castSubject->OnNext(result);
            if (IsPrimary && Owner) {
                Owner->CastSubject.OnNext(this);
            }
        },
        [](std::exception_ptr) {});
}

void ActiveSkill::PlayCutIn() {
    std::optional<SkillCutIn> cutIn = ShowCutIn() ? CutIn : std::nullopt;
    GameManagerInstance* manager = GameManager::Instance();
    if (cutIn && manager && !manager->IsMultiPlayer && Owner && Owner->Side() == UnitSide::Player &&
        !manager->ShowPlayerCutIns) {
        cutIn.reset();
    }
    std::string motion =
        !CutInMotionOverride.empty() ? CutInMotionOverride : UnitAnimMotionClass::ToName(CutInMotion());
    // The hold covers the cut-in plus the motion up to its event: 1.5 and 0.4 give 1.9. A motion
    // with no known event time adds nothing.
    FixedPoint pause = cutIn ? cutIn->Duration : FixedPoint::Zero;
    if (!motion.empty() && Owner && Owner->Status) {
        pause += Owner->Status->AnimData->EventTime(&motion).value_or(FixedPoint::Zero);
    }
    if (pause > FixedPoint::Zero) {
        LsManager::Skip(pause);
    }
    // Handed to the cut-in view, or run at once when there is no cut-in or no view. The motion is
    // copied in because the local may be gone by then.
    auto after = [this, motion] {
        if (!motion.empty() && Owner) {
            // The battle may still hold for the motion's event: the owner alone moves meanwhile.
            if (GameManagerInstance* live = GameManager::Instance(); live && live->Views) {
                live->Views->ResumeUnitAnim(*Owner);
            }
            Owner->PlaySpecialMotion(motion, SkillMotionPriority, false);
        }
        afterCutInSubject->OnNext(this);
    };
    if (cutIn && manager && manager->Views) {
        manager->Views->PlaySkillCutIn(*this, *cutIn, after);
    } else {
        after();
    }
}

void ActiveSkill::WriteState(StateWriter& out) const {
    out.Fixed("lastCast", lastCastTime);
    out.Fixed("ready", cooldownReadyTime);
    out.Fixed("cooldown", finalCooldown.Value());
    out.Bool("activated", IsActivated);
    if (SkillStatus::Item* reload = ReloadSpeed()) {
        out.Fixed("reloadSpeed", reload->Final());
    }
}

void ActiveSkill::Reflect(TypeBuilder<ActiveSkill>& type) {
    type.Base<SkillLogic>()
        .Field("InitialCooldown", &ActiveSkill::InitialCooldown)
        .Field("DefaultCooldown", &ActiveSkill::DefaultCooldown)
        .Field("ActGCD", &ActiveSkill::ActGCD)
        .Field("CutInMotionOverride", &ActiveSkill::CutInMotionOverride);
}

} // namespace zorvan
