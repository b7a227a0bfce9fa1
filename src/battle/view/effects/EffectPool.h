#pragma once

#include "core/Disposable.h"
#include "core/FixedPoint.h"
#include "core/Observable.h"

#include <glm/glm.hpp>

#include <string>

namespace zorvan {

class Object;
class Pool;

/// The effect templates of the battle, taken from the scene's pool by name and given back at most once. Optional
/// effects that the content lacks are skipped without a word.
class EffectPool {
public:
    /// The template of an effect and of a core view: "Battle/Effect/{0}" and "Battle/Core/{0}".
    static std::string EffectTemplate(const std::string& name) { return "Battle/Effect/" + name; }
    static std::string CoreTemplate(const std::string& name) { return "Battle/Core/" + name; }

    /// Whether the battle's templates have an effect of this name.
    static bool Has(const std::string& name);
    /// An instance of the effect under the effect root, placed at `position`; null when there is no such effect.
    static Object* Spawn(const std::string& name, glm::vec3 position);
    /// An instance of a core template under `parent`; null when it cannot be made.
    static Object* SpawnCore(const std::string& name, Object* parent);
    /// Gives the instance back when the pool still counts it out; returns whether it did.
    static bool Return(Object& instance);
    static bool IsSpawned(const Object& instance);
    static Pool* Current();
};

/// One value `delay` of battle time after the subscription, then completion. It stops with the battle's holds and
/// pauses, and stays out of the battle state that devices compare, since only views wait on it.
Observable<int32_t> ViewTimer(FixedPoint delay);
/// The same with a repeat `interval`.
Observable<int32_t> ViewTimer(FixedPoint delay, FixedPoint interval);

} // namespace zorvan
