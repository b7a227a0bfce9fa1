#pragma once

#include "engine/input/DragGesture.h"
#include "engine/input/TapGesture.h"
#include "engine/scene/Ref.h"

#include <glm/vec2.hpp>

namespace zorvan {

/// What a component listens for on a tap gesture and a drag gesture while it is enabled. `Listen` adds a listener
/// for each handler given and `Stop` takes them off the same gestures again; a handler runs only while its
/// component lives. Either gesture may be missing.
class GestureListeners {
public:
    /// Each given the pointer's screen position where the gesture reports one.
    template <typename T>
    struct Handlers {
        void (T::*tap)() = nullptr;
        void (T::*dragStart)(glm::vec2) = nullptr;
        void (T::*drag)(glm::vec2) = nullptr;
        void (T::*dragEnd)() = nullptr;
        void (T::*dragCancel)() = nullptr;
    };

    /// Stops listening for what was listened for before.
    template <typename T>
    void Listen(T& owner, TapGesture* tap, DragGesture* drag, Handlers<T> handlers);
    void Stop();

private:
    Ref<TapGesture> tapGesture;
    Ref<DragGesture> dragGesture;
    int tapId = -1;
    int startId = -1;
    int moveId = -1;
    int endId = -1;
    int cancelId = -1;
};

template <typename T>
void GestureListeners::Listen(T& owner, TapGesture* tap, DragGesture* drag, Handlers<T> handlers) {
    Stop();
    Ref<T> self(&owner);
    auto call = [self](auto handler, auto... arguments) {
        if (T* target = self.Get()) {
            (target->*handler)(arguments...);
        }
    };
    tapGesture = tap;
    dragGesture = drag;
    if (tap && handlers.tap) {
        tapId = tap->onTap.AddListener([call, handler = handlers.tap](glm::vec2) { call(handler); });
    }
    if (!drag) {
        return;
    }
    if (handlers.dragStart) {
        startId =
            drag->onDragStart.AddListener([call, handler = handlers.dragStart](glm::vec2 at) { call(handler, at); });
    }
    if (handlers.drag) {
        moveId =
            drag->onDrag.AddListener([call, handler = handlers.drag](glm::vec2 at, glm::vec2) { call(handler, at); });
    }
    if (handlers.dragEnd) {
        endId = drag->onDragEnd.AddListener([call, handler = handlers.dragEnd](glm::vec2) { call(handler); });
    }
    if (handlers.dragCancel) {
        cancelId = drag->onDragCancel.AddListener([call, handler = handlers.dragCancel](glm::vec2) { call(handler); });
    }
}

} // namespace zorvan
