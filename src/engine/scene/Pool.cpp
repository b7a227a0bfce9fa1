/*
 * Recycles template instances by moving weak refs between two places: `spawned` for those handed
 * out, and a sub-pool's `idle` list for those waiting under an inactive container object. Spawn
 * takes from idle, building an instance when nothing usable is there; Despawn moves it back, and
 * both tell the instance's receivers through Notify. Preload merely records how many instances are
 * wanted, and an Update handler builds them later. Because the refs are weak, an instance
 * destroyed elsewhere reads as empty instead of dangling.
 */
#include "engine/scene/Pool.h"

#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace zorvan {

Pool::Pool(World& world, TemplateLibrary& templates, std::string name)
    : world(world), templates(templates), name(std::move(name)) {
    Object& holder = world.CreateObject("Pool:" + this->name);
    holder.SetActive(false);
    world.DontDestroyOnLoad(holder);
    container = Ref<Object>(&holder);
    frameHandler = world.AddPhaseHandler(World::Phase::Update, [this] { PreloadStep(); });
}

Pool::~Pool() {
    // The handler captures `this`, so it is removed before anything it uses is torn down. Clear
    // runs ahead of the container's destruction because parked instances are the container's
    // children.
    world.RemovePhaseHandler(frameHandler);
    Clear();
    if (container) {
        world.Destroy(*container);
    }
}

Object* Pool::Build(const std::string& templateName) {
    if (!container) {
        return nullptr;
    }
    return templates.Instantiate(world, templateName, container.Get());
}

void Pool::Notify(Object& instance, bool isSpawned) {
    // Receivers are gathered before the first call, so a handler that adds a component does not
    // disturb the loop over Components().
    std::vector<PoolReceiver*> receivers;
    for (const auto& component : instance.Components()) {
        if (auto* receiver = dynamic_cast<PoolReceiver*>(component.get())) {
            receivers.push_back(receiver);
        }
    }
    for (PoolReceiver* receiver : receivers) {
        auto& component = dynamic_cast<Component&>(*receiver);
        world.Guard(component, isSpawned ? "OnSpawned" : "OnDespawned", [&] {
            if (isSpawned) {
                receiver->OnSpawned(*this);
            } else {
                receiver->OnDespawned(*this);
            }
        });
    }
}

Object* Pool::Spawn(const std::string& templateName, Object* parent) {
    SubPool& sub = subPools[templateName];
    Object* instance = nullptr;
    // Instances destroyed while idle read as null and are dropped here, until a live one turns up
    // or the list runs out.
    while (!sub.idle.empty() && !instance) {
        instance = sub.idle.back().Get();
        sub.idle.pop_back();
    }
    if (!instance) {
        instance = Build(templateName);
        if (!instance) {
            return nullptr;
        }
        instance->SetActive(false);
    }
    instance->SetParent(parent);
    if (!parent) {
        world.DontDestroyOnLoad(*instance);
    }
    // Recorded before activation and OnSpawned, so code run by either can already find the
    // instance with IsSpawned or hand it back with Despawn.
    spawned.push_back({Ref<Object>(instance), templateName});
    instance->SetActive(true);
    Notify(*instance, true);
    return instance;
}

bool Pool::Despawn(Object& instance) {
    auto it = std::find_if(spawned.begin(), spawned.end(), [&](const Spawned& s) { return s.instance == &instance; });
    if (it == spawned.end()) {
        return false;
    }
    // Copied because erase invalidates `it`. The entry goes before receivers are told, so a nested
    // Despawn of the same instance from OnDespawned returns false instead of recursing.
    std::string templateName = it->templateName;
    spawned.erase(it);
    Notify(instance, false);
    instance.SetActive(false);
    // An instance already being destroyed is not parked, or a later Spawn could hand out something
    // about to vanish. It still counts as taken back.
    if (container && !instance.IsDestroying()) {
        instance.SetParent(container.Get());
        subPools[templateName].idle.emplace_back(&instance);
    }
    return true;
}

bool Pool::IsSpawned(const Object& instance) const {
    return std::any_of(spawned.begin(), spawned.end(), [&](const Spawned& s) { return s.instance == &instance; });
}

void Pool::Preload(const std::string& templateName, int count) {
    SubPool& sub = subPools[templateName];
    // Idle and queued instances both count towards the target, so repeated calls do not add up.
    // With 3 idle, 2 pending and a count of 10, `have` is 5 and pending rises to 7; a count of 4
    // would add nothing.
    int have = static_cast<int>(sub.idle.size()) + sub.pendingPreload;
    sub.pendingPreload += std::max(0, count - have);
}

void Pool::PreloadStep() {
    for (auto& [templateName, sub] : subPools) {
        if (sub.pendingPreload > 0) {
            --sub.pendingPreload;
            if (Object* instance = Build(templateName)) {
                sub.idle.emplace_back(instance);
            } else {
                sub.pendingPreload = 0; // a broken template is reported once, not every frame
            }
            return; // one instance per rendered frame
        }
    }
}

int Pool::PendingPreloads() const {
    int pending = 0;
    for (const auto& [templateName, sub] : subPools) {
        pending += sub.pendingPreload;
    }
    return pending;
}

int Pool::IdleCount(const std::string& templateName) const {
    auto it = subPools.find(templateName);
    if (it == subPools.end()) {
        return 0;
    }
    return static_cast<int>(std::count_if(it->second.idle.begin(), it->second.idle.end(), [](auto& r) { return !!r; }));
}

int Pool::SpawnedCount() const {
    return static_cast<int>(std::count_if(spawned.begin(), spawned.end(), [](auto& s) { return !!s.instance; }));
}

void Pool::Clear() {
    for (auto& entry : spawned) {
        if (entry.instance) {
            world.Destroy(*entry.instance);
        }
    }
    spawned.clear();
    for (auto& [templateName, sub] : subPools) {
        for (auto& instance : sub.idle) {
            if (instance) {
                world.Destroy(*instance);
            }
        }
    }
    // Queued preloads are dropped together with the refs.
    subPools.clear();
}

PoolManager::PoolManager(World& world, TemplateLibrary& templates) : world(world), templates(templates) {}

Pool& PoolManager::Get(const std::string& name) {
    // A new name gets a null pointer first, filled just below. The pool lives on the heap, so the
    // returned reference holds until that name is removed.
    auto& pool = pools[name];
    if (!pool) {
        pool = std::make_unique<Pool>(world, templates, name);
    }
    return *pool;
}

void PoolManager::Remove(const std::string& name) {
    pools.erase(name);
}

} // namespace zorvan
