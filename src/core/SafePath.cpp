/*
 * Checks relative paths by their text alone and percent-encodes text for URLs. Nothing here
 * touches the file system, so links are not resolved. Joining relies on the path check, and both
 * encoders share one byte-by-byte helper.
 */
#include "core/SafePath.h"

#include <fmt/format.h>

namespace zorvan {

namespace {

bool IsUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

void AppendEscaped(std::string& out, std::string_view part, bool escapeDots) {
    for (char c : part) {
        if (IsUnreserved(c) && !(escapeDots && c == '.')) {
            out += c;
        } else {
            // The cast keeps bytes above 0x7F from turning negative where char is signed: "é" in
            // UTF-8 becomes `%C3%A9`.
            out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
}

} // namespace

bool IsSafeRelativePath(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') {
        return false;
    }
    // Rejects a colon in second place whatever precedes it, so "a:b" fails as "C:x" does.
    if (name.size() >= 2 && name[1] == ':') {
        return false;
    }
    size_t start = 0;
    // `<=` lets a trailing separator produce a last, empty part: for "a/" the second round starts
    // at 2, the size, and rejects it. A single "." part passes.
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return name.find('\0') == std::string_view::npos;
}

std::optional<std::string> JoinUnder(std::string_view folder, std::string_view name) {
    if (!IsSafeRelativePath(name)) {
        return std::nullopt;
    }
    std::string joined(folder);
    // An empty folder adds no slash, which would make the result absolute.
    if (!joined.empty() && joined.back() != '/') {
        joined += '/';
    }
    joined += name;
    return joined;
}

std::string EscapeUrlPath(std::string_view path) {
    std::string out;
    size_t start = 0;
    while (true) {
        size_t end = path.find('/', start);
        std::string_view part =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // ".." becomes `%2E%2E`, while "a.b" keeps its dot. Empty parts stay, so "a//b" is
        // unchanged.
        bool onlyDots = !part.empty() && part.find_first_not_of('.') == std::string_view::npos;
        AppendEscaped(out, part, onlyDots);
        if (end == std::string_view::npos) {
            break;
        }
        out += '/';
        start = end + 1;
    }
    return out;
}

std::string EscapeUrlComponent(std::string_view text) {
    std::string out;
    // Slashes are encoded here as `%2F`, but dots stay, so ".." comes out unchanged.
    AppendEscaped(out, text, false);
    return out;
}

} // namespace zorvan
