#pragma once

#include "core/MainQueue.h"
#include "core/Observable.h"

namespace zorvan {

template <typename T>
Observable<T> Observable<T>::ObserveOnMainThread() const {
    return Observable([source = *this](const SubscriberPtr<T>& down) {
        // The upstream callbacks may run on another thread: they only post, and the subscriber is touched on the
        // game thread when the queue is drained, where a disposed subscription drops what was still on its way.
        down->Add(source.Subscribe(
            [down](const T& value) { MainQueue::Instance().Post([down, value] { down->OnNext(value); }); },
            [down](std::exception_ptr error) { MainQueue::Instance().Post([down, error] { down->OnError(error); }); },
            [down] { MainQueue::Instance().Post([down] { down->OnCompleted(); }); }));
    });
}

} // namespace zorvan
