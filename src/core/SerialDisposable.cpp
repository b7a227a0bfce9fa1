/*
 * Keeps one disposable in a state that the holder shares with the handles it gives out, so
 * disposing through either ends both. The state is updated before a held disposable is disposed,
 * since that call may come back into it.
 */
#include "core/SerialDisposable.h"

namespace zorvan {

class SerialDisposable::State final : public DisposableState {
public:
    void Set(Disposable next) {
        if (disposed) {
            next.Dispose();
            return;
        }
        Disposable previous = std::move(current);
        current = std::move(next);
        // A nested Set or Dispose from here already finds the new value in place.
        previous.Dispose();
    }
    void Dispose() override {
        if (disposed)
            return;
        disposed = true;
        Disposable last = std::move(current);
        current = Disposable();
        last.Dispose();
    }
    bool IsDisposed() const override { return disposed; }

    Disposable current;
    bool disposed = false;
};

SerialDisposable::SerialDisposable() : state(std::make_shared<State>()) {}

SerialDisposable::~SerialDisposable() {
    Dispose();
}

SerialDisposable& SerialDisposable::operator=(SerialDisposable&& other) noexcept {
    if (this != &other) {
        Dispose();
        state = std::move(other.state);
    }
    return *this;
}

void SerialDisposable::Set(Disposable next) const {
    // The local reference keeps the state alive should the disposal destroy this holder. A
    // moved-from holder has no state, so it disposes what it is given.
    if (auto keep = state)
        keep->Set(std::move(next));
    else
        next.Dispose();
}

Disposable SerialDisposable::Current() const {
    return state ? state->current : Disposable();
}

void SerialDisposable::Dispose() const {
    if (auto keep = state)
        keep->Dispose();
}

bool SerialDisposable::IsDisposed() const {
    return !state || state->disposed;
}

Disposable SerialDisposable::Handle() const {
    return Disposable(state);
}

} // namespace zorvan
