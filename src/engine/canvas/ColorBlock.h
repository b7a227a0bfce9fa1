#pragma once

#include "engine/render/Color.h"
#include "engine/render/ColorField.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// The tints of a control in each of its states. A tint multiplies the colour of the control's graphic, so the
/// normal tint is usually white.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    /// While the control has the keyboard (an input field being edited).
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// Scales every tint; 1 to 5.
    float colorMultiplier = 1;
    /// Seconds a change of tint takes, in real time.
    float fadeDuration = 0.1f;

    static void Reflect(TypeBuilder<ColorBlock>& type);
};

} // namespace zorvan
