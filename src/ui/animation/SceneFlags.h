#pragma once

#include <functional>
#include <vector>

namespace zorvan {

/// The scene manager's input flags as the interface layer reads and sets them: whether a popup or screen animation
/// runs, whether a screen change is under way, and the stack of running animations that block input. The
/// navigation layer owns them and installs the way to them; with none installed, or no scene manager behind it,
/// the scene manager counts as absent and every gated control stays shut.
class SceneFlags {
public:
    virtual ~SceneFlags() = default;

    virtual bool IsAnimating() const = 0;
    virtual void SetAnimating(bool value) = 0;
    virtual bool IsChangeScreenProcessing() const = 0;
    /// One entry per running animation that blocks input.
    virtual std::vector<bool>& animationStack() = 0;

    /// Gives the flags to use now, or null while there is no scene manager.
    using Source = std::function<SceneFlags*()>;
    static void SetSource(Source source);
    static SceneFlags* Current();
};

} // namespace zorvan
