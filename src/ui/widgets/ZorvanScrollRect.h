#pragma once

#include "engine/canvas/ScrollRect.h"

namespace zorvan {

/// A scroll view that starts a drag only while the input gate is open. A drag begun behind a closed gate is ignored
/// to its end; one begun while it was open keeps scrolling when the gate closes meanwhile.
class ZorvanScrollRect : public ScrollRect {
public:
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    static void Reflect(TypeBuilder<ZorvanScrollRect>& type);

private:
    bool _isDragging = false;
};

} // namespace zorvan
