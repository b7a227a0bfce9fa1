#include "core/Disposable.h"

#include "core/CompositeDisposable.h"

namespace zorvan {

namespace {

class ActionDisposable final : public DisposableState {
public:
    explicit ActionDisposable(std::function<void()> action) : action(std::move(action)) {}

    void Dispose() override {
        if (disposed)
            return;
        disposed = true;
        // Moved out first, so that the action may drop the last handle to this state while it runs.
        auto run = std::move(action);
        action = nullptr;
        if (run)
            run();
    }
    bool IsDisposed() const override { return disposed; }

private:
    std::function<void()> action;
    bool disposed = false;
};

} // namespace

Disposable::Disposable(std::function<void()> action) : state(std::make_shared<ActionDisposable>(std::move(action))) {}

Disposable Disposable::AddTo(CompositeDisposable& group) const {
    group.Add(*this);
    return *this;
}

} // namespace zorvan
