/*
 * Turns a skill's events into motions, sounds, camera shakes, shots and pooled effects. For the
 * triggered views a shared OnInit subscribes to the events that Trigger picks, and each event then
 * reaches the concrete view's OnEvent. Motions and shots go out through the skill's Owner, sounds
 * through Unit, and effects through a Spawner. Passive views listen for activation and
 * deactivation instead, while the combo view has views made for its parts. Subscriptions are kept
 * in watches, so they end when the view is disposed.
 */
#include "battle/view/SkillVisuals.h"

#include "battle/lockstep/LsManager.h"
#include "battle/skills/ComboActiveSkill.h"
#include "battle/units/AssetRequests.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/BulletInfo.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/view/BattleViewAssets.h"
#include "battle/view/Spawner.h"
#include "battle/view/SpawnerHelper.h"
#include "battle/view/UIManager.h"
#include "battle/view/UnitVisual.h"
#include "engine/animation/skeleton/BoneFollower.h"
#include "engine/scene/Object.h"

namespace zorvan {

glm::vec3 GetAnchorPosition(UnitVisual& view, UnitVisualAnchorType anchor) {
    switch (anchor) {
    case UnitVisualAnchorType::HpAnchor:
        return view.HpAnchor().transform.Position();
    case UnitVisualAnchorType::AttackAnchor:
        return view.AttackAnchorPosition();
    case UnitVisualAnchorType::DamageAnchor:
        return view.DamageAnchor().transform.Position();
    // Transform and any value not listed above fall back to the position of the view's own object.
    default:
        return view.GetObject().transform.Position();
    }
}

void PassiveSkillVisual::OnInit() {
    auto* passive = dynamic_cast<PassiveSkill*>(Skill);
    if (!passive) {
        return;
    }
    Ref<PassiveSkillVisual> self(this);
    passive->ObserveActivate()
        .Subscribe([self](PassiveSkill*) {
            if (self) {
                self->OnActivate();
            }
        })
        .AddTo(watches);
    passive->ObserveDeactivate()
        .Subscribe([self](PassiveSkill*) {
            if (self) {
                self->OnDeactivate();
            }
        })
        .AddTo(watches);
}

void TriggeredSkillVisual::OnInit() {
    Observable<SkillEventData> events = Trigger.Observe(Skill);
    // A trigger that yields no observable for this skill leaves the view silent: OnEvent is never
    // subscribed.
    if (!events) {
        return;
    }
    Ref<TriggeredSkillVisual> self(this);
    events
        .Subscribe([self](const SkillEventData& data) {
            if (self) {
                self->OnEvent(data);
            }
        })
        .AddTo(watches);
}

void PlayMotionVisual::OnEvent(const SkillEventData&) {
    if (UnitLogic* owner = Skill ? Skill->Owner : nullptr) {
        // Without the flag no priority is passed, which leaves the choice to PlayMotion; with it
        // the motion gets 7, the value PlaySpecialMotionVisual also uses.
        owner->PlayMotion(Motion, UseSkillMotionPriority ? std::optional<int>(SkillMotionPriority) : std::nullopt);
    }
}

void PlayMotionVisual::Reflect(TypeBuilder<PlayMotionVisual>& type) {
    // Trigger belongs to the base class, so TriggerField converts its member pointer to one of
    // this view's type.
    type.Field("Trigger", TriggerField<PlayMotionVisual>())
        .Field("Motion", &PlayMotionVisual::Motion)
        .Field("UseSkillMotionPriority", &PlayMotionVisual::UseSkillMotionPriority);
}

void PlaySpecialMotionVisual::OnEvent(const SkillEventData&) {
    if (UnitLogic* owner = Skill ? Skill->Owner : nullptr; owner && !MotionName.empty()) {
        owner->PlaySpecialMotion(MotionName, SkillMotionPriority, false);
    }
}

void PlaySpecialMotionVisual::Reflect(TypeBuilder<PlaySpecialMotionVisual>& type) {
    type.Field("Trigger", TriggerField<PlaySpecialMotionVisual>())
        .Field("MotionName", &PlaySpecialMotionVisual::MotionName);
}

void PlaySoundVisual::OnEvent(const SkillEventData&) {
    if (Unit) {
        Unit->PlaySE(Sound, lastPlayTime);
    }
}

void PlaySoundVisual::Reflect(TypeBuilder<PlaySoundVisual>& type) {
    type.Field("Trigger", TriggerField<PlaySoundVisual>()).Field("Sound", &PlaySoundVisual::Sound);
}

void ShakeCameraVisual::OnEvent(const SkillEventData&) {
    if (CameraShake* shake = UIManager::CameraShake()) {
        shake->Shake(ShakeLevel);
    }
}

void ShakeCameraVisual::Reflect(TypeBuilder<ShakeCameraVisual>& type) {
    type.Field("Trigger", TriggerField<ShakeCameraVisual>()).Field("ShakeLevel", &ShakeCameraVisual::ShakeLevel);
}

bool SpawnBulletVisual::ValidateTrigger() const {
    return Trigger.Type == SkillEventTriggerType::BulletInfo || Trigger.Type == SkillEventTriggerType::AttackInfo;
}

void SpawnBulletVisual::OnPreload(AssetRequests& queue) {
    for (const std::string* effect : {&OpenFire, &Projectile, &Hit, &Graze, &MinusCrit, &Miss}) {
        // An empty name means the shot keeps its own effect, so there is nothing to load for it.
        if (!effect->empty()) {
            queue.LoadEffect(*effect, 0);
        }
    }
}

void SpawnBulletVisual::OnEvent(const SkillEventData& data) {
    // The event's own shot comes first; one is built from the attack only when the event has none.
    // If neither gives a shot, nothing is sent.
    BulletInfoPtr shell = data.BulletInfo ? data.BulletInfo : ToBulletInfo(data.AttackInfo, true);
    if (!shell) {
        return;
    }
    // Can only switch the flag on: a shot that already ignores the interval keeps doing so when
    // this view's flag is false.
    if (IgnoreOpenFireInterval) {
        shell->IgnoreOpenFireInterval = true;
    }
    // Replaces an effect only where this view names one. With only Hit set, the shot takes that
    // hit effect and keeps its other five.
    auto restyle = [](std::string& effect, const std::string& own) {
        if (!own.empty()) {
            effect = own;
        }
    };
    restyle(shell->OpenFireEffect, OpenFire);
    restyle(shell->ProjectileEffect, Projectile);
    restyle(shell->HitEffect, Hit);
    restyle(shell->GrazeEffect, Graze);
    restyle(shell->MinusCritEffect, MinusCrit);
    restyle(shell->MissEffect, Miss);
    // Written in every case, unlike the interval flag, so false here also overrides a shot that
    // had it on.
    shell->StraightMode = StraightMode;
    // Sent last, so the subscribers receive the shot with all its changes made.
    if (UnitLogic* owner = Skill ? Skill->Owner : nullptr) {
        owner->BulletSubject.OnNext(shell);
    }
}

void SpawnBulletVisual::Reflect(TypeBuilder<SpawnBulletVisual>& type) {
    type.Field("Trigger", TriggerField<SpawnBulletVisual>())
        .Field("IgnoreOpenFireInterval", &SpawnBulletVisual::IgnoreOpenFireInterval)
        .Field("OpenFire", &SpawnBulletVisual::OpenFire)
        .Field("Projectile", &SpawnBulletVisual::Projectile)
        .Field("Hit", &SpawnBulletVisual::Hit)
        .Field("Graze", &SpawnBulletVisual::Graze)
        .Field("MinusCrit", &SpawnBulletVisual::MinusCrit)
        .Field("Miss", &SpawnBulletVisual::Miss)
        .Field("StraightMode", &SpawnBulletVisual::StraightMode);
}

void SpawnEffectVisual::OnPreload(AssetRequests& queue) {
    if (!EffectName.empty()) {
        queue.LoadEffect(EffectName, PoolCount);
    }
}

void SpawnEffectVisual::OnInit() {
    BattleViewAssets* assets = BattleViewAssets::Instance();
    // Resolves the authored name once; OnEvent spawns from the resolved name and does not look at
    // EffectName again.
    effect = assets && !EffectName.empty() ? assets->Effect(EffectName) : std::string();
    if (effect.empty()) {
        // Without its effect the view shows nothing for the whole battle.
        return;
    }
    // Subscribing comes last, so OnEvent can count on a non-empty effect.
    TriggeredSkillVisual::OnInit();
}

void SpawnEffectVisual::OnEvent(const SkillEventData& data) {
    glm::vec3 point;
    // An event point is used as it is, without Anchor; its fixed-point parts become floats because
    // the view places objects with floats.
    if (SpawnAt == SkillEventTargetType::TargetPos) {
        if (!data.TargetPos) {
            return;
        }
        point = {data.TargetPos->x.ToFloat(), data.TargetPos->y.ToFloat(), data.TargetPos->z.ToFloat()};
    } else {
        // The other choices name a unit in the event; without a view for it there is no place for
        // the effect.
        UnitVisual* view = UnitVisual::Get(SkillEventTargetTypeClass::GetTarget(&data, SpawnAt));
        if (!view) {
            return;
        }
        point = GetAnchorPosition(*view, Anchor);
    }
    // Offset is added along the world axes and does not turn with the unit: from (10, 0, 4) an
    // Offset of (0, 2, 0) gives (10, 2, 4) before the random part.
    point += Offset + AxisMaskClass::Range(RandomAxis, RandomRange.x, RandomRange.y);

    std::shared_ptr<Spawner> instance;
    // IsSpawned alone is not enough: a delayed return runs on a copy of the handle and leaves this
    // one's flag true. Comparing State catches that. A handle that took generation 2 sees 3 after
    // the return, or 4 after the next spawn, and a new instance is taken.
    if (Singleton && singleton && singleton->IsSpawned() && singleton->Helper() &&
        singleton->Helper()->State == singleton->State()) {
        instance = singleton;
    } else {
        instance = std::make_shared<Spawner>(effect);
        if (!*instance) {
            return;
        }
        // Kept even when Singleton is off, where it is not read; dropping the old handle does not
        // return its instance.
        singleton = instance;
    }
    // Also runs for a reused instance, which therefore moves to the newest event's point. Rotation
    // and scale are left alone unless their flags are set.
    instance->SetPosition(point);
    if (SetRotation) {
        instance->SetLocalEulerAngles(Rotation);
    }
    if (SetScale) {
        instance->SetLocalScale(Scale);
    }
    // Sent after placement, so receivers find the instance already in position.
    instance->SendSkillEventData(data);
    if (DespawnTime > FixedPoint()) {
        instance->Despawn(DespawnTime);
    }
    // With both a time and a cancel, whichever comes first returns the instance and the other does
    // nothing, since the handle and its timed copy share one returned flag. The wait for the
    // cancel ends with watches; the timer is not held there.
    if (DespawnOnCancel && data.Cancel) {
        data.Cancel.Take(1).Subscribe([instance](const Signal&) { instance->Despawn(); }).AddTo(watches);
    }
}

void ComboActiveSkillVisual::OnInit() {
    auto* combo = dynamic_cast<ComboActiveSkill*>(Skill);
    if (!combo || !Unit) {
        return;
    }
    // Each part's view is made by the unit and listens to its own skill, so this view subscribes
    // to nothing itself.
    for (const ComboActiveSkill::Item& item : combo->Items) {
        Unit->CreateSkillVisual(item.Skill.get());
    }
}

void SpawnEffectVisual::Reflect(TypeBuilder<SpawnEffectVisual>& type) {
    type.Field("Trigger", TriggerField<SpawnEffectVisual>())
        .Field("EffectName", &SpawnEffectVisual::EffectName)
        .Field("PoolCount", &SpawnEffectVisual::PoolCount)
        .Field("Singleton", &SpawnEffectVisual::Singleton)
        .Field("SpawnAt", &SpawnEffectVisual::SpawnAt)
        .Field("Anchor", &SpawnEffectVisual::Anchor)
        .Field("Offset", &SpawnEffectVisual::Offset)
        .Field("RandomAxis", &SpawnEffectVisual::RandomAxis)
        .Field("RandomRange", &SpawnEffectVisual::RandomRange)
        .Field("SetRotation", &SpawnEffectVisual::SetRotation)
        .Field("Rotation", &SpawnEffectVisual::Rotation)
        .Field("SetScale", &SpawnEffectVisual::SetScale)
        .Field("Scale", &SpawnEffectVisual::Scale)
        .Field("DespawnTime", &SpawnEffectVisual::DespawnTime)
        .Field("DespawnOnCancel", &SpawnEffectVisual::DespawnOnCancel);
}

} // namespace zorvan
