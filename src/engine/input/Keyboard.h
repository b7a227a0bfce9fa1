#pragma once

#include <set>
#include <string>

namespace zorvan {

/// The keys the game reads, whatever the platform calls them.
enum class Key {
    Escape,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Tab,
    Space,
    Copy,
    Paste,
    Cut,
    SelectAll
};

/// What the keyboard did this frame. The host fills it before the frame's hooks run and clears it after.
class Keyboard {
public:
    static Keyboard& Instance();

    bool WasPressed(Key key) const { return pressed.count(key) != 0; }
    bool IsHeld(Key key) const { return held.count(key) != 0; }
    /// Text committed this frame (typed or from the input method), as UTF-8.
    const std::string& TypedText() const { return typed; }
    /// Text the input method is still composing, shown underlined in the focused field.
    const std::string& Composition() const { return composition; }

    void Press(Key key);
    void Release(Key key);
    void Type(const std::string& text) { typed += text; }
    void Compose(const std::string& text) { composition = text; }
    /// Forgets the presses and text of the frame that ended; held keys stay held.
    void EndFrame();
    /// Forgets everything, as when the window loses focus.
    void Reset();

private:
    std::set<Key> pressed;
    std::set<Key> held;
    std::string typed;
    std::string composition;
};

} // namespace zorvan
