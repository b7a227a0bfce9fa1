/*
 * Keeps living contexts as a chain behind one global pointer: each remembers its predecessor and
 * restores it, so they must be destroyed in reverse order of creation.
 */
#include "engine/text/TextContext.h"

namespace zorvan {
namespace {

TextContext* current = nullptr;

} // namespace

TextContext::TextContext(FontSet fonts, Renderer* renderer) : fonts(fonts), previous(current) {
    boldFonts = fonts;
    // Without a bold face the regular one stands in.
    boldFonts.regular = fonts.bold ? fonts.bold : fonts.regular;
    boldFonts.bold = boldFonts.regular;
    if (renderer) {
        atlas = std::make_unique<GlyphAtlas>(*renderer);
    }
    current = this;
}

TextContext::~TextContext() {
    if (current == this) {
        current = previous;
    }
}

TextContext* TextContext::Current() {
    return current;
}

} // namespace zorvan
