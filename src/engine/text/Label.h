#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/LayoutSource.h"
#include "engine/canvas/ShowsText.h"
#include "engine/scene/FieldCodec.h"
#include "engine/text/TextLayout.h"

#include <string>

namespace zorvan {

/// Text on a canvas, in the label's rectangle: rich-text tags, Japanese line breaking, alignment, and what to do
/// when the text does not fit (by default the last line that fits ends in "…"; the text leaves its rectangle only
/// with `Wrap` or with `wrap` off). The graphic's colour is the text's colour; `<color>` tags replace it for their
/// characters. A typewriter shows only the first `maxVisibleCharacters` characters, counted as the player sees
/// them: tags do not count, and a Japanese character is one however many bytes it takes.
class Label : public Graphic, public LayoutSource, public ShowsText {
public:
    std::string text;
    float fontSize = 32;
    bool bold = false;
    TextAlignment alignment;
    TextOverflow overflow = TextOverflow::Ellipsis;
    /// The smallest size that `Shrink` goes to; 0 is half of `fontSize`.
    float minFontSize = 0;
    float lineSpacing = 1;
    bool richText = true;
    /// Lines wrap to the rectangle's width. Off, each line is as long as its text, and the block of lines is
    /// aligned in the rectangle as a whole.
    bool wrap = true;
    /// Negative shows every character.
    int maxVisibleCharacters = -1;

    void SetText(std::string value) { text = std::move(value); }
    /// The text as drawn: without its tags, cut where the typewriter has got to.
    std::string DisplayedText() const override;
    /// The text as laid out for the rectangle's present size (empty without a `TextContext`).
    const TextLayout& Layout();
    /// Where the layout's box has its bottom left, in the label's own space.
    glm::vec2 LayoutOrigin();
    /// Characters a typewriter counts in the whole text.
    int CharacterCount();
    bool IsTruncated() { return Layout().truncated; }
    /// The width of the widest line unwrapped, and the height of the text wrapped to the present width.
    float PreferredWidth();
    float PreferredHeight();
    /// The fonts this label uses (bold ones when `bold`), or null without a `TextContext`.
    const FontSet* Fonts() const;
    TextSettings Settings() const;

    float PreferredSize(int axis) override { return axis == 0 ? PreferredWidth() : PreferredHeight(); }
    void Draw(const CanvasDraw& draw) override;

    static void Reflect(TypeBuilder<Label>& type);

private:
    struct Key {
        std::string text;
        float fontSize = 0;
        bool bold = false;
        TextAlignment alignment;
        TextOverflow overflow = TextOverflow::Ellipsis;
        float minFontSize = 0;
        float lineSpacing = 0;
        bool richText = false;
        bool wrap = false;
        int maxVisible = 0;
        float red = 0, green = 0, blue = 0;
        glm::vec2 box{0};
        const FontSet* fonts = nullptr;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey(glm::vec2 box) const;

    TextLayout layout;
    Key laidOut;
    bool hasLayout = false;
    Key measuredWidthKey;
    float measuredWidth = 0;
    bool hasWidth = false;
    Key measuredHeightKey;
    float measuredHeight = 0;
    bool hasHeight = false;
};

/// An alignment by name, as "TopLeft" or "Center".
template <>
struct FieldCodec<TextAlignment> {
    static std::string Parse(std::string_view text, TextAlignment& out, BuildContext&);
};

template <>
struct EnumText<TextOverflow> {
    static std::optional<TextOverflow> Parse(std::string_view text);
};

} // namespace zorvan
