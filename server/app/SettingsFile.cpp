/*
 * Builds the settings XML completely in memory before it touches the disk, and reports a failed
 * write as an exception.
 */
#include "server/app/SettingsFile.h"

#include "core/AtomicFile.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <sstream>
#include <stdexcept>

namespace zorvan {

void WriteSettingsFile(const std::filesystem::path& file,
                       const std::vector<std::pair<std::string, std::string>>& settings) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Settings");
    // Pairs keep their order, and a repeated name gives a second element; saving escapes special
    // characters, so a multi-line certificate fits in an attribute.
    for (const auto& [name, value] : settings) {
        pugi::xml_node setting = root.append_child("Setting");
        setting.append_attribute("name") = name.c_str();
        setting.append_attribute("value") = value.c_str();
    }
    // A bare file name has an empty parent, which create_directories must not be given; a folder
    // that cannot be made throws from here.
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    std::error_code error;
    // The file carries the local store's signing key: it is the user's alone.
    if (!WriteFileAtomic(file, text.str(), error, 0600)) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), error.message()));
    }
}

} // namespace zorvan
