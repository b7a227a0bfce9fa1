#pragma once

#include "engine/scene/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

class Object;
class Pool;
class TemplateLibrary;
class World;

/// Components of pooled instances that want to know when their instance is handed out and given back.
class PoolReceiver {
public:
    virtual ~PoolReceiver() = default;
    virtual void OnSpawned(Pool& pool) {}
    virtual void OnDespawned(Pool& pool) {}
};

/// Instances of templates kept for reuse: `Spawn` hands out an idle one (or builds one), `Despawn` deactivates it
/// and parks it under the pool's container. A sub-pool per template; every component of an instance that is a
/// `PoolReceiver` hears of both. Spawning activates the instance, so `OnEnable` runs on every spawn.
class Pool {
public:
    Pool(World& world, TemplateLibrary& templates, std::string name);
    ~Pool();
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    const std::string& Name() const { return name; }

    /// An active instance of `templateName` under `parent` (the scene root when null), or null when the template
    /// cannot be built.
    Object* Spawn(const std::string& templateName, Object* parent = nullptr);
    /// Gives `instance` back. Instances this pool did not spawn, or already returned, are left alone; returns
    /// whether it was taken back.
    bool Despawn(Object& instance);
    bool IsSpawned(const Object& instance) const;

    /// Builds `count` idle instances of `templateName`, one per rendered frame, so that loading does not stall.
    void Preload(const std::string& templateName, int count);
    /// Instances still to be built by `Preload`.
    int PendingPreloads() const;
    int IdleCount(const std::string& templateName) const;
    int SpawnedCount() const;

    /// Returns every spawned instance and destroys all of them.
    void Clear();

private:
    struct SubPool {
        std::vector<Ref<Object>> idle;
        int pendingPreload = 0;
    };
    struct Spawned {
        Ref<Object> instance;
        std::string templateName;
    };

    Object* Build(const std::string& templateName);
    void Notify(Object& instance, bool spawned);
    void PreloadStep();

    World& world;
    TemplateLibrary& templates;
    std::string name;
    Ref<Object> container;
    std::map<std::string, SubPool> subPools;
    std::vector<Spawned> spawned;
    int frameHandler = 0;
};

/// Pools by name; "Default" always exists.
class PoolManager {
public:
    PoolManager(World& world, TemplateLibrary& templates);

    Pool& Get(const std::string& name);
    Pool& Default() { return Get("Default"); }
    bool Has(const std::string& name) const { return pools.count(name) != 0; }
    void Remove(const std::string& name);

private:
    World& world;
    TemplateLibrary& templates;
    std::map<std::string, std::unique_ptr<Pool>> pools;
};

} // namespace zorvan
