#pragma once

#include "engine/render/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zorvan {

/// A size set by a `<size>` tag, against the label's own size: `<size=18>` is 18, `<size=150%>` half as big again,
/// `<size=+4>` four more.
struct SizeSpec {
    enum class Kind : uint8_t { Absolute, Percent, Delta };
    Kind kind = Kind::Absolute;
    float value = 0.0f;

    float Resolve(float base) const;
};

/// One character to draw, with the style its tags gave it.
struct RichChar {
    char32_t code = 0;
    bool bold = false;
    std::optional<Color> color;
    std::optional<SizeSpec> size;
};

/// Marked-up text read into characters. Tags: `<br>` (a line break), `<b>`, `</b>`, `<color=#RGB>`,
/// `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<color="red">`, `<color=red>`, `<#RRGGBB>`, `</color>`, `<size=18>`,
/// `</size>`; names are case-insensitive. A tag left open lasts to the end; a closing tag with nothing open does
/// nothing. Anything else between angle brackets, and a `<` with no `>`, is ordinary text: a player's name may hold
/// "<3" or "<b", and draws as written. Characters are code points, so a typewriter counts them, not bytes, and tags
/// are not among them; a line break, written '\n' or `<br>`, is one character.
struct RichText {
    std::vector<RichChar> chars;

    /// `rich` off takes the text as it stands, tags and all.
    static RichText Parse(std::string_view text, bool rich = true);

    /// The characters a typewriter reveals one by one.
    size_t VisibleCount() const { return chars.size(); }
    /// The characters without their styles.
    std::u32string PlainText() const;
};

} // namespace zorvan
