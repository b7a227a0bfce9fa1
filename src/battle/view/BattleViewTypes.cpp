/*
 * Ties each view component class to the text name by which templates ask for it, so a scene can be
 * described in data without code that constructs the parts. RegisterBattleViewTypes is one flat
 * pass over the registry; it builds no component and keeps no state of its own. The type in angle
 * brackets picks the class and the string is the key, and the two are spelled alike throughout, so
 * renaming a class here without its templates would leave them asking for a name that is gone.
 */
#include "battle/view/BattleViewTypes.h"

#include "battle/view/AimingController.h"
#include "battle/view/BattleGridView.h"
#include "battle/view/BattleSky.h"
#include "battle/view/BattleStage.h"
#include "battle/view/BattleTouch.h"
#include "battle/view/Despawner.h"
#include "battle/view/DragLine.h"
#include "battle/view/GridRenderer.h"
#include "battle/view/LineRenderer.h"
#include "battle/view/LsSynchronizer.h"
#include "battle/view/SeaSurface.h"
#include "battle/view/SelectMark.h"
#include "battle/view/SkillEventReceivers.h"
#include "battle/view/SkillRangeLine.h"
#include "battle/view/SkillVisuals.h"
#include "battle/view/SpawnerHelper.h"
#include "battle/view/UIManager.h"
#include "battle/view/UnitCollider.h"
#include "battle/view/UnitDebugger.h"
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

// Has to run before a template that names one of these types is read. A new component needs its
// own line here, and the components of this folder pair that with a static Reflect, which stays
// empty when there is no field to set, as in DragLine.
void RegisterBattleViewTypes(TypeRegistry& registry) {
    // The world's cameras and pictures, which only the battle's scene uses.
    registry.RegisterOnce<Camera>("Camera");
    registry.RegisterOnce<SpriteRenderer>("SpriteRenderer");
    // Drawn in the world.
    registry.RegisterOnce<LineRenderer>("LineRenderer");
    registry.RegisterOnce<SeaSurface>("SeaSurface");
    registry.RegisterOnce<BattleSky>("BattleSky");
    registry.RegisterOnce<ViewSprite>("ViewSprite");
    registry.RegisterOnce<ViewImage>("ViewImage");
    // Pools and the pause.
    registry.RegisterOnce<SpawnerHelper>("SpawnerHelper");
    // Templates set delay and useLsTime; the pool is no field, because OnSpawned hands it over at
    // run time.
    registry.RegisterOnce<Despawner>("Despawner");
    // Exposes a method instead of fields: AddParticleStartDelay can be reached by name, while the
    // four lists are filled in Awake.
    registry.RegisterOnce<LsSynchronizer>("LsSynchronizer");
    // The stage, the grid and the units.
    registry.RegisterOnce<BattleStage>("BattleStage");
    registry.RegisterOnce<BattleGridView>("BattleGridView");
    registry.RegisterOnce<GridRenderer>("GridRenderer");
    // Declared beside GridRenderer in the same header. Its Reflect is empty, so a template can
    // place it but sets nothing on it.
    registry.RegisterOnce<GridBoundRenderer>("GridBoundRenderer");
    registry.RegisterOnce<UnitVisual>("UnitVisual");
    registry.RegisterOnce<UnitCollider>("UnitCollider");
    registry.RegisterOnce<UnitDebugger>("UnitDebugger");
    registry.RegisterOnce<UnitTapSender>("UnitTapSender");
    registry.RegisterOnce<UnitVisualFollower>("UnitVisualFollower");
    registry.RegisterOnce<WaterEffectMover>("WaterEffectMover");
    registry.RegisterOnce<TransformKeeper>("TransformKeeper");
    registry.RegisterOnce<FaceToCamera>("FaceToCamera");
    registry.RegisterOnce<AimingController>("AimingController");
    registry.RegisterOnce<SelectMark>("SelectMark");
    // Looks for a LineRenderer on its own object when it wakes; without one it still switches the
    // object on and off, but moves and fades nothing.
    registry.RegisterOnce<DragLine>("DragLine");
    registry.RegisterOnce<SkillRangeLine>("SkillRangeLine");
    // The skills' views and the receivers on the effects they spawn.
    registry.RegisterOnce<SkillEventTrigger>("SkillEventTrigger");
    registry.RegisterOnce<PlayMotionVisual>("PlayMotionVisual");
    registry.RegisterOnce<PlaySpecialMotionVisual>("PlaySpecialMotionVisual");
    registry.RegisterOnce<PlaySoundVisual>("PlaySoundVisual");
    registry.RegisterOnce<ShakeCameraVisual>("ShakeCameraVisual");
    registry.RegisterOnce<SpawnBulletVisual>("SpawnBulletVisual");
    registry.RegisterOnce<SpawnEffectVisual>("SpawnEffectVisual");
    registry.RegisterOnce<ComboActiveSkillVisual>("ComboActiveSkillVisual");
    registry.RegisterOnce<BoneFollowReceiver>("BoneFollowReceiver");
    registry.RegisterOnce<AircraftSkinReceiver>("AircraftSkinReceiver");
    // The HUD.
    registry.RegisterOnce<UIManagerInstance>("UIManagerInstance");
    registry.RegisterOnce<UnitPlate>("UnitPlate");
    registry.RegisterOnce<UnitSwap>("UnitSwap");
    registry.RegisterOnce<BattleTouch>("BattleTouch");
}

} // namespace zorvan
