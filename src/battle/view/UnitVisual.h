#pragma once

#include "battle/lockstep/engine/LsAgentBehaviour.h"
#include "battle/units/BattleSE.h"
#include "battle/units/BattleTypes.h"
#include "battle/units/UnitAnimMotion.h"
#include "battle/view/effects/UnitVisualLink.h"
#include "core/CompositeDisposable.h"
#include "core/FixedPoint.h"
#include "data/BattleEnums.h"
#include "engine/animation/Tween.h"
#include "engine/animation/skeleton/BoneFollower.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/scene/Reflection.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

class AimingController;
class HpBar;
class UnitCollider;
class UnitTapSender;

/// The view of one battle unit. It follows its unit once per rendered frame, glides and leans after it, shows the
/// motion the simulation asks for by priority, plays the entrance and the end of the unit, and answers the unit's
/// events with effects, sounds and numbers. It never changes the simulation.
class UnitVisual : public LsAgentBehaviour, public IVisualize, public UnitVisualLink {
public:
    // What the effect views ask of a unit's view.
    Component& ViewComponent() override { return *this; }
    UnitLogic* Logic() const override { return unitLogic; }
    Object& DamageAnchor() override;
    Object& HpAnchor() override;

    // Parts of the "Unit" template.
    Ref<UnitCollider> Collider;
    Ref<Object> HpAnchorObject;
    Ref<BoneFollower> AttackAnchor;
    Ref<BoneFollower> BodyAnchor;
    Ref<BoneFollower> DamageAnchorFollower;
    Ref<Object> SkillRoot;

    UnitLogic* unitLogic = nullptr;
    Ref<zorvan::HpBar> HpBar;
    Ref<Object> Body;
    Ref<SkeletonPlayer> Anim;
    bool HasAnim = false;
    Ref<AimingController> Aiming;
    Ref<UnitTapSender> TapSender;
    Ref<Object> Trail;
    bool IsFriend = false;
    float TargetAngle = 0;
    UnitAnimMotion CurrentMotion = UnitAnimMotion::None;
    std::string CurrentMotionName;
    int CurrentMotionPriority = 0;
    bool CurrentMotionIsLoop = false;
    std::shared_ptr<zorvan::MotionOverride> MotionOverride;
    /// Ended when the unit dies; its skill views are in it.
    CompositeDisposable disposeOnDie;

    /// How far over the top of its figure a unit's HP bar stands, in world units.
    static constexpr float HpAnchorMargin = 0.05f;

    /// The secondary gun muzzles: the objects under `BodyAnchor` named "SubAnchor...", in hierarchy order.
    std::vector<Object*> SubAnchors() const;
    /// Where the main guns fire from in the world: the attack anchor, or the view itself without one.
    glm::vec3 AttackAnchorPosition() const;

    void Init(UnitLogic& logic, bool isFriend);
    /// The entrance; the caller decides what follows when it completes.
    Tween DoSpawnAnim(bool forceSlipIn, std::optional<float> duration = std::nullopt);
    void Visualize() override;
    void OnPlayMotion(UnitAnimMotion motion, const std::string& motionName, int priority, bool loop);
    void Die(const DamageInfoPtr& info);
    void PlayerDie(bool broken);
    void EnemyDie(bool shortVer);
    void DestroySelf();
    void SetBodyAngle(float z);
    void SetBodyAngle(const std::function<float(float)>& turn);
    std::shared_ptr<SkeletonTrack> AnimTrack() const;

    // Reactions.
    bool CanPlayVFX(UnitVFX vfx, DamageType damageType, bool setInterval) override;
    void PlaySE(eBattleSEType se, FixedPoint& lastPlayed);
    void PlaySE(eBattleSEType se, std::optional<FixedPoint> delay = std::nullopt);
    void PlayVoice(int serifType, bool isEffect, UnitLogic* unit = nullptr);
    void CreateSkillVisual(SkillLogic* skill);

    /// The unit's view, or null when it has none.
    static UnitVisual* Get(const UnitLogic* unit);

    static void Reflect(TypeBuilder<UnitVisual>& type);

    bool DisposeOnDisable() const override { return false; }

protected:
    void Awake() override;
    void OnDispose() override;
    void OnDestroy() override;

private:
    void CreateBody();
    void CreateTrail();
    void PlaceHpAnchor();
    void InitAnim();
    void MoveVisualize();
    void AnimVisualize();
    void InitStatusIcons();
    void InitSounds();
    void InitShots();
    void InitAircraft();
    void InitAiming();
    void InitTorpedoes();
    void InitSkillVisuals();
    void InitNumbers();
    void OnShot(const BulletInfoPtr& info);
    glm::vec3 MuzzleRotation() const;

    glm::vec3 velocity{0};
    float angleVelocity = 0;
    std::map<DamageType, std::map<UnitVFX, FixedPoint>> vfxReadyTimeDict;
    int subAnchorIndex = 0;
    FixedPoint fireTime, missTime, bombHit, torpedoHit, minusCritTime, grazeTime, hitTime, torpedoTime, aircraftTime,
        dropTime;
    std::deque<DamageInfoPtr> damageQueue;
    int motionHandler = 0;
    CompositeDisposable subscriptions;
};

} // namespace zorvan
