#include "battle/view/EffectSeams.h"

// The effect views land beside the unit views; until they do, the battle shows and plays without them.

namespace zorvan {

void EffectSeams::PlaySE(eBattleSEType) {}
void EffectSeams::PlayVoice(int, int, bool) {}
void EffectSeams::ShakeCamera(Shake) {}
void EffectSeams::PlayBrokenCutIn(int) {}
void EffectSeams::CreateHpBar(UnitVisual&, bool) {}
void EffectSeams::SetHpBarVisible(UnitVisual&, bool) {}
void EffectSeams::SetBurn(UnitVisual&, bool) {}
void EffectSeams::SetFlood(UnitVisual&, bool) {}
void EffectSeams::DisposeHpBar(UnitVisual&) {}
void EffectSeams::ShowDamage(const DamageInfoPtr&, glm::vec3) {}
void EffectSeams::ShowHeal(int, glm::vec3, bool) {}
void EffectSeams::CreateShotVisual(const BulletInfoPtr&) {}
void EffectSeams::CreateAircraftVisual(const std::shared_ptr<AircraftLogic>&, UnitVisual&) {}
void EffectSeams::CreateTorpedoVisual(const std::shared_ptr<TorpedoLogic>&) {}

} // namespace zorvan
