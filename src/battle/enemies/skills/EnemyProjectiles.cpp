/*
 * Fires enemy projectiles in three ways: waves of collider shots, a tracked stream at one target,
 * and a spread of torpedoes. A release turns the owner's attack snapshot into one procedure that
 * its projectiles share. The wave skill steps through a shared Run, with Continue firing and
 * Volley either scheduling the next Continue or letting the loop go on. The tracking skill picks
 * its target at the cast and leaves the aim point in a shared parameter for the release. The
 * torpedo skill checks column and reach before a cast and launches its whole spread at once.
 */
#include "battle/enemies/skills/EnemyProjectiles.h"

#include "battle/enemies/skills/EnemySalvos.h"
#include "battle/lockstep/LsObservable.h"
#include "battle/lockstep/LsRand.h"
#include "battle/skills/GridClamper.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/units/BulletColliderLogic.h"
#include "battle/units/Burning.h"
#include "battle/units/Define.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/GridMethods.h"
#include "battle/units/Sides.h"
#include "battle/units/TorpedoLogic.h"
#include "battle/units/UnitEffect.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/units/UnitStatus.h"
#include "battle/units/Util.h"
#include "core/Log.h"

namespace zorvan {

namespace {

constexpr FixedPoint Thousandth = FixedPoint(1) / FixedPoint(1000);

FixedPoint GunPowerOf(const UnitLogic* unit) {
    return unit && unit->Status ? unit->Status->GunPower->Final() : FixedPoint::Zero;
}

/// The live instances of the burning the unit carries, whoever set it.
int BurningStacks(const UnitLogic& unit) {
    std::shared_ptr<Effect> burning = unit.Effect->Get(Effect::Dummy(EffectGroup::Burning));
    // A burning that keeps no stack count still counts as one; casting a null effect gives null,
    // so a unit without burning falls through to zero.
    auto* stack = dynamic_cast<IStack*>(burning.get());
    return stack ? stack->Stack() : (burning ? 1 : 0);
}

} // namespace

// Offset and IsOneByOne stay unregistered because OnInit computes them from the three fields named
// here.
void EnemyColliderShot::Wave::Reflect(TypeBuilder<Wave>& type) {
    type.Field("Count", &Wave::Count).Field("Angle", &Wave::Angle).Field("Type", &Wave::Type);
}

/// One release's progress through the waves; it outlives the skill.
struct EnemyColliderShot::Run {
    std::shared_ptr<AttackInfo::Procedure> procedure;
    size_t wave = 0;
    size_t shot = 0;
    // Set once a wave that fires its shots together has played its volley; without it the resumed
    // Continue would volley the same wave again without end.
    bool volleyed = false;
    Disposable timer;
};

void EnemyColliderShot::Reset() {
    EnemySkill::Reset();
    ShootMotion.clear();
    StopMotion.clear();
    DamageType = zorvan::DamageType::ExLargeAP;
    PowerFactor = FixedPoint::Half;
    BulletSpeed = Define::DefaultBulletSpeed;
    BulletTravelDist = Define::DefaultBulletTravelDist;
    ShootInterval = FixedPoint::Tenth;
    Waves = {Wave{3, 0, WaveType::RandomOneByOne, {}, false}};
    Visual = "EnemyColliderShot";
}

void EnemyColliderShot::OnInit() {
    EnemySkill::OnInit();
    // A hair under the authored interval, so that a wait of 0.3 ends on the third frame and not the fourth.
    ShootInterval = ShootInterval - Thousandth;
    for (Wave& wave : Waves) {
        // The size of Offset, not Count, is what Continue counts shots against; random waves use
        // it for that and draw their own headings.
        wave.Offset = Util::SplitOffset(wave.Count, wave.Angle);
        wave.IsOneByOne =
            wave.Type == WaveType::RandomOneByOne || wave.Type == WaveType::TopDown || wave.Type == WaveType::BottomUp;
    }
}

void EnemyColliderShot::OnDispose() {
    subject->OnCompleted();
    EnemySkill::OnDispose();
}

void EnemyColliderShot::OnRelease(const SkillEventValue&) {
    if (!Owner) {
        return;
    }
    auto snapshot = Owner->AttackSnapshot(DamageType);
    snapshot->SetPowerMultiplier(PowerFactor);
    auto run = std::make_shared<Run>();
    run->procedure = snapshot->ToProcedure();
    Continue(run);
}

// Runs until a volley sets a timer, then returns and is called again by that timer. The default
// wave of three RandomOneByOne shots goes shot, wait, shot, wait, shot, wait, so StopMotion plays
// one interval after the last shot. A Spread wave fires its whole fan in one pass, then volleys
// once and waits once before the next wave.
void EnemyColliderShot::Continue(const std::shared_ptr<Run>& run) {
    try {
        while (run->wave < Waves.size()) {
            const Wave& wave = Waves[run->wave];
            if (run->shot < wave.Offset.size()) {
                if (!IsAlive(Owner)) {
                    // A sunk owner fires nothing more, in this wave or any later one.
                    run->wave = Waves.size();
                    break;
                }
                FixedPoint heading = wave.Offset[run->shot];
                if (wave.Type == WaveType::Random || wave.Type == WaveType::RandomOneByOne) {
                    FixedPoint half = wave.Angle * FixedPoint::Half;
                    heading = LsRand::Range(-half, half);
                } else if (wave.Type == WaveType::TopDown) {
                    // TopDown mirrors the headings that BottomUp uses as they are, so the two
                    // sweep in opposite directions.
                    heading = -heading;
                }
                BulletColliderLogic::Create(Owner, run->procedure)
                    ->SetSpeed(BulletSpeed)
                    .SetTravelDist(BulletTravelDist)
                    .SetDirection(heading)
                    .DoneCreating(&*subject);
                // Advance before the volley: the timer resumes from this counter, and an unmoved
                // one would fire the same shot again.
                ++run->shot;
                if (wave.IsOneByOne && Volley(run)) {
                    return;
                }
                continue;
            }
            if (!wave.IsOneByOne && !run->volleyed) {
                run->volleyed = true;
                if (Volley(run)) {
                    return;
                }
            }
            ++run->wave;
            run->shot = 0;
            run->volleyed = false;
        }
        if (Owner) {
            Owner->PlaySpecialMotion(StopMotion, SkillMotionPriority, false);
        }
    } catch (const std::exception& error) {
        // A failure ends the whole run: it is logged and no further timer is set.
        Log::Error("EnemyColliderShot: {}", error.what());
    }
}

// True means a timer will resume the run and the caller must return; false means the caller goes
// on in the same pass.
bool EnemyColliderShot::Volley(const std::shared_ptr<Run>& run) {
    if (Owner && !LoopReleaseMotion()) {
        Owner->PlaySpecialMotion(ShootMotion, SkillMotionPriority, false);
    }
    // OnInit has taken a thousandth off, so an authored interval of 0 arrives as -0.001 and still
    // means no wait: the remaining shots then leave in the same call.
    if (ShootInterval <= FixedPoint::Zero) {
        return false;
    }
    run->timer = LsObservable::Timer(ShootInterval).Subscribe([this, run](int32_t) { Continue(run); });
    return true;
}

void EnemyColliderShot::OnLoadSkillRange(std::vector<LineParam>& lines) {
    EnemySkill::OnLoadSkillRange(lines);
    // Offset is filled by OnInit, so before that, or with no waves, no lines are added beyond
    // those of the base class.
    if (Waves.empty() || Waves.front().Offset.empty() || !Owner) {
        return;
    }
    for (FixedPoint degree : Waves.front().Offset) {
        FixedVector direction = Util::DegXZ(degree, BulletTravelDist);
        LineParam line;
        line.Start = FixedVector::Zero;
        line.End = {Forward(Owner->Side(), direction.x), 0, direction.z};
        line.Width = FixedPoint(15) / FixedPoint(100);
        lines.push_back(std::move(ClampOnUpdate(line)));
    }
}

void EnemyColliderShot::Reflect(TypeBuilder<EnemyColliderShot>& type) {
    type.Base<EnemySkill>()
        .Field("ShootMotion", &EnemyColliderShot::ShootMotion)
        .Field("StopMotion", &EnemyColliderShot::StopMotion)
        .Field("DamageType", &EnemyColliderShot::DamageType)
        .Field("PowerFactor", &EnemyColliderShot::PowerFactor)
        .Field("BulletSpeed", &EnemyColliderShot::BulletSpeed)
        .Field("BulletTravelDist", &EnemyColliderShot::BulletTravelDist)
        .Field("ShootInterval", &EnemyColliderShot::ShootInterval)
        .Field("Waves", &EnemyColliderShot::Waves);
}

void EnemyTrackingShot::Reset() {
    EnemySkill::Reset();
    ShootMotion = "attack";
    EndMotion = "normal";
    DamageType = zorvan::DamageType::ExLargeHE;
    PowerFactor = 1;
    BurnStackBonusFactor = FixedPoint::Tenth;
    ShootCount = 16;
    ShootInterval = FixedPoint(2) / FixedPoint(10);
    TrackDelay = FixedPoint::Half;
    TrackSpeed = FixedPoint::Half;
    BulletSpeed = 11;
    ShootOffsets = {{FixedPoint(1) / FixedPoint(4), -FixedPoint(1) / FixedPoint(4)},
                    {FixedPoint(1) / FixedPoint(4), FixedPoint(1) / FixedPoint(4)}};
    TargetRule = {TargetSelectRule{}};
    BurnRate = 1;
    BurnPowerFactor = FixedPoint::Tenth;
    BurnDuration = 10;
    ReleaseDelay = 4;
    Visual = "EnemyTrackingShot";
}

void EnemyTrackingShot::OnDispose() {
    targetSubject->OnCompleted();
    bulletSubject->OnCompleted();
    EnemySkill::OnDispose();
}

SkillEventValue EnemyTrackingShot::OnCast() {
    EnemySkill::OnCast();
    *param = nullptr;
    if (!Owner) {
        return {};
    }
    // The roll may give no living unit; the parameter then stays null, and the release shoots
    // straight ahead instead.
    UnitLogic* target = TargetSelectRuleExt::Roll(TargetRule, EnemiesOf(*Owner));
    if (!IsAlive(target)) {
        return {};
    }
    // The timer shares this object with the release, so the refreshed aim reaches OnRelease
    // without another event. With the defaults it fires at 4 - 0.5 = 3.5, and a TrackDelay below
    // 0.1 is raised to 0.1 to keep the refresh ahead of the release.
    auto made = std::make_shared<Param>(Param{target, target->Pos()});
    *param = made;
    // The aim point is the target's place a little before the release.
    LsObservable::Timer(ReleaseDelay - FixedPoint::Max(TrackDelay, FixedPoint::Tenth)).Subscribe([made](int32_t) {
        // A target that has died meanwhile leaves the aim at its place at the cast.
        if (IsAlive(made->Target)) {
            made->TargetPos = made->Target->Pos();
        }
    });
    targetSubject->OnNext(target);
    return target;
}

void EnemyTrackingShot::OnRelease(const SkillEventValue&) {
    if (!Owner) {
        return;
    }
    std::shared_ptr<Param> cast = *param;
    *param = nullptr;
    UnitLogic* owner = Owner;
    UnitLogic* target = cast ? cast->Target : nullptr;
    // Without a parameter the stream aims at a point 7 ahead of the owner. The aim is held by
    // shared pointer so that its moves carry over from one timer tick to the next.
    auto aim = std::make_shared<FixedVector>(cast ? cast->TargetPos
                                                  : owner->Pos() + ForwardVector(owner->Side(), FixedPoint(7)));
    // Distance the aim may move per shot: 0.2 * 0.5 = 0.1, so the 15 moves of a 16-shot stream
    // cover at most 1.5.
    FixedPoint step = ShootInterval * TrackSpeed;
    auto snapshot = owner->AttackSnapshot(DamageType);
    snapshot->SetPowerMultiplier(PowerFactor);
    auto procedure = snapshot->ToProcedure();
    // The attack's own burning is switched off; this skill applies its burning through ObserveHit
    // below.
    procedure->SetCanBurn(false);
    std::shared_ptr<Burning> burn;
    if (BurnRate > FixedPoint::Zero && BurnPowerFactor > FixedPoint::Zero && BurnDuration > FixedPoint::Zero) {
        // One effect object serves the whole stream: with gun power 200 and the default factor of
        // 0.1 it is built with a total of 20 over BurnDuration.
        burn = Burning::InTotal(GunPowerOf(owner) * BurnPowerFactor, BurnDuration, owner);
    }
    // Settings are copied to locals because the timer's lambda captures by value; naming a field
    // inside it would capture this instead of the value.
    int count = ShootCount;
    bool loop = LoopReleaseMotion();
    std::string shootMotion = ShootMotion;
    std::string endMotion = EndMotion;
    std::vector<FixedVector2> offsets = ShootOffsets;
    FixedPoint bonus = BurnStackBonusFactor;
    FixedPoint burnRate = BurnRate;
    FixedPoint speed = BulletSpeed;
    const Subject<BulletInfoPtr>* stream = &*bulletSubject;
    // One tick more than there are shots: with 16, ticks 0 to 15 fire and tick 16 plays the end
    // motion. A count of 0 plays the end motion on the first tick.
    LsObservable::Timer(FixedPoint::Zero, ShootInterval - Thousandth).Take(count + 1).Subscribe([=](int32_t i) {
        if (!IsAlive(owner)) {
            return;
        }
        if (i == count) {
            owner->PlaySpecialMotion(endMotion, SkillMotionPriority, false);
            return;
        }
        if (!loop) {
            owner->PlaySpecialMotion(shootMotion, SkillMotionPriority, false);
        }
        if (i > 0 && IsAlive(target)) {
            *aim = FixedVector::MoveTowards(*aim, target->Pos(), step);
        }
        FixedVector start = owner->Pos();
        if (!offsets.empty()) {
            // Shots take the offsets in turn; by default even shots start 0.25 to one side in z
            // and odd shots 0.25 to the other.
            const FixedVector2& o = offsets[static_cast<size_t>(i) % offsets.size()];
            start.x = start.x + Forward(owner->Side(), o.x);
            start.z = start.z + o.y;
        }
        // The path runs from the offset start, so shots from both sides head for the same aim
        // point, and its length is the travel distance: a path of (3, 0, 4) travels 5.
        FixedVector path = *aim - start;
        auto bullet = BulletColliderLogic::Create(owner, procedure);
        bullet->SetPos(start).SetDirection(path, true).SetTravelDist(path.Length()).SetSpeed(speed);
        if (bonus > FixedPoint::Zero) {
            bullet->ObserveAttack().Subscribe([bonus](const AttackInfoPtr& attack) {
                if (!attack || !IsAlive(attack->Target) || !attack->Target->Effect) {
                    return;
                }
                int stacks = BurningStacks(*attack->Target);
                if (stacks >= 1) {
                    // Three stacks at a bonus of 0.1 multiply the power by 1.3.
                    attack->Power = attack->Power * (FixedPoint::One + FixedPoint(stacks) * bonus);
                }
            });
        }
        if (burn) {
            bullet->ObserveHit().Subscribe(
                [burn, burnRate](UnitLogic* hit) { ApplyEffect(hit, burnRate, burn, true); });
        }
        // Comes after the subscriptions, so that the handlers are in place before the bullet is
        // finished.
        bullet->DoneCreating(stream);
    });
}

void EnemyTrackingShot::Reflect(TypeBuilder<EnemyTrackingShot>& type) {
    type.Base<EnemySkill>()
        .Field("ShootMotion", &EnemyTrackingShot::ShootMotion)
        .Field("EndMotion", &EnemyTrackingShot::EndMotion)
        .Field("DamageType", &EnemyTrackingShot::DamageType)
        .Field("PowerFactor", &EnemyTrackingShot::PowerFactor)
        .Field("BurnStackBonusFactor", &EnemyTrackingShot::BurnStackBonusFactor)
        .Field("ShootCount", &EnemyTrackingShot::ShootCount)
        .Field("ShootInterval", &EnemyTrackingShot::ShootInterval)
        .Field("TrackDelay", &EnemyTrackingShot::TrackDelay)
        .Field("TrackSpeed", &EnemyTrackingShot::TrackSpeed)
        .Field("BulletSpeed", &EnemyTrackingShot::BulletSpeed)
        .Field("ShootOffsets", &EnemyTrackingShot::ShootOffsets)
        .Field("TargetRule", &EnemyTrackingShot::TargetRule)
        .Field("BurnRate", &EnemyTrackingShot::BurnRate)
        .Field("BurnPowerFactor", &EnemyTrackingShot::BurnPowerFactor)
        .Field("BurnDuration", &EnemyTrackingShot::BurnDuration);
}

void EnemyTorpedo::Reset() {
    EnemySkill::Reset();
    // No column by default: the content names the columns it may be cast from.
    PositionFilter = zorvan::PositionFilter::None;
    TorpedoCount = 3;
    TotalWidth = 1;
    PowerFactor = 1;
    HitRate = 1;
    TorpedoSpeed = Define::DefaultTorpedoSpeed;
    TravelDist = Define::DefaultTorpedoTravelDist;
    FloodingRate = 0;
    Visual = "EnemyTorpedo";
}

void EnemyTorpedo::OnDispose() {
    subject->OnCompleted();
    EnemySkill::OnDispose();
}

bool EnemyTorpedo::HasTarget() const {
    if (!Owner) {
        return false;
    }
    // A run that reaches the player's base is target enough, and no unit search is needed. The
    // subtraction takes the run towards -x.
    if (TorpedoLogic::CanReachPlayerBase(Owner->Pos().x - TravelDist)) {
        return true;
    }
    GridCollider run(Owner->Pos(), Define::TorpedoHitBox);
    // The search keeps to the owner's row: the box is centred half the run ahead and grows by
    // TravelDist along x and by 0 across.
    run.MovePos(ForwardVector(Owner->Side(), TravelDist * FixedPoint::Half)).ExtendHitBox(TravelDist, 0);
    return !Owner->SearchEnemy(run).empty();
}

bool EnemyTorpedo::OnCheckCanCast() {
    // Owner is tested first because the position check dereferences it.
    return Owner && PositionParamClass::Contains(PositionFilter, *Owner) && HasTarget();
}

void EnemyTorpedo::OnRelease(const SkillEventValue&) {
    if (!Owner) {
        return;
    }
    auto procedure = Owner->AttackSnapshot(zorvan::DamageType::Torpedo)->ToProcedure();
    procedure->SetIsGroupAttack(true).SetHitRateDelta(HitRate);
    // The torpedo power field takes the place of the snapshot's power for this salvo, and an owner
    // without a status gives 0.
    FixedPoint power = (Owner->Status ? Owner->Status->TorpedoPower->Final() : FixedPoint::Zero) * PowerFactor;
    // Each torpedo carries the salvo's flood-rate bonus once.
    FixedPoint floodRate = procedure->FloodRate() + FloodingRate;
    for (FixedPoint offset : Util::SplitOffset(TorpedoCount, TotalWidth)) {
        std::shared_ptr<TorpedoLogic> torpedo = TorpedoLogic::Create(Owner, procedure);
        torpedo->SetPosDelta({0, 0, offset})
            .SetPower(power)
            .SetTravelDist(TravelDist)
            .SetSpeed(TorpedoSpeed)
            .SetFloodRate(floodRate);
        torpedo->DoneCreating();
        subject->OnNext(torpedo);
    }
}

void EnemyTorpedo::OnLoadSkillRange(std::vector<LineParam>& lines) {
    EnemySkill::OnLoadSkillRange(lines);
    if (!Owner) {
        return;
    }
    // Ahead of the owner: towards -x for an enemy, whose line object is not mirrored.
    LineParam line;
    line.Start = FixedVector::Zero;
    line.End = ForwardVector(Owner->Side(), TravelDist);
    line.Width = Define::TorpedoHitBox.z;
    lines.push_back(std::move(line));
}

void EnemyTorpedo::Reflect(TypeBuilder<EnemyTorpedo>& type) {
    type.Base<EnemySkill>()
        .Field("PositionFilter", &EnemyTorpedo::PositionFilter)
        .Field("TorpedoCount", &EnemyTorpedo::TorpedoCount)
        .Field("TotalWidth", &EnemyTorpedo::TotalWidth)
        .Field("PowerFactor", &EnemyTorpedo::PowerFactor)
        .Field("HitRate", &EnemyTorpedo::HitRate)
        .Field("TorpedoSpeed", &EnemyTorpedo::TorpedoSpeed)
        .Field("TravelDist", &EnemyTorpedo::TravelDist)
        .Field("FloodingRate", &EnemyTorpedo::FloodingRate);
}

} // namespace zorvan
