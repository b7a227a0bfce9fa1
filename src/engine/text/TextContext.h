#pragma once

#include "engine/text/FontSet.h"
#include "engine/text/GlyphAtlas.h"

#include <memory>

namespace zorvan {

class Renderer;

/// The fonts and the glyph atlas that labels lay out and draw with. The host makes one when it starts (before
/// any label draws) and it is current until it goes; without a renderer labels still lay out, but draw nothing.
class TextContext {
public:
    explicit TextContext(FontSet fonts, Renderer* renderer = nullptr);
    ~TextContext();
    TextContext(const TextContext&) = delete;
    TextContext& operator=(const TextContext&) = delete;

    static TextContext* Current();

    /// The regular and bold faces, or the bold face for both.
    const FontSet& Fonts(bool bold = false) const { return bold ? boldFonts : fonts; }
    /// Null without a renderer.
    GlyphAtlas* Atlas() { return atlas.get(); }

private:
    FontSet fonts;
    FontSet boldFonts;
    std::unique_ptr<GlyphAtlas> atlas;
    TextContext* previous = nullptr;
};

} // namespace zorvan
