/*
 * Fires a cast as a loop that can stop and resume. OnCast takes one attack snapshot of the owner,
 * puts it in a Run and calls Continue, which creates shells until a pause is due, sets a lockstep
 * timer and returns. The timer calls Continue with the same Run, whose wave, shot and closed tell
 * where to go on. Every cast has its own Run in the runs list, so a new cast does not disturb one
 * still firing. OnInit must have filled the wave offsets first, because firing and the range
 * preview both walk Offset and not Count.
 */
#include "battle/skills/ColliderShoot.h"

#include "battle/lockstep/LsObservable.h"
#include "battle/lockstep/LsRand.h"
#include "battle/skills/GridClamper.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/units/BattleState.h"
#include "battle/units/BulletColliderLogic.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/GridMethods.h"
#include "battle/units/Sides.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/units/Util.h"
#include "core/ExceptionMessage.h"
#include "core/Log.h"

#include <algorithm>

namespace zorvan {

void ColliderShoot::Wave::Init() {
    // The random types use only the number of entries, since Shoot draws their headings itself;
    // the other types use the values too.
    Offset = Util::SplitOffset(Count, Angle);
    IsOneByOne = Type == WaveType::RandomOneByOne || Type == WaveType::TopDown || Type == WaveType::BottomUp;
}

// Offset and IsOneByOne are left out because Init derives them from these three fields.
void ColliderShoot::Wave::Reflect(TypeBuilder<Wave>& type) {
    type.Field("Count", &Wave::Count).Field("Angle", &Wave::Angle).Field("Type", &Wave::Type);
}

void ColliderShoot::Reset() {
    ActiveSkill::Reset();
    DamageType = zorvan::DamageType::ExLargeAP;
    BulletSpeed = Define::DefaultBulletSpeed;
    BulletTravelDist = Define::DefaultBulletTravelDist;
    ShootInterval = FixedPoint::Tenth;
    Waves = {{5, 60, WaveType::Spread}, {4, 45, WaveType::Spread}, {5, 60, WaveType::Spread}};
    Visual = "ColliderShoot_AP";
    ParamList().clear();
    // PowerFactor() reads parameter 0, so this has to stay the first parameter added.
    AddParam().PercentageValue(50).UpgradeByLevel(true).Info("PowerFactor");
}

void ColliderShoot::OnInit() {
    ActiveSkill::OnInit();
    // A hair under the authored interval, so that a pause of 0.3 ends on the third frame and not the fourth.
    ShootInterval = ShootInterval - FixedPoint(1) / FixedPoint(1000);
    for (Wave& wave : Waves) {
        wave.Init();
    }
}

void ColliderShoot::OnDispose() {
    subject->OnCompleted();
    ActiveSkill::OnDispose();
}

bool ColliderShoot::CanCastStrict() {
    if (!Owner) {
        return false;
    }
    GridCollider lane = ToCollider(Owner->Pos());
    // With a travel distance of 10 the centre moves 5 ahead and the box grows by 10 in x, so it
    // covers a shell's whole straight path. The angles of the waves play no part in this test.
    lane.MovePos(Forward(Owner->Side(), BulletTravelDist * FixedPoint::Half), 0)
        .ExtendHitBox(BulletTravelDist, 0)
        .ExtendHitBox(Define::BulletHitBox);
    return !Owner->SearchEnemy(lane).empty();
}

SkillEventValue ColliderShoot::OnCast() {
    if (!Owner) {
        return {};
    }
    auto snapshot = Owner->AttackSnapshot(DamageType);
    snapshot->SetPowerMultiplier(PowerFactor());
    auto run = std::make_shared<Run>();
    run->procedure = snapshot->ToProcedure();
    // Listed before Continue runs, because a cast without pauses finishes inside that call and End
    // must find the run to remove it.
    runs->push_back(run);
    Continue(run);
    return {};
}

// With the default waves of 5, 4 and 5 shells, the first call fires 5 and waits, the second fires
// 4 and waits, the third fires 5 and waits, and the fourth plays the stop motion and ends the run.
void ColliderShoot::Continue(const std::shared_ptr<Run>& run) {
    try {
        while (run->wave < Waves.size()) {
            const Wave& wave = Waves[run->wave];
            if (run->shot < wave.Offset.size()) {
                if (!IsAlive(Owner)) {
                    // A sunk owner ends the wave at once, without its closing pause.
                    ++run->wave;
                    // closed needs no reset here, as it is set only once all shells of a wave are
                    // out. Later waves with shells take this same branch, so nothing more is
                    // fired.
                    run->shot = 0;
                    continue;
                }
                Shoot(*run, wave);
                // Counted before the pause, because the timer resumes at whatever shot says;
                // otherwise the same shell would be fired again.
                ++run->shot;
                if (wave.IsOneByOne && ShootAndWait(run)) {
                    return;
                }
                continue;
            }
            if (!wave.IsOneByOne && !run->closed) {
                // Set before the pause, so that the resumed call sees the wave as finished and
                // moves on instead of pausing again.
                run->closed = true;
                if (ShootAndWait(run)) {
                    return;
                }
            }
            ++run->wave;
            run->shot = 0;
            run->closed = false;
        }
        if (Owner) {
            Owner->PlaySpecialMotion(StopMotion, SkillMotionPriority, false);
        }
    } catch (const std::exception& error) {
        Log::Error("ColliderShoot: {}", error.what());
    }
    // Reached after the last wave and after an exception alike. The early returns skip it because
    // their timer still has to resume the run.
    End(run);
}

void ColliderShoot::Shoot(Run& run, const Wave& wave) {
    FixedPoint heading = wave.Offset[run.shot];
    if (wave.Type == WaveType::Random || wave.Type == WaveType::RandomOneByOne) {
        // An angle of 60 gives a heading between -30 and 30, drawn anew for each shell.
        FixedPoint half = wave.Angle * FixedPoint::Half;
        heading = LsRand::Range(-half, half);
    } else if (wave.Type == WaveType::TopDown) {
        // TopDown and BottomUp walk the same offsets; the flipped sign turns -30 into 30, so the
        // two sweep in opposite directions.
        heading = -heading;
    }
    BulletColliderLogic::Create(Owner, run.procedure)
        ->SetSpeed(BulletSpeed)
        .SetTravelDist(BulletTravelDist)
        .SetDirection(heading)
        .DoneCreating(&*subject);
}

bool ColliderShoot::ShootAndWait(const std::shared_ptr<Run>& run) {
    if (Owner) {
        Owner->PlaySpecialMotion(ShootMotion, SkillMotionPriority, false);
    }
    // An authored interval of 0 has become -0.001 in OnInit and ends up here: no timer is set and
    // Continue goes on within the same call.
    if (ShootInterval <= FixedPoint::Zero) {
        return false;
    }
    run->timer = LsObservable::Timer(ShootInterval).Subscribe([this, run](int32_t) { Continue(run); });
    return true;
}

void ColliderShoot::End(const std::shared_ptr<Run>& run) {
    auto& list = *runs;
    list.erase(std::remove(list.begin(), list.end(), run), list.end());
}

void ColliderShoot::OnLoadSkillRange(std::vector<LineParam>& lines) {
    if (Waves.empty() || Waves.front().Offset.empty()) {
        return;
    }
    // Only the first wave is previewed. For a random wave the lines show the split offsets, not
    // the headings that will be drawn.
    for (FixedPoint degree : Waves.front().Offset) {
        LineParam line;
        line.Start = FixedVector::Zero;
        FixedVector direction = Util::DegXZ(degree, BulletTravelDist);
        line.End = direction;
        line.Width = FixedPoint(15) / FixedPoint(100);
        // Start and End are relative to the ship; ClampOnUpdate adds the ship's position at each
        // update before it cuts the line at the z bounds.
        line.UseWorldSpace = false;
        lines.push_back(std::move(ClampOnUpdate(line)));
    }
}

void ColliderShoot::WriteState(StateWriter& out) const {
    ActiveSkill::WriteState(out);
    for (const auto& run : *runs) {
        out.Begin("run");
        out.Int("wave", static_cast<int64_t>(run->wave));
        out.Int("shot", static_cast<int64_t>(run->shot));
        out.End();
    }
}

void ColliderShoot::Reflect(TypeBuilder<ColliderShoot>& type) {
    type.Base<ActiveSkill>()
        .Field("ShootMotion", &ColliderShoot::ShootMotion)
        .Field("StopMotion", &ColliderShoot::StopMotion)
        .Field("DamageType", &ColliderShoot::DamageType)
        .Field("BulletSpeed", &ColliderShoot::BulletSpeed)
        .Field("BulletTravelDist", &ColliderShoot::BulletTravelDist)
        .Field("ShootInterval", &ColliderShoot::ShootInterval)
        .Field("Waves", &ColliderShoot::Waves);
}

} // namespace zorvan
