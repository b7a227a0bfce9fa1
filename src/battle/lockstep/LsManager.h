#pragma once

#include "battle/lockstep/Agent.h"
#include "core/FixedPoint.h"
#include "core/OrderedMap.h"
#include "core/ReactiveProperty.h"
#include "core/Signal.h"
#include "core/Subject.h"
#include "protocol/lockstep/lockstep.pb.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace zorvan {

class RemoteFrameLink;

/// The battle clock: simulated time, the lockstep agents and their four phase lists, the pause state and the
/// player inputs. It advances the simulation one frame of exactly `DeltaTime` at a time, from a local loop paced by
/// real time or from a remote loop that plays the frames of a room server.
///
/// There is one live manager per battle; the static operations act on it. A test or a tool owns one and steps it
/// with `FixedStep` (the engine's fixed step) and `RenderedFrame` / `LateRenderedFrame`, or plays frames with
/// `NextFrame` directly.
class LsManager {
public:
    enum class LsState { Stopped = 0, Running = 1, FastForwarding = 2 };
    using Stopwatch = std::function<std::chrono::microseconds()>;

    /// One tenth: raw 429,496,730.
    static constexpr FixedPoint DeltaTime = FixedPoint::Tenth;
    /// `DeltaTime` as a float, for the local loop and for views that smooth towards the simulation.
    static constexpr float FloatDeltaTime = 0.1f;
    static constexpr std::chrono::microseconds DeltaTimeSpan{100000};

    LsManager();
    ~LsManager();
    LsManager(const LsManager&) = delete;
    LsManager& operator=(const LsManager&) = delete;

    /// The live manager, or null outside a battle.
    static LsManager* Instance();

    /// Ids start at 1 and are unique for the manager's life. Throws `InvalidOperationError` without a manager.
    static int NextAgentId();
    static void RegisterAgent(IAgent& agent);
    static void DisposeAgent(IAgent& agent);
    /// Drops every trace of an agent at once; for components that are destroyed while they may still be listed.
    static void ForgetAgent(IAgent& agent);

    /// Simulated time in seconds: n simulated frames make n times `DeltaTime`. 0 without a manager.
    static FixedPoint FrameTime();
    /// False once the remote loop has started.
    static Observable<bool> IsLocal();
    /// Writable; false pauses local play (the pause popup, the battle tutorial).
    static ReactiveProperty<bool>& IsSimulating();
    /// True while frames are held, or while local play is not simulating. Notifies on change only.
    static Observable<bool> IsPaused();
    static bool Paused();
    /// One value the first time the simulation is not paused (at once when it is not), then completion.
    static Observable<Signal> Pend();

    /// Holds the simulation for `duration`, rounded up to whole frames. Holds add up; 0 or less does nothing.
    static void Skip(FixedPoint duration);
    /// Frames still to be held.
    static int SkipCount();

    static void Send(const proto::UserInput& input);
    /// Every input applied in a simulated frame, in application order, from the subscription on.
    static Observable<proto::UserInput> Receive();

    /// Starts the local loop; it runs on every `FixedStep`.
    static void SyncLocal();
    /// Starts the remote loop over the room link set with `SetRemoteLink`.
    static void SyncRemote();
    static void SetRemoteLink(RemoteFrameLink* link);

    /// Plays one frame; `frame` may be null (a local frame without inputs).
    void NextFrame(const proto::GameFrame* frame);
    /// Sees every frame that a manager plays, before it is played: for tools that record a battle to replay it.
    static std::function<void(const proto::GameFrame* frame)> PlayedFrameWatch;
    /// One fixed step of the engine, `stepSeconds` of real time long: runs every loop once.
    void FixedStep(float stepSeconds);
    /// The visualize phase of a rendered frame, unless paused.
    void RenderedFrame();
    /// The late-visualize phase, after the frame's ordinary routines, unless paused.
    void LateRenderedFrame();

    /// Runs at the end of every simulated frame, after the late-simulate phase (the enemy scenario's step).
    void SetFrameEnd(std::function<void()> step);
    /// The remote loop's monotonic stopwatch; steady clock by default.
    void SetStopwatch(Stopwatch stopwatch);

    /// Frames played so far, held ones included.
    int FramesPlayed() const { return framesPlayed; }
    /// Every agent of the simulate and late-simulate lists, once each, in list order; for the state dump.
    void ForEachSimulated(const std::function<void(IAgent&)>& visit) const;

    /// Agents in the phase list of each role; for tests and the state dump.
    size_t SimulateCount() const { return simulateAgents.size(); }
    size_t LateSimulateCount() const { return lateSimulateAgents.size(); }
    size_t VisualizeCount() const { return visualizeAgents.size(); }
    size_t LateVisualizeCount() const { return lateVisualizeAgents.size(); }

private:
    class Loop;
    class LocalLoop;
    class RemoteLoop;
    friend class LocalLoop;
    friend class RemoteLoop;

    struct Member {
        IAgent* agent = nullptr;
        ISimulate* simulate = nullptr;
        ILateSimulate* lateSimulate = nullptr;
        IVisualize* visualize = nullptr;
        ILateVisualize* lateVisualize = nullptr;
        std::shared_ptr<IAgent> keep;
    };
    using AgentSet = OrderedMap<int, Member>;

    static LsManager& Live();
    static Member MemberOf(IAgent& agent);
    void UpdateAgents();
    void UpdatePaused();
    template <typename F>
    void RunPhase(AgentSet& list, F call);

    int agentIdCounter = 0;
    int framesPlayed = 0;
    AgentSet agentsToRegister;
    AgentSet agentsToDispose;
    AgentSet simulateAgents;
    AgentSet lateSimulateAgents;
    AgentSet visualizeAgents;
    AgentSet lateVisualizeAgents;
    FixedPoint frameTime;
    ReactiveProperty<bool> local{true};
    ReactiveProperty<bool> simulating{true};
    ReactiveProperty<int> skip{0};
    std::vector<proto::UserInput> skipInputs;
    ReactiveProperty<bool> paused{false};
    Subject<proto::UserInput> send;
    Subject<proto::UserInput> receive;
    CompositeDisposable watches;
    std::function<void()> frameEnd;
    Stopwatch stopwatch;
    RemoteFrameLink* remoteLink = nullptr;
    std::vector<std::unique_ptr<Loop>> loops;
};

} // namespace zorvan
