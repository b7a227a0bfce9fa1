#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace zorvan {

/// The kit of parts: every top-level `<g id="...">` of every SVG file in the kit folder, known as "file.id"
/// ("hair-long.back" is the group "back" of hair-long.svg). A part keeps its own attributes but not its id,
/// so two files may use the same group names.
class Kit {
public:
    static Kit Load(const std::filesystem::path& folder);

    /// The part's markup, or null when the kit has no such part.
    const std::string* Find(const std::string& name) const;

    /// The shared style sheet of the kit (style.css), put into every picture.
    const std::string& Css() const { return css; }

    size_t Size() const { return parts.size(); }

private:
    std::map<std::string, std::string> parts;
    std::string css;
};

} // namespace zorvan
