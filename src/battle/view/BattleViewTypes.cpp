#include "battle/view/BattleViewTypes.h"

#include "battle/view/AimingController.h"
#include "battle/view/BattleGridView.h"
#include "battle/view/BattleStage.h"
#include "battle/view/BattleTouch.h"
#include "battle/view/Despawner.h"
#include "battle/view/DragLine.h"
#include "battle/view/GridRenderer.h"
#include "battle/view/LsSynchronizer.h"
#include "battle/view/ParticleEmitter.h"
#include "battle/view/SeaSurface.h"
#include "battle/view/SelectMark.h"
#include "battle/view/SkillRangeLine.h"
#include "battle/view/SpawnerHelper.h"
#include "battle/view/TrailRenderer.h"
#include "battle/view/UIManager.h"
#include "battle/view/UnitCollider.h"
#include "battle/view/UnitPlate.h"
#include "battle/view/UnitSwap.h"
#include "battle/view/UnitTapSender.h"
#include "battle/view/UnitVisual.h"
#include "battle/view/UnitVisualFollower.h"
#include "battle/view/ViewSprite.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

namespace {

template <typename T>
void Add(TypeRegistry& registry, const char* name) {
    if (!registry.Find<T>()) {
        registry.Register<T>(name);
    }
}

} // namespace

void RegisterBattleViewTypes(TypeRegistry& registry) {
    // The world's cameras and pictures, which only the battle's scene uses.
    Add<Camera>(registry, "Camera");
    Add<SpriteRenderer>(registry, "SpriteRenderer");
    // Drawn in the world.
    Add<ParticleEmitter>(registry, "ParticleEmitter");
    Add<TrailRenderer>(registry, "TrailRenderer");
    Add<LineRenderer>(registry, "LineRenderer");
    Add<SeaSurface>(registry, "SeaSurface");
    Add<ViewSprite>(registry, "ViewSprite");
    Add<ViewImage>(registry, "ViewImage");
    // Pools and the pause.
    Add<SpawnerHelper>(registry, "SpawnerHelper");
    Add<Despawner>(registry, "Despawner");
    Add<LsSynchronizer>(registry, "LsSynchronizer");
    // The stage, the grid and the units.
    Add<BattleStage>(registry, "BattleStage");
    Add<BattleGridView>(registry, "BattleGridView");
    Add<GridRenderer>(registry, "GridRenderer");
    Add<GridBoundRenderer>(registry, "GridBoundRenderer");
    Add<UnitVisual>(registry, "UnitVisual");
    Add<UnitCollider>(registry, "UnitCollider");
    Add<UnitTapSender>(registry, "UnitTapSender");
    Add<UnitVisualFollower>(registry, "UnitVisualFollower");
    Add<WaterEffectMover>(registry, "WaterEffectMover");
    Add<TransformKeeper>(registry, "TransformKeeper");
    Add<FaceToCamera>(registry, "FaceToCamera");
    Add<AimingController>(registry, "AimingController");
    Add<SelectMark>(registry, "SelectMark");
    Add<DragLine>(registry, "DragLine");
    Add<SkillRangeLine>(registry, "SkillRangeLine");
    // The HUD.
    Add<UIManagerInstance>(registry, "UIManagerInstance");
    Add<UnitPlate>(registry, "UnitPlate");
    Add<UnitSwap>(registry, "UnitSwap");
    Add<BattleTouch>(registry, "BattleTouch");
}

} // namespace zorvan
