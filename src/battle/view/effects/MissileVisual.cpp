/*
 * Flies a pooled missile by steering it anew each frame until its time runs out. OnSpawned hides
 * and registers it, Init sets the flight, and Visualize shows it, moves it and ends it.
 */
#include "battle/view/effects/MissileVisual.h"

#include "battle/view/effects/EffectPool.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zorvan {

MissileVisual& MissileVisual::Init(glm::vec3 target, float timeToArrive, glm::vec3 initVelocity) {
    Target = target;
    TimeToArrive = timeToArrive;
    Velocity = initVelocity;
    return *this;
}

MissileVisual& MissileVisual::SetHitEffect(std::string effect) {
    HitEffect = std::move(effect);
    return *this;
}

void MissileVisual::OnSpawned(Pool& from) {
    pool = &from;
    // Hidden until the first Visualize, so it is not seen before its flight is set; registration
    // does not depend on the active state.
    GetObject().SetActive(false);
    Register();
}

void MissileVisual::OnDespawned(Pool&) {
    pool = nullptr;
    Velocity = glm::vec3(0);
    HitEffect.clear();
    Dispose();
}

void MissileVisual::Visualize() {
    if (!GetObject().ActiveSelf()) {
        GetObject().SetActive(true);
    }
    Transform& transform = GetObject().transform;
    glm::vec3 p = transform.Position();
    if (TimeToArrive < 0.001f) {
        // The effect must come before the despawn, because OnDespawned clears `HitEffect`. The
        // time limit above also keeps the division by `t * t` away from zero.
        EffectPool::Spawn(HitEffect, p);
        if (pool && pool->IsSpawned(GetObject())) {
            pool->Despawn(GetObject());
        } else {
            GetObject().SetActive(false);
            Dispose();
        }
        return;
    }
    float t = TimeToArrive;
    // The constant acceleration that would bring it onto the target in the time left, found anew every frame.
    glm::vec3 a = 2.0f * ((Target - p) - Velocity * t) / (t * t);
    float dt = float(GetWorld().time.deltaTime);
    Velocity += a * dt;
    glm::vec3 next = p + Velocity * dt;
    transform.SetPosition(next);
    // At zero velocity there is no direction to look in, so the last rotation stays.
    if (glm::dot(Velocity, Velocity) > 0) {
        transform.LookAt(next + Velocity);
    }
    TimeToArrive -= dt;
}

void MissileVisual::Reflect(TypeBuilder<MissileVisual>& type) {
    type.Field("HitEffect", &MissileVisual::HitEffect);
}

} // namespace zorvan
