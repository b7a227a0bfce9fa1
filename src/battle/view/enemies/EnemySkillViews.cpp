/*
 * Shows enemy skills on screen: a cast effect, range lines, a laser with its warning, and missile
 * barrages. OnInit casts Skill to the type the view needs, and three of the views then subscribe
 * to that skill's observables, while the laser view works through its OnCast override. The
 * callbacks spawn effects at once or start lockstep timers, and their subscriptions go into
 * watches. Effects are looked up by template name, and an empty path means that effect is left
 * out. Callbacks hold a Ref to the view and test it before use, since an event can arrive after
 * the view has gone.
 */
#include "battle/view/enemies/EnemySkillViews.h"

#include "battle/enemies/skills/EnemyAreaSkills.h"
#include "battle/enemies/skills/EnemyBeams.h"
#include "battle/enemies/skills/EnemySkill.h"
#include "battle/lockstep/LsObservable.h"
#include "battle/lockstep/engine/TweenPauseSync.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/FixedPointField.h"
#include "battle/view/BattleViewAssets.h"
#include "battle/view/SkillRangeLine.h"
#include "battle/view/Spawner.h"
#include "battle/view/UnitVisual.h"
#include "battle/view/enemies/Boss1791Views.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <memory>

namespace zorvan {

namespace {

glm::vec3 ToView(FixedVector v) {
    return {v.x.ToFloat(), v.y.ToFloat(), v.z.ToFloat()};
}

/// The template's path among the battle's effects; empty when it names none there.
std::string EffectPath(const std::string& name) {
    // A missing asset store and an empty name both give an empty path, which callers take as
    // nothing to spawn.
    BattleViewAssets* assets = BattleViewAssets::Instance();
    return assets && !name.empty() ? assets->Effect(name) : std::string();
}

} // namespace

void ShowEnemyCastSkill::OnInit() {
    enemySkill = dynamic_cast<EnemySkill*>(Skill);
    // Looked up once here, so the casts that follow reuse the stored path. Without a path there is
    // no subscription at all.
    effect = EffectPath(EffectName);
    if (!enemySkill || effect.empty()) {
        return;
    }
    Ref<ShowEnemyCastSkill> self(this);
    enemySkill->ObserveCast()
        .Subscribe([self](const SkillEventValue&) {
            // The position is read at the moment of the cast, so the effect appears where the unit
            // stands then and does not follow it.
            if (self && self->Unit) {
                Spawner(self->effect).SetPosition(self->Unit->GetObject().transform.Position());
            }
        })
        .AddTo(watches);
}

void ShowEnemyCastSkill::OnDispose() {
    SkillVisual::OnDispose();
}

void ShowEnemyCastSkill::Reflect(TypeBuilder<ShowEnemyCastSkill>&) {}

void ShowEnemySkillRange::OnInit() {
    enemySkill = dynamic_cast<EnemySkill*>(Skill);
    if (!enemySkill) {
        return;
    }
    Ref<ShowEnemySkillRange> self(this);
    // Every cast and release starts its own timer, and none cancels another: the last to fire decides.
    enemySkill->ObserveCast()
        .Subscribe([self](const SkillEventValue&) {
            if (!self) {
                return;
            }
            // The delay is worked out when the cast arrives, not in OnInit, so it uses the owner
            // as it is then. With ShowDelay 0.5, HideDelay 0.25 and no additional delay, a cast at
            // 0 and a release at 2 keep the lines up from 0.5 to 2.25.
            FixedPoint delay = self->ShowDelay + GetDelay(self->enemySkill->Owner, self->AdditionalShowDelay);
            LsObservable::Timer(delay)
                .Subscribe([self](int32_t) {
                    if (self) {
                        self->Show();
                    }
                })
                .AddTo(self->watches);
        })
        .AddTo(watches);
    enemySkill->ObserveRelease()
        .Subscribe([self](const SkillEventValue&) {
            if (!self) {
                return;
            }
            FixedPoint delay = self->HideDelay + GetDelay(self->enemySkill->Owner, self->AdditionalHideDelay);
            LsObservable::Timer(delay)
                .Subscribe([self](int32_t) {
                    if (self) {
                        self->Hide();
                    }
                })
                .AddTo(self->watches);
        })
        .AddTo(watches);
}

void ShowEnemySkillRange::Show() {
    // Takes down lines that are still up before cancel is overwritten; otherwise the handle to the
    // old ones would be lost and nothing here could remove them.
    Hide();
    cancel = ShowSkillRange(enemySkill, ExtraWidth);
    showing = true;
}

void ShowEnemySkillRange::Hide() {
    // Also runs when no lines are up: cancel is then a default Disposable, as it is before the
    // first Show.
    cancel.Dispose();
    cancel = Disposable();
    showing = false;
}

void ShowEnemySkillRange::OnDispose() {
    // The lines hang on cancel, not on watches, so they have to be taken down here.
    Hide();
    SkillVisual::OnDispose();
}

void ShowEnemySkillRange::Reflect(TypeBuilder<ShowEnemySkillRange>& type) {
    type.Field("ExtraWidth", &ShowEnemySkillRange::ExtraWidth)
        .Field("ShowDelay", &ShowEnemySkillRange::ShowDelay)
        .Field("AdditionalShowDelay", &ShowEnemySkillRange::AdditionalShowDelay)
        .Field("HideDelay", &ShowEnemySkillRange::HideDelay)
        .Field("AdditionalHideDelay", &ShowEnemySkillRange::AdditionalHideDelay);
}

void LaserSweepVisual::OnInit() {
    ActiveSkillVisual::OnInit();
    // Stays null when the skill is of another type, and OnCast then does nothing.
    skill = dynamic_cast<LaserSweep*>(Skill);
}

void LaserSweepVisual::OnCast(const SkillEventValue& result) {
    // The cast result carries the chosen row as a vector. Only its z is used; x and y are set to
    // 0. A result of another kind shows nothing.
    const FixedVector* row = std::get_if<FixedVector>(&result);
    if (!skill || !row) {
        return;
    }
    glm::vec3 at = ToView(FixedVector(0, 0, row->z));
    if (std::string warning = EffectPath(WarningTemplate); !warning.empty()) {
        // The warning lasts from the cast to the release, so it is still up while the beam's
        // animation starts.
        Spawner(warning).SetPosition(at).Despawn(skill->ReleaseDelay);
    }
    Ref<LaserSweepVisual> self(this);
    // AnimTime is 6/5, so a ReleaseDelay of 2 starts the beam 0.8 seconds after the cast, 1.2
    // seconds before the release.
    LsObservable::Timer(skill->ReleaseDelay - AnimTime)
        .Subscribe([self, at](int32_t) {
            // An owner that died during the wait fires no beam.
            if (!self || !IsAlive(self->skill->Owner)) {
                return;
            }
            std::string laser = EffectPath(self->LaserTemplate);
            if (laser.empty()) {
                return;
            }
            // The beam's own animation and its return to the pool end it.
            Spawner spawned(laser);
            spawned.SetPosition(at);
            // The spawn may yield no object, and the object may have no animator; the beam then
            // goes without the Play call.
            if (Object* made = spawned.Transform()) {
                if (auto* animator = made->GetComponentInChildren<Animator>(true)) {
                    animator->Play("BossLaser");
                }
            }
        })
        .AddTo(watches);
}

void LaserSweepVisual::Reflect(TypeBuilder<LaserSweepVisual>& type) {
    type.Field("WarningTemplate", &LaserSweepVisual::WarningTemplate)
        .Field("LaserTemplate", &LaserSweepVisual::LaserTemplate);
}

void MissileBombingVisual::OnInit() {
    ActiveSkillVisual::OnInit();
    skill = dynamic_cast<MissileBombing*>(Skill);
    if (!skill) {
        return;
    }
    Ref<MissileBombingVisual> self(this);
    // OnLaunch uses skill without a check, which holds because these subscriptions are made only
    // after the null test above.
    skill->ObserveLaunch()
        .Subscribe([self](FixedVector cell) {
            if (self) {
                self->OnLaunch(cell);
            }
        })
        .AddTo(watches);
    skill->ObserveAttackInfo(0)
        .Subscribe([self](const AttackInfoPtr& info) {
            if (self) {
                self->OnAttack(info);
            }
        })
        .AddTo(watches);
}

void MissileBombingVisual::OnDispose() {
    ActiveSkillVisual::OnDispose();
}

void MissileBombingVisual::OnLaunch(FixedVector cell) {
    glm::vec3 target = ToView(cell);
    FixedPoint delay = skill->MissileDelay;
    if (std::string warn = EffectPath(WarnTemplate); !warn.empty()) {
        // The warning leaves as the missile strikes, after the same delay.
        Spawner(warn).SetPosition(target).Despawn(delay);
    }
    std::string missile = EffectPath(MissileTemplate);
    if (missile.empty() || !Unit) {
        return;
    }
    Spawner spawned(missile);
    // The trail is cleared after the move, so that none is drawn from the object's previous place
    // to the launch point.
    spawned.SetPosition(Unit->GetObject().transform.Position() + glm::vec3(0.5f, 0, 0)).ClearTrails();
    // The missile stays half a second past the strike before it is despawned.
    spawned.Despawn(delay + FixedPoint::Half);
    Object* made = spawned.Transform();
    if (!made) {
        return;
    }
    // Up, across above the cell, and down onto it on the strike.
    FixedPoint rise = FixedPoint::Min(delay * FixedPoint::Half, FixedPoint::Half);
    // Climb, hang and fall add up to the delay. A delay of 3 gives a rise of 0.5 and a hang of 2,
    // so 0.5 + 2 + 0.5; a delay of 0.6 gives a rise of 0.3 and no hang. Capping the rise at half
    // the delay keeps the hang from going negative.
    FixedPoint hang = delay - rise * FixedPoint(2);
    Ref<Object> object(made);
    Ref<MissileBombingVisual> self(this);
    TweenPauseSync::LsSync(
        Tweens::MoveLocalAxis(*made, 1, 9.0f, rise.ToFloat()).OnComplete([object, target, hang, rise, self] {
            if (!object || !self) {
                return;
            }
            glm::vec3 now = object->transform.Position();
            // Jumps sideways at the top of the climb: x and z become the cell's while the height
            // is kept for the fall.
            object->transform.SetPosition({target.x, now.y, target.z});
            LsObservable::Timer(hang)
                .Subscribe([object, rise](int32_t) {
                    if (object) {
                        // Starts one rise before the strike and takes as long as the climb did, so
                        // it ends on the strike.
                        TweenPauseSync::LsSync(Tweens::MoveLocalAxis(*object, 1, 0.0f, rise.ToFloat()));
                    }
                })
                .AddTo(self->watches);
        }));
}

void MissileBombingVisual::OnAttack(const AttackInfoPtr& info) {
    // The lru set is kept between attacks, and CheckLRUGroup decides with it whether this one gets
    // an effect.
    if (!info || !CheckLRUGroup(*info, &lru, 20)) {
        return;
    }
    // A hit without a target shows the miss effect. The place comes from the info itself, so a
    // miss has one too.
    std::string name = info->IsHit && info->Target ? HitTemplate : MissTemplate;
    if (std::string effect = EffectPath(name); !effect.empty()) {
        Spawner(effect).SetPosition(ToView(info->TargetPos));
    }
}

void MissileBombingVisual::Reflect(TypeBuilder<MissileBombingVisual>& type) {
    type.Field("WarnTemplate", &MissileBombingVisual::WarnTemplate)
        .Field("MissileTemplate", &MissileBombingVisual::MissileTemplate)
        .Field("HitTemplate", &MissileBombingVisual::HitTemplate)
        .Field("MissTemplate", &MissileBombingVisual::MissTemplate);
}

void RegisterEnemySkillViewTypes(TypeRegistry& registry) {
    registry.RegisterOnce<ShowEnemyCastSkill>("ShowEnemyCastSkill");
    registry.RegisterOnce<ShowEnemySkillRange>("ShowEnemySkillRange");
    registry.RegisterOnce<LaserSweepVisual>("LaserSweepVisual");
    registry.RegisterOnce<MissileBombingVisual>("MissileBombingVisual");
    // The boss's views are registered along with these, so one call covers both.
    RegisterBoss1791ViewTypes(registry);
}

} // namespace zorvan
