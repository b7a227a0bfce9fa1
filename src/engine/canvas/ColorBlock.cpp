/*
 * Lists the tints, multiplier and fade time under the field names used for reflection; the values
 * are stored as given, with no range check here.
 */
#include "engine/canvas/ColorBlock.h"

namespace zorvan {

void ColorBlock::Reflect(TypeBuilder<ColorBlock>& type) {
    type.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

} // namespace zorvan
