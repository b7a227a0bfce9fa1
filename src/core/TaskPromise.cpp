/*
 * Decides when a coroutine frame is destroyed. An owner's Release or a link's Dispose destroys a
 * suspended frame at once but only marks a running one abandoned; the awaiters then destroy it at
 * its next suspension. Detached frames sit in a shared list until DestroyFrame unlinks them.
 */
#include "core/TaskPromise.h"

#include "core/ExceptionMessage.h"
#include "core/Log.h"

namespace zorvan::detail {

namespace {

std::list<std::shared_ptr<TaskLink>>& DetachedFrames() {
    // Never destroyed: frames still waiting at exit are left alone rather than destroyed after what they use.
    static auto* frames = new std::list<std::shared_ptr<TaskLink>>;
    return *frames;
}

bool IsEmptyStream(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const EmptyStreamError&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

void ReportTaskError(const std::exception_ptr& error) {
    if (IsEmptyStream(error))
        Log::Info("[Task] Ended: {}", ExceptionMessage(error));
    else
        Log::Error("[Task] {}", ExceptionMessage(error));
}

void TaskLink::Dispose() {
    if (!frame || promise->finished || promise->abandoned)
        return;
    if (promise->running) {
        promise->abandoned = true;
        return;
    }
    promise->DestroyFrame();
}

bool TaskLink::IsDisposed() const {
    return !frame || promise->abandoned;
}

Disposable PromiseBase::Detach() {
    if (finished) {
        if (error && !errorTaken)
            ReportTaskError(error);
        // A finished frame rests at its final suspension, so nothing else would free it.
        self.destroy();
        return {};
    }
    continuation = {};
    link = std::make_shared<TaskLink>(self, *this);
    auto& frames = DetachedFrames();
    // List iterators survive other insertions and erasures, so Unlink can erase by the stored
    // place.
    link->place = frames.insert(frames.end(), link);
    return Disposable(link);
}

void PromiseBase::Unlink() {
    if (!link)
        return;
    // Handles may outlive the frame; the cleared field turns their Dispose into a no-op.
    link->frame = {};
    DetachedFrames().erase(link->place);
    link.reset();
}

void PromiseBase::DestroyFrame() {
    auto frame = self;
    Unlink();
    // Last: the frame holds this promise.
    frame.destroy();
}

void PromiseBase::Release() {
    if (finished) {
        if (error && !errorTaken)
            ReportTaskError(error);
        self.destroy();
        return;
    }
    // Whoever awaited this frame must not be resumed by it once the owner is gone.
    continuation = {};
    if (running) {
        abandoned = true;
        return;
    }
    self.destroy();
}

} // namespace zorvan::detail
