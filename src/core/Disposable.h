#pragma once

#include <functional>
#include <memory>

namespace zorvan {

class CompositeDisposable;

/// What a disposable handle points at: something that can be ended once.
class DisposableState {
public:
    virtual ~DisposableState() = default;
    /// Ends it. Only the first call acts; later calls, also from inside the first, do nothing.
    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;
};

/// A handle to a subscription, timer, task or any other thing that can be ended. Copies share the thing; dropping a
/// handle does not end it (own it with `CompositeDisposable` or `SerialDisposable` for that). An empty handle
/// disposes nothing and reads as disposed.
class Disposable {
public:
    Disposable() = default;
    /// Runs `action` once, at the first `Dispose`.
    explicit Disposable(std::function<void()> action);
    explicit Disposable(std::shared_ptr<DisposableState> state) : state(std::move(state)) {}

    void Dispose() const {
        // A local reference, because the thing may drop the last handle to itself while it ends.
        if (auto keep = state)
            keep->Dispose();
    }
    bool IsDisposed() const { return !state || state->IsDisposed(); }
    bool IsEmpty() const { return !state; }

    /// Hands the thing to `group`, which ends it when the group is cleared or ends. Returns this handle.
    Disposable AddTo(CompositeDisposable& group) const;

    bool operator==(const Disposable& other) const { return state == other.state; }

private:
    std::shared_ptr<DisposableState> state;
};

/// A disposable that only remembers whether it was disposed: a cancellation flag that can be shared.
class BooleanDisposable : public Disposable {
public:
    BooleanDisposable() : Disposable(std::function<void()>{}) {}
};

} // namespace zorvan
