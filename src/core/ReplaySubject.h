#pragma once

#include "core/HotStream.h"
#include "core/Observable.h"

#include <deque>
#include <limits>

namespace zorvan {

/// A subject that keeps what passed through it (the last `bufferSize` values, all by default) and replays it, with
/// the ending if there was one, to each new observer before it joins the live stream.
template <typename T>
class ReplaySubject : public Observable<T> {
public:
    explicit ReplaySubject(size_t bufferSize = std::numeric_limits<size_t>::max())
        : ReplaySubject(std::make_shared<State>(bufferSize)) {}
    ~ReplaySubject() {
        if (state)
            state->observers->Release();
    }
    ReplaySubject(const ReplaySubject&) = delete;
    ReplaySubject& operator=(const ReplaySubject&) = delete;
    ReplaySubject(ReplaySubject&&) noexcept = default;

    void OnNext(T value) const {
        auto live = state;
        if (live->stopped)
            return;
        live->values.push_back(value);
        if (live->values.size() > live->bufferSize) {
            live->values.pop_front();
            ++live->dropped;
        }
        live->Emit(value);
    }
    void OnError(std::exception_ptr error) const {
        auto live = state;
        if (!live->stopped)
            live->Fail(std::move(error));
    }
    void OnCompleted() const {
        auto live = state;
        if (!live->stopped)
            live->Complete();
    }

    bool HasObservers() const { return state->observers->Any(); }
    Observable<T> AsObservable() const { return *this; }

private:
    struct State : detail::HotStream<T> {
        explicit State(size_t bufferSize) : bufferSize(std::max<size_t>(bufferSize, 1)) {}

        void Subscribe(const SubscriberPtr<T>& subscriber) {
            // Walked by position, so that values pushed by the observer during the replay are replayed too, in order.
            for (size_t position = dropped;; ++position) {
                position = std::max(position, dropped);
                if (position >= dropped + values.size())
                    break;
                if (subscriber->IsStopped())
                    return;
                T value = values[position - dropped];
                subscriber->OnNext(value);
            }
            this->Join(subscriber);
        }

        std::deque<T> values;
        size_t bufferSize;
        size_t dropped = 0;
    };

    explicit ReplaySubject(std::shared_ptr<State> state)
        : Observable<T>([state](const SubscriberPtr<T>& subscriber) { state->Subscribe(subscriber); }),
          state(std::move(state)) {}

    std::shared_ptr<State> state;
};

} // namespace zorvan
