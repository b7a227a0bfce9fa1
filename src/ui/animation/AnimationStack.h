#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace zorvan {

/// The scene manager's animation stack as the interface layer reaches it: one entry per running animation that
/// blocks input, read by the input gate. The navigation layer installs the way to the live stack; with none
/// installed, or no stack behind it, pushes and pops do nothing.
class AnimationStack {
public:
    /// Gives the stack to use now, or null while there is none.
    using Source = std::function<std::vector<bool>*()>;

    static void SetSource(Source source);

    static void Push();
    /// Takes one entry off when there is one; false when the stack was empty or absent.
    static bool Pop();
    static size_t Count();
};

} // namespace zorvan
