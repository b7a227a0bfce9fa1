/*
 * Walks the text once, line by line, and lets each marker line choose the stage string that the
 * following lines are appended to.
 */
#include "engine/render/Shader.h"

namespace zorvan {

std::optional<ShaderSource> ShaderSource::Parse(std::string_view text) {
    ShaderSource source;
    std::string* current = nullptr;
    bool sawFragment = false;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a final newline `end` is npos: the last line is the rest of the text, and
        // removing all of it ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::string_view trimmed = line;
        while (!trimmed.empty() && (trimmed.back() == '\r' || trimmed.back() == ' ' || trimmed.back() == '\t'))
            trimmed.remove_suffix(1);
        if (!trimmed.empty() && trimmed.front() == '@') {
            if (trimmed == "@vertex") {
                current = &source.vertex;
            } else if (trimmed == "@fragment") {
                current = &source.fragment;
                sawFragment = true;
            } else {
                return std::nullopt;
            }
            continue;
        }
        // Lines before the first marker belong to no stage and are dropped.
        if (current) {
            current->append(line);
            current->push_back('\n');
        }
    }
    // A fragment section of nothing but whitespace counts as missing.
    if (!sawFragment || source.fragment.find_first_not_of(" \t\r\n") == std::string::npos)
        return std::nullopt;
    return source;
}

} // namespace zorvan
