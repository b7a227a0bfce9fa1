/*
 * Tracks held keys across frames and presses and text for one frame; the composition outlives
 * `EndFrame` until it is replaced or `Reset`.
 */
#include "engine/input/Keyboard.h"

namespace zorvan {

Keyboard& Keyboard::Instance() {
    static Keyboard keyboard;
    return keyboard;
}

void Keyboard::Press(Key key) {
    // A key-down repeated for a key already held adds nothing and so is no new press.
    if (held.insert(key).second) {
        pressed.insert(key);
    }
}

void Keyboard::Release(Key key) {
    held.erase(key);
}

void Keyboard::EndFrame() {
    pressed.clear();
    typed.clear();
}

void Keyboard::Reset() {
    pressed.clear();
    held.clear();
    typed.clear();
    composition.clear();
}

} // namespace zorvan
