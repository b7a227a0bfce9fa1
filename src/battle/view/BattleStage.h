#pragma once

#include "battle/units/BattleViews.h"
#include "core/CompositeDisposable.h"
#include "engine/canvas/Image.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <map>
#include <optional>
#include <string>

namespace zorvan {

class UnitVisual;

/// The battle scene as the views see it: the main, background and interface cameras, the background with the mask
/// over it, the parents of the unit views, and the unit views by unit id. It is the presentation the simulation
/// talks to (`GameManagerInstance::Views`) and it is the live stage while it exists.
class BattleStage : public Component, public BattleViews {
public:
    Ref<Camera> MainCamera;
    Ref<Camera> BGCamera;
    Ref<Camera> UICamera;
    Ref<SpriteRenderer> BGMask;
    /// The black over the whole screen while the battle opens and once it is over.
    Ref<Image> UIMask;
    Ref<Object> BackgroundRoot;
    Ref<Object> Background;
    Ref<Object> PlayerUnitsRoot;
    Ref<Object> EnemyUnitsRoot;
    /// The parent of effects in the world.
    Ref<Object> EffectRoot;

    std::map<int, Ref<UnitVisual>> UnitVisuals;

    static BattleStage* Instance();
    /// The battle camera's tilt about x in degrees; flat sprites take it to face the camera.
    float MainCameraAngle() const;

    /// Fits the cameras to the screen: a screen narrower than 16:9 gets a taller view, so that the width of the
    /// designed 16:9 frame stays visible, and the cut-in layer shrinks on screens wider than 16:9. The designed view
    /// is the main camera's field of view when the stage was made.
    void FitCameras(Object* cutInRoot);
    /// Switches on the cameras that the stage kept dark since it was made: the battle, the sky behind it and the
    /// interface. The start of the battle calls it as the black mask begins to clear.
    void ShowWorld();
    /// The vertical field of view in degrees for a camera of width over height `aspect`, whose designed view has
    /// `fovFactor` = tan(half its field of view) x 16/9.
    static float FittedFieldOfView(float fovFactor, float aspect);

    /// Replaces the background by an instance of the template; one that cannot be made keeps the current one.
    void SetBackground(const std::string& templateName);
    /// Switches every unit view's skeleton and every plane's animation off while paused; a repeated state changes
    /// nothing.
    void PauseAnim(bool paused);

    // What the simulation asks of its presentation.
    void CreateUnitVisual(UnitLogic& logic, bool isFriend) override;
    std::shared_ptr<TweenNode> PlaySpawnAnim(UnitLogic& logic, bool forceSlipIn,
                                             std::optional<FixedPoint> duration) override;
    void ResumeUnitAnim(UnitLogic& logic) override;
    std::optional<FixedVector> AttackAnchor(const UnitLogic& logic) override;
    std::optional<FixedVector> DamageAnchor(const UnitLogic& logic) override;
    void SetDashTrail(UnitLogic& logic, bool enabled) override;
    void PlayDeath(UnitLogic& logic, const DamageInfoPtr& info) override;
    void PlayerDie(UnitLogic& logic, bool broken) override;
    void PlayBrokenCutIn(int shipId) override;
    void PlayVoice(UnitLogic* unit, int serifType) override;
    void PlayWarningCutIn() override;
    void PlaySkillCutIn(ActiveSkill& skill, const SkillCutIn& cutIn, std::function<void()> done) override;

    /// Listens to the pause from now on.
    void BeginBattle();

    static void Reflect(TypeBuilder<BattleStage>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    CompositeDisposable watches;
    /// tan(half the designed field of view) x 16/9, in single precision; 0 on a stage without a main camera.
    float fovFactor = 0;
    /// The layers the sky's camera draws, kept while it draws none.
    uint32_t BGCameraMask = 0;
    /// The pause last pushed to the animations; none before the first.
    std::optional<bool> pauseAnimState;
};

} // namespace zorvan
