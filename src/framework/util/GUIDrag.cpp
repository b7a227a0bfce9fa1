/*
 * Moves a rectangle with the mouse by the point where it was grabbed. A press inside Rect arms the
 * drag, drag events then move it, and a release disarms it but leaves Dragged set, so the outcome
 * can still be read until the next press inside.
 */
#include "framework/util/GUIDrag.h"

namespace zorvan {

void GUIDrag::OnGUI(const Event& event, glm::vec2 screen) {
    switch (event.kind) {
    case Event::Kind::MouseDown:
        if (Rect.Contains(event.mousePosition)) {
            Pressing = true;
            Dragged = false;
            MouseOffset = event.mousePosition - glm::vec2(Rect.x, Rect.y);
        }
        break;
    case Event::Kind::MouseUp:
        Pressing = false;
        break;
    case Event::Kind::MouseDrag:
        if (!Pressing) {
            break;
        }
        Dragged = true;
        // Grabbed at offset (10, 5), a pointer at (200, 90) puts the corner at (190, 85).
        Rect.x = event.mousePosition.x - MouseOffset.x;
        Rect.y = event.mousePosition.y - MouseOffset.y;
        // Held on the screen: an edge pushed past the screen's edge is put back on it.
        if (0 > Rect.x) {
            Rect.x = 0;
        } else if (screen.x < Rect.x + Rect.width) {
            Rect.x = screen.x - Rect.width;
        }
        if (0 > Rect.y) {
            Rect.y = 0;
        } else if (screen.y < Rect.y + Rect.height) {
            Rect.y = screen.y - Rect.height;
        }
        break;
    case Event::Kind::Other:
        break;
    }
}

} // namespace zorvan
