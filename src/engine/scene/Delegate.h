#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace zorvan {

/// A component's event: calls bound in its template, then listeners added by code, in the order they were added.
/// A listener may remove itself or others while the event runs; removed ones are not called again.
template <typename... Args>
class Delegate {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        int id = nextId++;
        listeners.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(int id) {
        for (auto& entry : listeners) {
            if (entry.id == id) {
                entry.call = nullptr;
            }
        }
    }
    /// Drops the listeners added by code; the template's bindings stay.
    void RemoveAllListeners() {
        for (auto& entry : listeners) {
            entry.call = nullptr;
        }
    }
    /// Binds a call from a template. Bindings run before code listeners.
    void AddBinding(Listener binding) { bindings.push_back(std::move(binding)); }
    size_t BindingCount() const { return bindings.size(); }

    void Invoke(Args... args) {
        auto boundCalls = bindings; // a binding may destroy the component that owns this event
        for (auto& call : boundCalls) {
            call(args...);
        }
        ++depth;
        size_t count = listeners.size();
        for (size_t i = 0; i < count && i < listeners.size(); ++i) {
            if (listeners[i].call) {
                auto call = listeners[i].call; // survives its own removal
                call(args...);
            }
        }
        if (--depth == 0) {
            std::erase_if(listeners, [](const Entry& entry) { return !entry.call; });
        }
    }

private:
    struct Entry {
        int id;
        Listener call;
    };
    std::vector<Listener> bindings;
    std::vector<Entry> listeners;
    int nextId = 1;
    int depth = 0;
};

} // namespace zorvan
