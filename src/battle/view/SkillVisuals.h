#pragma once

#include "battle/units/BattleSE.h"
#include "battle/units/UnitAnimMotion.h"
#include "battle/view/SkillEventTrigger.h"
#include "battle/view/SkillVisual.h"
#include "battle/view/effects/AxisMask.h"
#include "battle/view/effects/CameraShake.h"
#include "core/FixedPoint.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace zorvan {

class Spawner;

/// Where on a unit's view an effect is put.
ZORVAN_ENUM(UnitVisualAnchorType, int32_t, Transform = 0, HpAnchor = 1, AttackAnchor = 2, DamageAnchor = 3);

/// The world position of one of a unit view's anchors.
glm::vec3 GetAnchorPosition(UnitVisual& view, UnitVisualAnchorType anchor);

/// A skill view that hears of a passive skill's switching on and off.
class PassiveSkillVisual : public SkillVisual {
protected:
    void OnInit() override;
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
};

/// Base of the views that do one thing at each event of their trigger.
class TriggeredSkillVisual : public SkillVisual {
public:
    SkillEventTrigger Trigger;

protected:
    /// `Trigger` as a field of the derived view, for its reflection.
    template <typename V>
    static SkillEventTrigger V::*TriggerField() {
        return static_cast<SkillEventTrigger V::*>(&TriggeredSkillVisual::Trigger);
    }

    void OnInit() override;
    virtual void OnEvent(const SkillEventData& data) = 0;
};

/// The owner plays a motion of the skill.
class PlayMotionVisual : public TriggeredSkillVisual {
public:
    UnitAnimMotion Motion = UnitAnimMotion::Attack;
    bool UseSkillMotionPriority = true;

    static void Reflect(TypeBuilder<PlayMotionVisual>& type);

protected:
    void OnEvent(const SkillEventData& data) override;
};

/// The owner plays one of its body's own named motions once.
class PlaySpecialMotionVisual : public TriggeredSkillVisual {
public:
    std::string MotionName;

    static void Reflect(TypeBuilder<PlaySpecialMotionVisual>& type);

protected:
    void OnEvent(const SkillEventData& data) override;
};

/// A battle sound, at most once per battle frame however many events the frame brings.
class PlaySoundVisual : public TriggeredSkillVisual {
public:
    eBattleSEType Sound = eBattleSEType::None;

    static void Reflect(TypeBuilder<PlaySoundVisual>& type);

protected:
    void OnEvent(const SkillEventData& data) override;

private:
    FixedPoint lastPlayTime = FixedPoint::FromRaw(-1);
};

/// Shakes the battle camera.
class ShakeCameraVisual : public TriggeredSkillVisual {
public:
    zorvan::ShakeLevel ShakeLevel = zorvan::ShakeLevel::Weak;

    static void Reflect(TypeBuilder<ShakeCameraVisual>& type);

protected:
    void OnEvent(const SkillEventData& data) override;
};

/// Restyles the event's shot (or one made from its attack) with the skill's own effects and hands it to the shell
/// views through the owner.
class SpawnBulletVisual : public TriggeredSkillVisual {
public:
    bool IgnoreOpenFireInterval = false;
    std::string OpenFire;
    std::string Projectile;
    std::string Hit;
    std::string Graze;
    std::string MinusCrit;
    std::string Miss;
    bool StraightMode = false;

    /// Only shot and attack events carry what this view needs.
    bool ValidateTrigger() const;
    bool HasOpenFire() const { return !OpenFire.empty(); }
    bool HasProjectile() const { return !Projectile.empty(); }
    bool HasHit() const { return !Hit.empty(); }
    bool HasGraze() const { return !Graze.empty(); }
    bool HasMinusCrit() const { return !MinusCrit.empty(); }
    bool HasMiss() const { return !Miss.empty(); }
    /// Each effect it names, without a pool of its own.
    void OnPreload(AssetRequests& queue) override;
    static void Reflect(TypeBuilder<SpawnBulletVisual>& type);

protected:
    void OnEvent(const SkillEventData& data) override;
};

/// Puts a pooled effect on a unit's anchor or at the event's point, and hands it the event.
class SpawnEffectVisual : public TriggeredSkillVisual {
public:
    std::string EffectName;
    int PoolCount = 0;
    bool Singleton = false;
    SkillEventTargetType SpawnAt = SkillEventTargetType::Target;
    UnitVisualAnchorType Anchor = UnitVisualAnchorType::Transform;
    glm::vec3 Offset{0};
    AxisMask RandomAxis = AxisMask::None;
    /// The least and the greatest length of the random offset.
    glm::vec2 RandomRange{0};
    bool SetRotation = false;
    glm::vec3 Rotation{0};
    bool SetScale = false;
    glm::vec3 Scale{1};
    FixedPoint DespawnTime;
    bool DespawnOnCancel = false;

    bool SpawnAtIsUnit() const { return SkillEventTargetTypeClass::IsUnit(SpawnAt); }
    bool ShowRandomRange() const { return RandomAxis != AxisMask::None; }
    /// The effect, with a pool of `PoolCount` made ahead when that is 1 or more.
    void OnPreload(AssetRequests& queue) override;
    static void Reflect(TypeBuilder<SpawnEffectVisual>& type);

protected:
    void OnInit() override;
    void OnEvent(const SkillEventData& data) override;

private:
    std::string effect;
    std::shared_ptr<Spawner> singleton;
};

/// The view of a skill made of other skills: each part is shown by its own view, as if it were cast alone.
class ComboActiveSkillVisual : public SkillVisual {
public:
    static void Reflect(TypeBuilder<ComboActiveSkillVisual>&) {}

protected:
    void OnInit() override;
};

} // namespace zorvan
