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

#include "battle/lockstep/LsManager.h"
#include "battle/units/SkillLogic.h"

namespace zorvan {

// Until the skills keep their own cooldown, a skill counts as charged whenever it can be cast.

FixedPoint SkillSeams::CooldownExtra() {
    return FixedPoint::Half;
}

bool SkillSeams::IsActivated(const ActiveSkill&) {
    return true;
}

bool SkillSeams::IsCooldownReady(const ActiveSkill& skill) {
    return const_cast<ActiveSkill&>(skill).CanCast();
}

FixedPoint SkillSeams::CooldownReadyTime(const ActiveSkill& skill) {
    return IsCooldownReady(skill) ? FixedPoint() : LsManager::FrameTime() + FixedPoint(1);
}

FixedPoint SkillSeams::FinalCooldown(const ActiveSkill&) {
    return FixedPoint(1);
}

FixedPoint SkillSeams::CurrentCooldown(const ActiveSkill& skill, bool allowNegative) {
    FixedPoint left = CooldownReadyTime(skill) - LsManager::FrameTime();
    return allowNegative || left > FixedPoint() ? left : FixedPoint();
}

Disposable SkillSeams::ShowSkillRange(ActiveSkill*, float) {
    return {};
}

} // namespace zorvan
