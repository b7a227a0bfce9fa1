/*
 * Registers under fixed names the types that the battle's effect templates are built from. Engine
 * groups come first, then the world's drawing components, then small records, and last the
 * battle's own components. Each entry pairs a C++ type with the name it is known by, so renaming a
 * class leaves the templates alone as long as the string stays the same. A type's fields are
 * described by its own Reflect method, not here.
 */
#include "battle/view/effects/BattleEffectTypes.h"

#include "battle/view/effects/AircraftBombVisual.h"
#include "battle/view/effects/AircraftGroupVisual.h"
#include "battle/view/effects/AircraftVisual.h"
#include "battle/view/effects/BattleGraphicConfig.h"
#include "battle/view/effects/BattleVoiceManager.h"
#include "battle/view/effects/BulletVisual.h"
#include "battle/view/effects/CameraShake.h"
#include "battle/view/effects/CutInReplacer.h"
#include "battle/view/effects/DamageStats.h"
#include "battle/view/effects/DamageStatsItem.h"
#include "battle/view/effects/DamageText.h"
#include "battle/view/effects/EffectReturn.h"
#include "battle/view/effects/FlagshipHp.h"
#include "battle/view/effects/HpBar.h"
#include "battle/view/effects/MissileVisual.h"
#include "battle/view/effects/ParticleEffect.h"
#include "battle/view/effects/PlayBattleSE.h"
#include "battle/view/effects/RandomOffsetMover.h"
#include "battle/view/effects/ResourceIconHandler.h"
#include "battle/view/effects/SetBattleBackground.h"
#include "battle/view/effects/TorpedoVisual.h"
#include "battle/view/effects/TrailEffect.h"
#include "battle/view/effects/WorldAnchorFollow.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/render/components/WorldGraphic.h"
#include "engine/scene/Reflection.h"
#include "engine/text/TextTypes.h"
#include "ui/widgets/ColorGradient.h"
#include "ui/widgets/FilledBarFollowObject.h"

namespace zorvan {

void RegisterBattleEffectTypes(TypeRegistry& registry) {
    // These three calls bring in whole families of engine types through their own registration
    // functions; the rest are registered singly below.
    RegisterCanvasTypes(registry);
    RegisterTextTypes(registry);
    RegisterAnimationTypes(registry);
    // The world's pictures, which effects are drawn with.
    registry.RegisterOnce<WorldGraphic>("WorldGraphic");
    registry.RegisterOnce<SpriteRenderer>("SpriteRenderer");
    registry.RegisterOnce<Camera>("Camera");
    // Records before the components that hold them.
    registry.RegisterOnce<ColorGradient::Key>("ColorGradientKey");
    // Follows its nested Key type, which is registered under a flat name of its own.
    registry.RegisterOnce<ColorGradient>("ColorGradient");
    registry.RegisterOnce<DamageTextParam::TweenParam>("DamageTextTween");
    // Comes after TweenParam, the record nested in it.
    registry.RegisterOnce<DamageTextParam>("DamageTextParam");
    registry.RegisterOnce<ShakeParam>("ShakeParam");
    // The element type of BattleVoiceManager's reflected SpecificSoundVolume list, so it stands
    // ahead of that component, which is registered last.
    registry.RegisterOnce<BattleVoiceManager::SoundVolume>("SoundVolume");
    registry.RegisterOnce<ParticleEffect>("ParticleEffect");
    registry.RegisterOnce<EffectReturn>("EffectReturn");
    registry.RegisterOnce<TrailEffect>("TrailEffect");
    registry.RegisterOnce<WorldAnchorFollow>("WorldAnchorFollow");
    registry.RegisterOnce<FilledBarFollowObject>("FilledBarFollowObject");
    registry.RegisterOnce<DamageText>("DamageText");
    registry.RegisterOnce<HpBar>("HpBar");
    registry.RegisterOnce<DamageStatsItem>("DamageStatsItem");
    registry.RegisterOnce<DamageStats>("DamageStats");
    registry.RegisterOnce<CutInReplacer>("CutInReplacer");
    registry.RegisterOnce<SetBattleBackground>("SetBattleBackground");
    registry.RegisterOnce<SetBattleMask>("SetBattleMask");
    registry.RegisterOnce<ResourceIconHandler>("ResourceIconHandler");
    // Only the post-processing design values are reflected for this one; the device values it
    // saves for restoring exist at run time alone.
    registry.RegisterOnce<BattleGraphicConfig>("BattleGraphicConfig");
    registry.RegisterOnce<FlagshipHp>("FlagshipHp");
    registry.RegisterOnce<CameraShake>("CameraShake");
    registry.RegisterOnce<BulletVisual>("BulletVisual");
    registry.RegisterOnce<TorpedoVisual>("TorpedoVisual");
    registry.RegisterOnce<MissileVisual>("MissileVisual");
    // A plane template supplies just its SkeletonAnim. The link back to the group is not reflected
    // and is set by AircraftVisual::Init.
    registry.RegisterOnce<AircraftVisual>("AircraftVisual");
    registry.RegisterOnce<AircraftGroupVisual>("AircraftGroupVisual");
    registry.RegisterOnce<AircraftBombVisual>("AircraftBombVisual");
    registry.RegisterOnce<RandomOffsetMover>("RandomOffsetMover");
    registry.RegisterOnce<PlayBattleSE>("PlayBattleSE");
    registry.RegisterOnce<BattleVoiceManager>("BattleVoiceManager");
}

} // namespace zorvan
