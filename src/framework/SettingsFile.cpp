/*
 * Turns the settings XML into a MemorySettings and configures GameDefine from it. LoadGameSettings
 * calls ReadSettingsFile, which passes the file's text to ParseSettings; each stage throws
 * SettingsError, so a caller gets complete settings or none. Syntax and structure errors stop at
 * the first one found, while the check of the contents gathers its problems into one message.
 */
#include "framework/SettingsFile.h"

#include "core/AtomicFile.h"
#include "framework/GameDefine.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <set>

namespace zorvan {

namespace {

int LineAt(std::string_view text, ptrdiff_t offset) {
    offset = std::clamp<ptrdiff_t>(offset, 0, static_cast<ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

} // namespace

MemorySettings ParseSettings(std::string_view text, std::string_view sourceName) {
    pugi::xml_document document;
    // Line breaks inside a value are kept as they are: certificates span lines.
    pugi::xml_parse_result parsed = document.load_buffer(
        text.data(), text.size(), pugi::parse_default & ~pugi::parse_wconv_attribute, pugi::encoding_utf8);
    if (!parsed) {
        throw SettingsError(fmt::format("{}:{}: the settings are not well-formed XML: {}", sourceName,
                                        LineAt(text, parsed.offset), parsed.description()));
    }
    auto lineOf = [&](const pugi::xml_node& node) { return LineAt(text, node.offset_debug()); };
    pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "Settings") {
        throw SettingsError(fmt::format("{}:{}: the settings file must hold a <Settings> element, not <{}>", sourceName,
                                        lineOf(root), root.name()));
    }
    MemorySettings settings;
    std::set<std::string, std::less<>> seen;
    for (pugi::xml_node node : root.children()) {
        // Text between the elements is passed over; only elements are judged.
        if (node.type() != pugi::node_element) {
            continue;
        }
        if (std::string_view(node.name()) != "Setting") {
            throw SettingsError(
                fmt::format("{}:{}: unexpected <{}> inside <Settings>", sourceName, lineOf(node), node.name()));
        }
        pugi::xml_attribute name = node.attribute("name");
        pugi::xml_attribute value = node.attribute("value");
        if (!name || std::string_view(name.value()).empty()) {
            throw SettingsError(fmt::format("{}:{}: a <Setting> without a name", sourceName, lineOf(node)));
        }
        // Tests that the attribute exists, so value="" passes.
        if (!value) {
            throw SettingsError(
                fmt::format("{}:{}: setting \"{}\" has no value", sourceName, lineOf(node), name.value()));
        }
        // Set would silently overwrite the earlier entry, so repeats are caught here first.
        if (!seen.insert(name.value()).second) {
            throw SettingsError(
                fmt::format("{}:{}: setting \"{}\" is given twice", sourceName, lineOf(node), name.value()));
        }
        settings.Set(name.value(), value.value());
    }
    return settings;
}

MemorySettings ReadSettingsFile(const std::filesystem::path& file) {
    std::error_code error;
    std::optional<std::string> text = ReadFile(file, error);
    if (!text) {
        throw SettingsError(fmt::format("cannot read the settings file {}: {}", file.string(), error.message()));
    }
    return ParseSettings(*text, file.string());
}

MemorySettings LoadGameSettings(const std::filesystem::path& file) {
    MemorySettings settings = ReadSettingsFile(file);
    // Checked before Configure, so a rejected file leaves GameDefine untouched.
    std::vector<std::string> problems = GameDefine::CheckSettings(settings);
    if (!problems.empty()) {
        std::string message = fmt::format("the settings file {} cannot be used:", file.string());
        for (const std::string& problem : problems) {
            message += "\n  " + problem;
        }
        throw SettingsError(message);
    }
    GameDefine::Configure(settings);
    return settings;
}

} // namespace zorvan
