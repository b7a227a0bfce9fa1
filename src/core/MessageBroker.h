#pragma once

#include "core/MainQueue.h"
#include "core/Subject.h"

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace zorvan {

/// Typed publish and receive: each message goes to the receivers of its type. `Publish` may be called on any
/// thread; delivery always happens on the game thread, through the main queue, in the order of publishing.
/// `Dispose` completes every receiver and drops messages still on their way.
class MessageBroker {
public:
    MessageBroker();
    ~MessageBroker();
    MessageBroker(const MessageBroker&) = delete;
    MessageBroker& operator=(const MessageBroker&) = delete;

    template <typename T>
    void Publish(T message) const {
        MainQueue::Instance().Post([weak = std::weak_ptr(state), message = std::move(message)] {
            if (auto live = weak.lock())
                live->template Deliver<T>(message);
        });
    }

    /// The stream of messages of type `T`. Subscribe on the game thread.
    template <typename T>
    Observable<T> Receive() const {
        return Observable<T>([weak = std::weak_ptr(state)](const SubscriberPtr<T>& subscriber) {
            auto live = weak.lock();
            if (!live || live->disposed) {
                subscriber->OnCompleted();
                return;
            }
            live->template Channel<T>().Subscribe(subscriber);
        });
    }

    void Dispose() const;

private:
    struct State {
        template <typename T>
        Subject<T>& Channel() {
            auto holder = Find(typeid(T));
            if (!holder) {
                holder = std::make_shared<Holder<T>>();
                channels.emplace_back(typeid(T), holder);
            }
            return static_cast<Holder<T>&>(*holder).subject;
        }
        template <typename T>
        void Deliver(const T& message) {
            if (disposed)
                return;
            // A local reference: a receiver may dispose the broker while it is notified.
            if (auto holder = Find(typeid(T)))
                static_cast<Holder<T>&>(*holder).subject.OnNext(message);
        }

        struct HolderBase {
            virtual ~HolderBase() = default;
            virtual void Complete() = 0;
        };
        template <typename T>
        struct Holder final : HolderBase {
            void Complete() override { subject.OnCompleted(); }
            Subject<T> subject;
        };

        std::shared_ptr<HolderBase> Find(std::type_index type) const {
            for (const auto& [key, holder] : channels)
                if (key == type)
                    return holder;
            return nullptr;
        }

        // In the order the types were first received, which is the order `Dispose` completes them in.
        std::vector<std::pair<std::type_index, std::shared_ptr<HolderBase>>> channels;
        bool disposed = false;
    };

    std::shared_ptr<State> state;
};

} // namespace zorvan
