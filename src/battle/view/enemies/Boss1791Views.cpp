/*
 * Turns the events of four boss skills into effects on the battlefield. Each visual casts its base
 * `Skill` to the type it serves in `OnInit`, subscribes to that skill's events and keeps the
 * subscriptions in `watches`. The handlers look up effect names through the battle's view assets
 * and spawn what they find, so a visual with blank names simply shows less. Two go further:
 * `Visual179301` launches missile views, and `Visual179302` hands its aiming effect the target.
 */
#include "battle/view/enemies/Boss1791Views.h"

#include "battle/enemies/skills/Boss1791.h"
#include "battle/units/AircraftLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/view/BattleViewAssets.h"
#include "battle/view/SkillEventData.h"
#include "battle/view/Spawner.h"
#include "battle/view/UnitVisual.h"
#include "battle/view/effects/MissileVisual.h"
#include "battle/view/effects/ViewRandom.h"
#include "battle/view/enemies/DashGhost.h"
#include "engine/animation/skeleton/BoneFollower.h"
#include "engine/scene/Object.h"

namespace zorvan {

namespace {

glm::vec3 ToView(FixedVector v) {
    return {v.x.ToFloat(), v.y.ToFloat(), v.z.ToFloat()};
}

// An empty result stands for no assets or no name; callers test for that alone.
std::string EffectPath(const std::string& name) {
    BattleViewAssets* assets = BattleViewAssets::Instance();
    return assets && !name.empty() ? assets->Effect(name) : std::string();
}

/// Shows the effect there; an effect the view leaves empty, or the battle lacks, is not shown.
void SpawnAt(const std::string& name, glm::vec3 position) {
    if (std::string path = EffectPath(name); !path.empty()) {
        Spawner(path).SetPosition(position);
    }
}

glm::vec3 UnitPosition(const UnitVisual* unit) {
    // A missing unit puts its effects at the origin rather than dropping them.
    return unit ? unit->GetObject().transform.Position() : glm::vec3(0);
}

/// The row or column a cast or a release carries, as the skills hand it over.
FixedVector Cell(const SkillEventValue& value) {
    // An event value holds one of several types; one that is not a vector reads as the zero cell.
    const FixedVector* cell = std::get_if<FixedVector>(&value);
    return cell ? *cell : FixedVector::Zero;
}

} // namespace

void Visual179101::OnInit() {
    // A skill of another type gives null, and the visual then watches nothing.
    skill = dynamic_cast<Skill179101*>(Skill);
    if (!skill) {
        return;
    }
    // The handlers check this reference because the skill may raise an event after the visual is
    // destroyed.
    Ref<Visual179101> self(this);
    skill->ObserveCast()
        .Subscribe([self](const SkillEventValue& value) {
            if (self) {
                SpawnAt(self->CastEffect, UnitPosition(self->Unit));
                // The warning marks a row, so only the cell's z counts: a cell of (3, 0, 2) warns
                // at (0, 0, 2).
                SpawnAt(self->WarnEffect, {0, 0, Cell(value).z.ToFloat()});
            }
        })
        .AddTo(watches);
    skill->ObserveRelease()
        .Subscribe([self](const SkillEventValue& value) {
            if (self) {
                // The release starts from the unit's x but in the row of the cell: a unit at x 8
                // and a cell with z 2 give (8, 0, 2).
                SpawnAt(self->ReleaseEffect, {UnitPosition(self->Unit).x, 0, Cell(value).z.ToFloat()});
            }
        })
        .AddTo(watches);
    skill->ObserveBombing()
        .Subscribe([self](const Skill179101::Bombing& bombing) {
            if (self) {
                // A bombing with a count of 0 shows the miss effect, from 1 up the hit effect.
                SpawnAt(bombing.Count < 1 ? self->MissEffect : self->HitEffect, ToView(bombing.Pos));
            }
        })
        .AddTo(watches);
}

void Visual179101::Reflect(TypeBuilder<Visual179101>& type) {
    type.Field("CastEffect", &Visual179101::CastEffect)
        .Field("WarnEffect", &Visual179101::WarnEffect)
        .Field("ReleaseEffect", &Visual179101::ReleaseEffect)
        .Field("HitEffect", &Visual179101::HitEffect)
        .Field("MissEffect", &Visual179101::MissEffect);
}

void Visual179201::OnInit() {
    skill = dynamic_cast<Skill179201*>(Skill);
    if (!skill) {
        return;
    }
    Ref<Visual179201> self(this);
    skill->ObserveCast()
        .Subscribe([self](const SkillEventValue& value) {
            if (self) {
                SpawnAt(self->CastEffect, UnitPosition(self->Unit));
                // Here the cell names a column, so only x counts: (3, 0, 2) warns at (3, 0, 0).
                SpawnAt(self->WarnEffect, {Cell(value).x.ToFloat(), 0, 0});
            }
        })
        .AddTo(watches);
}

void Visual179201::Reflect(TypeBuilder<Visual179201>& type) {
    type.Field("CastEffect", &Visual179201::CastEffect).Field("WarnEffect", &Visual179201::WarnEffect);
}

void Visual179301::OnInit() {
    skill = dynamic_cast<Skill179301*>(Skill);
    if (!skill) {
        return;
    }
    Ref<Visual179301> self(this);
    skill->ObserveCast()
        .Subscribe([self](const SkillEventValue& value) {
            if (self) {
                SpawnAt(self->CastEffect, UnitPosition(self->Unit));
                // This skill aims at a point, so the cell is used whole.
                SpawnAt(self->WarnEffect, ToView(Cell(value)));
            }
        })
        .AddTo(watches);
    skill->ObserveLaunch()
        .Subscribe([self](const Skill179301::Launch& launch) {
            if (self) {
                self->OnLaunch(launch.Pos, launch.FlyingTime);
            }
        })
        .AddTo(watches);
}

// Sends out `MissileCount` missile views that share target and flying time but leave at different
// random speeds, so they fan out and meet again at the end.
void Visual179301::OnLaunch(FixedVector target, FixedPoint time) {
    std::string path = EffectPath(MissileEffect);
    if (path.empty() || !Unit) {
        return;
    }
    // Missiles leave from the attack anchor if the unit has one, else from the unit's own
    // position.
    glm::vec3 from = Unit->AttackAnchor ? Unit->AttackAnchor->GetObject().transform.Position() : UnitPosition(Unit);
    // Flips the x speed by side: a range of 2 to 4 stays so for the player and becomes -4 to -2
    // for others. A skill without an owner counts as not the player's.
    float ahead = skill->Owner && skill->Owner->Side() == UnitSide::Player ? 1.0f : -1.0f;
    for (int i = 0; i < MissileCount; ++i) {
        Spawner spawned(path);
        Object* made = spawned.Transform();
        if (!made) {
            // A failed spawn costs one missile; the rest still fly.
            continue;
        }
        // Set before `Init`, so that the missile is already at its start when its flight is set
        // up.
        spawned.SetPosition(from);
        auto* missile = made->GetComponent<MissileVisual>();
        if (!missile) {
            // A missile view added here missed the pool's spawn notice, which is where it joins the loop.
            missile = &made->AddComponent<MissileVisual>();
            if (Pool* pool = spawned.GetPool()) {
                missile->OnSpawned(*pool);
            }
        }
        // Rolled anew for each missile; equal bounds give a fixed speed on that axis.
        glm::vec3 velocity{ViewRandom::Range(InitSpeedX.x, InitSpeedX.y) * ahead,
                           ViewRandom::Range(InitSpeedY.x, InitSpeedY.y),
                           ViewRandom::Range(InitSpeedZ.x, InitSpeedZ.y)};
        missile->Init(ToView(target), time.ToFloat(), velocity);
        // The missiles arrive together at one point, so the first alone carries the hit effect and
        // the others get an empty name.
        missile->SetHitEffect(i == 0 ? HitEffect : std::string());
    }
}

void Visual179301::Reflect(TypeBuilder<Visual179301>& type) {
    type.Field("CastEffect", &Visual179301::CastEffect)
        .Field("WarnEffect", &Visual179301::WarnEffect)
        .Field("MissileEffect", &Visual179301::MissileEffect)
        .Field("HitEffect", &Visual179301::HitEffect)
        .Field("MissileCount", &Visual179301::MissileCount)
        .Field("InitSpeedX", &Visual179301::InitSpeedX)
        .Field("InitSpeedY", &Visual179301::InitSpeedY)
        .Field("InitSpeedZ", &Visual179301::InitSpeedZ);
}

void Visual179302::OnInit() {
    skill = dynamic_cast<Skill179302*>(Skill);
    if (!skill) {
        return;
    }
    Ref<Visual179302> self(this);
    skill->ObserveCast()
        .Subscribe([self](const SkillEventValue& value) {
            // A pointer to the stored pointer: null here means that the event carries something
            // other than a unit, not that the unit is null.
            UnitLogic* const* target = std::get_if<UnitLogic*>(&value);
            // A destroyed visual yields an empty path, so the single return below covers it too,
            // and `self` is not touched after that.
            std::string path = self ? EffectPath(self->AimingEffect) : std::string();
            if (!target || path.empty()) {
                return;
            }
            // The aiming effect needs to know its target, so it gets the skill and the unit as
            // event data instead of a bare position.
            SkillEventData data(self->skill);
            data.SetTarget(*target, true);
            Spawner(path).SendSkillEventData(data);
        })
        .AddTo(watches);
    skill->ObserveLaunch()
        .Subscribe([self](const std::shared_ptr<AircraftLogic>& aircraft) {
            // The event may carry an empty pointer, which is passed over since the effect needs
            // the aircraft's position.
            if (self && aircraft) {
                SpawnAt(self->SpawnEffect, ToView(aircraft->Pos));
            }
        })
        .AddTo(watches);
}

void Visual179302::Reflect(TypeBuilder<Visual179302>& type) {
    type.Field("AimingEffect", &Visual179302::AimingEffect).Field("SpawnEffect", &Visual179302::SpawnEffect);
}

void RegisterBoss1791ViewTypes(TypeRegistry& registry) {
    registry.RegisterOnce<DashGhost>("DashGhost");
    registry.RegisterOnce<Visual179101>("Visual179101");
    registry.RegisterOnce<Visual179201>("Visual179201");
    registry.RegisterOnce<Visual179301>("Visual179301");
    registry.RegisterOnce<Visual179302>("Visual179302");
}

} // namespace zorvan
