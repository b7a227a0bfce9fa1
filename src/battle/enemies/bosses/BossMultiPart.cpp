/*
 * Runs a boss built of a body, two hands and a sleep guard through a repeating cycle of a normal
 * and a sleep phase. OnInit creates the parts and ties their deaths and motions to the body, and
 * OnRegister starts NormalPhase. Enough damage to the body leads through EnterSleep to SleepPhase;
 * beating both hands there leads through EnterNormal back again. Two groups hold the
 * subscriptions: phaseChangeBegin is cleared as a transition starts, phaseChangeEnd as the next
 * phase is reached. Views learn of changes through notices on one static subject.
 */
#include "battle/enemies/bosses/BossMultiPart.h"

#include "battle/lockstep/LsManager.h"
#include "battle/lockstep/LsObservable.h"
#include "battle/units/BattleViews.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/GameManager.h"
#include "battle/units/GridMethods.h"
#include "battle/units/Sides.h"
#include "battle/units/UnitCreation.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/units/Util.h"

namespace zorvan {

void BossMultiPart::OverrideItem::Reflect(TypeBuilder<OverrideItem>& type) {
    type.Field("From", &OverrideItem::From).Field("To", &OverrideItem::To);
}

// Copies the authored fields by hand and leaves out what is built in battle, such as the parts,
// the phase groups and the guard times, so a clone does not share another boss's units. A new
// authored field must be added here and in Reflect.
BossMultiPart::BossMultiPart(const BossMultiPart& other)
    : CloneableData<BossMultiPart, UnitAddon>(other), ShipTypeIcon(other.ShipTypeIcon), TopHandId(other.TopHandId),
      TopHandOffset(other.TopHandOffset), BottomHandId(other.BottomHandId), BottomHandOffset(other.BottomHandOffset),
      SleepGuardId(other.SleepGuardId), SleepGuardOffset(other.SleepGuardOffset),
      EnsureHandHpRatio(other.EnsureHandHpRatio), DamageRatioToSleep(other.DamageRatioToSleep),
      NormalActions(other.NormalActions), HealInterval(other.HealInterval), HealRatio(other.HealRatio),
      SleepActions(other.SleepActions), MotionPriority(other.MotionPriority), BornMotionDelay(other.BornMotionDelay),
      BornMotion(other.BornMotion), RegisterDelay(other.RegisterDelay), EnterNormalMotion(other.EnterNormalMotion),
      EnterNormalDelay(other.EnterNormalDelay), EnterSleepMotion(other.EnterSleepMotion),
      EnterSleepDelay(other.EnterSleepDelay), SleepMotionOverride(other.SleepMotionOverride),
      BornSound(other.BornSound), EnterNormalSound(other.EnterNormalSound), EnterSleepSound(other.EnterSleepSound),
      BornSoundDelay(other.BornSoundDelay), EnterNormalSoundDelay(other.EnterNormalSoundDelay),
      EnterSleepSoundDelay(other.EnterSleepSoundDelay), GuardEffect(other.GuardEffect),
      GuardEffectInterval(other.GuardEffectInterval), TopHandBroken(other.TopHandBroken),
      BottomHandBroken(other.BottomHandBroken) {}

Subject<BossMultiPart::Notice>& BossMultiPart::Notices() {
    static Subject<Notice> notices;
    return notices;
}

void BossMultiPart::Tell(Notice notice) const {
    Notices().OnNext(notice);
}

// A null unit is ignored, so callers can pass a hand that was not created.
void BossMultiPart::SetHpBar(UnitLogic* unit, bool visible) const {
    if (unit) {
        Tell({.kind = Notice::Kind::HpBar, .unit = unit, .visible = visible});
    }
}

void BossMultiPart::Sound(eBattleSEType sound, FixedPoint delay) const {
    if (sound != eBattleSEType::None) {
        Tell({.kind = Notice::Kind::Sound, .unit = Unit, .sound = sound, .delay = delay});
    }
}

void BossMultiPart::OnPreload(AssetRequests& queue) {
    UnitAddon::OnPreload(queue);
    for (int id : {TopHandId, BottomHandId, SleepGuardId}) {
        queue.LoadEnemyUnit(id);
    }
    for (const std::string* effect : {&GuardEffect, &TopHandBroken, &BottomHandBroken}) {
        if (!effect->empty()) {
            queue.LoadEffect(*effect, 1);
        }
    }
}

void BossMultiPart::OnInit() {
    UnitAddon::OnInit();
    // If two items share a From, the later one wins; items with an empty From are dropped.
    for (const OverrideItem& item : SleepMotionOverride) {
        if (!item.From.empty()) {
            sleepMotionOverrideDict[item.From] = item.To;
        }
    }
    // Must exist before the parts are created, because CreatePart hands the same object to each of
    // them. EnterSleep and EnterNormal then switch motions for the whole group by changing its
    // Dict.
    motionOverride = std::make_shared<zorvan::MotionOverride>();
    Tell({.kind = Notice::Kind::ShareMotion, .unit = Unit, .motionOverride = motionOverride});
    topHand = CreatePart(TopHandId, TopHandOffset);
    bottomHand = CreatePart(BottomHandId, BottomHandOffset);
    sleepGuard = CreatePart(SleepGuardId, SleepGuardOffset);
    // A hand that could not be made counts as beaten, so the boss can still wake.
    topHandDisabled = !topHand;
    bottomHandDisabled = !bottomHand;
    // The phases only switch whether the guard can be targeted; it stays undamageable in both.
    if (sleepGuard) {
        SetHpBar(sleepGuard, false);
        SetIsDamageable(*sleepGuard, false);
    }
    SetHpBar(Unit, false);
    if (!ShipTypeIcon.empty()) {
        Tell({.kind = Notice::Kind::ShipTypeIcon, .unit = Unit, .name = ShipTypeIcon});
    }
    Sound(BornSound, BornSoundDelay);
    UnitLogic* body = Unit;
    LsObservable::Timer(BornMotionDelay).Subscribe([this, body](int32_t) {
        if (!BornMotion.empty()) {
            body->PlaySpecialMotion(BornMotion, MotionPriority, false);
        }
        SetHpBar(body, true);
    });
    // The battle may end during the delay, so this is checked when the timer fires.
    LsObservable::Timer(RegisterDelay).Subscribe([body](int32_t) {
        if (!GameManager::IsFinished()) {
            body->Register();
        }
    });
    Tell({.kind = Notice::Kind::DestroyTrail, .unit = Unit});
}

// Returns null without a manager, for an id below 1 or when creation fails; callers then go on
// without the part. The column offset passes through Forward, so it follows the side the boss
// fights on, while the row offset is used as it is.
UnitLogic* BossMultiPart::CreatePart(int id, IntPair offset) {
    GameManagerInstance* manager = GameManager::Instance();
    if (!manager || id < 1) {
        return nullptr;
    }
    FixedVector at = RoundToCell(Unit->Pos() + FixedVector(Forward(Unit->Side(), offset.x), 0, offset.y));
    CreateEnemyInfo info =
        CreateEnemyInfo::New(id, Unit->Status->HpFactor, Unit->Status->PowerFactor).SetPos(at.x.ToInt(), at.z.ToInt());
    UnitLogic* part = manager->CreateEnemyUnit(info, false, false, false);
    if (!part) {
        return nullptr;
    }
    Tell({.kind = Notice::Kind::HideShipTypeImage, .unit = part});
    Tell({.kind = Notice::Kind::ShareMotion, .unit = part, .motionOverride = motionOverride});
    Tell({.kind = Notice::Kind::DestroyTrail, .unit = part});
    // The parts fall with the body, from the same damage info. A part that is already dead is
    // passed over, so it does not die twice.
    Unit->ObserveDie().Subscribe([part](const DamageInfoPtr& info) {
        if (IsAlive(part)) {
            part->Die(info);
            if (GameManagerInstance* live = GameManager::Instance(); live && live->Views) {
                live->Views->PlayDeath(*part, info);
            }
        }
    });
    // The parts mirror the body's motions, except its damage motion, so a hit on the body does not
    // make them all react. Special motions are known by name and need their own call.
    Unit->PlayMotionEvent.AddListener([part](UnitAnimMotion motion, const std::string& name, int priority, bool loop) {
        if (motion == UnitAnimMotion::Damage) {
            return;
        }
        if (motion == UnitAnimMotion::Special) {
            part->PlaySpecialMotion(name, priority, loop);
        } else {
            part->PlayMotion(motion, priority, loop);
        }
    });
    return part;
}

void BossMultiPart::OnRegister() {
    UnitAddon::OnRegister();
    phaseChangeBegin = std::make_shared<CompositeDisposable>();
    phaseChangeEnd = std::make_shared<CompositeDisposable>();
    // Ties both groups to the body, so timelines, watches and healing end with it in whatever
    // phase it is.
    for (const auto& group : {phaseChangeBegin, phaseChangeEnd}) {
        Unit->AutoDispose.Add(Disposable([group] { group->Dispose(); }));
    }
    for (UnitLogic* part : {topHand, bottomHand, sleepGuard}) {
        if (part) {
            part->Register();
        }
    }
    if (sleepGuard) {
        // Kept with the guard instead of a phase group, so the effect works through every phase
        // change.
        UnitLogic* guard = sleepGuard;
        guard->TakeDamageSubject.Subscribe([this, guard](const DamageInfoPtr&) { SpawnGuardEffect(guard); })
            .AddTo(guard->AutoDispose);
    }
    NormalPhase();
}

// Runs the step once, in the first frame after the time held in `since` in which the body can act.
// While `since` is empty, nothing happens. The strict comparison puts the step in a later frame
// than the hit that set the time, so a phase does not change in the middle of a damage notice.
Disposable BossMultiPart::WhenBodyCanAct(std::shared_ptr<std::optional<FixedPoint>> since, std::function<void()> step) {
    UnitLogic* body = Unit;
    auto done = std::make_shared<bool>(false);
    return LsObservable::EverySimulate().Subscribe([body, since, done, step](int32_t) {
        if (!*done && *since && LsManager::FrameTime() > **since && body->CanAct()) {
            *done = true;
            // The step clears the group that holds this very subscription, so the done flag is set
            // before it runs.
            step();
        }
    });
}

void BossMultiPart::NormalPhase() {
    // Drops the sleep phase's hand watches and the gradual refill from EnterNormal. It has to come
    // first, since NormalPhaseHand adds new watches to the same group.
    phaseChangeEnd->Clear();
    asleep = false;
    if (sleepGuard) {
        SetIsTargetable(*sleepGuard, false);
    }
    NormalPhaseHand(topHand, topHandDisabled);
    NormalPhaseHand(bottomHand, bottomHandDisabled);
    SetIsTargetable(*Unit, true);
    SetIsDamageable(*Unit, true);
    auto timeline = AddonTimeline::Start(Unit, NormalActions);
    // Held in phaseChangeBegin so that the normal steps stop as soon as the boss starts to fall
    // asleep.
    phaseChangeBegin->Add(Disposable([timeline] { timeline->Dispose(); }));
    // Measured from the present HP, not from full: at a ratio of 0.8 with DamageRatioToSleep 0.3
    // the boss sleeps at 0.5. At 0.3 or less the threshold is not above zero, so no watch is set
    // and the boss stays in this phase to its end.
    FixedPoint threshold = Unit->Status->HpRatio() - DamageRatioToSleep;
    if (threshold > FixedPoint::Zero) {
        auto triggered = std::make_shared<std::optional<FixedPoint>>();
        // Only the first notice's time is kept; the change itself waits until the body can act.
        phaseChangeBegin->Add(Util::EnsureHpRatio(Unit, threshold, [triggered](UnitLogic*, int) {
            if (!*triggered) {
                *triggered = LsManager::FrameTime();
            }
        }));
        phaseChangeBegin->Add(WhenBodyCanAct(triggered, [this] { EnterSleep(); }));
    }
}

void BossMultiPart::NormalPhaseHand(UnitLogic* hand, bool& disabled) {
    if (!hand) {
        return;
    }
    hand->Status->SetHpRatio(FixedPoint::One);
    SetIsTargetable(*hand, true);
    SetIsDamageable(*hand, true);
    SetHpBar(hand, true);
    // The first notice takes the hand out of play until the sleep phase, but does not mark it as
    // beaten; only OnHandDisabled does that. The watch sits in phaseChangeEnd, so it still holds
    // while the boss falls asleep.
    phaseChangeEnd->Add(Util::EnsureHpRatio(hand, EnsureHandHpRatio, [this](UnitLogic* unit, int index) {
        SpawnGuardEffect(unit);
        if (index == 0) {
            SetIsTargetable(*unit, false);
            SetIsDamageable(*unit, false);
            SetHpBar(unit, false);
        }
    }));
    // A hand that was never created has returned above and keeps the true flag from OnInit.
    disabled = false;
}

void BossMultiPart::EnterSleep() {
    // Stops the normal timeline, the HP watch and the waiting check that led here.
    phaseChangeBegin->Clear();
    // Hands out a copy, so the dictionary built in OnInit stays ready for the next sleep.
    motionOverride->Dict = std::make_shared<std::map<std::string, std::string>>(sleepMotionOverrideDict);
    Sound(EnterSleepSound, EnterSleepSoundDelay);
    Unit->PlaySpecialMotion(EnterSleepMotion, MotionPriority, false);
    SetIsTargetable(*Unit, false);
    SetIsDamageable(*Unit, false);
    Unit->SetGCD(EnterSleepDelay, false);
    asleep = true;
    UnitLogic* body = Unit;
    LsObservable::Timer(EnterSleepDelay).Subscribe([this, body](int32_t) {
        // The body may die during the delay, and then no new phase starts.
        if (IsAlive(body)) {
            SleepPhase();
        }
    });
}

void BossMultiPart::SleepPhase() {
    phaseChangeEnd->Clear();
    // Each sleep needs a fresh record, because NoteHandsBeaten keeps the first time it writes.
    handsBeatenAt = std::make_shared<std::optional<FixedPoint>>();
    // Needed at once for a boss with neither hand: both flags are already true and no hand watch
    // would ever report.
    NoteHandsBeaten();
    if (sleepGuard) {
        SetIsTargetable(*sleepGuard, true);
    }
    // Points at the boss's own flag and effect name, so the copy held by the watch below still
    // updates the real flag.
    struct Hand {
        UnitLogic* unit;
        const std::string* broken;
        bool* disabled;
    };
    for (Hand hand :
         {Hand{topHand, &TopHandBroken, &topHandDisabled}, Hand{bottomHand, &BottomHandBroken, &bottomHandDisabled}}) {
        if (!hand.unit) {
            continue;
        }
        SetIsTargetable(*hand.unit, true);
        SetIsDamageable(*hand.unit, true);
        SetHpBar(hand.unit, true);
        // The floor is 1 HP: the hand is beaten but stays alive, so it can be refilled for the
        // next normal phase.
        phaseChangeEnd->Add(Util::EnsureHp(hand.unit, FixedPoint::One, [this, hand](UnitLogic* unit, int index) {
            OnHandDisabled(unit, index, *hand.broken, *hand.disabled);
        }));
    }
    UnitLogic* body = Unit;
    // The body cannot be damaged while asleep; a hit reported on it shows the guard effect.
    phaseChangeEnd->Add(
        body->TakeDamageSubject.Subscribe([this, body](const DamageInfoPtr&) { SpawnGuardEffect(body); }));
    // Each interval restores a share of maximum HP: a HealRatio of 0.02 on 5000 gives 100.
    // Clearing phaseChangeBegin on waking ends the healing.
    phaseChangeBegin->Add(LsObservable::Interval(HealInterval).Subscribe([this, body](int32_t) {
        auto heal = std::make_shared<HealInfo>();
        heal->Source = body;
        heal->Target = body;
        heal->Value = HealRatio * body->Status->MaxHp.Value();
        heal->Apply();
    }));
    auto timeline = AddonTimeline::Start(Unit, SleepActions);
    phaseChangeBegin->Add(Disposable([timeline] { timeline->Dispose(); }));
    phaseChangeBegin->Add(WhenBodyCanAct(handsBeatenAt, [this] { EnterNormal(); }));
}

// Each notice may show the guard effect, but only index 0 takes the hand out of play and counts it
// as beaten.
void BossMultiPart::OnHandDisabled(UnitLogic* hand, int index, const std::string& effect, bool& disabled) {
    SpawnGuardEffect(hand);
    if (index != 0) {
        return;
    }
    SetIsTargetable(*hand, false);
    SetIsDamageable(*hand, false);
    SetHpBar(hand, false);
    if (!effect.empty()) {
        // The handle ties the effect to its removal notice, which goes out when EnterNormal clears
        // phaseChangeBegin.
        int handle = ++nextHandle;
        Tell({.kind = Notice::Kind::Effect, .unit = hand, .name = effect, .handle = handle});
        phaseChangeBegin->Add(
            Disposable([handle] { Notices().OnNext({.kind = Notice::Kind::RemoveEffect, .handle = handle}); }));
    }
    disabled = true;
    NoteHandsBeaten();
}

// Notes the moment both hands are down, which the check set in SleepPhase waits for. A time
// already noted is kept.
void BossMultiPart::NoteHandsBeaten() {
    if (topHandDisabled && bottomHandDisabled && handsBeatenAt && !*handsBeatenAt) {
        *handsBeatenAt = LsManager::FrameTime();
    }
}

void BossMultiPart::EnterNormal() {
    // Ends the healing and the sleep timeline and removes the broken-hand effects in one go.
    phaseChangeBegin->Clear();
    // Without a dictionary, all sharers of the object lose the sleep replacements together.
    motionOverride->Dict.reset();
    Sound(EnterNormalSound, EnterNormalSoundDelay);
    Unit->PlaySpecialMotion(EnterNormalMotion, MotionPriority, false);
    SetHpBar(topHand, true);
    SetHpBar(bottomHand, true);
    Unit->SetGCD(EnterNormalDelay, false);
    UnitLogic* body = Unit;
    LsObservable::Timer(EnterNormalDelay).Subscribe([this, body](int32_t) {
        if (IsAlive(body)) {
            NormalPhase();
        }
    });
    // Refills the hands gradually while the boss wakes: with a delay of 2, half a second in gives
    // a ratio of 0.25. A zero delay skips this and its division, and NormalPhaseHand sets full HP
    // in either case.
    if (EnterNormalDelay > FixedPoint::Zero) {
        FixedPoint start = LsManager::FrameTime();
        phaseChangeEnd->Add(LsObservable::EverySimulate().Subscribe([this, start](int32_t) {
            FixedPoint ratio = FixedPoint::Min((LsManager::FrameTime() - start) / EnterNormalDelay, FixedPoint::One);
            for (UnitLogic* hand : {topHand, bottomHand}) {
                if (hand) {
                    hand->Status->SetHpRatio(ratio);
                }
            }
        }));
    }
}

// Limits the effect to one per unit in each interval: with an interval of 0.5, after one at 3.0 a
// hit at 3.4 shows nothing and one at 3.5 does. A unit without an entry counts as last shown at
// time zero.
void BossMultiPart::SpawnGuardEffect(UnitLogic* unit) {
    if (GuardEffect.empty() || !unit) {
        return;
    }
    FixedPoint now = LsManager::FrameTime();
    auto found = lastGuardTime.find(unit->UnitId);
    FixedPoint last = found == lastGuardTime.end() ? FixedPoint::Zero : found->second;
    if (last + GuardEffectInterval <= now) {
        lastGuardTime[unit->UnitId] = now;
        Tell({.kind = Notice::Kind::GuardEffect, .unit = unit, .name = GuardEffect});
    }
}

// Lists the authored fields only; the state built up in battle is not bound.
void BossMultiPart::Reflect(TypeBuilder<BossMultiPart>& type) {
    type.Field("ShipTypeIcon", &BossMultiPart::ShipTypeIcon)
        .Field("TopHandId", &BossMultiPart::TopHandId)
        .Field("TopHandOffset", &BossMultiPart::TopHandOffset)
        .Field("BottomHandId", &BossMultiPart::BottomHandId)
        .Field("BottomHandOffset", &BossMultiPart::BottomHandOffset)
        .Field("SleepGuardId", &BossMultiPart::SleepGuardId)
        .Field("SleepGuardOffset", &BossMultiPart::SleepGuardOffset)
        .Field("EnsureHandHpRatio", &BossMultiPart::EnsureHandHpRatio)
        .Field("DamageRatioToSleep", &BossMultiPart::DamageRatioToSleep)
        .Field("NormalActions", &BossMultiPart::NormalActions)
        .Field("HealInterval", &BossMultiPart::HealInterval)
        .Field("HealRatio", &BossMultiPart::HealRatio)
        .Field("SleepActions", &BossMultiPart::SleepActions)
        .Field("MotionPriority", &BossMultiPart::MotionPriority)
        .Field("BornMotionDelay", &BossMultiPart::BornMotionDelay)
        .Field("BornMotion", &BossMultiPart::BornMotion)
        .Field("RegisterDelay", &BossMultiPart::RegisterDelay)
        .Field("EnterNormalMotion", &BossMultiPart::EnterNormalMotion)
        .Field("EnterNormalDelay", &BossMultiPart::EnterNormalDelay)
        .Field("EnterSleepMotion", &BossMultiPart::EnterSleepMotion)
        .Field("EnterSleepDelay", &BossMultiPart::EnterSleepDelay)
        .Field("SleepMotionOverride", &BossMultiPart::SleepMotionOverride)
        .Field("BornSound", &BossMultiPart::BornSound)
        .Field("EnterNormalSound", &BossMultiPart::EnterNormalSound)
        .Field("EnterSleepSound", &BossMultiPart::EnterSleepSound)
        .Field("BornSoundDelay", &BossMultiPart::BornSoundDelay)
        .Field("EnterNormalSoundDelay", &BossMultiPart::EnterNormalSoundDelay)
        .Field("EnterSleepSoundDelay", &BossMultiPart::EnterSleepSoundDelay)
        .Field("GuardEffect", &BossMultiPart::GuardEffect)
        .Field("GuardEffectInterval", &BossMultiPart::GuardEffectInterval)
        .Field("TopHandBroken", &BossMultiPart::TopHandBroken)
        .Field("BottomHandBroken", &BossMultiPart::BottomHandBroken);
}

} // namespace zorvan
