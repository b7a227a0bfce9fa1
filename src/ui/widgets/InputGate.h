#pragma once

#include <functional>
#include <memory>

namespace zorvan {

/// The global input gate as the widgets read it. The gate belongs to the scene manager, which lives in a later
/// layer and fills the source in when the application is wired. Without a source the gate counts as closed, as it
/// does while no scene manager exists. Animations close it by holding a `Block`: one entry on the animation stack.
class InputGate {
public:
    struct Source {
        /// No call in flight, a scene manager alive, no popup or screen animation, no screen change, nothing on the
        /// animation stack.
        std::function<bool()> isInteractable;
        /// The same without the call and screen-change tests.
        std::function<bool()> isInteractableWhenAnimation;
    };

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

    static void SetSource(Source source);
    static bool IsInteractable();
    static bool IsInteractableWhenAnimation();
    /// Pushes an entry onto the animation stack and hands it out.
    static Block Push();
    /// The same, shared, for completions that several callbacks may run.
    static std::shared_ptr<Block> PushShared();
};

} // namespace zorvan
