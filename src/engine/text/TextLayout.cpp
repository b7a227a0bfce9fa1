/*
 * Turns marked-up text into glyphs with positions, measured from the box's bottom left with y
 * upwards. Build parses the tags and shapes the characters once, then breaks and measures lines,
 * repeating just that part at other scales when the text must shrink. Lines that still do not fit
 * are cut, and the rest are aligned and placed. Cells, break flags, plain text and the
 * typewriter's count share one index per character, so no step may add or drop characters. The
 * typewriter's limit applies only when glyphs are emitted, so text does not move as it is
 * revealed.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/LineBreaker.h"
#include "engine/text/RichText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace zorvan {
namespace {

constexpr char32_t kEllipsis = U'\u2026';
// Tolerance, in layout units, for rounding in sums of advances: text exactly as wide or as high as
// its box must still count as fitting.
constexpr float kSlack = 0.01f;

struct ShapedGlyph {
    uint32_t id;
    float advance;
    glm::vec2 offset;
};

// A character with its font, em size, colour and glyphs, shaped once and laid out at any scale.
struct Cell {
    char32_t code;
    /// Draws the glyphs: the face asked for, or a fallback for a character it lacks.
    const Font* font;
    /// The face asked for, whose metrics set the line's height and which draws the "…".
    const Font* picked;
    // Already resolved against the label's size, but without the shrink scale, which is multiplied
    // in at each use.
    float size;
    Color color;
    float advance; // in ems
    // Advances and offsets are in ems. The list is empty for a line break, and for a character
    // that was merged into another's ligature.
    std::vector<ShapedGlyph> glyphs;
};

// Both vectors have one entry per character, and breaks[i] is about the gap before cells[i].
// Neither changes after shaping, so layouts at different scales can share them.
struct Shaped {
    std::vector<Cell> cells;
    std::vector<bool> breaks;
};

// Lines cover the text without gaps: each starts where the one before ends, and first <= shownEnd
// <= end. For "ab cd" broken after the space, the first line has first 0, shownEnd 2 and end 3.
// The width covers the drawn characters, and the "…" once one is added.
struct Line {
    int first = 0;
    int end = 0;      // one past the last character, trailing spaces and the break included
    int shownEnd = 0; // one past the last character that is drawn
    float width = 0.0f;
    bool ellipsis = false;
    bool wrapped = false; // ends where the width ran out, not at a line break or the end of the text
};

// The fewest characters the last line of a wrapped paragraph should hold, spaces and closing punctuation not
// counted.
constexpr int kShortestLastLine = 3;

Shaped Shape(const RichText& rich, const FontSet& fonts, const TextSettings& settings) {
    Shaped shaped;
    shaped.cells.reserve(rich.chars.size());
    for (const RichChar& c : rich.chars) {
        // A tag replaces the colour, but its alpha is multiplied by the label's, so coloured words
        // fade with the rest: 0.5 in a label at 0.5 gives 0.25.
        Color color = c.color ? c.color->WithAlpha(c.color->a * settings.color.a) : settings.color;
        float size = c.size ? c.size->Resolve(settings.size) : settings.size;
        shaped.cells.push_back({c.code, &fonts.Face(c.code, c.bold), &fonts.Pick(c.bold), size, color, 0.0f, {}});
    }
    // Runs of one font between line breaks shape together, so that kerning and ligatures apply within them.
    std::u32string run;
    for (size_t start = 0; start < shaped.cells.size();) {
        size_t end = start;
        const Font* font = shaped.cells[start].font;
        // A change of face ends a run, but a change of size or colour does not: glyphs are kept in
        // ems, and each cell applies its own size later.
        while (end < shaped.cells.size() && shaped.cells[end].font == font && shaped.cells[end].code != U'\n')
            ++end;
        if (end == start) {
            ++start; // a line break: no glyph
            continue;
        }
        run.clear();
        for (size_t i = start; i < end; ++i)
            run.push_back(shaped.cells[i].code);
        for (const Font::Glyph& g : font->Shape(run)) {
            // The cluster is an index into the run, limited here to the run's last cell. A
            // ligature goes whole to the cell its cluster names; the other characters it covers
            // keep an advance of 0, so the sum of widths stays right.
            Cell& cell = shaped.cells[start + std::min<size_t>(g.cluster, end - start - 1)];
            cell.glyphs.push_back({g.id, g.advance, g.offset});
            cell.advance += g.advance;
        }
        start = end;
    }
    std::u32string plain = rich.PlainText();
    shaped.breaks = LineBreaker::Opportunities(plain);
    return shaped;
}

float Width(const Cell& cell, float scale) {
    return cell.advance * cell.size * scale;
}

// The characters from `first` to `end`, drawn without trailing spaces and the line break; the next line starts at
// `next`.
Line MakeLine(const std::vector<Cell>& cells, int first, int end, int next, float scale) {
    Line line;
    line.first = first;
    line.end = next;
    int shown = end;
    // Stops at the line's first character, so a line of spaces alone becomes an empty line of
    // width 0 that still owns its characters through `end`.
    while (shown > first && (LineBreaker::IsSpace(cells[shown - 1].code) || cells[shown - 1].code == U'\n'))
        --shown;
    line.shownEnd = shown;
    for (int i = first; i < shown; ++i)
        line.width += Width(cells[i], scale);
    return line;
}

// "です。" counts 2, which is below the minimum and so makes a last line worth filling up.
int LetterCount(const std::vector<Cell>& cells, const Line& line) {
    int letters = 0;
    for (int i = line.first; i < line.shownEnd; ++i) {
        char32_t code = cells[size_t(i)].code;
        letters += LineBreaker::IsSpace(code) || LineBreaker::IsClosingPunctuation(code) ? 0 : 1;
    }
    return letters;
}

// A wrapped paragraph whose last line would hold only a character or two (as "い。") takes characters down from the
// line before it, at the latest legal break that gives the last line enough, as long as the last line still fits
// and the line before stays at least as long. The paragraph keeps its number of lines, so its height does not
// change.
void BalanceLastLines(const Shaped& shaped, std::vector<Line>& lines, float scale, float maxWidth) {
    const auto& cells = shaped.cells;
    for (size_t k = 1; k < lines.size(); ++k) {
        Line& before = lines[k - 1];
        Line& last = lines[k];
        // The pair qualifies when the upper line ended for lack of width and the lower one ends
        // its paragraph. Lines on either side of a real line break are left alone.
        if (!before.wrapped || last.wrapped || LetterCount(cells, last) >= kShortestLastLine)
            continue;
        std::optional<std::pair<Line, Line>> best;
        // Goes leftwards so that the fewest characters move first, and stops short of the first
        // character so that the upper line keeps at least one. With eight full-width characters
        // above "い。", moving one gives two letters and moving two gives three, so the lines end up
        // with six and four characters.
        for (int at = before.shownEnd - 1; at > before.first; --at) {
            if (!shaped.breaks[size_t(at)])
                continue;
            int next = at;
            while (next < before.end && LineBreaker::IsSpace(cells[size_t(next)].code))
                ++next;
            Line kept = MakeLine(cells, before.first, at, next, scale);
            Line moved = MakeLine(cells, next, last.shownEnd, last.end, scale);
            // Ends the search instead of skipping the candidate: further left the lower line only
            // grows and the upper one only shrinks. The last candidate that passed is used, even
            // if it holds fewer letters than wanted.
            if (moved.width > maxWidth + kSlack || kept.width + kSlack < moved.width)
                break;
            // MakeLine leaves this flag false, and BalancedLines reads it to tell whether the text
            // wrapped at all.
            kept.wrapped = true;
            best = {kept, moved};
            if (LetterCount(cells, moved) >= kShortestLastLine)
                break;
        }
        if (best)
            std::tie(before, last) = *best;
    }
}

// Greedy breaking: each line takes what fits, ending at the last legal break; with none, between characters.
std::vector<Line> BreakLines(const Shaped& shaped, float scale, float maxWidth) {
    const auto& cells = shaped.cells;
    const int count = int(cells.size());
    std::vector<Line> lines;
    int start = 0;
    // Closes the line that runs from `start`, then moves `start` on. Callers must reset the width,
    // the last break and their index themselves.
    auto finish = [&](int end, int next, bool wrapped = false) {
        lines.push_back(MakeLine(cells, start, end, next, scale));
        lines.back().wrapped = wrapped;
        start = next;
    };
    float width = 0.0f;
    int lastBreak = -1;
    for (int i = start; i < count;) {
        const Cell& cell = cells[i];
        if (cell.code == U'\n') {
            finish(i, i + 1);
            width = 0.0f;
            lastBreak = -1;
            i = start;
            continue;
        }
        // Recorded before the width test, so that a break directly in front of the character that
        // overflows can be used.
        if (i > start && shaped.breaks[size_t(i)])
            lastBreak = i;
        float w = Width(cell, scale);
        // A width of 0 or less turns wrapping off. Requiring i > start gives each line at least
        // one character, however narrow the box, so the loop always advances. Spaces may run past
        // the edge, since they are not drawn at a line's end.
        if (maxWidth > 0.0f && i > start && width + w > maxWidth + kSlack && !LineBreaker::IsSpace(cell.code)) {
            // With room for 8 characters of equal width, "hello world" overflows at index 8; the
            // last legal break is 6, so the line shows "hello" and the next starts at "w".
            int at = lastBreak > start ? lastBreak : i;
            // A legal break may also be at i itself, but then neither test below matches, because
            // such pairs are never offered as breaks. For "abc," in a width of three letters, the
            // comma would start a line, so the break moves back and gives "ab" and "c,".
            if (at == i) {
                // No legal break: keep the forbidden pairs together where the line allows it.
                if (LineBreaker::NoLineStart(cells[at].code) && at - 1 > start)
                    --at;
                if (LineBreaker::NoLineEnd(cells[at - 1].code) && at - 1 > start)
                    --at;
            }
            int next = at;
            while (next < count && LineBreaker::IsSpace(cells[next].code))
                ++next;
            finish(at, next, true);
            width = 0.0f;
            lastBreak = -1;
            // Goes back to the new line's start: characters between the break and the overflow are
            // measured again there.
            i = start;
            continue;
        }
        width += w;
        ++i;
    }
    // Adds the remaining text, or an empty line when the text is empty or ends in a line break:
    // "a\n" has two lines. The result therefore never has zero lines, and Build counts on that
    // when it reads the first line's metrics.
    if (start < count || lines.empty() || (count > 0 && cells[count - 1].code == U'\n'))
        finish(count, count);
    if (maxWidth > 0.0f)
        BalanceLastLines(shaped, lines, scale, maxWidth);
    return lines;
}

// Centred text that wraps is balanced: its lines break at the narrowest width that keeps their number, so that a
// two-line message comes out as two lines of about the same length.
std::vector<Line> BalancedLines(const Shaped& shaped, float scale, float maxWidth) {
    std::vector<Line> lines = BreakLines(shaped, scale, maxWidth);
    if (std::none_of(lines.begin(), lines.end(), [](const Line& line) { return line.wrapped; }))
        return lines;
    // Bisection on the width. `high` gives the wanted number of lines, and `lines` is the result
    // for it. Twelve halvings bring the width to within 1/4096 of the maximum, about 0.2 for a box
    // 800 wide.
    float low = 0.0f, high = maxWidth;
    for (int i = 0; i < 12; ++i) {
        float mid = (low + high) * 0.5f;
        std::vector<Line> narrower = BreakLines(shaped, scale, mid);
        if (narrower.size() == lines.size()) {
            high = mid;
            lines = std::move(narrower);
        } else {
            low = mid;
        }
    }
    return lines;
}

struct Metrics {
    float ascent;
    float descent;
    float gap;
};

Metrics LineMetrics(const Shaped& shaped, const Line& line, const FontSet& fonts, const TextSettings& settings,
                    float scale) {
    Metrics m{0.0f, 0.0f, 0.0f};
    bool any = false;
    // Covers the drawn characters. A line that draws nothing uses its first character instead, so
    // a blank line takes its height from the line break that makes it.
    for (int i = line.first; i < std::max(line.shownEnd, std::min(line.first + 1, line.end)); ++i) {
        const Cell& c = shaped.cells[size_t(i)];
        float size = c.size * scale;
        // Uses the face asked for, not the fallback that draws the character, so that a fallback
        // glyph does not push lines apart.
        m.ascent = std::max(m.ascent, c.picked->ascender * size);
        m.descent = std::max(m.descent, c.picked->descender * size);
        m.gap = std::max(m.gap, c.picked->lineGap * size);
        any = true;
    }
    // No characters at all, as in empty text or after a final line break: the line gets the height
    // of the label's regular face at its own size.
    if (!any) {
        float size = settings.size * scale;
        m = {fonts.regular->ascender * size, fonts.regular->descender * size, fonts.regular->lineGap * size};
    }
    return m;
}

// Height of the first `lineCount` lines, from the first ascent to the last descent. The spacing
// scales the distance between baselines and not the outer edges: two lines of ascent 8, descent 2
// and gap 1 at spacing 1.5 give 8 + 11 * 1.5 + 2 = 26.5. Build must step its baselines by the same
// formula.
float Height(const std::vector<Metrics>& metrics, size_t lineCount, float spacing) {
    if (lineCount == 0)
        return 0.0f;
    float height = metrics[0].ascent;
    for (size_t i = 1; i < lineCount; ++i)
        height += (metrics[i - 1].descent + metrics[i].ascent + metrics[i].gap) * spacing;
    return height + metrics[lineCount - 1].descent;
}

struct Attempt {
    std::vector<Line> lines;
    std::vector<Metrics> metrics;
    float height = 0.0f;
    float width = 0.0f;
};

Attempt Try(const Shaped& shaped, const FontSet& fonts, const TextSettings& settings, float scale, float maxWidth) {
    Attempt a;
    const bool centred = settings.alignment.horizontal == HorizontalAlignment::Center;
    // Only centred text with a width limit is balanced; that repeats the line breaking up to
    // twelve more times.
    a.lines = centred && maxWidth > 0.0f ? BalancedLines(shaped, scale, maxWidth) : BreakLines(shaped, scale, maxWidth);
    for (const Line& line : a.lines) {
        a.metrics.push_back(LineMetrics(shaped, line, fonts, settings, scale));
        a.width = std::max(a.width, line.width);
    }
    a.height = Height(a.metrics, a.lines.size(), settings.lineSpacing);
    return a;
}

// A side of 0 or less is no limit. As lines already wrap to the width, the width test fails just
// where a line could not be broken further, as with one character wider than the box.
bool Fits(const Attempt& a, glm::vec2 box) {
    if (box.y > 0.0f && a.height > box.y + kSlack)
        return false;
    return box.x <= 0.0f || a.width <= box.x + kSlack;
}

// Keeps the lines that fit the height (at least one); with `ellipsis` the last kept line ends in "…".
void Cut(Attempt& a, const Shaped& shaped, float scale, float spacing, glm::vec2 box, bool ellipsis, bool& truncated) {
    size_t keep = a.lines.size();
    while (keep > 1 && Height(a.metrics, keep, spacing) > box.y + kSlack)
        --keep;
    if (keep == a.lines.size())
        return;
    truncated = true;
    a.lines.resize(keep);
    a.metrics.resize(keep);
    if (!ellipsis)
        return;
    Line& last = a.lines.back();
    // Some line was dropped, so there were at least two, and that takes at least one character:
    // the first cell exists even when the last kept line is empty.
    const Cell* style = last.shownEnd > last.first ? &shaped.cells[size_t(last.shownEnd - 1)] : &shaped.cells[0];
    float mark = 0.0f;
    for (const Font::Glyph& g : style->picked->Shape(std::u32string(1, kEllipsis)))
        mark += g.advance * style->size * scale;
    // Takes characters off the end until the mark fits. A line of five characters, each 20 wide,
    // in a box of 100 with a mark of 20 loses one: 80 + 20 = 100.
    while (box.x > 0.0f && last.shownEnd > last.first && last.width + mark > box.x + kSlack) {
        --last.shownEnd;
        last.width -= Width(shaped.cells[size_t(last.shownEnd)], scale);
    }
    // Removes spaces laid bare by the cut, so that the mark follows a visible character directly.
    while (last.shownEnd > last.first && LineBreaker::IsSpace(shaped.cells[size_t(last.shownEnd - 1)].code)) {
        --last.shownEnd;
        last.width -= Width(shaped.cells[size_t(last.shownEnd)], scale);
    }
    // The mark counts in the width, so centred and right-aligned lines stay in place with it.
    last.width += mark;
    last.ellipsis = true;
}

} // namespace

// A box side of 0 or less means no limit on that side; the preferred sizes are measured that way.
TextLayout TextLayout::Build(std::string_view text, const FontSet& fonts, const TextSettings& settings, glm::vec2 box) {
    TextLayout layout;
    layout.box = box;
    RichText rich = RichText::Parse(text, settings.richText);
    layout.text = rich.PlainText();
    layout.characterCount = int(rich.chars.size());
    Shaped shaped = Shape(rich, fonts, settings);

    float scale = 1.0f;
    Attempt attempt = Try(shaped, fonts, settings, scale, box.x);
    const bool limited = box.y > 0.0f && settings.overflow != TextOverflow::Wrap;
    if (limited && settings.overflow == TextOverflow::Shrink && !Fits(attempt, box)) {
        float minSize = settings.minSize > 0.0f ? settings.minSize : settings.size * 0.5f;
        // The scale applies to the whole text, so tagged sizes shrink in proportion. A minimum of
        // 16 for size 32 gives 0.5; a minimum above the size is clamped to 1, which means no
        // shrinking. The inner maximum avoids dividing by a size of 0.
        float low = std::clamp(minSize / std::max(settings.size, 1e-3f), 0.01f, 1.0f), high = 1.0f;
        // Tries the smallest scale first. If even that does not fit, it is kept, and Cut deals
        // with the excess height below.
        Attempt best = Try(shaped, fonts, settings, low, box.x);
        float bestScale = low;
        if (Fits(best, box)) {
            // Looks for the largest scale that fits: `low` fits and `high` does not, while `best`
            // and `bestScale` stay the layout and scale of `low`.
            for (int i = 0; i < 12; ++i) {
                float mid = (low + high) * 0.5f;
                Attempt a = Try(shaped, fonts, settings, mid, box.x);
                if (Fits(a, box)) {
                    low = mid;
                    best = std::move(a);
                    bestScale = mid;
                } else {
                    high = mid;
                }
            }
        }
        attempt = std::move(best);
        scale = bestScale;
    }
    if (limited && attempt.height > box.y + kSlack)
        Cut(attempt, shaped, scale, settings.lineSpacing, box, settings.overflow != TextOverflow::Truncate,
            layout.truncated);
    // Measured again because cutting removes lines and changes the last line's width.
    attempt.height = Height(attempt.metrics, attempt.lines.size(), settings.lineSpacing);
    attempt.width = 0.0f;
    for (const Line& line : attempt.lines)
        attempt.width = std::max(attempt.width, line.width);

    layout.size = settings.size * scale;
    layout.contentSize = {attempt.width, attempt.height};
    // Without a box width the widest line takes its place, so lines are still aligned against each
    // other.
    const float boxWidth = box.x > 0.0f ? box.x : attempt.width;
    const float boxHeight = box.y > 0.0f ? box.y : attempt.height;

    // Where the first baseline goes.
    const Metrics& first = attempt.metrics.front();
    const Metrics& lastMetrics = attempt.metrics.back();
    // Height of the text block's top edge above the box's bottom; the first baseline lies one
    // ascent below it. For Middle, a block 40 high in a box of 100 has its top at 70 and its
    // bottom at 30.
    float top = boxHeight;
    switch (settings.alignment.vertical) {
    case VerticalAlignment::Top:
        top = boxHeight;
        break;
    case VerticalAlignment::Middle:
        top = (boxHeight + attempt.height) * 0.5f;
        break;
    case VerticalAlignment::Bottom:
        top = attempt.height;
        break;
    case VerticalAlignment::Baseline:
        top = boxHeight * 0.5f + first.ascent;
        break;
    case VerticalAlignment::Capline: {
        float cap = fonts.regular->capHeight * settings.size * scale;
        // Puts the first baseline half a capital's height below the middle of the box.
        top = boxHeight * 0.5f + cap * 0.5f + first.ascent;
        break;
    }
    case VerticalAlignment::Midline: {
        // From the first line's capitals to the last line's baseline.
        float cap = fonts.regular->capHeight * settings.size * scale;
        // Leaves out the space above the first capitals and the last line's descent. With ascent
        // 30, descent 10 and capitals 24, one line has 40 - 10 - 6 = 24; in a box of 100 the top
        // is 50 + 12 + 6 = 68, the baseline 38, and the capitals reach 62, centred on 50.
        float inked = attempt.height - lastMetrics.descent - (first.ascent - cap);
        top = boxHeight * 0.5f + inked * 0.5f + (first.ascent - cap);
        break;
    }
    }

    const int visible = settings.maxVisibleCharacters < 0 ? layout.characterCount : settings.maxVisibleCharacters;
    float baseline = top - first.ascent;
    for (size_t l = 0; l < attempt.lines.size(); ++l) {
        const Line& line = attempt.lines[l];
        const Metrics& m = attempt.metrics[l];
        if (l > 0)
            baseline -= (attempt.metrics[l - 1].descent + m.ascent + m.gap) * settings.lineSpacing;

        float left = 0.0f, extra = 0.0f;
        int gaps = 0;
        bool spaceGaps = false;
        switch (settings.alignment.horizontal) {
        case HorizontalAlignment::Left:
            break;
        case HorizontalAlignment::Center:
            left = (boxWidth - line.width) * 0.5f;
            break;
        case HorizontalAlignment::Right:
            left = boxWidth - line.width;
            break;
        case HorizontalAlignment::Justified: {
            // Wrapped lines stretch to the width, at spaces when they have some, else between all characters; the
            // last line of a paragraph stays as it is.
            bool wrapped = line.end < int(shaped.cells.size()) && shaped.cells[size_t(line.end - 1)].code != U'\n';
            // A cut line keeps its natural spacing, as its end is marked by the "…".
            if (wrapped && !line.ellipsis) {
                for (int i = line.first; i < line.shownEnd; ++i)
                    if (LineBreaker::IsSpace(shaped.cells[size_t(i)].code))
                        ++gaps;
                spaceGaps = gaps > 0;
                if (!spaceGaps)
                    gaps = line.shownEnd - line.first - 1;
                // Shares the free width among the gaps: 10 units over two spaces adds 5 at each. A
                // single character has no gap, and the test then avoids dividing by 0.
                if (gaps > 0)
                    extra = (boxWidth - line.width) / float(gaps);
            }
            break;
        }
        }
        // Lines are recorded in full whatever the typewriter has revealed. The first count
        // includes trailing spaces and the line break, the second only what is drawn.
        layout.lines.push_back({left, baseline, line.width, m.ascent, m.descent, line.first, line.end - line.first,
                                line.shownEnd - line.first, line.ellipsis});

        float pen = left;
        for (int i = line.first; i < line.shownEnd; ++i) {
            const Cell& cell = shaped.cells[size_t(i)];
            const float size = cell.size * scale;
            float glyphPen = pen;
            for (const ShapedGlyph& g : cell.glyphs) {
                // Only the output is skipped for hidden characters; the pens still advance, which
                // keeps later glyphs at their final places.
                if (i < visible && !LineBreaker::IsSpace(cell.code))
                    layout.glyphs.push_back({cell.font,
                                             g.id,
                                             size,
                                             {glyphPen + g.offset.x * size, baseline + g.offset.y * size},
                                             cell.color,
                                             i});
                glyphPen += g.advance * size;
            }
            pen += Width(cell, scale);
            // Nothing is added after the last drawn character, so its right edge meets the box's
            // edge.
            if (extra > 0.0f && i + 1 < line.shownEnd && (!spaceGaps || LineBreaker::IsSpace(cell.code)))
                pen += extra;
        }
        // The mark appears once the typewriter has passed the last character shown before it.
        if (line.ellipsis && visible >= line.shownEnd) {
            const Cell& style =
                line.shownEnd > line.first ? shaped.cells[size_t(line.shownEnd - 1)] : shaped.cells[size_t(line.first)];
            for (const Font::Glyph& g : style.picked->Shape(std::u32string(1, kEllipsis))) {
                const float size = style.size * scale;
                layout.glyphs.push_back({style.picked, g.id, size, {pen, baseline}, style.color, line.shownEnd});
                pen += g.advance * size;
            }
        }
    }
    return layout;
}

float TextLayout::PreferredHeight(std::string_view text, const FontSet& fonts, const TextSettings& settings,
                                  float width) {
    // Wrap keeps the text from being shrunk or cut, so the result is the height it wants in full.
    TextSettings wrap = settings;
    wrap.overflow = TextOverflow::Wrap;
    return Build(text, fonts, wrap, {width, 0.0f}).contentSize.y;
}

float TextLayout::PreferredWidth(std::string_view text, const FontSet& fonts, const TextSettings& settings) {
    TextSettings wrap = settings;
    wrap.overflow = TextOverflow::Wrap;
    // With no width limit, only line breaks in the text end a line, so this is the widest of those
    // lines, trailing spaces not counted.
    return Build(text, fonts, wrap, {0.0f, 0.0f}).contentSize.x;
}

std::vector<std::u32string> TextLayout::LineTexts() const {
    std::vector<std::u32string> out;
    for (const TextLine& line : lines) {
        // Character positions index the plain text directly. The result comes from the lines and
        // not the glyphs, so it includes characters the typewriter still hides.
        std::u32string s = text.substr(size_t(line.firstCharacter), size_t(line.shownCount));
        if (line.ellipsis)
            s.push_back(kEllipsis);
        out.push_back(s);
    }
    return out;
}

std::u32string TextLayout::MissingGlyphs() const {
    std::u32string missing;
    for (const PlacedGlyph& placed : glyphs) {
        // Glyph 0 is a font's "missing" glyph. Since placed glyphs are searched, characters that
        // were cut off or are still hidden are not reported.
        if (placed.glyph != 0 || placed.character < 0 || size_t(placed.character) >= text.size())
            continue;
        char32_t code = text[size_t(placed.character)];
        // Lists each character once, in order of first appearance.
        if (!placed.font->HasGlyph(code) && missing.find(code) == std::u32string::npos)
            missing.push_back(code);
    }
    return missing;
}

} // namespace zorvan
