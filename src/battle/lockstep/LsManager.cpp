/*
 * Drives the battle simulation one frame at a time and keeps the agents, pause state and inputs
 * that a frame works on. Registering and disposing only fill two pending sets, which `NextFrame`
 * applies to the phase lists after advancing time and before it hands out inputs and runs the
 * simulate phases. `FixedStep` steps the loops, while the rendered-frame calls walk the visualize
 * lists unless paused. The static operations go through one `live` pointer, which the constructor
 * sets.
 */
#include "battle/lockstep/LsManager.h"

#include "battle/lockstep/LsManagerLoops.h"
#include "battle/lockstep/LsRand.h"
#include "core/InvalidOperationError.h"
#include "core/Log.h"

namespace zorvan {

namespace {

LsManager* live = nullptr;

} // namespace

LsManager::LsManager() {
    live = this;
    stopwatch = [] {
        return std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    };
    // The first value of each arrives at once and changes nothing.
    local.Subscribe([this](bool) { UpdatePaused(); }).AddTo(watches);
    simulating.Subscribe([this](bool) { UpdatePaused(); }).AddTo(watches);
    skip.Subscribe([this](int) { UpdatePaused(); }).AddTo(watches);
}

LsManager::~LsManager() {
    // The loops were built with a reference to this manager, so they go first, while the subjects
    // and properties still work.
    loops.clear();
    receive.OnCompleted();
    send.OnCompleted();
    watches.Dispose();
    paused.Dispose();
    skip.Dispose();
    simulating.Dispose();
    local.Dispose();
    // A manager built later has taken over `live`, and must stay reachable when this one goes.
    if (live == this) {
        live = nullptr;
    }
}

LsManager* LsManager::Instance() {
    return live;
}

LsManager& LsManager::Live() {
    if (!live) {
        throw InvalidOperationError("There is no battle clock.");
    }
    return *live;
}

int LsManager::NextAgentId() {
    return ++Live().agentIdCounter;
}

LsManager::Member LsManager::MemberOf(IAgent& agent) {
    Member member;
    member.agent = &agent;
    // A role the agent lacks casts to null, and `UpdateAgents` reads that as "not in this list".
    member.simulate = dynamic_cast<ISimulate*>(&agent);
    member.lateSimulate = dynamic_cast<ILateSimulate*>(&agent);
    member.visualize = dynamic_cast<IVisualize*>(&agent);
    member.lateVisualize = dynamic_cast<ILateVisualize*>(&agent);
    member.keep = agent.KeepAlive();
    return member;
}

void LsManager::RegisterAgent(IAgent& agent) {
    LsManager& manager = Live();
    // The latest request wins: registering withdraws a pending disposal, and `DisposeAgent`
    // withdraws a pending registration, so an agent disposed before the next simulated frame never
    // enters a phase list.
    manager.agentsToDispose.erase(agent.AgentId());
    manager.agentsToRegister.try_emplace(agent.AgentId(), MemberOf(agent));
}

void LsManager::DisposeAgent(IAgent& agent) {
    // Owners that go away after the battle clock still let go of their timers.
    if (!live) {
        return;
    }
    LsManager& manager = *live;
    manager.agentsToRegister.erase(agent.AgentId());
    manager.agentsToDispose.try_emplace(agent.AgentId(), MemberOf(agent));
}

void LsManager::ForgetAgent(IAgent& agent) {
    if (!live) {
        return;
    }
    int id = agent.AgentId();
    live->agentsToRegister.erase(id);
    // Still listed as disposed, so that a walk under way skips it; its entries no longer point at it.
    Member gone;
    live->agentsToDispose.insert_or_assign(id, gone);
    // Entries are blanked, not erased, because `RunPhase` may be iterating over the same list; the
    // next `UpdateAgents` erases them through the disposal entry above.
    for (AgentSet* list :
         {&live->simulateAgents, &live->lateSimulateAgents, &live->visualizeAgents, &live->lateVisualizeAgents}) {
        auto found = list->find(id);
        if (found != list->end()) {
            found->second = gone;
        }
    }
}

FixedPoint LsManager::FrameTime() {
    return live ? live->frameTime : FixedPoint::Zero;
}

Observable<bool> LsManager::IsLocal() {
    return Live().local.AsObservable();
}

ReactiveProperty<bool>& LsManager::IsSimulating() {
    return Live().simulating;
}

Observable<bool> LsManager::IsPaused() {
    return Live().paused.AsObservable();
}

bool LsManager::Paused() {
    return live && live->paused.Value();
}

Observable<Signal> LsManager::Pend() {
    return Live().paused.AsObservable().First([](bool isPaused) { return !isPaused; }).AsSignal();
}

void LsManager::UpdatePaused() {
    // Held frames pause both local and remote play, but `simulating` counts only while `local` is
    // true: in remote play, setting it to false pauses nothing.
    bool value = skip.Value() >= 1 || (local.Value() && !simulating.Value());
    paused.Set(value);
}

void LsManager::Skip(FixedPoint duration) {
    if (duration <= FixedPoint::Zero) {
        return;
    }
    LsManager& manager = Live();
    // For example, 0.25 s over steps of 0.1 s is about 2.5, which gives 3 held frames.
    int frames = (duration / DeltaTime).CeilToInt();
    manager.skip.Set(manager.skip.Value() + frames);
}

int LsManager::SkipCount() {
    return live ? live->skip.Value() : 0;
}

void LsManager::Send(const proto::UserInput& input) {
    Live().send.OnNext(input);
}

Observable<proto::UserInput> LsManager::Receive() {
    return Live().receive.AsObservable();
}

void LsManager::SyncLocal() {
    LsManager& manager = Live();
    manager.loops.push_back(std::make_unique<LocalLoop>(manager));
}

void LsManager::SyncRemote() {
    LsManager& manager = Live();
    manager.loops.push_back(std::make_unique<RemoteLoop>(manager));
}

void LsManager::SetRemoteLink(RemoteFrameLink* link) {
    Live().remoteLink = link;
}

void LsManager::SetFrameEnd(std::function<void()> step) {
    frameEnd = std::move(step);
}

void LsManager::SetStopwatch(Stopwatch value) {
    stopwatch = std::move(value);
}

std::function<void(const proto::GameFrame*)> LsManager::PlayedFrameWatch;

void LsManager::NextFrame(const proto::GameFrame* frame) {
    if (PlayedFrameWatch) {
        PlayedFrameWatch(frame);
    }
    ++framesPlayed;
    if (skip.Value() >= 1) {
        // Held: the inputs wait for the next simulated frame, and a seed is lost.
        if (frame) {
            for (const proto::UserInput& input : frame->inputs()) {
                skipInputs.push_back(input);
            }
        }
        // With a count of 3, the next three calls end here and the fourth simulates. A held frame
        // adds no simulated time and runs neither the phases nor `frameEnd`.
        skip.Set(skip.Value() - 1);
        return;
    }
    frameTime += DeltaTime;
    // Runs before the inputs, so an agent registered by an input handler first simulates in the
    // following frame.
    UpdateAgents();
    if (frame) {
        // A seed of 0 leaves the generator as it is; any other is set before the inputs, so their
        // handlers already roll from it.
        if (frame->seed() != 0) {
            LsRand::SetSeed(frame->seed());
        }
        // Held inputs go ahead of this frame's own, which keeps the order in which the frames
        // brought them.
        std::vector<proto::UserInput> held = std::move(skipInputs);
        skipInputs.clear();
        for (const proto::UserInput& input : held) {
            receive.OnNext(input);
        }
        for (const proto::UserInput& input : frame->inputs()) {
            receive.OnNext(input);
        }
    }
    RunPhase(simulateAgents, [](const Member& member) { member.simulate->Simulate(); });
    RunPhase(lateSimulateAgents, [](const Member& member) { member.lateSimulate->LateSimulate(); });
    if (frameEnd) {
        frameEnd();
    }
}

void LsManager::UpdateAgents() {
    if (!agentsToDispose.empty()) {
        // The set is moved out so that requests made meanwhile land in a fresh one. `leaving` also
        // holds the agents' shared pointers, so none is destroyed halfway through the erasing.
        AgentSet leaving = std::move(agentsToDispose);
        agentsToDispose.clear();
        for (const auto& [id, member] : leaving) {
            simulateAgents.erase(id);
            lateSimulateAgents.erase(id);
            visualizeAgents.erase(id);
            lateVisualizeAgents.erase(id);
        }
    }
    if (!agentsToRegister.empty()) {
        AgentSet joining = std::move(agentsToRegister);
        agentsToRegister.clear();
        for (const auto& [id, member] : joining) {
            if (member.simulate) {
                simulateAgents.try_emplace(id, member);
            }
            if (member.lateSimulate) {
                lateSimulateAgents.try_emplace(id, member);
            }
            if (member.visualize) {
                visualizeAgents.try_emplace(id, member);
            }
            if (member.lateVisualize) {
                lateVisualizeAgents.try_emplace(id, member);
            }
        }
    }
}

template <typename F>
void LsManager::RunPhase(AgentSet& list, F call) {
    for (const auto& [id, member] : list) {
        // Disposal takes effect at once here: if one agent disposes another that comes later in
        // the walk, the later one is skipped, though its entry stays until the next simulated
        // frame.
        if (!member.agent || agentsToDispose.contains(id)) {
            continue;
        }
        call(member);
    }
}

void LsManager::ForEachSimulated(const std::function<void(IAgent&)>& visit) const {
    for (const auto& [id, member] : simulateAgents) {
        if (member.agent) {
            visit(*member.agent);
        }
    }
    for (const auto& [id, member] : lateSimulateAgents) {
        // An agent with both roles was already visited above. Agents waiting for disposal are
        // still visited.
        if (member.agent && !simulateAgents.contains(id)) {
            visit(*member.agent);
        }
    }
}

void LsManager::RenderedFrame() {
    if (paused.Value()) {
        return;
    }
    RunPhase(visualizeAgents, [](const Member& member) { member.visualize->Visualize(); });
}

void LsManager::LateRenderedFrame() {
    if (paused.Value()) {
        return;
    }
    RunPhase(lateVisualizeAgents, [](const Member& member) { member.lateVisualize->LateVisualize(); });
}

void LsManager::FixedStep(float stepSeconds) {
    // A loop started during a step runs from the next step on.
    size_t count = loops.size();
    // Indexing stays valid when a step adds a loop and the vector reallocates, which would break
    // an iterator.
    for (size_t i = 0; i < count; ++i) {
        // An exception ends only that loop's step; the other loops still run.
        try {
            loops[i]->Step(stepSeconds);
        } catch (const std::exception& error) {
            Log::Error("[LsManager] {}", error.what());
        }
    }
}

} // namespace zorvan
