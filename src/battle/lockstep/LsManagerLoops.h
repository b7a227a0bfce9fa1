#pragma once

// The two loops that feed the frame driver. Only LsManager's own files include this.

#include "battle/lockstep/LsManager.h"
#include "core/Disposable.h"

#include <deque>

namespace zorvan {

/// A routine run once per fixed engine step for as long as the manager lives.
class LsManager::Loop {
public:
    virtual ~Loop() = default;
    virtual void Step(float stepSeconds) = 0;
};

/// Paces frames by the engine's fixed step: at most one frame per step, when 0.1 s of real time has gathered.
class LsManager::LocalLoop final : public LsManager::Loop {
public:
    explicit LocalLoop(LsManager& manager) : manager(manager) {}
    ~LocalLoop() override { sending.Dispose(); }
    void Step(float stepSeconds) override;

private:
    LsManager& manager;
    int runs = 0;
    float idleTime = 0;
    proto::GameFrame nextFrame;
    Disposable sending;
};

/// Plays the frames a room server sends, through a buffer that grows at every underrun.
class LsManager::RemoteLoop final : public LsManager::Loop {
public:
    explicit RemoteLoop(LsManager& manager) : manager(manager) {}
    ~RemoteLoop() override {
        arriving.Dispose();
        sending.Dispose();
    }
    void Step(float stepSeconds) override;

private:
    void PlayHead();
    std::chrono::microseconds Elapsed() const;

    LsManager& manager;
    RemoteFrameLink* link = nullptr;
    int runs = 0;
    std::deque<proto::GameFrame> queue;
    LsState state = LsState::Stopped;
    int buffer = 1;
    int halfBuffer = 0;
    std::chrono::microseconds nextFrameTime{0};
    std::chrono::microseconds started{0};
    Disposable arriving;
    Disposable sending;
};

} // namespace zorvan
