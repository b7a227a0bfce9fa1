#pragma once

#include "core/HotStream.h"
#include "core/SubjectBase.h"

#include <deque>
#include <limits>

namespace zorvan {

namespace detail {

template <typename T>
struct ReplayState : HotStream<T> {
    explicit ReplayState(size_t bufferSize) : bufferSize(std::max<size_t>(bufferSize, 1)) {}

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

} // namespace detail

/// A subject that keeps what passed through it (the last `bufferSize` values, all by default) and replays it, with
/// the ending if there was one, to each new observer before it joins the live stream.
template <typename T>
class ReplaySubject : public detail::SubjectBase<T, detail::ReplayState<T>> {
public:
    explicit ReplaySubject(size_t bufferSize = std::numeric_limits<size_t>::max())
        : ReplaySubject::SubjectBase(std::make_shared<detail::ReplayState<T>>(bufferSize)) {}

    void OnNext(T value) const {
        auto live = this->state;
        if (live->stopped)
            return;
        live->values.push_back(value);
        if (live->values.size() > live->bufferSize) {
            live->values.pop_front();
            ++live->dropped;
        }
        live->Emit(value);
    }
};

} // namespace zorvan
