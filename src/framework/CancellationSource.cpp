/*
 * Shares one state between a source and its tokens: the first Cancel sets the flag and runs the
 * registered actions, and later calls do nothing.
 */
#include "framework/CancellationSource.h"

#include <atomic>
#include <map>

namespace zorvan {

namespace detail {

struct CancellationState {
    std::atomic<bool> cancelled{false};
    int nextId = 0;
    std::map<int, std::function<void()>> actions;
};

} // namespace detail

bool CancellationToken::IsCancellationRequested() const {
    return state && state->cancelled;
}

Disposable CancellationToken::Register(std::function<void()> action) const {
    if (!state) {
        return {};
    }
    // Registering after cancellation runs the action at once, so a late caller does not miss it.
    if (state->cancelled) {
        action();
        return {};
    }
    int id = state->nextId++;
    state->actions.emplace(id, std::move(action));
    // The weak reference lets a registration outlive the state without keeping it alive.
    return Disposable([weak = std::weak_ptr(state), id] {
        if (auto live = weak.lock()) {
            live->actions.erase(id);
        }
    });
}

CancellationSource::CancellationSource() : state(std::make_shared<detail::CancellationState>()) {}

void CancellationSource::Cancel() const {
    if (state->cancelled.exchange(true)) {
        return;
    }
    // Moved out first, so an action that disposes a registration does not erase from the map being
    // walked.
    auto actions = std::move(state->actions);
    state->actions.clear();
    for (auto& [id, action] : actions) {
        action();
    }
}

bool CancellationSource::IsCancellationRequested() const {
    return state->cancelled;
}

} // namespace zorvan
