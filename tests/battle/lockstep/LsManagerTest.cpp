#include "battle/lockstep/LsManager.h"

#include "battle/lockstep/LsAgent.h"
#include "battle/lockstep/LsRand.h"
#include "battle/lockstep/RemoteFrameLink.h"
#include "core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvan {
namespace {

/// Writes its name into a shared journal in every phase it runs.
class Probe final : public LsAgent, public ISimulate, public ILateSimulate, public IVisualize {
public:
    Probe(std::vector<std::string>& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void Simulate() override {
        journal.push_back(name);
        if (onSimulate) {
            onSimulate();
        }
    }
    void LateSimulate() override { journal.push_back(name + ".late"); }
    void Visualize() override { journal.push_back(name + ".view"); }

    std::function<void()> onSimulate;
    int registered = 0;
    int disposed = 0;

protected:
    void OnRegister() override { ++registered; }
    void OnDispose() override { ++disposed; }

private:
    std::vector<std::string>& journal;
    std::string name;
};

proto::UserInput Input(int unitId) {
    proto::UserInput input;
    input.mutable_retreat()->set_unitid(unitId);
    return input;
}

proto::GameFrame Frame(int id, std::vector<int> units, int seed = 0) {
    proto::GameFrame frame;
    frame.set_frameid(id);
    frame.set_seed(seed);
    for (int unit : units) {
        *frame.add_inputs() = Input(unit);
    }
    return frame;
}

void Play(LsManager& manager, const proto::GameFrame& frame) {
    manager.NextFrame(&frame);
}

struct Received {
    explicit Received(std::vector<int>& into) {
        handle = LsManager::Receive().Subscribe(
            [&into](const proto::UserInput& input) { into.push_back(input.retreat().unitid()); });
    }
    Disposable handle;
};

TEST(LsManager, FrameTimeCountsSimulatedFramesOnly) {
    LsManager manager;
    for (int i = 0; i < 30; ++i) {
        manager.NextFrame(nullptr);
    }
    EXPECT_EQ(LsManager::FrameTime().raw, 30 * int64_t{429'496'730});
    // 0.25 s holds 3 frames, a second hold adds to it, and 0 or less changes nothing.
    LsManager::Skip(FixedPoint(1) / FixedPoint(4));
    LsManager::Skip(LsManager::DeltaTime);
    LsManager::Skip(FixedPoint::Zero);
    LsManager::Skip(FixedPoint(-1));
    EXPECT_EQ(LsManager::SkipCount(), 4);
    for (int i = 0; i < 4; ++i) {
        manager.NextFrame(nullptr);
    }
    EXPECT_EQ(LsManager::FrameTime().raw, 30 * int64_t{429'496'730});
    manager.NextFrame(nullptr);
    EXPECT_EQ(LsManager::FrameTime().raw, 31 * int64_t{429'496'730});
}

TEST(LsManager, HeldInputsComeFirstAndHeldSeedsAreLost) {
    LsManager manager;
    std::vector<int> seen;
    Received received(seen);
    LsManager::Skip(FixedPoint(2) / FixedPoint(10));
    bool pended = false;
    Disposable pend = LsManager::Pend().Subscribe([&] {
        pended = true;
        // Fires inside the count-down of the last held frame, before anything of the next frame.
        EXPECT_TRUE(seen.empty());
        EXPECT_EQ(LsManager::SkipCount(), 0);
    });
    Play(manager, Frame(0, {1, 2}, 77));
    EXPECT_FALSE(pended);
    Play(manager, Frame(1, {3}));
    EXPECT_TRUE(pended);
    EXPECT_TRUE(seen.empty());
    LsRand::SetSeed(5);
    uint32_t expected = static_cast<uint32_t>(LsRand::Range(0, 1 << 30));
    LsRand::SetSeed(5);
    Play(manager, Frame(2, {4}));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    // The held seed 77 was not used: the sequence goes on from seed 5.
    EXPECT_EQ(static_cast<uint32_t>(LsRand::Range(0, 1 << 30)), expected);
    Play(manager, Frame(3, {}, 9));
    LsRand::SetSeed(9);
    int32_t fromNine = LsRand::Range(0, 1 << 30);
    Play(manager, Frame(4, {}, 9));
    EXPECT_EQ(LsRand::Range(0, 1 << 30), fromNine);
}

TEST(LsManager, RegistrationsAndDisposalsTakeEffectAtFrameStart) {
    LsManager manager;
    std::vector<std::string> journal;
    auto a = LsAgent::Create<Probe>(true, journal, "a");
    auto b = LsAgent::Create<Probe>(false, journal, "b");
    auto ghost = LsAgent::Create<Probe>(true, journal, "ghost");
    ghost->Dispose();
    b->Register();
    // Registered and disposed before the frame start: never runs, but both hooks ran.
    EXPECT_EQ(ghost->registered, 1);
    EXPECT_EQ(ghost->disposed, 1);
    manager.RenderedFrame();
    EXPECT_TRUE(journal.empty()) << "visualize lists fill only at a frame start";
    manager.NextFrame(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a.late", "b.late"}));

    // Disposed in a phase: skipped by every later phase run until the next frame start removes it.
    journal.clear();
    auto c = LsAgent::Create<Probe>(false, journal, "c");
    a->onSimulate = [&] {
        b->Dispose();
        c->Register();
    };
    manager.NextFrame(nullptr);
    manager.RenderedFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "a.late", "a.view"}));
    journal.clear();
    a->onSimulate = nullptr;
    manager.NextFrame(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "c", "a.late", "c.late"}));
    EXPECT_EQ(manager.SimulateCount(), 2u);

    // Registering twice runs the hook once; once disposed, an agent never comes back.
    a->Register();
    EXPECT_EQ(a->registered, 1);
    b->Register();
    manager.NextFrame(nullptr);
    EXPECT_EQ(manager.SimulateCount(), 2u);
}

TEST(LsManager, AgentDisposedBeforeItsFirstRegisterStaysOut) {
    LsManager manager;
    std::vector<std::string> journal;
    auto agent = LsAgent::Create<Probe>(false, journal, "late");
    agent->Dispose();
    agent->Register();
    manager.NextFrame(nullptr);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(agent->IsRegistered());
    EXPECT_EQ(agent->registered, 0);
    EXPECT_EQ(agent->disposed, 1);
}

TEST(LsManager, DisposedAndRegisteredAgainKeepsItsPlace) {
    // Only a component agent can come back; the driver's rule is tested through its request sets.
    class Rejoining final : public ISimulate {
    public:
        Rejoining(std::vector<std::string>& journal, std::string name)
            : id(LsManager::NextAgentId()), journal(journal), name(std::move(name)) {}
        int AgentId() const override { return id; }
        bool IsRegistered() const override { return true; }
        bool IsDisposed() const override { return false; }
        void Register() override { LsManager::RegisterAgent(*this); }
        void Dispose() override { LsManager::DisposeAgent(*this); }
        void Simulate() override { journal.push_back(name); }

    private:
        int id;
        std::vector<std::string>& journal;
        std::string name;
    };
    LsManager manager;
    std::vector<std::string> journal;
    Rejoining first(journal, "first");
    Rejoining second(journal, "second");
    first.Register();
    second.Register();
    manager.NextFrame(nullptr);
    first.Dispose();
    first.Register();
    journal.clear();
    manager.NextFrame(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    // Gone for a frame, it comes back at the end.
    first.Dispose();
    manager.NextFrame(nullptr);
    first.Register();
    journal.clear();
    manager.NextFrame(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"second", "first"}));
}

TEST(LsManager, LocalLoopPacesFramesAndDropsInputWhilePaused) {
    LsManager manager;
    std::vector<int> seen;
    Received received(seen);
    std::vector<bool> pauses;
    Disposable watch = LsManager::IsPaused().Subscribe([&](bool paused) { pauses.push_back(paused); });
    LsManager::SyncLocal();
    manager.FixedStep(0.02f); // first run
    LsManager::Send(Input(1));
    manager.FixedStep(0.02f); // second run: collects from here on
    LsManager::Send(Input(2));
    EXPECT_EQ(LsManager::FrameTime(), FixedPoint::Zero);
    for (int i = 0; i < 4; ++i) {
        manager.FixedStep(0.02f);
    }
    // 0.1 s of steps (up to float rounding) plays frame 0 with the input sent after collecting began.
    for (int i = 0; i < 2 && LsManager::FrameTime() == FixedPoint::Zero; ++i) {
        manager.FixedStep(0.02f);
    }
    EXPECT_EQ(LsManager::FrameTime(), LsManager::DeltaTime);
    EXPECT_EQ(seen, (std::vector<int>{2}));
    // A long step still plays one frame; the remainder carries over to the next step.
    manager.FixedStep(0.25f);
    EXPECT_EQ(LsManager::FrameTime(), LsManager::DeltaTime * 2);
    manager.FixedStep(0.0f);
    EXPECT_EQ(LsManager::FrameTime(), LsManager::DeltaTime * 3);

    LsManager::IsSimulating().Set(false);
    EXPECT_TRUE(LsManager::Paused());
    LsManager::Send(Input(3));
    manager.FixedStep(1.0f);
    EXPECT_EQ(LsManager::FrameTime(), LsManager::DeltaTime * 3);
    LsManager::IsSimulating().Set(true);
    manager.FixedStep(0.1f);
    manager.FixedStep(0.1f);
    EXPECT_EQ(seen, (std::vector<int>{2}));
    EXPECT_EQ(pauses, (std::vector<bool>{false, true, false}));
}

TEST(LsManager, LocalFrameIdsCountHeldFramesAndLateInputGoesToTheNextFrame) {
    LsManager manager;
    std::vector<int> seen;
    LsManager::SyncLocal();
    manager.FixedStep(0.1f);
    manager.FixedStep(0.1f); // frame 0
    // An input sent while a frame is simulated lands in the following frame.
    Disposable echo = LsManager::Receive().Subscribe([&](const proto::UserInput& input) {
        seen.push_back(input.retreat().unitid());
        if (input.retreat().unitid() == 1) {
            LsManager::Send(Input(2));
        }
    });
    LsManager::Send(Input(1));
    LsManager::Skip(LsManager::DeltaTime);
    manager.FixedStep(0.1f); // frame 1, held
    EXPECT_TRUE(seen.empty());
    manager.FixedStep(0.1f); // frame 2
    EXPECT_EQ(seen, (std::vector<int>{1}));
    manager.FixedStep(0.1f); // frame 3
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(LsManager::FrameTime(), LsManager::DeltaTime * 3);
}

class FakeLink final : public RemoteFrameLink {
public:
    Observable<proto::GameFrame> Frames() override { return frames.AsObservable(); }
    void SendResourceReady() override { ++ready; }
    void SendUserInput(const proto::UserInput& input) override { sent.push_back(input.retreat().unitid()); }

    Subject<proto::GameFrame> frames;
    int ready = 0;
    std::vector<int> sent;
};

TEST(LsManager, RemoteLoopBuffersAfterEveryUnderrun) {
    LsManager manager;
    FakeLink link;
    std::chrono::microseconds now{0};
    manager.SetStopwatch([&] { return now; });
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    LsManager::SetRemoteLink(&link);
    LsManager::SyncRemote();
    manager.FixedStep(0.02f);
    EXPECT_EQ(link.ready, 1);
    // In remote play the pause popup's write changes nothing.
    LsManager::IsSimulating().Set(false);
    EXPECT_FALSE(LsManager::Paused());
    LsManager::Send(Input(8));
    manager.FixedStep(0.02f);
    LsManager::Send(Input(9));
    EXPECT_EQ(link.sent, (std::vector<int>{9}));

    int nextId = 0;
    auto arrive = [&](int count) {
        for (int i = 0; i < count; ++i) {
            link.frames.OnNext(Frame(nextId++, {}));
        }
    };
    auto step = [&] {
        now += std::chrono::microseconds{20000};
        manager.FixedStep(0.02f);
    };
    auto frames = [] { return (LsManager::FrameTime() / LsManager::DeltaTime).RoundToInt(); };

    arrive(1);
    step();
    EXPECT_EQ(frames(), 1);
    EXPECT_EQ(lines.back(), "[LsManager] Start: frame=0 queue=1 buffer=1");
    // An underrun: buffer 2, half 1; play restarts once 2 frames wait.
    for (int i = 0; i < 5; ++i) {
        step();
    }
    EXPECT_EQ(lines.back(), "[LsManager] Stop");
    arrive(1);
    step();
    EXPECT_EQ(frames(), 1);
    arrive(1);
    step();
    EXPECT_EQ(frames(), 2);
    EXPECT_EQ(lines.back(), "[LsManager] Start: frame=1 queue=2 buffer=2");
    // Running and not yet due, more than `buffer` queued frames switch to fast-forward, one frame a step down to
    // half the buffer.
    arrive(3);
    step();
    EXPECT_EQ(frames(), 2);
    step();
    EXPECT_EQ(frames(), 3);
    EXPECT_EQ(lines.back(), "[LsManager] FF: frame=2 queue=4 buffer=2");
    step();
    step();
    step();
    EXPECT_EQ(frames(), 5);
    Log::SetSink({});
}

} // namespace
} // namespace zorvan
