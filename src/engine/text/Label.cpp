/*
 * Lays out a label's text in its rectangle and hands the glyphs to the canvas. Draw, Layout and
 * the two measuring methods read their fonts through the current TextContext and give an empty or
 * zero result without it. Layout, width and height are each cached with a key of the inputs they
 * were made from, so fields can be changed directly and the next call notices. Draw goes through
 * Layout and LayoutOrigin, then adds the alpha that the layout leaves out.
 */
#include "engine/text/Label.h"

#include "core/Utf8.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Object.h"
#include "engine/text/RichText.h"
#include "engine/text/TextContext.h"
#include "engine/text/TextGeometry.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace zorvan {

// Returns an error message, or an empty string on success. On failure the output keeps its former
// value.
std::string FieldCodec<TextAlignment>::Parse(std::string_view text, TextAlignment& out, BuildContext&) {
    if (auto parsed = TextAlignment::Parse(TrimText(text))) {
        out = *parsed;
        return {};
    }
    return "'" + std::string(text) + "' is no text alignment (TopLeft, Center, BottomRight, ...)";
}

// Names must match exactly, including case and surrounding spaces.
std::optional<TextOverflow> EnumText<TextOverflow>::Parse(std::string_view text) {
    if (text == "Wrap")
        return TextOverflow::Wrap;
    if (text == "Shrink")
        return TextOverflow::Shrink;
    if (text == "Ellipsis")
        return TextOverflow::Ellipsis;
    if (text == "Truncate")
        return TextOverflow::Truncate;
    return std::nullopt;
}

void Label::Reflect(TypeBuilder<Label>& type) {
    type.Base<Graphic>()
        .Field("text", &Label::text)
        .Field("fontSize", &Label::fontSize)
        .Field("bold", &Label::bold)
        .Field("alignment", &Label::alignment)
        .Field("overflow", &Label::overflow)
        .Field("minFontSize", &Label::minFontSize)
        .Field("lineSpacing", &Label::lineSpacing)
        .Field("richText", &Label::richText)
        .Field("wrap", &Label::wrap)
        .Field("maxVisibleCharacters", &Label::maxVisibleCharacters)
        .Method("SetText", &Label::SetText);
}

// The pointer is also part of the cache key, so a label measured before there was a context is
// measured again once fonts appear.
const FontSet* Label::Fonts() const {
    TextContext* context = TextContext::Current();
    return context ? &context->Fonts(bold) : nullptr;
}

TextSettings Label::Settings() const {
    TextSettings settings;
    settings.size = fontSize;
    // Alpha is applied when drawing, so that fading text does not lay it out again.
    settings.color = color.WithAlpha(1);
    settings.alignment = alignment;
    settings.overflow = overflow;
    settings.minSize = minFontSize;
    settings.lineSpacing = lineSpacing;
    settings.richText = richText;
    settings.maxVisibleCharacters = maxVisibleCharacters;
    return settings;
}

// Must hold everything that Settings passes on, plus the text, box and fonts; an input left out
// would leave old results in use. Alpha is absent because it does not affect the layout.
Label::Key Label::CurrentKey(glm::vec2 box) const {
    return Key{text,        fontSize,    bold,     alignment, overflow,
               minFontSize, lineSpacing, richText, wrap,      maxVisibleCharacters,
               color.r,     color.g,     color.b,  box,       Fonts()};
}

const TextLayout& Label::Layout() {
    glm::vec2 size = GetObject().GetOrAddComponent<RectTransform>().Size();
    // Width 0 stands for no wrapping, so a wrapped label keeps at least 0.01 even when its
    // rectangle has collapsed.
    glm::vec2 box(wrap ? std::max(size.x, 0.01f) : 0.0f, std::max(size.y, 0.0f));
    Key key = CurrentKey(box);
    if (hasLayout && key == laidOut) {
        return layout;
    }
    const FontSet* fonts = Fonts();
    layout = fonts && fonts->regular ? TextLayout::Build(text, *fonts, Settings(), box) : TextLayout{};
    laidOut = std::move(key);
    hasLayout = true;
    return layout;
}

glm::vec2 Label::LayoutOrigin() {
    RectTransform::Rect rect = GetObject().GetOrAddComponent<RectTransform>().GetRect();
    const TextLayout& built = Layout();
    glm::vec2 origin = rect.min;
    // Unwrapped text was laid out without a width to align in, so it is shifted here. Text 120
    // wide in a 200 wide rectangle moves 40 when centred and 80 when right-aligned; text 260 wide
    // moves by -30 when centred and sticks out equally on both sides.
    if (!wrap) {
        float fraction = alignment.horizontal == HorizontalAlignment::Center  ? 0.5f
                         : alignment.horizontal == HorizontalAlignment::Right ? 1.0f
                                                                              : 0.0f;
        origin.x += (rect.size.x - built.contentSize.x) * fraction;
    }
    return origin;
}

// Parses the text again on each call, and maxVisibleCharacters does not limit the count.
int Label::CharacterCount() {
    return static_cast<int>(RichText::Parse(text, richText).VisibleCount());
}

// The natural width does not depend on the rectangle, so the key has an empty box and resizing the
// label does not measure it again.
float Label::PreferredWidth() {
    Key key = CurrentKey({0, 0});
    if (hasWidth && key == measuredWidthKey) {
        return measuredWidth;
    }
    const FontSet* fonts = Fonts();
    measuredWidth = fonts && fonts->regular ? TextLayout::PreferredWidth(text, *fonts, Settings()) : 0.0f;
    measuredWidthKey = std::move(key);
    hasWidth = true;
    return measuredWidth;
}

// Only the width of a wrapped label matters, so the key leaves the height at 0. Keeping this cache
// apart from the layout's stops the two from replacing each other, as their boxes differ.
float Label::PreferredHeight() {
    float width = wrap ? GetObject().GetOrAddComponent<RectTransform>().Size().x : 0.0f;
    Key key = CurrentKey({width, 0});
    if (hasHeight && key == measuredHeightKey) {
        return measuredHeight;
    }
    const FontSet* fonts = Fonts();
    measuredHeight =
        fonts && fonts->regular ? TextLayout::PreferredHeight(text, *fonts, Settings(), std::max(width, 0.0f)) : 0.0f;
    measuredHeightKey = std::move(key);
    hasHeight = true;
    return measuredHeight;
}

void Label::Draw(const CanvasDraw& draw) {
    TextContext* context = TextContext::Current();
    GlyphAtlas* atlas = context ? context->Atlas() : nullptr;
    // Fully faded or empty labels return here, before any layout work.
    float alpha = color.a * draw.alpha;
    if (!atlas || alpha <= 0 || text.empty()) {
        return;
    }
    const TextLayout& built = Layout();
    if (built.glyphs.empty()) {
        return;
    }
    // Glyphs are rendered at the size they cover on the screen, so text stays sharp at any window size.
    Canvas* canvas = Canvas::Of(GetObject());
    // A canvas scale of 2 and an object scale of 0.5 give one pixel per unit. The absolute value
    // keeps a mirrored object's size positive.
    float pixelsPerUnit = (canvas ? canvas->ScaleFactor() : 1.0f) * std::abs(GetObject().transform.LossyScale().y);
    // This calls Layout again, but with unchanged inputs it hits the cache, so the reference taken
    // above still holds.
    glm::vec2 origin = LayoutOrigin();
    glm::mat4 transform = glm::translate(draw.transform, glm::vec3(origin, 0));
    // The text colours are already in the layout at full opacity, so white with the combined alpha
    // only fades them.
    AddText(draw.list, *atlas, built, transform, pixelsPerUnit, draw.NextStyle("Label"), Color{1, 1, 1, alpha});
}

} // namespace zorvan

namespace zorvan {

// The text after markup parsing, cut to the visible limit; a negative limit shows it all. The
// limit counts characters, not bytes: 3 of "こんにちは" gives nine bytes of UTF-8. The layout is not
// consulted, so shortening by overflow does not show here.
std::string Label::DisplayedText() const {
    RichText parsed = RichText::Parse(text, richText);
    size_t shown = parsed.chars.size();
    if (maxVisibleCharacters >= 0) {
        shown = std::min(shown, static_cast<size_t>(maxVisibleCharacters));
    }
    std::string out;
    for (size_t i = 0; i < shown; ++i) {
        Utf8::Append(out, parsed.chars[i].code);
    }
    return out;
}

} // namespace zorvan
