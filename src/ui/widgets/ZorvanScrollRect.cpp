/*
 * Scrolls only for drags that began while input was open. The gate is asked once, at the start: a
 * refused drag stays ignored to its end, and an accepted one carries on.
 */
#include "ui/widgets/ZorvanScrollRect.h"

#include "ui/widgets/InputGate.h"

namespace zorvan {

void ZorvanScrollRect::Reflect(TypeBuilder<ZorvanScrollRect>& type) {
    type.Base<ScrollRect>();
}

void ZorvanScrollRect::OnBeginDrag(PointerEvent& event) {
    if (!InputGate::IsInteractable()) {
        return;
    }
    _isDragging = true;
    ScrollRect::OnBeginDrag(event);
}

void ZorvanScrollRect::OnDrag(PointerEvent& event) {
    if (_isDragging) {
        ScrollRect::OnDrag(event);
    }
}

void ZorvanScrollRect::OnEndDrag(PointerEvent& event) {
    if (_isDragging) {
        // If this stayed set, a later drag refused by the gate would still scroll through
        // `OnDrag`.
        _isDragging = false;
        ScrollRect::OnEndDrag(event);
    }
}

} // namespace zorvan
