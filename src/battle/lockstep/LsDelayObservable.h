#pragma once

#include "battle/lockstep/LsObservable.h"

#include <memory>

namespace zorvan {

/// Every value of `source`, each `delay` of battle time after it came, in order. An ending of the source waits for
/// the values still under way; disposing drops what is pending (their timers still run, but pass nothing on).
template <typename T>
class LsDelayObservable {
public:
    static Observable<T> Create(Observable<T> source, FixedPoint delay) {
        return Observable<T>([source, delay](const SubscriberPtr<T>& down) {
            auto state = std::make_shared<Delay>();
            state->observer = down;
            state->delay = delay;
            std::weak_ptr<Delay> weak = state;
            down->Add(Disposable([weak] {
                if (auto live = weak.lock()) {
                    live->Dispose();
                }
            }));
            state->cancel = source.Subscribe([state](const T& value) { state->OnNext(value); },
                                             [state](std::exception_ptr error) { state->OnError(error); },
                                             [state] { state->OnCompleted(); });
            // The state lives as long as the source's subscription or a pending timer holds it.
        });
    }

private:
    struct Delay : std::enable_shared_from_this<Delay> {
        SubscriberPtr<T> observer;
        FixedPoint delay;
        Disposable cancel;
        bool disposed = false;
        int pending = 0;
        std::exception_ptr pendingError;
        bool pendingComplete = false;

        void OnNext(const T& value) {
            ++pending;
            auto self = this->shared_from_this();
            // Not cancelled by `Dispose`: a pending timer still fires and then passes nothing on.
            LsObservable::Timer(delay).Subscribe([self, value](int32_t) { self->Release(value); });
        }
        void Release(const T& value) {
            --pending;
            if (disposed) {
                return;
            }
            observer->OnNext(value);
            if (pending == 0) {
                if (pendingError) {
                    observer->OnError(pendingError);
                    Dispose();
                } else if (pendingComplete) {
                    observer->OnCompleted();
                    Dispose();
                }
            }
        }
        void OnError(std::exception_ptr error) {
            if (pending == 0) {
                observer->OnError(error);
                Dispose();
            } else {
                pendingError = error;
            }
        }
        void OnCompleted() {
            if (pending == 0) {
                observer->OnCompleted();
                Dispose();
            } else {
                pendingComplete = true;
            }
        }
        void Dispose() {
            if (disposed) {
                return;
            }
            disposed = true;
            pendingError = nullptr;
            pendingComplete = false;
            cancel.Dispose();
        }
    };
};

/// `LsDelayObservable<T>::Create`.
template <typename T>
Observable<T> LsDelay(Observable<T> source, FixedPoint delay) {
    return LsDelayObservable<T>::Create(std::move(source), delay);
}

} // namespace zorvan
