/*
 * Follows one pointer by its id and turns the event system's calls into the delegates. The
 * dragging flag is cleared before an end or cancel is reported, so a listener that calls Cancel in
 * response causes no second report.
 */
#include "engine/input/DragGesture.h"

namespace zorvan {

void DragGesture::Reflect(TypeBuilder<DragGesture>& type) {
    type.Field("onDragStart", &DragGesture::onDragStart)
        .Field("onDrag", &DragGesture::onDrag)
        .Field("onDragEnd", &DragGesture::onDragEnd)
        .Field("onDragCancel", &DragGesture::onDragCancel)
        .Method("Cancel", &DragGesture::Cancel);
}

void DragGesture::OnBeginDrag(PointerEvent& event) {
    dragging = true;
    ignoring = false;
    pointerId = event.pointerId;
    start = event.pressPosition;
    // Deltas count from here, not from the press: pressed at x 100, begun at 110, then moved to
    // 115 gives a first delta of 5.
    position = event.position;
    onDragStart.Invoke(event.position);
}

void DragGesture::OnDrag(PointerEvent& event) {
    if (!dragging || event.pointerId != pointerId) {
        return;
    }
    glm::vec2 delta = event.position - position;
    position = event.position;
    onDrag.Invoke(event.position, delta);
}

void DragGesture::OnEndDrag(PointerEvent& event) {
    if (event.pointerId != pointerId) {
        return;
    }
    if (ignoring) {
        ignoring = false;
        return;
    }
    if (!dragging) {
        return;
    }
    dragging = false;
    position = event.position;
    if (event.cancelled) {
        onDragCancel.Invoke(event.position);
    } else {
        onDragEnd.Invoke(event.position);
    }
}

void DragGesture::Cancel() {
    if (!dragging) {
        return;
    }
    dragging = false;
    ignoring = true;
    // No event is at hand here, so the last reported position is sent.
    onDragCancel.Invoke(position);
}

void DragGesture::OnDisable() {
    if (dragging) {
        Cancel();
    }
    ignoring = false;
}

} // namespace zorvan
