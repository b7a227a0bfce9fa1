#include "server/app/SettingsFile.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <fstream>
#include <stdexcept>

namespace zorvan {

void WriteSettingsFile(const std::filesystem::path& file,
                       const std::vector<std::pair<std::string, std::string>>& settings) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Settings");
    for (const auto& [name, value] : settings) {
        pugi::xml_node setting = root.append_child("Setting");
        setting.append_attribute("name") = name.c_str();
        setting.append_attribute("value") = value.c_str();
    }
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
        out.flush();
        if (!out) {
            throw std::runtime_error(fmt::format("cannot write {}", temporary.string()));
        }
    }
    std::filesystem::rename(temporary, file);
}

} // namespace zorvan
