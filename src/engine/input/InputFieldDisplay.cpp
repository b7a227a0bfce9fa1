// The screen's side of the input field: what the label shows, the caret and selection over it, where a press
// falls in the text, and keeping the caret in view.

#include "engine/canvas/ScreenPoint.h"
#include "engine/input/InputCaret.h"
#include "engine/input/InputField.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

// Masking keeps one star per character, so indices into `chars` still fit the shown text. With
// "abc", the caret at 1 and "xy" being composed, this gives "axybc", or five stars when masked.
// Shown indices after the caret are therefore shifted by the length of the composition.
std::u32string InputField::DisplayChars() const {
    std::u32string composing = Utf8::Decode(composition);
    std::u32string shown;
    if (IsMasked()) {
        std::u32string mask = Utf8::Decode(asteriskChar);
        // Just the first character of `asteriskChar` is used, since a longer mask would break the
        // one-to-one match of indices.
        char32_t star = mask.empty() ? U'*' : mask[0];
        shown.assign(chars.size(), star);
        composing.assign(composing.size(), star);
    } else {
        shown = chars;
    }
    shown.insert(static_cast<size_t>(std::clamp(caret, 0, static_cast<int>(shown.size()))), composing);
    return shown;
}

std::string InputField::DisplayText() const {
    return Utf8::Encode(DisplayChars());
}

void InputField::UpdateLabel() {
    PrepareLabel();
    if (Label* label = textComponent.Get()) {
        std::string shown = DisplayText();
        if (label->text != shown) {
            label->text = std::move(shown);
        }
    }
    if (Graphic* hint = placeholder.Get()) {
        // The hint also gives way to a composition, which is visible in the label before it
        // becomes part of `chars`.
        bool empty = chars.empty() && composition.empty();
        if (hint->Enabled() != empty) {
            hint->SetEnabled(empty);
        }
    }
}

// Gives one width per shown character, in the label's units. Newlines keep 0, as they are left out
// of the shaped runs; without a label or a regular font all widths are 0.
std::vector<float> InputField::Advances(const std::u32string& shown) {
    std::vector<float> advances(shown.size(), 0.0f);
    Label* label = textComponent.Get();
    const FontSet* fonts = label ? label->Fonts() : nullptr;
    if (!fonts || !fonts->regular) {
        return advances;
    }
    float size = label->Layout().size;
    // Paragraphs shape as the layout shapes them, so that the caret lands between the drawn glyphs.
    for (size_t start = 0; start < shown.size();) {
        size_t end = shown.find(U'\n', start);
        if (end == std::u32string::npos) {
            end = shown.size();
        }
        if (end > start) {
            std::u32string_view run(shown.data() + start, end - start);
            for (const FontSet::ShapedGlyph& shaped : fonts->Shape(run, false)) {
                // Clusters count from the start of the run: in "ab\ncd" the second run starts at
                // 3, so its cluster 1 is cell 4. Glyphs that share a cluster add up in one cell,
                // and the clamp keeps a width from landing on the newline or past the end.
                size_t cell = start + std::min<size_t>(shaped.glyph.cluster, end - start - 1);
                advances[cell] += shaped.glyph.advance * size;
            }
        }
        start = end + 1;
    }
    return advances;
}

namespace {

// The line that holds the boundary before character `index`; the end of the text is on the last line.
size_t LineOf(const TextLayout& layout, int index) {
    for (size_t l = 0; l < layout.lines.size(); ++l) {
        const TextLine& line = layout.lines[l];
        // With lines of 4 and 3 characters, index 3 is on the first line and index 4 already
        // starts the second.
        if (index < line.firstCharacter + line.characterCount) {
            return l;
        }
    }
    return layout.lines.empty() ? 0 : layout.lines.size() - 1;
}

// Sums the widths from the line's first character up to `index`; an index at or before that
// character gives the line's left edge.
float XOf(const TextLine& line, const std::vector<float>& advances, int index) {
    float x = line.left;
    for (int i = line.firstCharacter; i < index && i < static_cast<int>(advances.size()); ++i) {
        x += advances[static_cast<size_t>(i)];
    }
    return x;
}

} // namespace

// Rebuilds the overlay from nothing on each call, then scrolls the label so that the caret stays
// in view. Boxes and area are both in the label's own space, so moving the label does not change
// them and the scroll does not feed back into itself.
void InputField::UpdateCaret() {
    InputCaret* overlay = caretGraphic.Get();
    Label* label = textComponent.Get();
    if (!overlay || !label) {
        return;
    }
    overlay->boxes.clear();
    RectTransform& labelRect = label->GetObject().GetOrAddComponent<RectTransform>();
    if (!IsFocused()) {
        if (labelRect.anchoredPosition != labelHome) {
            labelRect.SetAnchoredPosition(labelHome);
        }
        return;
    }
    std::u32string shown = DisplayChars();
    const TextLayout& layout = label->Layout();
    std::vector<float> advances = Advances(shown);
    glm::vec2 origin = label->LayoutOrigin();
    int composing = static_cast<int>(Utf8::Decode(composition).size());
    float fallbackHeight = label->fontSize;

    auto lineBox = [&](size_t l, float x0, float x1) {
        // An empty text may have no lines to measure, so the box hangs from the top of the label,
        // one font size high.
        if (layout.lines.empty()) {
            float top = labelRect.GetRect().Max().y;
            return RectTransform::Rect{origin + glm::vec2(x0, top - origin.y - fallbackHeight),
                                       {x1 - x0, fallbackHeight}};
        }
        const TextLine& line = layout.lines[l];
        float bottom = line.baseline - line.descent;
        return RectTransform::Rect{origin + glm::vec2(x0, bottom), {x1 - x0, line.ascent + line.descent}};
    };
    auto pointAt = [&](int index) {
        size_t l = LineOf(layout, index);
        float x = layout.lines.empty() ? 0.0f : XOf(layout.lines[l], advances, index);
        return std::pair<size_t, float>(l, x);
    };

    int low = std::min(caret, anchor), high = std::max(caret, anchor);
    // The selection counts in `chars`, which no longer matches the shown indices while a
    // composition is inserted, so it is hidden until then.
    if (low != high && composing == 0) {
        for (size_t l = 0; l < layout.lines.size(); ++l) {
            const TextLine& line = layout.lines[l];
            // The selection is cut to each line: 2 to 7 over lines of 4 and 5 characters becomes 2
            // to 4 and 4 to 7.
            int from = std::max(low, line.firstCharacter);
            int to = std::min(high, line.firstCharacter + line.characterCount);
            if (from < to || (from == to && l + 1 == layout.lines.size() && from < high)) {
                overlay->boxes.push_back(
                    {lineBox(l, XOf(line, advances, from), XOf(line, advances, to)), selectionColor});
            }
        }
    }
    if (composing > 0) {
        auto [l0, x0] = pointAt(caret);
        auto [l1, x1] = pointAt(caret + composing);
        RectTransform::Rect under = lineBox(l1, l0 == l1 ? x0 : 0, x1);
        under.min.y += 2;
        under.size.y = 3;
        overlay->boxes.push_back({under, caretColor});
    }

    // The caret is drawn after the composition: at 2 with three characters being composed, it
    // stands at shown index 5.
    auto [caretLine, caretX] = pointAt(caret + composing);
    RectTransform::Rect caretBox = lineBox(caretLine, caretX - caretWidth * 0.5f, caretX + caretWidth * 0.5f);
    // At 0.85 blinks per second the period is about 1.18 seconds, and the caret is lit for the
    // first 0.59 of it. A rate of 0 gives period 0, which is tested before fmod so that it never
    // divides by it.
    double period = caretBlinkRate > 0 ? 1.0 / caretBlinkRate : 0;
    double since = GetWorld().time.unscaledTime - blinkStart;
    bool lit = period <= 0 || std::fmod(since, period) < period * 0.5;
    if (lit && low == high) {
        overlay->boxes.push_back({caretBox, caretColor});
    }

    // Keep the caret inside the text area: the label slides under it by whole steps of what is hidden.
    RectTransform::Rect area = labelRect.GetRect();
    glm::vec2 wanted = scroll;
    float margin = caretWidth + 2;
    if (lineType == LineType::SingleLine) {
        // The visible part of the text starts at `area.min.x + scroll`. With an area from 0 to
        // 100, a margin of 5 and a caret box ending at 118, the scroll becomes 23; it then holds
        // until the caret leaves the view again on either side.
        if (caretBox.min.x - margin < area.min.x + wanted.x) {
            wanted.x = caretBox.min.x - margin - area.min.x;
        } else if (caretBox.Max().x + margin > area.Max().x + wanted.x) {
            wanted.x = caretBox.Max().x + margin - area.Max().x;
        }
        wanted.x = std::max(wanted.x, 0.0f);
        wanted.y = 0;
    } else {
        // Y grows upward, so a caret below the area raises the label: a box bottom at -130 under
        // an area bottom at -100 gives a scroll of 30, added to the home position.
        if (caretBox.min.y < area.min.y - wanted.y) {
            wanted.y = area.min.y - caretBox.min.y;
        } else if (caretBox.Max().y > area.Max().y - wanted.y) {
            wanted.y = area.Max().y - caretBox.Max().y;
        }
        wanted.y = std::max(wanted.y, 0.0f);
        wanted.x = 0;
    }
    scroll = wanted;
    glm::vec2 position = labelHome + glm::vec2(-scroll.x, scroll.y);
    if (labelRect.anchoredPosition != position) {
        labelRect.SetAnchoredPosition(position);
    }
}

int InputField::PositionAt(glm::vec2 screen) {
    Label* label = textComponent.Get();
    if (!label) {
        // Callers test for a negative result and then leave the caret where it is.
        return -1;
    }
    auto local = ScreenToLocal(label->GetObject(), screen);
    const TextLayout& layout = label->Layout();
    if (!local || layout.lines.empty()) {
        return static_cast<int>(chars.size());
    }
    glm::vec2 point = *local - label->LayoutOrigin();
    std::u32string shown = DisplayChars();
    std::vector<float> advances = Advances(shown);
    // The nearest line by height, then the nearest boundary between characters on it.
    size_t best = 0;
    float bestDistance = 1e30f;
    for (size_t l = 0; l < layout.lines.size(); ++l) {
        const TextLine& line = layout.lines[l];
        float low = line.baseline - line.descent, high = line.baseline + line.ascent;
        // Zero inside the line's height, otherwise the gap to its nearer edge, so a press above or
        // below the text still picks the first or last line.
        float distance = point.y < low ? low - point.y : point.y > high ? point.y - high : 0.0f;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = l;
        }
    }
    const TextLine& line = layout.lines[best];
    int end = line.firstCharacter + line.characterCount;
    if (end > line.firstCharacter && end - 1 < static_cast<int>(shown.size()) &&
        shown[static_cast<size_t>(end - 1)] == U'\n') {
        // A press past the end of a line then lands before its newline, not at the start of the
        // next line.
        --end;
    }
    float x = line.left;
    int index = line.firstCharacter;
    for (; index < end; ++index) {
        float advance = advances[static_cast<size_t>(index)];
        // The middle of a character decides: with widths of 10 from x 0, a press at 14 gives
        // boundary 1 and one at 16 gives boundary 2.
        if (point.x < x + advance * 0.5f) {
            break;
        }
        x += advance;
    }
    // The composition is not part of the text: a press inside it goes to the caret.
    int composing = static_cast<int>(Utf8::Decode(composition).size());
    if (composing > 0 && index > caret) {
        // Maps a shown index back to `chars`: with the caret at 2 and three characters composing,
        // shown 4 becomes 2 and shown 6 becomes 3.
        index = std::max(caret, index - composing);
    }
    return std::clamp(index, 0, static_cast<int>(chars.size()));
}

} // namespace zorvan
