#pragma once

#include "core/Observable.h"
#include "framework/CancellationSource.h"

#include <memory>
#include <thread>

namespace zorvan::J {

namespace Internal {

/// A reader of items that arrive one at a time, such as a server stream of calls: `MoveNext` waits for the next item
/// and says whether there was one; `Current` is the item read last. It may block: it runs on a thread of its own.
template <typename T>
class IAsyncEnumerator {
public:
    virtual ~IAsyncEnumerator() = default;
    virtual const T& Current() const = 0;
    virtual bool MoveNext(const CancellationToken& cancel) = 0;
};

} // namespace Internal

/// At each subscription, reads `source` to its end on a background thread and passes each item, the end or the
/// reader's exception on from that thread: the subscriber hands them to the main thread itself. The subscriber is
/// attached before reading starts, so no item is lost. Disposing the subscription stops the items but not the
/// reading; the token or the end of the stream does. The reader is left to its owner.
template <typename T>
Observable<T> ToObservable(std::shared_ptr<Internal::IAsyncEnumerator<T>> source,
                           CancellationToken cancel = CancellationToken()) {
    return Observable<T>([source, cancel](const SubscriberPtr<T>& down) {
        std::thread([source, cancel, down] {
            try {
                while (source->MoveNext(cancel)) {
                    down->OnNext(source->Current());
                }
            } catch (...) {
                down->OnError(std::current_exception());
                return;
            }
            down->OnCompleted();
        }).detach();
    });
}

} // namespace zorvan::J
