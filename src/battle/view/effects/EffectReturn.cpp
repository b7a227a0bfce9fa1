/*
 * Ages a pooled effect frame by frame between OnSpawned and OnDespawned; without a pool, Update
 * does nothing.
 */
#include "battle/view/effects/EffectReturn.h"

#include "battle/lockstep/LsManager.h"
#include "battle/view/effects/ParticleEffect.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zorvan {

void EffectReturn::OnSpawned(Pool& from) {
    pool = &from;
    age = 0;
}

void EffectReturn::OnDespawned(Pool&) {
    pool = nullptr;
}

void EffectReturn::Update() {
    if (!pool) {
        return;
    }
    if (!(LsManager::Instance() && LsManager::Paused())) {
        age += float(GetWorld().time.deltaTime);
    }
    // The second test matters when `seconds` is 0: the effect stays until some unpaused time has
    // passed.
    if (age < seconds || age <= 0) {
        return;
    }
    // One living particle effect is enough to wait; the check runs again next frame.
    for (ParticleEffect* effect : GetObject().GetComponentsInChildren<ParticleEffect>()) {
        if (effect->IsAlive()) {
            return;
        }
    }
    if (pool->IsSpawned(GetObject())) {
        pool->Despawn(GetObject());
    }
}

void EffectReturn::Reflect(TypeBuilder<EffectReturn>& type) {
    type.Field("seconds", &EffectReturn::seconds);
}

} // namespace zorvan
