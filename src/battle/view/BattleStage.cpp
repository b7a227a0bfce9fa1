/*
 * Carries the simulation's requests to the unit views, cut-ins and cameras of the battle scene.
 * `Awake` makes the stage the live one, records the designed view and the sky's layers and darkens
 * the scene; `ShowWorld` gives the cameras back later. A request about a unit looks up its
 * `UnitVisual` first and must cope with there being none. `BeginBattle` ties the animations to the
 * lockstep pause until the stage is destroyed.
 */
#include "battle/view/BattleStage.h"

#include "battle/lockstep/LsManager.h"
#include "battle/lockstep/engine/TweenPauseSync.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "battle/view/BattleViewAssets.h"
#include "battle/view/EffectSeams.h"
#include "battle/view/UIManager.h"
#include "battle/view/UnitVisual.h"
#include "battle/view/effects/AircraftGroupVisual.h"
#include "battle/view/effects/BattleViewContext.h"
#include "battle/view/effects/CutIn.h"
#include "core/Log.h"
#include "engine/animation/skeleton/SkeletonGhost.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

namespace {
BattleStage* live = nullptr;

/// The screen shape the battle is composed for.
constexpr float DesignAspect = 16.0f / 9.0f;

// Scene positions are floats, while the simulation takes its points in fixed point.
FixedVector ToFixed(glm::vec3 point) {
    return FixedVector(FixedPoint::FromFloat(point.x), FixedPoint::FromFloat(point.y), FixedPoint::FromFloat(point.z));
}
} // namespace

void BattleStage::Reflect(TypeBuilder<BattleStage>& type) {
    type.Field("MainCamera", &BattleStage::MainCamera)
        .Field("BGCamera", &BattleStage::BGCamera)
        .Field("UICamera", &BattleStage::UICamera)
        .Field("BGMask", &BattleStage::BGMask)
        .Field("UIMask", &BattleStage::UIMask)
        .Field("BackgroundRoot", &BattleStage::BackgroundRoot)
        .Field("PlayerUnitsRoot", &BattleStage::PlayerUnitsRoot)
        .Field("EnemyUnitsRoot", &BattleStage::EnemyUnitsRoot)
        .Field("EffectRoot", &BattleStage::EffectRoot);
}

BattleStage* BattleStage::Instance() {
    return live;
}

void BattleStage::Awake() {
    live = this;
    // Nothing of the battle is drawn until it starts: the black covers the screen, the battle's and the interface's
    // cameras are off, and the sky's draws no layer. Its layers are kept to be given back at the start.
    if (Image* mask = UIMask.Get()) {
        mask->color = Color{0, 0, 0, 1};
    }
    if (Camera* main = MainCamera.Get()) {
        main->SetEnabled(false);
        // Taken before `FitCameras` overwrites the field of view, so that each later fit starts
        // from the design and fits do not add up. A designed view of 60 degrees gives 0.577 x
        // 1.778 = 1.026.
        fovFactor = std::tan(main->fieldOfView * 0.5f * 0.017453292f) * DesignAspect;
    }
    if (Camera* sky = BGCamera.Get()) {
        // The mask has to be saved before it is cleared, or `ShowWorld` would give back no layers.
        BGCameraMask = sky->cullingMask;
        sky->cullingMask = 0;
    }
    if (Camera* ui = UICamera.Get()) {
        ui->SetEnabled(false);
    }
    // Comes last because it divides the factor computed above; fitting with the factor still 0
    // would give the camera a view of 0 degrees.
    FitCameras(UIManager::CutInRoot());
}

// Needs `Awake` to have run, since the sky's saved layers are 0 until then. It leaves the black
// `UIMask` as it is.
void BattleStage::ShowWorld() {
    if (Camera* main = MainCamera.Get()) {
        main->SetEnabled(true);
    }
    if (Camera* sky = BGCamera.Get()) {
        sky->cullingMask = BGCameraMask;
    }
    if (Camera* ui = UICamera.Get()) {
        ui->SetEnabled(true);
    }
}

void BattleStage::OnDestroy() {
    watches.Dispose();
    // If another stage has woken since, it stays the live one when this one goes.
    if (live == this) {
        live = nullptr;
    }
}

float BattleStage::MainCameraAngle() const {
    return MainCamera ? MainCamera->GetObject().transform.EulerAngles().x : 0;
}

float BattleStage::FittedFieldOfView(float fovFactor, float aspect) {
    // A factor of 1.026 on a 4:3 screen gives 2 x atan(1.026 / 1.333), about 75 degrees, against
    // the designed 60. The `min` keeps the designed angle on screens wider than 16:9, which simply
    // see more at the sides.
    return 2 * std::atan(fovFactor / std::min(aspect, DesignAspect)) * 57.29578f;
}

void BattleStage::FitCameras(Object* cutInRoot) {
    glm::ivec2 screen = Canvas::DefaultScreenSize();
    if (Camera* main = MainCamera.Get()) {
        main->fieldOfView = FittedFieldOfView(fovFactor, main->Aspect(screen));
    }
    Camera* ui = UICamera.Get();
    if (cutInRoot && ui) {
        // On a 2:1 screen the scale is 1.778 / 2 = 0.889; at 16:9 or narrower it stays 1.
        float scale = std::min(DesignAspect / ui->Aspect(screen), 1.0f);
        cutInRoot->transform.SetLocalScale({scale, scale, scale});
    }
}

void BattleStage::SetBackground(const std::string& templateName) {
    TemplateLibrary* templates = BattleViewAssets::Instance() ? &BattleViewAssets::Instance()->Templates() : nullptr;
    BattleViewContext::ReplaceBackground(GetWorld(), templates, BackgroundRoot.Get(), Background, templateName);
}

void BattleStage::BeginBattle() {
    // The callback holds a `Ref` and tests it, so a pause reported after the stage is gone is
    // ignored.
    Ref<BattleStage> self(this);
    LsManager::IsPaused()
        .Subscribe([self](bool paused) {
            if (self) {
                self->PauseAnim(paused);
            }
        })
        .AddTo(watches);
}

void BattleStage::PauseAnim(bool paused) {
    // The state is empty before the first call, so even a first `false` is passed on to the
    // animations.
    if (pauseAnimState == paused) {
        return;
    }
    pauseAnimState = paused;
    for (const auto& [id, ref] : UnitVisuals) {
        if (UnitVisual* view = ref.Get(); view && view->Anim) {
            view->Anim->SetEnabled(!paused);
        }
    }
    AircraftGroupVisual::SetAllAnimEnable(!paused);
}

void BattleStage::CreateUnitVisual(UnitLogic& logic, bool isFriend) {
    BattleViewAssets* assets = BattleViewAssets::Instance();
    // Without an asset table the path stays empty, which also keeps `assets` from being used
    // below. The path is empty too until `LoadTemplates` has entered the "Unit" template.
    std::string path = assets ? assets->Core("Unit") : std::string();
    // The side picks the parent; `isFriend` is a separate matter and only goes to the view.
    Object* parent = logic.Side() == UnitSide::Player ? PlayerUnitsRoot.Get() : EnemyUnitsRoot.Get();
    Object* made = path.empty() ? nullptr : assets->Templates().Instantiate(GetWorld(), path, parent);
    if (!made) {
        Log::Error("[BattleStage] the view of {} cannot be made", logic.Name);
        return;
    }
    made->GetOrAddComponent<UnitVisual>().Init(logic, isFriend);
}

std::shared_ptr<TweenNode> BattleStage::PlaySpawnAnim(UnitLogic& logic, bool forceSlipIn,
                                                      std::optional<FixedPoint> duration) {
    UnitVisual* view = UnitVisual::Get(&logic);
    if (!view) {
        // Every unit of a battle on the screen has its view by the time it enters.
        Log::Error("[BattleStage] {} enters with no view to play its entrance", logic.Name);
        return nullptr;
    }
    // No duration stays no duration, and is not turned into 0 seconds, so that the view can tell
    // the two apart.
    std::optional<float> seconds;
    if (duration) {
        seconds = duration->ToFloat();
    }
    // The entrance goes through `TweenPauseSync` before its node is handed to the simulation; a
    // caller gets null when the unit has no view.
    return TweenPauseSync::LsSync(view->DoSpawnAnim(forceSlipIn, seconds)).Shared();
}

// Leaves `pauseAnimState` alone, so this one unit can move while the rest stay paused, and a
// repeated `PauseAnim(true)` does not stop it again.
void BattleStage::ResumeUnitAnim(UnitLogic& logic) {
    if (UnitVisual* view = UnitVisual::Get(&logic); view && view->Anim) {
        view->Anim->SetEnabled(true);
    }
}

std::optional<FixedVector> BattleStage::AttackAnchor(const UnitLogic& logic) {
    UnitVisual* view = UnitVisual::Get(&logic);
    // No view means no anchor, which the caller has to tell apart from a point at the origin.
    if (!view) {
        return std::nullopt;
    }
    return ToFixed(view->AttackAnchorPosition());
}

std::optional<FixedVector> BattleStage::DamageAnchor(const UnitLogic& logic) {
    UnitVisual* view = UnitVisual::Get(&logic);
    if (!view) {
        return std::nullopt;
    }
    return ToFixed(view->DamageAnchor().transform.Position());
}

void BattleStage::SetDashTrail(UnitLogic& logic, bool enabled) {
    UnitVisual* view = UnitVisual::Get(&logic);
    // A unit without a view, or whose view has no ghost component, simply shows no trail.
    if (auto* ghost = view ? view->GetObject().GetComponentInChildren<SkeletonGhost>(true) : nullptr) {
        ghost->SetEnabled(enabled);
    }
}

void BattleStage::PlayDeath(UnitLogic& logic, const DamageInfoPtr& info) {
    if (UnitVisual* view = UnitVisual::Get(&logic)) {
        view->Die(info);
    }
}

void BattleStage::PlayerDie(UnitLogic& logic, bool broken) {
    if (UnitVisual* view = UnitVisual::Get(&logic)) {
        view->PlayerDie(broken);
    }
}

void BattleStage::PlayBrokenCutIn(int shipId) {
    // The battle holds its clock for the cut-in's length itself, from the length kept as data, so that it plays
    // the same with views or without them.
    if (CutIn* cutIn = UIManager::GetBrokenCutIn(shipId)) {
        cutIn->Play();
    }
}

void BattleStage::PlayVoice(UnitLogic* unit, int serifType) {
    if (unit) {
        if (UnitVisual* view = UnitVisual::Get(unit)) {
            view->PlayVoice(serifType, false);
        }
        // A unit that is given but has no view stays silent; the random fleet voice is only for
        // calls without a unit.
        return;
    }
    // A line of the fleet's, from one of the ships whose voices are there.
    EffectSeams::PlayVoiceFromRandom(serifType);
}

void BattleStage::PlaySkillCutIn(ActiveSkill& skill, const SkillCutIn& cutIn, std::function<void()> done) {
    UIManagerInstance* hud = UIManager::Instance();
    if (!hud) {
        // With no HUD there is no cut-in to wait for, so `done` runs at once, before this call
        // returns. Otherwise the callback moves to the HUD.
        done();
        return;
    }
    hud->PlaySkillCutIn(cutIn.ShipId, std::move(done));
}

void BattleStage::PlayWarningCutIn() {
    UIManager::PlayWarningCutIn();
}

} // namespace zorvan
