/*
 * Drives the game one frame at a time: it keeps objects in two scenes, a persistent and an active
 * one, and calls the hooks of their components. Attaching a component leads to `Awake` and
 * `OnEnable`, then queues it for `RunStarts`, and `CallOnAll` reaches it once it has started.
 * Destruction during a frame is a request that `EndFrame` carries out, so hooks can destroy
 * anything without pulling it from under a running loop. Lists that hooks may change are walked by
 * index or as a copy, and entries of `live` are nulled first and compacted at the end of the
 * frame.
 */
#include "engine/scene/World.h"

#include "core/Log.h"
#include "core/MainQueue.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

namespace zorvan {
namespace {

World* current = nullptr;

// A frame longer than this (a breakpoint, a stalled disk) counts as this long, so time never jumps far.
constexpr double maxFrameSeconds = 1.0 / 3.0;
// Fixed steps per frame are bounded, so a slow frame cannot start a spiral of ever more steps.
constexpr int maxFixedStepsPerFrame = 8;

// Gives a readable type name for the log: a type `Foo` in this namespace is stored as
// `N6zorvan3FooE` and comes out as `zorvan::Foo`. The demangler allocates its result with malloc,
// hence the `std::free` deleter. If demangling fails, the raw name is used.
std::string TypeName(const Component& component) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : typeid(component).name();
}

} // namespace

// The schedulers become the process-wide defaults here, so creating a second world redirects
// default timers to that one. `lastFrameTime` starts at the present, which makes the first frame
// measure only the time since construction.
World::World(Clock& clock) : clock(clock) {
    current = this;
    Scheduler::SetDefault(&scaledScheduler);
    Scheduler::SetUnscaled(&unscaledScheduler);
    persistentScene = std::make_unique<Scene>(*this, "DontDestroyOnLoad", true);
    startTime = clock.Now();
    lastFrameTime = startTime;
}

World::~World() {
    // Tear down as a quit would: every live component is disabled and destroyed, children before nothing else.
    for (auto* scene : {activeScene.get(), persistentScene.get()}) {
        if (!scene) {
            continue;
        }
        // `DestroyNow` takes each object out of its sibling list, so the loop walks a copy instead
        // of the list that shrinks under it.
        std::vector<Ref<Object>> roots(scene->roots.begin(), scene->roots.end());
        for (auto& root : roots) {
            if (root) {
                DestroyNow(*root);
            }
        }
    }
    activeScene.reset();
    persistentScene.reset();
    // A world created later may have taken over as current; its schedulers must then stay
    // registered.
    if (current == this) {
        current = nullptr;
        Scheduler::SetDefault(nullptr);
        Scheduler::SetUnscaled(nullptr);
    }
}

World* World::Current() {
    return current;
}

// Callers set their flags (`awoken`, `enabledCalled`, `started`) before coming here, so a hook
// that throws counts as called and is not tried again. The other components still get their turn.
void World::Guard(Component& component, const char* hook, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("[World] {} of {} on {}: {}", hook, TypeName(component), component.GetObject().Path(), error.what());
    } catch (...) {
        Log::Error("[World] {} of {} on {}: unknown exception", hook, TypeName(component),
                   component.GetObject().Path());
    }
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders[name] = std::move(builder);
}

// Only records the request; `RunFrame` acts on it after the begin-frame handlers. A call from
// `Update` therefore leaves the scene standing for the rest of that frame, while one from a
// begin-frame handler takes effect in the same frame. An unknown name schedules nothing and
// returns a load whose `isDone` stays false.
std::shared_ptr<SceneLoad> World::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = name;
    if (!HasScene(name)) {
        Log::Error("[World] no scene named '{}'", name);
        return load;
    }
    pendingLoad = load;
    return load;
}

// Accepts any object of a tree but moves the whole tree, since scenes list roots alone. Nothing
// below the root needs updating, and a tree that is already persistent is left as it is.
void World::DontDestroyOnLoad(Object& object) {
    Object* root = &object;
    while (root->parent) {
        root = root->parent;
    }
    if (root->scene == persistentScene.get()) {
        return;
    }
    auto& roots = root->scene->roots;
    roots.erase(std::find(roots.begin(), roots.end(), root));
    root->scene = persistentScene.get();
    persistentScene->roots.push_back(root);
}

int World::OnActiveSceneChanged(std::function<void(const std::string&, const std::string&)> handler) {
    // Scene and phase handlers draw from the same counter, so an id is unique across both kinds.
    int id = nextHandlerId++;
    sceneHandlers.emplace_back(id, std::move(handler));
    return id;
}

// The object is allocated here and deleted in `DestroyNow`; the lists of children and roots hold
// plain pointers. Only a root gets its `scene` set, so a child's scene has to be found by climbing
// to its root.
Object& World::CreateObject(std::string name, Object* parent) {
    auto* object = new Object(*this, std::move(name));
    if (parent) {
        object->parent = parent;
        parent->children.push_back(object);
    } else {
        object->scene = activeScene ? activeScene.get() : persistentScene.get();
        object->scene->roots.push_back(object);
    }
    return *object;
}

void World::Destroy(Object& object, double delaySeconds) {
    if (object.destroying) {
        return;
    }
    if (delaySeconds > 0) {
        // The object is not flagged yet: it stays findable and keeps running until it falls due.
        // The due time is in scaled time, so a `timeScale` of 0 holds it back. If several delays
        // are pending for one object, the earliest wins.
        delayedDestroy.emplace_back(time.time + delaySeconds, Ref<Object>(&object));
        return;
    }
    // The flag takes effect at once, so searches skip the object for the rest of the frame, and it
    // keeps a second request from queueing it twice.
    object.destroying = true;
    destroyQueue.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (component.destroying) {
        return;
    }
    component.destroying = true;
    destroyComponentQueue.emplace_back(&component);
}

// Searches depth first, parents before children and the persistent scene before the active one. An
// inactive or dying node hides everything below it, which is why testing `activeSelf` on the way
// down is enough.
Object* World::FindWithTag(const std::string& tag) const {
    Object* found = nullptr;
    // The lambda receives itself as `self` because a lambda cannot name itself in its own body.
    auto visit = [&](auto& self, Object& node) -> void {
        if (found || node.destroying || !node.activeSelf) {
            return;
        }
        if (node.tag == tag) {
            found = &node;
            return;
        }
        for (Object* child : node.children) {
            self(self, *child);
        }
    };
    ForEachRoot([&](Object& root) { visit(visit, root); });
    return found;
}

Object* World::FindByPath(std::string_view path) const {
    if (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    // "/Units/PlayerUnit/Weapon" splits into the root name "Units" and the rest
    // "PlayerUnit/Weapon". Without a further slash the whole path is the root name and the rest is
    // empty.
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    Object* found = nullptr;
    ForEachRoot([&](Object& root) {
        // Several roots may share a name; when the first has no match for the rest of the path,
        // the next one is tried.
        if (!found && !root.destroying && root.name == rootName) {
            found = root.Find(rest);
        }
    });
    return found;
}

void World::ForEachRoot(const std::function<void(Object&)>& visit) const {
    for (const Scene* scene : {persistentScene.get(), activeScene.get()}) {
        if (!scene) {
            continue;
        }
        // Iterating over a copy lets `visit` create roots or move them between scenes. The copy
        // holds plain pointers, so `visit` must not delete a root directly; `Destroy` is fine
        // because it only queues.
        std::vector<Object*> roots = scene->roots;
        for (Object* root : roots) {
            visit(*root);
        }
    }
}

// Component life.

void World::ComponentAttached(Component& component) {
    if (wakeBatchDepth > 0) {
        pendingWake.push_back(&component);
        return;
    }
    // A component on an inactive object gets no `Awake` yet; it waits until something activates
    // it.
    if (component.owner->ActiveInHierarchy()) {
        ActivateComponent(component);
    }
}

void World::ActivateComponent(Component& component) {
    if (component.destroying) {
        return;
    }
    if (!component.awoken) {
        // Set before the call, so an `Awake` that switches its own object off and on does not run
        // a second time. `Awake` runs even when the component itself is disabled; only `OnEnable`
        // depends on `enabled`.
        component.awoken = true;
        live.push_back(&component);
        Guard(component, "Awake", [&] { component.Awake(); });
        // `Awake` may have destroyed the component or deactivated its object, and `OnEnable` must
        // not follow in either case.
        if (component.destroying || !component.owner->ActiveInHierarchy()) {
            return;
        }
    }
    // `enabledCalled` pairs the hooks: `OnEnable` runs only when it is false and `OnDisable` only
    // when it is true, however often activation is requested.
    if (component.enabled && !component.enabledCalled) {
        component.enabledCalled = true;
        Guard(component, "OnEnable", [&] { component.OnEnable(); });
        if (!component.started) {
            // Enabling, disabling and enabling again before the first `Start` queues the component
            // twice; `RunStarts` skips the second entry because `started` is set by then.
            pendingStart.push_back(&component);
        }
    }
}

void World::DeactivateComponent(Component& component) {
    if (component.enabledCalled) {
        component.enabledCalled = false;
        Guard(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

World::WakeBatch::WakeBatch(World& world) : world(world) {
    ++world.wakeBatchDepth;
}

World::WakeBatch::~WakeBatch() {
    if (--world.wakeBatchDepth > 0) {
        return;
    }
    // The list is copied and cleared first because an `Awake` may create components. The depth is
    // 0 by now, so those wake at once instead of joining this batch.
    std::vector<Ref<Component>> batch(world.pendingWake.begin(), world.pendingWake.end());
    world.pendingWake.clear();
    for (auto& component : batch) {
        if (component && component->owner->ActiveInHierarchy()) {
            world.ActivateComponent(*component);
        }
    }
}

void World::RunStarts() {
    // Starts may enable further components; they start in this same pass.
    for (size_t i = 0; i < pendingStart.size(); ++i) {
        Ref<Component> component(pendingStart[i]);
        if (!component || component->started || !component->IsActiveAndEnabled()) {
            continue;
        }
        component->started = true;
        Guard(*component, "Start", [&] { component->Start(); });
    }
    // Components that were disabled before they started wait for their next enable.
    std::erase_if(pendingStart, [](Component* c) { return c->started || !c->enabledCalled; });
}

void World::CallOnAll(const char* hook, const std::function<void(Component&)>& call) {
    // Components added during the pass are not updated until the next frame.
    size_t count = live.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = live[i];
        if (component && component->started && component->enabledCalled && !component->destroying) {
            Guard(*component, hook, [&] { call(*component); });
        }
    }
}

void World::RunPhase(Phase phase) {
    // Handlers added while the phase runs wait until the phase is next run. The second bound in
    // the loop keeps the index valid should the list shrink meanwhile.
    size_t count = phaseHandlers.size();
    for (size_t i = 0; i < count && i < phaseHandlers.size(); ++i) {
        if (phaseHandlers[i].phase != phase || !phaseHandlers[i].handler) {
            continue;
        }
        // `RemovePhaseHandler` clears the stored function, which would destroy it in the middle of
        // its own call; the copy keeps it alive.
        auto handler = phaseHandlers[i].handler; // may remove itself
        try {
            handler();
        } catch (const std::exception& error) {
            Log::Error("[World] frame handler: {}", error.what());
        }
    }
}

int World::AddPhaseHandler(Phase phase, std::function<void()> handler) {
    int id = nextHandlerId++;
    phaseHandlers.push_back({id, phase, std::move(handler)});
    return id;
}

void World::RemovePhaseHandler(int id) {
    for (auto& entry : phaseHandlers) {
        if (entry.id == id) {
            entry.handler = nullptr; // compacted at the end of the frame
        }
    }
}

// The frame.

void World::FinishSceneLoad() {
    // Taking the load out first frees the slot, so a `LoadScene` call made by a hook, the builder
    // or a handler below is kept for the next frame.
    auto load = std::move(pendingLoad);
    pendingLoad.reset();
    std::string previous = activeScene ? activeScene->Name() : std::string{};
    if (activeScene) {
        std::vector<Ref<Object>> roots(activeScene->roots.begin(), activeScene->roots.end());
        for (auto& root : roots) {
            if (root) {
                DestroyNow(*root);
            }
        }
        activeScene.reset();
    }
    // Made active before the builder runs, so that roots created without a parent land in the new
    // scene.
    activeScene = std::make_unique<Scene>(*this, load->sceneName, false);
    {
        // The batch ends after the catch: whatever was built before an exception still wakes, and
        // scene handlers find `Awake` done but `Start` still to come.
        WakeBatch batch(*this);
        try {
            builders[load->sceneName](*this, *activeScene);
        } catch (const std::exception& error) {
            Log::Error("[World] building scene '{}': {}", load->sceneName, error.what());
        }
    }
    load->progress = 1;
    load->isDone = true;
    auto handlers = sceneHandlers;
    for (auto& [id, handler] : handlers) {
        handler(previous, load->sceneName);
    }
    for (auto& done : load->onDone) {
        done();
    }
}

void World::RunFrame() {
    current = this;
    double now = clock.Now();
    // After a stall of 2 s the game advances by 1/3 s, while `realtimeSinceStartup` below still
    // grows by the full 2 s. The lower bound keeps time from running backwards.
    double elapsed = std::clamp(now - lastFrameTime, 0.0, maxFrameSeconds);
    lastFrameTime = now;
    ++time.frameCount;
    time.unscaledDeltaTime = elapsed;
    time.deltaTime = elapsed * time.timeScale;
    time.unscaledTime += time.unscaledDeltaTime;
    time.time += time.deltaTime;
    time.realtimeSinceStartup = now - startTime;

    MainQueue::Instance().Drain();
    RunPhase(Phase::BeginFrame);
    if (pendingLoad) {
        FinishSceneLoad();
    }
    RunStarts();

    // What is left after the loop carries over. With a fixed step of 0.02 s and frames of 0.03 s,
    // the first frame runs one step and keeps 0.01, and the second reaches 0.04 and runs two.
    fixedAccumulator += time.deltaTime;
    int steps = 0;
    while (fixedAccumulator >= time.fixedDeltaTime && steps < maxFixedStepsPerFrame) {
        fixedAccumulator -= time.fixedDeltaTime;
        ++steps;
        time.inFixedStep = true;
        CallOnAll("FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        RunPhase(Phase::FixedStep);
        time.inFixedStep = false;
    }
    if (steps == maxFixedStepsPerFrame) {
        // Drops the backlog after a capped frame. A frame of 1/3 s with steps of 0.02 s runs 8
        // steps and leaves about 0.173 s, which is cut to 0.02, a single step for the next frame.
        fixedAccumulator = std::min(fixedAccumulator, time.fixedDeltaTime);
    }

    // A second pass, so that components enabled during the fixed steps get `Start` before their
    // first `Update`.
    RunStarts();
    CallOnAll("Update", [](Component& c) { c.Update(); });
    // Timers and routines of this frame run after the components' own updates.
    auto micros = [](double seconds) { return Scheduler::Duration(static_cast<int64_t>(seconds * 1e6 + 0.5)); };
    scaledScheduler.Advance(micros(time.deltaTime));
    unscaledScheduler.Advance(micros(time.unscaledDeltaTime));
    RunPhase(Phase::Update);
    CallOnAll("LateUpdate", [](Component& c) { c.LateUpdate(); });
    RunPhase(Phase::LateUpdate);
    RunPhase(Phase::Render);
    RunPhase(Phase::EndFrame);
    EndFrame();

    if (time.targetFrameRate > 0) {
        // Counted from the start of the frame, so the time spent working is part of the budget: at
        // 60 frames per second the wait ends about 16.7 ms after `now`.
        clock.SleepUntil(now + 1.0 / time.targetFrameRate);
    }
}

void World::Run(int64_t frames) {
    for (int64_t i = 0; (frames == 0 || i < frames) && !quitRequested; ++i) {
        RunFrame();
    }
}

void World::EndFrame() {
    for (auto& [due, object] : delayedDestroy) {
        if (object && due <= time.time) {
            // Called without a delay, this fills `destroyQueue` and leaves `delayedDestroy`, which
            // is being iterated, untouched.
            Destroy(*object);
        }
    }
    std::erase_if(delayedDestroy, [&](auto& entry) { return !entry.second || entry.second->destroying; });

    // Destroying may destroy more (an OnDestroy that removes a sibling); loop until nothing is left.
    while (!destroyQueue.empty() || !destroyComponentQueue.empty()) {
        auto components = std::move(destroyComponentQueue);
        destroyComponentQueue.clear();
        for (auto& component : components) {
            // Entries can die before their turn, as when a parent and its child are both queued
            // and the parent takes the child along; the reference is then empty.
            if (component) {
                DestroyComponentNow(*component);
            }
        }
        auto objects = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& object : objects) {
            if (object) {
                DestroyNow(*object);
            }
        }
    }
    // Compacting waits until here because `CallOnAll` and `RunPhase` walk these lists by index,
    // and removing entries during a pass would make them skip some.
    std::erase(live, nullptr);
    std::erase_if(phaseHandlers, [](const PhaseHandler& entry) { return !entry.handler; });
}

// Deletes the component, so the reference is dead on return. Setting `destroying` first stops an
// `OnDisable` that re-enables the component from triggering `OnEnable`. A component that never
// woke gets no `OnDestroy`.
void World::DestroyComponentNow(Component& component) {
    component.destroying = true;
    DeactivateComponent(component);
    if (component.awoken) {
        Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    component.lifetime.Dispose();
    std::replace(live.begin(), live.end(), &component, static_cast<Component*>(nullptr));
    std::erase(pendingStart, &component);
    std::erase(pendingWake, &component);
    auto& list = component.owner->components;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& owned) { return owned.get() == &component; });
    if (it != list.end()) {
        list.erase(it); // deletes it
    }
}

void World::DestroyNow(Object& object) {
    object.destroying = true;
    // Children go first, so that a parent's OnDestroy still finds itself whole but its children gone.
    std::vector<Ref<Object>> kids(object.children.begin(), object.children.end());
    for (auto& child : kids) {
        if (child) {
            DestroyNow(*child);
        }
    }
    // Each call removes the component it is given, so the loop ends, and components go in reverse
    // order of the list.
    while (!object.components.empty()) {
        DestroyComponentNow(*object.components.back());
    }
    auto& siblings = object.Siblings();
    siblings.erase(std::find(siblings.begin(), siblings.end(), &object));
    delete &object;
}

void World::Quit() {
    if (quitRequested) {
        return;
    }
    // Set before the hooks, so a hook that calls `Quit` again returns at once. A running frame is
    // completed; `Run` checks the flag before the next one.
    quitRequested = true;
    CallOnAll("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

// Only tells the components, and only on a change; `RunFrame` does not look at `paused` and keeps
// advancing time.
void World::SetPaused(bool value) {
    if (paused == value) {
        return;
    }
    paused = value;
    CallOnAll("OnApplicationPause", [&](Component& c) { c.OnApplicationPause(value); });
}

void World::SetFocused(bool value) {
    if (focused == value) {
        return;
    }
    focused = value;
    CallOnAll("OnApplicationFocus", [&](Component& c) { c.OnApplicationFocus(value); });
}

} // namespace zorvan
