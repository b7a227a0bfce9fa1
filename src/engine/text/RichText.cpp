/*
 * Reads marked-up UTF-8 text into a flat list of characters, each carrying the style in force
 * where it stood. Parse walks the bytes once; at a "<" it hands the bracket's content to ApplyTag,
 * which either changes the running State and is swallowed, or refuses, and then the "<" goes
 * through as an ordinary character. Sizes are kept as written and only become numbers in
 * SizeSpec::Resolve, when the layout knows the label's size.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace zorvan {
namespace {

// Counted in bytes between the brackets. A longer bracket is treated as ordinary text.
constexpr size_t kLongestTag = 64;

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::string_view Trim(std::string_view s) {
    // The cast matters: std::isspace is undefined for negative values, which the bytes of
    // multi-byte characters become where char is signed.
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// Removes one pair of matching quotes; a lone or mismatched quote stays, and the value then fails
// to parse as a size.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

std::optional<float> Number(std::string_view s) {
    float value = 0.0f;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole string must be the number, so "12abc" is refused. The range test is written as a
    // negation so that NaN, which fails every comparison, is refused too.
    if (error != std::errc() || end != s.data() + s.size() || !(value >= -10000.0f && value <= 10000.0f))
        return std::nullopt;
    return value;
}

// "18px" and "18" are Absolute 18, "150%" is Percent 150, "+4" is Delta 4 and "-4" is Delta -4.
std::optional<SizeSpec> ParseSize(std::string_view value) {
    value = Trim(Unquote(value));
    if (value.empty())
        return std::nullopt;
    SizeSpec spec;
    if (value.back() == '%') {
        spec.kind = SizeSpec::Kind::Percent;
        value.remove_suffix(1);
    } else if (value.size() > 2 && value.substr(value.size() - 2) == "px") {
        value.remove_suffix(2);
    }
    // The kind is tested first because "%" alone has left the value empty, and front() must not be
    // called on it. A sign before a percentage is not taken off here, so "+50%" is refused:
    // from_chars accepts no leading plus.
    if (spec.kind == SizeSpec::Kind::Absolute && (value.front() == '+' || value.front() == '-')) {
        spec.kind = SizeSpec::Kind::Delta;
        if (value.front() == '+')
            value.remove_prefix(1);
    }
    auto number = Number(value);
    // Only a delta may be zero or negative; Resolve relies on this for the other two kinds.
    if (!number || (spec.kind != SizeSpec::Kind::Delta && *number <= 0.0f))
        return std::nullopt;
    spec.value = *number;
    return spec;
}

// Open tags at the current point of the text. Bold is a depth, so in "<b><b>x</b>y</b>" the y is
// still bold. Colours and sizes are stacks whose top alone applies, so closing a tag brings back
// the style around it, and nested percentages do not multiply.
struct State {
    int bold = 0;
    std::vector<Color> colors;
    std::vector<SizeSpec> sizes;
};

// Applies a tag's content (between the brackets); false when it is no tag of ours.
bool ApplyTag(std::string_view tag, State& state, RichText& out) {
    // Each path that returns false leaves the state and the output untouched, because the caller
    // then reads the same bytes again as plain text.
    std::string_view body = Trim(tag);
    if (body.empty())
        return false;
    // Only the name is lowered; the value keeps its case for the colour and size parsers.
    std::string name = Lower(body.substr(0, body.find('=')));
    name = std::string(Trim(name));
    std::string_view value =
        body.find('=') == std::string_view::npos ? std::string_view() : body.substr(body.find('=') + 1);

    if (name == "br" || name == "br/" || name == "br /") {
        out.chars.push_back({U'\n', state.bold > 0, std::nullopt, std::nullopt});
        return true;
    }
    if (name == "b" && value.empty()) {
        ++state.bold;
        return true;
    }
    if (name == "/b") {
        // Stops at zero so that a stray closing tag does not cancel a bold tag opened later.
        state.bold = std::max(state.bold - 1, 0);
        return true;
    }
    if (name == "color" && !value.empty()) {
        auto color = Color::Parse(Unquote(value));
        if (!color)
            return false;
        state.colors.push_back(*color);
        return true;
    }
    if (name.size() > 1 && name[0] == '#' && value.empty()) {
        // Passes the body with its "#", since here the tag's name is itself the colour.
        auto color = Color::Parse(body);
        if (!color)
            return false;
        state.colors.push_back(*color);
        return true;
    }
    if (name == "/color") {
        if (!state.colors.empty())
            state.colors.pop_back();
        return true;
    }
    if (name == "size" && !value.empty()) {
        auto size = ParseSize(value);
        if (!size)
            return false;
        state.sizes.push_back(*size);
        return true;
    }
    if (name == "/size") {
        if (!state.sizes.empty())
            state.sizes.pop_back();
        return true;
    }
    return false;
}

} // namespace

// With a base of 32, 150% gives 48, +4 gives 36 and -40 gives 1. Only a delta needs the lower
// limit, as parsing lets no other kind be zero or negative.
float SizeSpec::Resolve(float base) const {
    switch (kind) {
    case Kind::Absolute:
        return value;
    case Kind::Percent:
        return base * value / 100.0f;
    case Kind::Delta:
        return std::max(base + value, 1.0f);
    }
    return base;
}

RichText RichText::Parse(std::string_view text, bool rich) {
    RichText out;
    State state;
    auto push = [&](char32_t code) {
        RichChar c;
        c.code = code;
        c.bold = state.bold > 0;
        if (!state.colors.empty())
            c.color = state.colors.back();
        if (!state.sizes.empty())
            c.size = state.sizes.back();
        out.chars.push_back(c);
    };
    for (size_t offset = 0; offset < text.size();) {
        if (rich && text[offset] == '<') {
            size_t close = text.find('>', offset + 1);
            // When no other "<" follows, this is npos, the largest value, so the comparison with
            // the closing bracket still holds. In "<3 <b>x" the next "<" at 3 comes before the ">"
            // at 5: the first "<" is text, and the tag is read when the loop reaches 3.
            size_t reopen = text.find('<', offset + 1);
            // A tag ends at the first '>' before any other '<'; otherwise the '<' is just a character.
            if (close != std::string_view::npos && close < reopen && close - offset - 1 <= kLongestTag &&
                ApplyTag(text.substr(offset + 1, close - offset - 1), state, out)) {
                offset = close + 1;
                continue;
            }
        }
        char32_t code = Utf8::Next(text, offset);
        // Dropping the carriage return makes "\r\n" one line break and one character in the
        // typewriter's count.
        if (code == U'\r')
            continue;
        push(code);
    }
    return out;
}

// Has one code point for each entry of chars, so an index into one is valid in the other; the
// layout depends on that.
std::u32string RichText::PlainText() const {
    std::u32string out;
    out.reserve(chars.size());
    for (const RichChar& c : chars)
        out.push_back(c.code);
    return out;
}

} // namespace zorvan
