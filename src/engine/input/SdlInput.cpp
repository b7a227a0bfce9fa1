/*
 * Sorts SDL events into the engine: buttons, movement and wheel go to `Mouse`, keys and text to
 * `Keyboard`, pointers and scrolls to the `EventSystem`, focus and quitting to the `World`.
 * `Handle` brings positions into drawable pixels with one of two lambdas, since the mouse and
 * touches report in different units. The pointer id ties a down, its moves and its up together, so
 * the same mapping has to serve all three.
 */
#include "engine/input/SdlInput.h"

#include "engine/canvas/EventSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/scene/World.h"

#include <SDL.h>

#include <optional>

namespace zorvan {
namespace {

// Gives nothing for keys the game does not read. C, V, X and A count only with Ctrl or the GUI key
// (Command on a Mac) down; without it they are plain letters, which reach the game as text input.
std::optional<Key> KeyOf(const SDL_KeyboardEvent& key) {
    bool command = (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    // Android's back button acts as Escape.
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_c:
        return command ? std::optional(Key::Copy) : std::nullopt;
    case SDLK_v:
        return command ? std::optional(Key::Paste) : std::nullopt;
    case SDLK_x:
        return command ? std::optional(Key::Cut) : std::nullopt;
    case SDLK_a:
        return command ? std::optional(Key::SelectAll) : std::nullopt;
    default:
        return std::nullopt;
    }
}

// Touch fingers are numbered by the platform with large ids; the game sees small ones from 1.
int FingerPointer(SDL_FingerID finger) {
    // The remainder is 0 to 999, so the ids run from 1 to 1000 and stay clear of the mouse's 0:
    // finger 1234 becomes 235. The unsigned cast keeps a negative id from giving a negative
    // remainder.
    return 1 + static_cast<int>(static_cast<uint64_t>(finger) % 1000);
}

// Further buttons, such as those on the side, give nothing, and `Handle` then leaves `Mouse` as it
// is.
std::optional<MouseButton> ButtonOf(uint8_t button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Primary;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Secondary;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

} // namespace

// Both references are kept, so the world and the event system must outlive this object.
SdlInput::SdlInput(World& world, EventSystem& events) : world(world), events(events) {
    // Touches arrive as touch events only; the platform must not also fake mouse clicks from them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The reverse holds as well: a mouse click must not also arrive as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

bool SdlInput::Handle(const SDL_Event& event) {
    // With a `pixelScale` of 2, the window point (100, 50) is the pixel (200, 100).
    auto mouse = [&](int x, int y) { return glm::vec2(x, y) * pixelScale; };
    // With a drawable of 1920 by 1080, the touch (0.5, 0.5) is the pixel (960, 540).
    auto finger = [&](float x, float y) { return glm::vec2(x, y) * glm::vec2(drawableSize); };
    switch (event.type) {
    case SDL_QUIT:
        world.Quit();
        return false;
    case SDL_MOUSEBUTTONDOWN:
        // A click made up from a touch is dropped, or one finger would press twice: as itself and
        // as pointer 0.
        if (event.button.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        if (auto button = ButtonOf(event.button.button)) {
            Mouse::Instance().Press(*button);
        }
        // Pointer events know only the primary button; the others reach the game through `Mouse`
        // alone.
        if (event.button.button == SDL_BUTTON_LEFT) {
            events.PointerDown(0, mouse(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        if (auto button = ButtonOf(event.button.button)) {
            Mouse::Instance().Release(*button);
        }
        if (event.button.button == SDL_BUTTON_LEFT) {
            events.PointerUp(0, mouse(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            Mouse::Instance().Move(mouse(event.motion.xrel, event.motion.yrel));
            events.PointerMove(0, mouse(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        // A scroll needs the place under the cursor, which is asked for here in window points and
        // scaled like the other mouse positions.
        SDL_GetMouseState(&x, &y);
        // With the flipped ("natural") direction SDL reports the steps with the opposite sign; the
        // factor turns them back, so -1 becomes 1.
        float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        Mouse::Instance().Scroll(event.wheel.preciseY * flip);
        events.Scroll(mouse(x, y), glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * flip);
        break;
    }
    case SDL_FINGERDOWN:
        events.PointerDown(FingerPointer(event.tfinger.fingerId), finger(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        events.PointerMove(FingerPointer(event.tfinger.fingerId), finger(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP:
        events.PointerUp(FingerPointer(event.tfinger.fingerId), finger(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_KEYDOWN:
        if (auto key = KeyOf(event.key)) {
            Keyboard::Instance().Press(*key);
        }
        break;
    case SDL_KEYUP:
        if (auto key = KeyOf(event.key)) {
            Keyboard::Instance().Release(*key);
        }
        break;
    case SDL_TEXTINPUT:
        Keyboard::Instance().Type(event.text.text);
        // Committed text ends the composition; left in place, it would still show as being
        // composed beside the text it became.
        Keyboard::Instance().Compose({});
        break;
    case SDL_TEXTEDITING:
        Keyboard::Instance().Compose(event.edit.text);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            // A key or button let go while another window has the focus may not be reported here,
            // so everything held is dropped now rather than staying down.
            events.CancelAll();
            Keyboard::Instance().Reset();
            Mouse::Instance().Reset();
            world.SetFocused(false);
            world.SetPaused(true);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                   event.window.event == SDL_WINDOWEVENT_RESTORED) {
            // Undoes the loss of focus in reverse order, so these calls do not leave the world
            // focused and paused at once, even in between.
            world.SetPaused(false);
            world.SetFocused(true);
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        world.SetFocused(false);
        world.SetPaused(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        world.SetPaused(false);
        world.SetFocused(true);
        break;
    default:
        break;
    }
    return true;
}

} // namespace zorvan
