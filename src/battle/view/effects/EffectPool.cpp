/*
 * Reads the pool and the template library from the current battle view context at each call and
 * caches neither, so a context without a pool gives null or false.
 */
#include "battle/view/effects/EffectPool.h"

#include "battle/lockstep/LsObservable.h"
#include "battle/view/effects/BattleViewContext.h"
#include "engine/scene/Object.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Template.h"

namespace zorvan {

Pool* EffectPool::Current() {
    return BattleViewContext::Current().EffectPool;
}

bool EffectPool::Has(const std::string& name) {
    TemplateLibrary* templates = BattleViewContext::Current().Templates;
    // The pool is part of the test, which is why Spawn may use Current() without checking it
    // again.
    return !name.empty() && templates && templates->Has(EffectTemplate(name)) && Current();
}

Object* EffectPool::Spawn(const std::string& name, glm::vec3 position) {
    if (!Has(name)) {
        return nullptr;
    }
    Object* instance = Current()->Spawn(EffectTemplate(name), BattleViewContext::Current().EffectRoot.Get());
    if (instance) {
        instance->transform.SetPosition(position);
    }
    return instance;
}

Object* EffectPool::SpawnCore(const std::string& name, Object* parent) {
    Pool* pool = Current();
    // Unlike Spawn, this does not ask the template library first; only a missing pool is caught
    // here.
    return pool ? pool->Spawn(CoreTemplate(name), parent) : nullptr;
}

bool EffectPool::Return(Object& instance) {
    Pool* pool = Current();
    return pool && pool->Despawn(instance);
}

bool EffectPool::IsSpawned(const Object& instance) {
    Pool* pool = Current();
    return pool && pool->IsSpawned(instance);
}

Observable<int32_t> ViewTimer(FixedPoint delay) {
    // A zero interval stands for no repeat, so this gives a single value.
    return LsObservable::LocalTimer(delay, FixedPoint::Zero);
}

Observable<int32_t> ViewTimer(FixedPoint delay, FixedPoint interval) {
    return LsObservable::LocalTimer(delay, interval);
}

} // namespace zorvan
