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

namespace zorvan {
namespace {

template <typename T>
void Add(TypeRegistry& registry, const char* name) {
    if (!registry.Find<T>()) {
        registry.Register<T>(name);
    }
}

} // namespace

void RegisterBattleEffectTypes(TypeRegistry& registry) {
    RegisterCanvasTypes(registry);
    RegisterTextTypes(registry);
    RegisterAnimationTypes(registry);
    // The world's pictures, which effects are drawn with.
    Add<WorldGraphic>(registry, "WorldGraphic");
    Add<SpriteRenderer>(registry, "SpriteRenderer");
    Add<Camera>(registry, "Camera");
    // Records before the components that hold them.
    Add<ColorGradient::Key>(registry, "ColorGradientKey");
    Add<ColorGradient>(registry, "ColorGradient");
    Add<DamageTextParam::TweenParam>(registry, "DamageTextTween");
    Add<DamageTextParam>(registry, "DamageTextParam");
    Add<ShakeParam>(registry, "ShakeParam");
    Add<BattleVoiceManager::SoundVolume>(registry, "SoundVolume");
    Add<ParticleEffect>(registry, "ParticleEffect");
    Add<EffectReturn>(registry, "EffectReturn");
    Add<TrailEffect>(registry, "TrailEffect");
    Add<WorldAnchorFollow>(registry, "WorldAnchorFollow");
    Add<DamageText>(registry, "DamageText");
    Add<HpBar>(registry, "HpBar");
    Add<DamageStatsItem>(registry, "DamageStatsItem");
    Add<DamageStats>(registry, "DamageStats");
    Add<CutInReplacer>(registry, "CutInReplacer");
    Add<SetBattleBackground>(registry, "SetBattleBackground");
    Add<SetBattleMask>(registry, "SetBattleMask");
    Add<ResourceIconHandler>(registry, "ResourceIconHandler");
    Add<BattleGraphicConfig>(registry, "BattleGraphicConfig");
    Add<FlagshipHp>(registry, "FlagshipHp");
    Add<CameraShake>(registry, "CameraShake");
    Add<BulletVisual>(registry, "BulletVisual");
    Add<TorpedoVisual>(registry, "TorpedoVisual");
    Add<MissileVisual>(registry, "MissileVisual");
    Add<AircraftVisual>(registry, "AircraftVisual");
    Add<AircraftGroupVisual>(registry, "AircraftGroupVisual");
    Add<AircraftBombVisual>(registry, "AircraftBombVisual");
    Add<RandomOffsetMover>(registry, "RandomOffsetMover");
    Add<PlayBattleSE>(registry, "PlayBattleSE");
    Add<BattleVoiceManager>(registry, "BattleVoiceManager");
}

} // namespace zorvan
