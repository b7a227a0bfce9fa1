#pragma once

#include <glm/vec2.hpp>

namespace zorvan {

/// A rectangle that the mouse can drag, held inside the screen. Coordinates are those of an immediate-mode pass:
/// x right, y down, from the screen's top-left corner. Converted to bool it is true when the last press did not
/// drag, so that a button drawn in it reacts to clicks but not to drags.
class GUIDrag {
public:
    struct Rectangle {
        float x = 0, y = 0, width = 0, height = 0;
        bool Contains(glm::vec2 point) const {
            return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
        }
    };
    /// One event of the pass.
    struct Event {
        enum class Kind { MouseDown, MouseUp, MouseDrag, Other };
        Kind kind = Kind::Other;
        glm::vec2 mousePosition{0};
    };

    GUIDrag() = default;
    GUIDrag(float x, float y, float width, float height) : Rect{x, y, width, height} {}
    GUIDrag(glm::vec2 position, glm::vec2 size) : Rect{position.x, position.y, size.x, size.y} {}
    explicit GUIDrag(Rectangle rect) : Rect(rect) {}

    /// Follows the current event; `screen` is the screen's size in the pass's units.
    void OnGUI(const Event& event, glm::vec2 screen);

    operator Rectangle() const { return Rect; }
    explicit operator bool() const { return !Dragged; }

    Rectangle Rect;
    bool Pressing = false;
    bool Dragged = false;
    glm::vec2 MouseOffset{0};
};

} // namespace zorvan
