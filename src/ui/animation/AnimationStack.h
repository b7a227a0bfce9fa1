#pragma once

#include <cstddef>

namespace zorvan {

/// Pushes and pops the scene manager's animation stack (`SceneFlags::animationStack`): one entry per running
/// animation that blocks input. Without a scene manager, pushes and pops do nothing.
class AnimationStack {
public:
    static void Push();
    /// Takes one entry off when there is one; false when the stack was empty or absent.
    static bool Pop();
    static size_t Count();
};

} // namespace zorvan
