#pragma once

#include <memory>

namespace zorvan {

class SceneFlags;

/// The global input gate as the widgets read it: shut while a remote call is in flight, while there is no scene
/// manager, while a popup or screen animation runs, while a screen changes, and while anything is on the animation
/// stack (`SceneFlags`). Animations close it by holding a `Block`: one entry on the animation stack.
class InputGate {
public:
    /// One entry on the animation stack, popped when the block is released or dropped, so that an animation whose
    /// owner goes away in the middle still frees input.
    class Block {
    public:
        Block() = default;
        ~Block() { Release(); }
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        Block(Block&& other) noexcept : held(other.held) { other.held = false; }
        Block& operator=(Block&& other) noexcept;

        bool Held() const { return held; }
        /// Pops the entry; later calls do nothing.
        void Release();

    private:
        friend class InputGate;
        bool held = false;
    };

    static bool IsInteractable();
    /// The gate without the call and screen-change tests, for controls that must work meanwhile.
    static bool IsInteractableWhenAnimation();
    /// The same two rules over the given flags; null stands for no scene manager.
    static bool IsInteractable(SceneFlags* flags);
    static bool IsInteractableWhenAnimation(SceneFlags* flags);
    /// Pushes an entry onto the animation stack and hands it out.
    static Block Push();
    /// The same, shared, for completions that several callbacks may run.
    static std::shared_ptr<Block> PushShared();
};

} // namespace zorvan
