/*
 * Expands composite texts in one pass from left to right: plain characters are copied, doubled
 * braces collapse, and each item is parsed, written by the type of its argument and padded. Faults
 * don't stop the pass. The first one is kept as the problem text, which the overload without a
 * problem parameter and FormatValue send to the log. Inserted argument text isn't scanned again,
 * so braces inside an argument come out as they are.
 */
#include "core/Format.h"

#include "core/Log.h"
#include "core/NumberFormat.h"
#include "core/Utf8.h"

#include <optional>

namespace zorvan {
namespace {

// The value in `format`, or absent when the format does not suit it.
std::optional<std::string> Write(const FormatArg::Value& value, std::string_view format) {
    // One overload per alternative of FormatArg::Value, so a new alternative needs an overload
    // here to compile. Text and bool ignore the format and therefore never report a problem.
    struct Visitor {
        std::string_view format;
        std::optional<std::string> operator()(std::int64_t v) const { return NumberFormat::Integer(v, format); }
        std::optional<std::string> operator()(std::uint64_t v) const { return NumberFormat::Unsigned(v, format); }
        std::optional<std::string> operator()(float v) const { return NumberFormat::Float(v, format); }
        std::optional<std::string> operator()(double v) const { return NumberFormat::Double(v, format); }
        std::optional<std::string> operator()(const std::string& v) const { return v; }
        std::optional<std::string> operator()(bool v) const { return std::string(v ? "True" : "False"); }
        std::optional<std::string> operator()(const DateTime& v) const { return v.ToString(format); }
        std::optional<std::string> operator()(const TimeSpan& v) const { return v.ToString(format); }
        std::optional<std::string> operator()(const FormatArg::Named& v) const {
            // Any other format is applied to the number, so "D" writes the member's value instead
            // of its name.
            if (format.empty() || format == "G" || format == "g") {
                return v.name;
            }
            return NumberFormat::Integer(v.value, format);
        }
    };
    return std::visit(Visitor{format}, value);
}

std::string WriteOrDefault(const FormatArg::Value& value, std::string_view format, std::string& problem) {
    if (std::optional<std::string> text = Write(value, format)) {
        return std::move(*text);
    }
    // Keeps the first problem of a whole text; later ones would otherwise overwrite it.
    if (problem.empty()) {
        problem = "format \"" + std::string(format) + "\" does not suit its argument";
    }
    // The second attempt uses the empty format; if even that is refused, the argument becomes an
    // empty text.
    return Write(value, {}).value_or(std::string());
}

// Positive alignment pads on the left and negative on the right: "ab" with 5 becomes "   ab", with
// -5 "ab   ". Width is measured by Utf8::Length, not in bytes, and a longer text is never cut.
void Pad(std::string& text, int alignment) {
    std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    std::size_t length = Utf8::Length(text);
    if (length >= width) {
        return;
    }
    if (alignment < 0) {
        text.append(width - length, ' ');
    } else {
        text.insert(0, width - length, ' ');
    }
}

// `format` is a view into the text being parsed, so an Item must not outlive that text.
struct Item {
    std::size_t index = 0;
    int alignment = 0;
    std::string_view format;
};

// Reads the inside of "{...}": index, optional ",alignment", optional ":format". Absent when malformed.
std::optional<Item> ParseItem(std::string_view body) {
    Item item;
    std::size_t i = 0;
    auto blanks = [&] {
        while (i < body.size() && body[i] == ' ') {
            ++i;
        }
    };
    // Reads one to six digits, so the value fits an int as well. A seventh digit stays unread and
    // makes the result false, as does having no digit at all.
    auto number = [&](std::size_t& out) {
        std::size_t start = i;
        out = 0;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9' && i - start < 6) {
            out = out * 10 + static_cast<std::size_t>(body[i] - '0');
            ++i;
        }
        return i > start && !(i < body.size() && body[i] >= '0' && body[i] <= '9');
    };
    blanks();
    if (!number(item.index)) {
        return std::nullopt;
    }
    blanks();
    if (i < body.size() && body[i] == ',') {
        ++i;
        blanks();
        // Blanks may stand before the sign but not after it: "{0, -5}" gives -5, while "{0,- 5}"
        // is malformed.
        bool left = i < body.size() && body[i] == '-';
        i += left ? 1 : 0;
        std::size_t width = 0;
        if (!number(width)) {
            return std::nullopt;
        }
        item.alignment = left ? -static_cast<int>(width) : static_cast<int>(width);
        blanks();
    }
    if (i < body.size() && body[i] == ':') {
        // Everything after the first colon belongs to the format, further colons and blanks
        // included: "{0:HH:mm}" yields "HH:mm".
        item.format = body.substr(i + 1);
        i = body.size();
    }
    // Leftover characters, as in "{0 x}", make the item malformed.
    if (i != body.size()) {
        return std::nullopt;
    }
    return item;
}

} // namespace

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string problem;
    std::string out = FormatList(format, args, problem);
    if (!problem.empty()) {
        // The text is passed as an argument, not as the log's own format string, so its braces
        // aren't interpreted.
        Log::Warning("[Format] \"{}\": {}", format, problem);
    }
    return out;
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args, std::string& problem) {
    // Clearing first lets a caller reuse one string, and the tests for an empty problem below
    // depend on it.
    problem.clear();
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            if (problem.empty()) {
                problem = "a '}' that closes nothing";
            }
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        // Must come before the search for an item: "{{0}}" then gives "{0}" literally, and
        // "{{{0}}}" gives the argument between braces.
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // An item ends at the first '}', so its format can't contain a closing brace.
        std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) {
            if (problem.empty()) {
                problem = "a '{' that is never closed";
            }
            // The rest is copied from the open brace on, and the pass ends because no '}' remains
            // in it.
            out.append(format.substr(i));
            break;
        }
        std::string_view whole = format.substr(i, close - i + 1);
        std::optional<Item> item = ParseItem(format.substr(i + 1, close - i - 1));
        // Moves past the item before the checks, since both `continue` paths below rely on it to
        // make progress.
        i = close + 1;
        if (!item) {
            if (problem.empty()) {
                problem = "a malformed item " + std::string(whole);
            }
            out.append(whole);
            continue;
        }
        if (item->index >= args.size()) {
            if (problem.empty()) {
                problem = "item " + std::string(whole) + " past the " + std::to_string(args.size()) + " argument(s)";
            }
            out.append(whole);
            continue;
        }
        std::string text = WriteOrDefault(args[item->index].Get(), item->format, problem);
        Pad(text, item->alignment);
        out += text;
    }
    return out;
}

std::string FormatValue(const FormatArg& value, std::string_view format) {
    std::string problem;
    std::string text = WriteOrDefault(value.Get(), format, problem);
    if (!problem.empty()) {
        Log::Warning("[Format] {}", problem);
    }
    return text;
}

} // namespace zorvan
