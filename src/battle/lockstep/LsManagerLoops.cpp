/*
 * Feeds LsManager::NextFrame from one of two sources, one engine step at a time. The local loop
 * gathers sent inputs into frames of its own and plays one when enough time has passed. The remote
 * loop forwards inputs to the room link, queues the frames that arrive and plays them by the
 * manager's stopwatch. Both spend run 1 on setup and subscribe to the input stream on run 2.
 */
#include "battle/lockstep/LsManagerLoops.h"

#include "battle/lockstep/RemoteFrameLink.h"
#include "core/InvalidOperationError.h"
#include "core/Log.h"

namespace zorvan {

void LsManager::LocalLoop::Step(float stepSeconds) {
    ++runs;
    if (runs == 1) {
        manager.simulating.Set(true);
        manager.local.Set(true);
        return;
    }
    if (runs == 2) {
        idleTime = 0;
        nextFrame = proto::GameFrame();
        sending = manager.send.Subscribe([this](const proto::UserInput& input) {
            // Dropped while local play is paused.
            if (manager.simulating.Value()) {
                *nextFrame.add_inputs() = input;
            }
        });
    }
    // Paused steps add nothing to idleTime, so resuming brings no burst of frames.
    if (!manager.simulating.Value()) {
        return;
    }
    idleTime += stepSeconds;
    if (idleTime < FloatDeltaTime) {
        return;
    }
    // The rest is kept: with steps of 0.04 s the third reaches 0.12, plays a frame and leaves
    // 0.02.
    idleTime -= FloatDeltaTime;
    // Replace the frame before playing it, so that input sent meanwhile lands in the next one.
    proto::GameFrame frame = std::move(nextFrame);
    nextFrame = proto::GameFrame();
    nextFrame.set_frameid(frame.frameid() + 1);
    manager.NextFrame(&frame);
}

std::chrono::microseconds LsManager::RemoteLoop::Elapsed() const {
    return manager.stopwatch() - started;
}

void LsManager::RemoteLoop::PlayHead() {
    // Callers make sure the queue is not empty, since front() on an empty deque is undefined.
    proto::GameFrame frame = std::move(queue.front());
    queue.pop_front();
    manager.NextFrame(&frame);
}

void LsManager::RemoteLoop::Step(float) {
    ++runs;
    if (runs == 1) {
        link = manager.remoteLink;
        if (!link) {
            throw InvalidOperationError("The remote loop has no room link.");
        }
        manager.local.Set(false);
        // Subscribed before the ready message goes out, so that no frame sent in answer to it is
        // missed.
        arriving = link->Frames().Subscribe([this](const proto::GameFrame& frame) { queue.push_back(frame); });
        link->SendResourceReady();
        return;
    }
    if (!link) {
        return;
    }
    if (runs == 2) {
        sending = manager.send.Subscribe([this](const proto::UserInput& input) { link->SendUserInput(input); });
        state = LsState::Stopped;
        buffer = 1;
        halfBuffer = 0;
        nextFrameTime = std::chrono::microseconds{0};
        started = manager.stopwatch();
    }
    int queued = static_cast<int>(queue.size());
    switch (state) {
    case LsState::Stopped:
        if (queued > halfBuffer) {
            Log::Warning("[LsManager] Start: frame={} queue={} buffer={}", queue.front().frameid(), queued, buffer);
            state = LsState::Running;
            nextFrameTime = Elapsed() + DeltaTimeSpan;
            PlayHead();
        }
        break;
    case LsState::Running:
        if (Elapsed() >= nextFrameTime) {
            if (queue.empty()) {
                Log::Info("[LsManager] Stop");
                state = LsState::Stopped;
                // Each underrun raises the buffer: at 2, halfBuffer is 1, so two frames must be
                // queued before play restarts.
                buffer += 1;
                halfBuffer = buffer / 2;
            } else {
                Log::Info("[LsManager] Run: frame={} queue={} buffer={}", queue.front().frameid(), queued, buffer);
                // Counted from the due time, not from now, so a late step does not shift the
                // schedule.
                nextFrameTime += DeltaTimeSpan;
                PlayHead();
            }
        } else if (queued > buffer) {
            // Fast-forwarding plays one frame per step whatever the clock says. With buffer 3 and
            // halfBuffer 1, four queued frames start it, and if none arrive it plays three and
            // stops at one.
            state = LsState::FastForwarding;
        }
        break;
    case LsState::FastForwarding:
        if (queued > halfBuffer) {
            Log::Warning("[LsManager] FF: frame={} queue={} buffer={}", queue.front().frameid(), queued, buffer);
            nextFrameTime = Elapsed() + DeltaTimeSpan;
            PlayHead();
        } else {
            state = LsState::Running;
        }
        break;
    }
}

} // namespace zorvan
