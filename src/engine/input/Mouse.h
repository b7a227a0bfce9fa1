#pragma once

#include <glm/vec2.hpp>

#include <array>

namespace zorvan {

enum class MouseButton { Primary, Secondary, Middle };

/// What the mouse did this frame, for the few components that read it directly rather than through pointer
/// events (which know only the primary button). The host fills it before the frame's hooks run and clears the
/// frame's movement after.
class Mouse {
public:
    static Mouse& Instance();

    bool IsHeld(MouseButton button) const { return held[static_cast<size_t>(button)]; }
    /// The button went down in this frame.
    bool WasPressed(MouseButton button) const { return pressed[static_cast<size_t>(button)]; }
    /// This frame's movement in axis units, one for every ten screen pixels, x to the right, y up.
    glm::vec2 Movement() const { return movement; }
    /// This frame's wheel steps: positive when turned away from the user, negative towards.
    float Wheel() const { return wheel; }

    void Press(MouseButton button) {
        pressed[static_cast<size_t>(button)] = pressed[static_cast<size_t>(button)] || !IsHeld(button);
        held[static_cast<size_t>(button)] = true;
    }
    void Release(MouseButton button) { held[static_cast<size_t>(button)] = false; }
    /// `pixels` moved on the screen, y down.
    void Move(glm::vec2 pixels);
    void Scroll(float steps) { wheel += steps; }
    /// Forgets the movement, wheel and presses of the frame that ended; held buttons stay held.
    void EndFrame();
    /// Forgets everything, as when the window loses focus.
    void Reset();

private:
    std::array<bool, 3> held{};
    std::array<bool, 3> pressed{};
    glm::vec2 movement{0};
    float wheel = 0;
};

} // namespace zorvan
