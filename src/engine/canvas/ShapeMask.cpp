/*
 * Registers the mask's two settings by name through the reflection builder.
 */
#include "engine/canvas/ShapeMask.h"

namespace zorvan {

void ShapeMask::Reflect(TypeBuilder<ShapeMask>& type) {
    type.Field("showShape", &ShapeMask::showShape).Field("alphaClip", &ShapeMask::alphaClip);
}

} // namespace zorvan
