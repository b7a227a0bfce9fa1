/*
 * Takes an instance from a battle view pool, places it through chained calls and gives it back at
 * most once. The constructor records the helper's State as this handle's generation, and DoDespawn
 * returns the instance only while the two still match. Copies made for timers and callbacks share
 * the returned flag, so the first return through any of them turns the rest into no-ops. Placement
 * calls on an empty handle change nothing and still chain.
 */
#include "battle/view/Spawner.h"

#include "battle/lockstep/LsObservable.h"
#include "battle/view/BattleViewAssets.h"
#include "battle/view/SpawnerHelper.h"
#include "engine/scene/Object.h"
#include "engine/scene/Pool.h"

#include <stdexcept>

namespace zorvan {

Spawner::Spawner(const std::string& name, Object* parent) : templateName(name) {
    BattleViewAssets* assets = BattleViewAssets::Instance();
    if (!assets) {
        throw std::logic_error("views are spawned only inside a battle");
    }
    pool = &assets->PoolOf(name);
    Object* made = pool->Spawn(name, parent);
    // Leaves an empty handle: it tests false, and Despawn does nothing because isSpawned was never
    // set.
    if (!made) {
        pool = nullptr;
        return;
    }
    instance = Ref<Object>(made);
    SpawnerHelper* found = made->GetComponent<SpawnerHelper>();
    if (!found) {
        // A fresh instance: its first spawn is counted here, as the pool told no one of it.
        found = &made->AddComponent<SpawnerHelper>();
        // State goes from 1 to 2 for this handle. The return makes it 3 and the next spawn 4, so a
        // handle that holds 2 no longer matches.
        ++found->State;
    }
    helper = Ref<SpawnerHelper>(found);
    // Read after the count above; taken earlier, a fresh handle would hold 1 against the helper's
    // 2 and DoDespawn would refuse the return.
    state = found->State;
    isSpawned = true;
}

Spawner& Spawner::SetPosition(glm::vec3 position) {
    if (Object* object = instance.Get()) {
        object->transform.SetPosition(position);
    }
    return *this;
}

Spawner& Spawner::SetLocalPosition(glm::vec3 position) {
    if (Object* object = instance.Get()) {
        object->transform.SetLocalPosition(position);
    }
    return *this;
}

Spawner& Spawner::SetPositionByOffset(glm::vec3 offset) {
    if (Object* object = instance.Get()) {
        object->transform.SetPosition(object->transform.Position() + offset);
    }
    return *this;
}

Spawner& Spawner::SetLocalPositionByOffset(glm::vec3 offset) {
    if (Object* object = instance.Get()) {
        object->transform.SetLocalPosition(object->transform.LocalPosition() + offset);
    }
    return *this;
}

Spawner& Spawner::SetRotation(glm::quat rotation) {
    if (Object* object = instance.Get()) {
        object->transform.SetRotation(rotation);
    }
    return *this;
}

Spawner& Spawner::SetLocalRotation(glm::quat rotation) {
    if (Object* object = instance.Get()) {
        object->transform.SetLocalRotation(rotation);
    }
    return *this;
}

Spawner& Spawner::SetEulerAngles(glm::vec3 degrees) {
    return SetRotation(QuatFromEuler(degrees));
}

Spawner& Spawner::SetLocalEulerAngles(glm::vec3 degrees) {
    if (Object* object = instance.Get()) {
        object->transform.SetLocalEulerAngles(degrees);
    }
    return *this;
}

Spawner& Spawner::SetLocalScale(glm::vec3 scale) {
    if (Object* object = instance.Get()) {
        object->transform.SetLocalScale(scale);
    }
    return *this;
}

Spawner& Spawner::SetLocalScaleByMultiplier(float factor) {
    return SetLocalScaleByMultiplier(glm::vec3(factor));
}

Spawner& Spawner::SetLocalScaleByMultiplier(glm::vec3 factor) {
    if (Object* object = instance.Get()) {
        // Multiplies the current scale, so calls add up: 2 and then 3 gives six times the size.
        object->transform.SetLocalScale(object->transform.LocalScale() * factor);
    }
    return *this;
}

Spawner& Spawner::SetParent(Object* parent, bool worldPositionStays) {
    if (Object* object = instance.Get()) {
        object->SetParent(parent, worldPositionStays);
    }
    return *this;
}

Spawner& Spawner::ClearTrails() {
    if (SpawnerHelper* found = helper.Get()) {
        found->ClearTrails();
    }
    return *this;
}

Spawner& Spawner::SendSkillEventData(const SkillEventData& data) {
    if (SpawnerHelper* found = helper.Get()) {
        found->SendSkillEventData(data);
    }
    return *this;
}

void Spawner::Despawn() {
    DoDespawn();
}

void Spawner::Despawn(FixedPoint delay) {
    if (delay <= FixedPoint()) {
        DoDespawn();
        return;
    }
    // A view's own timer: left out of the battle state that devices compare.
    Spawner copy = *this;
    // The timer works on its own copy, so the return still happens if this handle is destroyed
    // first. An earlier return sets the shared flag and the timer then does nothing.
    LsObservable::LocalTimer(delay, FixedPoint()).Subscribe([copy](int32_t) mutable { copy.DoDespawn(); });
}

std::function<void()> Spawner::OutDespawn() {
    Spawner copy = *this;
    return [copy]() mutable { copy.DoDespawn(); };
}

Spawner& Spawner::OutDespawn(std::function<void()>& action) {
    action = OutDespawn();
    return *this;
}

Spawner& Spawner::OutPool(Pool*& out) {
    out = pool;
    return *this;
}

void Spawner::DoDespawn() {
    // Another copy may already have returned the instance, which leaves this copy's isSpawned out
    // of date; it is corrected here.
    if (!isSpawned || *returned) {
        isSpawned = false;
        return;
    }
    // Both flags are set before the pool is called, so a despawn callback that returns the same
    // handle again finds nothing to do.
    isSpawned = false;
    *returned = true;
    SpawnerHelper* found = helper.Get();
    Object* object = instance.Get();
    // A different State means the instance has been returned or spawned again by someone else, so
    // it is left alone.
    if (!found || !object || !pool || found->State != state) {
        return;
    }
    pool->Despawn(*object);
}

} // namespace zorvan
