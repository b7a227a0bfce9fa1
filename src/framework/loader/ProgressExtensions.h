#pragma once

#include "core/Rx.h"
#include "framework/loader/DividableProgress.h"

#include <cmath>
#include <memory>

namespace zorvan::J {

namespace ExtensionMethods {

/// Null for no sink; a `DividableProgress` itself; any other sink behind a new `DividableProgress` that reports to
/// it (its first 0 at once, then every change) for as long as the new object lives.
std::shared_ptr<DividableProgress> ToDividableProgress(const ProgressPtr& progress);

/// Estimated progress for work that reports none: each item of `reporter` takes a share of what is left, so that
/// after `countHint` items the value is `progressHint`; it reaches 1 only at completion. The source passes
/// unchanged. Without a sink or a reporter, the source itself.
template <typename T, typename R>
Observable<T> FakeProgress(const Observable<T>& source, const ProgressPtr& progress, const Observable<R>& reporter,
                           double countHint, double progressHint) {
    if (!progress || !reporter) {
        return source;
    }
    const double step = std::pow(1 - progressHint, 1 / countHint);
    return Observable<T>([source, progress, reporter, step](const SubscriberPtr<T>& down) {
        auto rest = std::make_shared<double>(1.0);
        Disposable ticks = reporter.Subscribe([progress, rest, step](const R&) {
            *rest *= step;
            progress->Report(static_cast<float>(1 - *rest));
        });
        down->Add(ticks);
        down->Add(source.Subscribe([down](const T& value) { down->OnNext(value); },
                                   [down, ticks](std::exception_ptr error) {
                                       ticks.Dispose();
                                       down->OnError(std::move(error));
                                   },
                                   [down, ticks, progress] {
                                       ticks.Dispose();
                                       progress->Report(1);
                                       down->OnCompleted();
                                   }));
    });
}

/// `FakeProgress` that ticks once per rendered frame.
template <typename T>
Observable<T> FakeProgressOnUpdate(const Observable<T>& source, const ProgressPtr& progress, double frameHint,
                                   double progressHint) {
    return FakeProgress(source, progress, Rx::EveryFrame(), frameHint, progressHint);
}

/// Estimated progress that ticks on each item of the source.
template <typename T>
Observable<T> FakeProgressOnNext(const Observable<T>& source, const ProgressPtr& progress, double countHint,
                                 double progressHint) {
    if (!progress) {
        return source;
    }
    const double step = std::pow(1 - progressHint, 1 / countHint);
    return Observable<T>([source, progress, step](const SubscriberPtr<T>& down) {
        auto rest = std::make_shared<double>(1.0);
        down->Add(source.Subscribe(
            [down, progress, rest, step](const T& value) {
                *rest *= step;
                progress->Report(static_cast<float>(1 - *rest));
                down->OnNext(value);
            },
            [down](std::exception_ptr error) { down->OnError(std::move(error)); },
            [down, progress] {
                progress->Report(1);
                down->OnCompleted();
            }));
    });
}

} // namespace ExtensionMethods

namespace Internal::ExtensionMethods {

/// The same stream; at completion the sink first gets 1. Nothing is reported for an error or a cancellation.
template <typename T>
Observable<T> ReportOnCompleted(const Observable<T>& source, const ProgressPtr& progress) {
    if (!progress) {
        return source;
    }
    return source.DoOnCompleted([progress] { progress->Report(1); });
}

} // namespace Internal::ExtensionMethods
} // namespace zorvan::J
