#pragma once

#include "core/FixedPoint.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <string>

namespace zorvan {

class Object;
class Pool;
class SkillEventData;
class SpawnerHelper;

/// A handle on one instance taken from a battle view pool. The placement calls chain; the instance goes back to
/// its pool at most once, and never after its pool has handed it out again to someone else.
class Spawner {
public:
    /// Takes an instance of the template from its pool (the default pool when it has none of its own).
    explicit Spawner(const std::string& templateName, Object* parent = nullptr);
    ~Spawner() = default;

    const std::string& Template() const { return templateName; }
    Pool* GetPool() const { return pool; }
    Object* Transform() const { return instance.Get(); }
    SpawnerHelper* Helper() const { return helper.Get(); }
    int State() const { return state; }
    bool IsSpawned() const { return isSpawned; }
    explicit operator bool() const { return instance.Get() != nullptr; }

    Spawner& SetPosition(glm::vec3 position);
    Spawner& SetLocalPosition(glm::vec3 position);
    Spawner& SetPositionByOffset(glm::vec3 offset);
    Spawner& SetLocalPositionByOffset(glm::vec3 offset);
    Spawner& SetRotation(glm::quat rotation);
    Spawner& SetLocalRotation(glm::quat rotation);
    Spawner& SetEulerAngles(glm::vec3 degrees);
    Spawner& SetLocalEulerAngles(glm::vec3 degrees);
    Spawner& SetLocalScale(glm::vec3 scale);
    Spawner& SetLocalScaleByMultiplier(float factor);
    Spawner& SetLocalScaleByMultiplier(glm::vec3 factor);
    Spawner& SetParent(Object* parent, bool worldPositionStays = true);
    Spawner& ClearTrails();
    Spawner& SendSkillEventData(const SkillEventData& data);

    /// Returns the instance now.
    void Despawn();
    /// Returns it after `delay` of battle time, which a held or paused battle holds too.
    void Despawn(FixedPoint delay);
    /// An action that returns the instance, for whoever ends it.
    std::function<void()> OutDespawn();
    /// The same, and the pool, handed out along a chain of placement calls.
    Spawner& OutDespawn(std::function<void()>& action);
    Spawner& OutPool(Pool*& out);
    void Dispose() { Despawn(); }

private:
    void DoDespawn();

    std::string templateName;
    Pool* pool = nullptr;
    Ref<Object> instance;
    Ref<SpawnerHelper> helper;
    int state = 0;
    bool isSpawned = false;
    /// Shared with the delayed return, which may outlive this handle.
    std::shared_ptr<bool> returned = std::make_shared<bool>(false);
};

} // namespace zorvan
