/*
 * Steps a world's standalone tweens once per update phase and removes the ended ones. Each world
 * finds its runner through a map of weak references, and the runner hooks itself into the frame
 * when it wakes. Nodes that joined a sequence leave the list, because the sequence drives them.
 * The list shrinks only after a pass, so callbacks may add or kill tweens while one is under way.
 */
#include "engine/animation/TweenRunner.h"

#include "core/Log.h"
#include "engine/scene/World.h"

#include <map>

namespace zorvan {

namespace {

std::map<const World*, Ref<TweenRunner>>& Runners() {
    static std::map<const World*, Ref<TweenRunner>> runners;
    return runners;
}

} // namespace

TweenRunner& TweenRunner::Of(World& world) {
    auto& runners = Runners();
    if (auto it = runners.find(&world); it != runners.end()) {
        // An entry counts while its runner lives and belongs to this world; otherwise a new runner
        // replaces it.
        if (TweenRunner* runner = it->second.Get(); runner && &runner->GetWorld() == &world) {
            return *runner;
        }
    }
    Object& host = world.CreateObject("TweenRunner");
    world.DontDestroyOnLoad(host);
    TweenRunner& runner = host.AddComponent<TweenRunner>();
    runners[&world] = Ref<TweenRunner>(&runner);
    return runner;
}

void TweenRunner::Awake() {
    handler = GetWorld().AddPhaseHandler(World::Phase::Update, [this] { Step(); });
}

void TweenRunner::OnDestroy() {
    // The handler captures `this`, so it must go before the runner does.
    GetWorld().RemovePhaseHandler(handler);
    for (auto& node : nodes) {
        node->Drop();
    }
    nodes.clear();
}

void TweenRunner::Add(const std::shared_ptr<TweenNode>& node) {
    node->createdFrame = GetWorld().time.frameCount;
    nodes.push_back(node);
}

int TweenRunner::Kill(const void* target, bool complete) {
    int count = 0;
    // Kill callbacks may add tweens and so move the vector's storage; the copy stays put and keeps
    // the nodes alive.
    auto snapshot = nodes;
    for (auto& node : snapshot) {
        if (node->target == target && node->IsActive() && !node->inSequence) {
            node->Kill(complete);
            ++count;
        }
    }
    return count;
}

int TweenRunner::CountOf(const void* target) const {
    int count = 0;
    for (const auto& node : nodes) {
        if (node->target == target && node->IsActive() && !node->inSequence) {
            ++count;
        }
    }
    return count;
}

size_t TweenRunner::ActiveCount() const {
    size_t count = 0;
    for (const auto& node : nodes) {
        count += node->IsActive() && !node->inSequence;
    }
    return count;
}

void TweenRunner::Step() {
    const Time& time = GetWorld().time;
    // Tweens made by callbacks during the pass wait for the next frame.
    size_t count = nodes.size();
    for (size_t i = 0; i < count; ++i) {
        // An index and an owning copy stay valid when a callback adds a tween and the vector
        // grows.
        std::shared_ptr<TweenNode> node = nodes[i];
        if (!node->IsActive() || node->inSequence) {
            continue;
        }
        // Comes before the pause check, so a paused tween is dropped along with its owner too.
        if (node->OwnerGone() || node->TargetGone()) {
            node->Drop();
            continue;
        }
        if (node->IsPaused()) {
            continue;
        }
        double delta = 0;
        // In its creation frame a tween is stepped by zero, which shows its start. Later, a delta
        // of 0.02 at time scale 2 moves it 0.04.
        if (node->createdFrame != time.frameCount) {
            delta = (node->unscaledTime ? time.unscaledDeltaTime : time.deltaTime) * node->timeScale;
        }
        try {
            node->Goto(node->position + delta);
            if (node->IsComplete()) {
                // Completing leaves the node active; this ends it and runs its kill callbacks.
                node->Kill(false);
            }
        } catch (const std::exception& error) {
            Log::Error("[Tweens] {}", error.what());
            // A throwing callback costs its own tween and the others still get their step.
            node->Drop();
        }
    }
    std::erase_if(nodes, [](const auto& node) { return !node->IsActive() || node->inSequence; });
}

} // namespace zorvan
