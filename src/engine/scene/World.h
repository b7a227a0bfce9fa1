#pragma once

#include "core/ManualScheduler.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// A scene load started with `LoadSceneAsync`; done once the new scene is built and active.
struct SceneLoad {
    std::string sceneName;
    bool isDone = false;
    float progress = 0;
    std::vector<std::function<void()>> onDone;
};

/// The running game: its scenes, its objects and components, and the frame loop that drives their hooks.
///
/// One frame, in order: read the clock; run work handed over from other threads; begin-frame handlers (input);
/// finish scene loads; `Start` of new components; zero or more fixed steps of `fixedDeltaTime` scaled seconds
/// (`FixedUpdate`, then fixed-step handlers); `Update`; the game-time and real-time schedulers (timers, routines);
/// update handlers (tweens); `LateUpdate`;
/// late handlers; render handlers; then the objects and components destroyed during the frame go away.
class World {
public:
    explicit World(Clock& clock);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world whose frame is running, or the last one created.
    static World* Current();

    Time time;
    Clock& GetClock() const { return clock; }

    // Scenes.
    using SceneBuilder = std::function<void(World&, Scene&)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders.count(name) != 0; }
    /// Replaces every loaded scene except the persistent one at the start of the next frame.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    void LoadScene(const std::string& name) { LoadSceneAsync(name); }
    Scene* ActiveScene() const { return activeScene.get(); }
    Scene& PersistentScene() { return *persistentScene; }
    /// Moves a root object into the persistent scene, so that it survives scene loads.
    void DontDestroyOnLoad(Object& object);
    /// Called with the old and new scene names whenever the active scene changes.
    int OnActiveSceneChanged(std::function<void(const std::string&, const std::string&)> handler);

    // Objects.
    /// Creates an active object under `parent`, or as a root of the active scene (the persistent scene when no
    /// scene is loaded).
    Object& CreateObject(std::string name, Object* parent = nullptr);
    /// Asks for `object` and everything under it to go at the end of this frame, or after `delaySeconds` of
    /// scaled time.
    void Destroy(Object& object, double delaySeconds = 0);
    void Destroy(Component& component);

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    Object* FindWithTag(const std::string& tag) const;
    /// Finds by a path from a scene root, as "/Units/PlayerUnit" (the leading '/' is optional).
    Object* FindByPath(std::string_view path) const;
    /// Calls `visit` for every root of every loaded scene, persistent first.
    void ForEachRoot(const std::function<void(Object&)>& visit) const;

    // The loop.
    void RunFrame();
    /// Runs frames until `Quit` is called or `frames` frames have run (0: no limit).
    void Run(int64_t frames = 0);
    void Quit();
    bool QuitRequested() const { return quitRequested; }
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    enum class Phase { BeginFrame, FixedStep, Update, LateUpdate, Render, EndFrame };
    /// Engine systems hook into the frame here. Handlers run in the order they were added.
    int AddPhaseHandler(Phase phase, std::function<void()> handler);
    void RemovePhaseHandler(int id);

    /// While one of these is alive, components created are not woken; they wake, in creation order, when the last
    /// one ends. Templates use it so that `Awake` sees every field and child already in place.
    class WakeBatch {
    public:
        explicit WakeBatch(World& world);
        ~WakeBatch();
        WakeBatch(const WakeBatch&) = delete;
        WakeBatch& operator=(const WakeBatch&) = delete;

    private:
        World& world;
    };

    /// Runs a hook of `component`, logging what it throws instead of letting it leave the frame.
    void Guard(Component& component, const char* hook, const std::function<void()>& call);

private:
    friend class Object;
    friend class Component;

    void ComponentAttached(Component& component);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void RunStarts();
    void RunPhase(Phase phase);
    void FinishSceneLoad();
    void DestroyNow(Object& object);
    void DestroyComponentNow(Component& component);
    void EndFrame();
    void CallOnAll(const char* hook, const std::function<void(Component&)>& call);

    Clock& clock;
    ManualScheduler scaledScheduler;
    ManualScheduler unscaledScheduler;
    double startTime = 0;
    double lastFrameTime = 0;
    double fixedAccumulator = 0;
    bool quitRequested = false;
    bool focused = true;
    bool paused = false;

    std::map<std::string, SceneBuilder> builders;
    std::unique_ptr<Scene> persistentScene;
    std::unique_ptr<Scene> activeScene;
    std::shared_ptr<SceneLoad> pendingLoad;
    std::vector<std::pair<int, std::function<void(const std::string&, const std::string&)>>> sceneHandlers;

    std::vector<Component*> live;         // every component that woke; null where one went
    std::vector<Component*> pendingStart; // enabled but not yet started
    std::vector<Component*> pendingWake;  // created inside a wake batch
    int wakeBatchDepth = 0;

    std::vector<Ref<Object>> destroyQueue;
    std::vector<Ref<Component>> destroyComponentQueue;
    std::vector<std::pair<double, Ref<Object>>> delayedDestroy;

    struct PhaseHandler {
        int id;
        Phase phase;
        std::function<void()> handler;
    };
    std::vector<PhaseHandler> phaseHandlers;
    int nextHandlerId = 1;
};

template <typename T>
T* World::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    ForEachRoot([&](Object& root) {
        if (!found && !root.IsDestroying()) {
            found = root.GetComponentInChildren<T>(includeInactive);
        }
    });
    return found;
}

template <typename T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    ForEachRoot([&](Object& root) {
        if (!root.IsDestroying()) {
            auto more = root.GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), more.begin(), more.end());
        }
    });
    return found;
}

} // namespace zorvan
