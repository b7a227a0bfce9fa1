#pragma once

#include "core/Disposable.h"

#include <functional>
#include <memory>

namespace zorvan {

namespace detail {
struct CancellationState;
}

/// The listening side of a cancellation: whoever holds it can ask whether the work was cancelled and be told when it
/// is. An empty token is never cancelled. Any thread may ask; registering and cancelling happen on the main thread.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const;
    /// Runs `action` when the source is cancelled (at once when it already is). Disposing the result unregisters.
    Disposable Register(std::function<void()> action) const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> state;
};

/// Cancels every piece of work that holds one of its tokens, once.
class CancellationSource {
public:
    CancellationSource();

    CancellationToken Token() const { return CancellationToken(state); }
    void Cancel() const;
    bool IsCancellationRequested() const;

private:
    std::shared_ptr<detail::CancellationState> state;
};

} // namespace zorvan
