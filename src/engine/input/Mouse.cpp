/*
 * Sums the mouse's movement over a frame, in axis units.
 */
#include "engine/input/Mouse.h"

namespace zorvan {

Mouse& Mouse::Instance() {
    static Mouse mouse;
    return mouse;
}

void Mouse::Move(glm::vec2 pixels) {
    // Screen y grows downwards, hence the sign: (20, 10) pixels add (2, -1).
    movement += glm::vec2(pixels.x, -pixels.y) * 0.1f;
}

void Mouse::EndFrame() {
    movement = glm::vec2(0);
    wheel = 0;
    pressed = {};
}

void Mouse::Reset() {
    held = {};
    EndFrame();
}

} // namespace zorvan
