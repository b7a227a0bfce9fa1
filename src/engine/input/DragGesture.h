#pragma once

#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Delegate.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

namespace zorvan {

/// A drag that starts on its object: it begins once the pointer has moved past the event system's threshold, then
/// reports each move and how it ended, with screen positions. A drag whose pointer goes away (focus lost, touch
/// cancelled) or that code calls off with `Cancel` ends in `onDragCancel` instead of `onDragEnd`.
class DragGesture : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    Delegate<glm::vec2> onDragStart;
    /// The position and the move since the last report.
    Delegate<glm::vec2, glm::vec2> onDrag;
    Delegate<glm::vec2> onDragEnd;
    Delegate<glm::vec2> onDragCancel;

    bool IsDragging() const { return dragging; }
    glm::vec2 StartPosition() const { return start; }
    glm::vec2 Position() const { return position; }
    /// Ends the drag at once as cancelled; the rest of its moves are ignored.
    void Cancel();

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    static void Reflect(TypeBuilder<DragGesture>& type);

protected:
    void OnDisable() override;

private:
    bool dragging = false;
    bool ignoring = false;
    int pointerId = 0;
    glm::vec2 start{0};
    glm::vec2 position{0};
};

} // namespace zorvan
