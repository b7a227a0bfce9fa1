/*
 * Takes the listeners off the gestures they were added to, then forgets both gestures and ids, so
 * a repeated Stop has nothing left to remove.
 */
#include "engine/input/GestureListeners.h"

namespace zorvan {

void GestureListeners::Stop() {
    if (TapGesture* tap = tapGesture.Get()) {
        tap->onTap.RemoveListener(tapId);
    }
    if (DragGesture* drag = dragGesture.Get()) {
        drag->onDragStart.RemoveListener(startId);
        drag->onDrag.RemoveListener(moveId);
        drag->onDragEnd.RemoveListener(endId);
        drag->onDragCancel.RemoveListener(cancelId);
    }
    tapGesture = {};
    dragGesture = {};
    tapId = startId = moveId = endId = cancelId = -1;
}

} // namespace zorvan
