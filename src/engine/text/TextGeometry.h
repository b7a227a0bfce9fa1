#pragma once

#include "engine/render/DrawList.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace zorvan {

/// Adds laid-out text to a draw list: one mesh of kind `Text` per atlas page. The box's bottom left is the local
/// origin of `transform`. `pixelsPerUnit` is how many screen pixels one layout unit covers, so glyphs are rendered
/// at the size they are seen and stay sharp when the window grows. `tint` multiplies every glyph's colour (a canvas
/// group's alpha).
void AddText(DrawList& list, GlyphAtlas& atlas, const TextLayout& layout, const glm::mat4& transform,
             float pixelsPerUnit = 1.0f, const ItemStyle& style = {}, Color tint = {1, 1, 1, 1});

} // namespace zorvan
