#pragma once

#include "core/CompositeDisposable.h"
#include "core/ReactiveProperty.h"
#include "framework/loader/Progress.h"

#include <memory>
#include <optional>

namespace zorvan::J {

/// A progress value that hands out weighted shares of itself: each child's change from its last value, times its
/// weight, moves this one. Reports deep in a tree move every ancestor by the product of the weights on the way.
class DividableProgress final : public IProgress, public std::enable_shared_from_this<DividableProgress> {
public:
    static std::shared_ptr<DividableProgress> Make() { return std::make_shared<DividableProgress>(); }

    float Value() const { return inner.Value(); }
    void Report(float value) override { inner.Set(value); }
    void ReportDelta(float delta) { inner.Set(inner.Value() + delta); }
    /// The current value at once, then each change.
    Observable<float> AsObservable() const { return inner; }
    Disposable Subscribe(std::function<void(float)> onValue) const { return inner.Subscribe(std::move(onValue)); }
    /// Cuts every child off and ends the value stream.
    void Dispose();

    /// A child worth `weight` of this progress, starting at 0.
    std::shared_ptr<DividableProgress> Divide(float weight);
    /// A child worth `weight` of what is still missing.
    std::shared_ptr<DividableProgress> DivideRest(float weight) { return Divide((1 - Value()) * weight); }

    /// Keeps `forward` for as long as this progress lives or until `Dispose`.
    void Hold(Disposable forward) { held.Add(std::move(forward)); }

private:
    ReactiveProperty<float> inner{0.0f};
    std::optional<CompositeDisposable> cancel;
    CompositeDisposable held;
};

} // namespace zorvan::J
