/*
 * Reads a folder of SVG and CSS files into memory: style sheets are joined into one string and
 * top-level groups become named pieces of markup. Load does all the work, and Find then looks
 * parts up.
 */
#include "Kit.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zorvan {

namespace {

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

} // namespace

Kit Kit::Load(const std::filesystem::path& folder) {
    Kit kit;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto& path = entry.path();
        if (path.extension() == ".css") {
            std::ifstream in(path);
            std::stringstream text;
            text << in.rdbuf();
            kit.css += text.str();
            continue;
        }
        if (path.extension() != ".svg") {
            continue;
        }
        pugi::xml_document doc;
        auto result = doc.load_file(path.c_str());
        if (!result) {
            throw std::runtime_error(
                fmt::format("{}: {} at byte {}", path.string(), result.description(), result.offset));
        }
        auto stem = path.stem().string();
        for (auto group : doc.child("svg").children("g")) {
            std::string id = group.attribute("id").value();
            if (id.empty()) {
                continue;
            }
            // Removed after it is copied into the key, so that parts pasted into one picture don't
            // bring clashing ids.
            group.remove_attribute("id");
            StringWriter writer;
            // Prints the group element itself, so its transform and other attributes are kept.
            group.print(writer, "", pugi::format_raw);
            auto name = stem + "." + id;
            // emplace refuses an existing key, so a repeated id is reported instead of being
            // silently dropped.
            if (!kit.parts.emplace(name, std::move(writer.text)).second) {
                throw std::runtime_error(fmt::format("{}: part \"{}\" twice", path.string(), id));
            }
        }
    }
    return kit;
}

// The pointer leads into the map and stays valid as long as this Kit does.
const std::string* Kit::Find(const std::string& name) const {
    auto found = parts.find(name);
    return found == parts.end() ? nullptr : &found->second;
}

} // namespace zorvan
