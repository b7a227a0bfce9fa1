#pragma once

#include <glm/glm.hpp>

union SDL_Event;

namespace zorvan {

class EventSystem;
class World;

/// Turns the window's events into game input: mouse and touch into pointer events (touch fingers count from 1,
/// the mouse is pointer 0), the mouse's buttons, movement and wheel also into `Mouse`, the wheel into scrolls, keys
/// and text into the keyboard, and focus changes into the world's focus and pause. Positions are in drawable
/// pixels, so high-DPI windows hit where they draw.
class SdlInput {
public:
    SdlInput(World& world, EventSystem& events);

    /// Handles one event; returns false when it asks the game to quit.
    bool Handle(const SDL_Event& event);

    /// Drawable pixels per window point, set by the host when the window changes.
    glm::vec2 pixelScale{1};
    /// Drawable size in pixels, for touch coordinates (which arrive as fractions of the window).
    glm::ivec2 drawableSize{1920, 1080};

private:
    World& world;
    EventSystem& events;
};

} // namespace zorvan
