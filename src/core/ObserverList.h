#pragma once

#include "core/Subscriber.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorvan::detail {

/// The observers of a hot stream, in subscription order. Calls may add and remove observers while the list is being
/// walked: new ones are not reached by the walk under way, removed ones are skipped, and the list is compacted only
/// when no walk runs.
template <typename T>
class ObserverList : public std::enable_shared_from_this<ObserverList<T>> {
public:
    /// Adds `subscriber` and ties its removal to its subscription.
    void Add(const SubscriberPtr<T>& subscriber) {
        const uint64_t id = nextId++;
        entries.push_back({id, subscriber});
        subscriber->Add(Disposable([list = this->weak_from_this(), id] {
            if (auto live = list.lock())
                live->Remove(id);
        }));
    }

    /// Calls `call` with each observer that was there when the walk began and is still there.
    template <typename F>
    void ForEach(F&& call) {
        ++walking;
        struct Done {
            ObserverList& list;
            ~Done() {
                if (--list.walking == 0 && list.dirty)
                    list.Compact();
            }
        } done{*this};
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i) {
            if (!entries[i].subscriber)
                continue;
            SubscriberPtr<T> subscriber = entries[i].subscriber;
            if (!call(subscriber))
                break;
        }
    }

    /// Drops every observer without notifying it.
    void Release() {
        // Taken out first: freeing a subscriber may run code that touches this list.
        std::vector<SubscriberPtr<T>> released;
        for (auto& entry : entries)
            released.push_back(std::move(entry.subscriber));
        dirty = true;
        if (walking == 0)
            Compact();
    }

    bool Any() const {
        for (const auto& entry : entries)
            if (entry.subscriber && !entry.subscriber->IsStopped())
                return true;
        return false;
    }

private:
    struct Entry {
        uint64_t id;
        SubscriberPtr<T> subscriber;
    };

    void Remove(uint64_t id) {
        SubscriberPtr<T> released;
        for (auto& entry : entries) {
            if (entry.id == id) {
                released = std::move(entry.subscriber);
                dirty = true;
                break;
            }
        }
        if (walking == 0)
            Compact();
    }
    void Compact() {
        dirty = false;
        std::erase_if(entries, [](const Entry& entry) { return !entry.subscriber; });
    }

    std::vector<Entry> entries;
    uint64_t nextId = 0;
    int walking = 0;
    bool dirty = false;
};

} // namespace zorvan::detail
