/*
 * Reads an art folder into memory and turns a look's palette picks into CSS. Load takes the
 * palettes first, then the ship files in sorted order, and adds one look for the ship followed by
 * one for each costume, which starts as a copy of the ship. PaletteCss later matches a look's vars
 * against the loaded palettes, using the group as key and the palette name as value. Bad input
 * ends in an exception that names the file or the caller's `where` text, so no partly filled
 * source is returned.
 */
#include "ArtSource.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace zorvan {

namespace {

pugi::xml_document LoadXml(const std::filesystem::path& path) {
    pugi::xml_document doc;
    auto result = doc.load_file(path.c_str());
    if (!result) {
        throw std::runtime_error(fmt::format("{}: {} at byte {}", path.string(), result.description(), result.offset));
    }
    return doc;
}

// Copies a node's attributes into vars except the names in `skip`. Both calls in Load pass an
// empty list, so `id` and `name` become vars too.
Vars Attributes(const pugi::xml_node& node, std::initializer_list<const char*> skip) {
    Vars vars;
    for (auto attr : node.attributes()) {
        std::string key = attr.name();
        if (std::find_if(skip.begin(), skip.end(), [&](const char* s) { return key == s; }) == skip.end()) {
            vars[key] = attr.value();
        }
    }
    return vars;
}

} // namespace

ArtSource ArtSource::Load(const std::filesystem::path& root) {
    ArtSource source;
    source.root = root;

    auto palettesPath = root / "palettes.xml";
    auto palettes = LoadXml(palettesPath);
    std::set<std::pair<std::string, std::string>> seenPalettes;
    for (auto node : palettes.child("palettes").children()) {
        // The element name is the group and the `name` attribute the palette's name; the remaining
        // attributes are colours, kept in file order. The pair must be unique, so two groups may
        // share a name.
        Palette palette{node.name(), node.attribute("name").value(), {}};
        if (!seenPalettes.insert({palette.group, palette.name}).second) {
            throw std::runtime_error(
                fmt::format("{}: palette {} {} twice", palettesPath.string(), palette.group, palette.name));
        }
        for (auto attr : node.attributes()) {
            if (std::string(attr.name()) != "name") {
                palette.colours.emplace_back(attr.name(), attr.value());
            }
        }
        source.palettes.push_back(std::move(palette));
    }

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(root / "ships")) {
        if (entry.path().extension() == ".xml") {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting keeps the order of looks the same from run
    // to run.
    std::sort(files.begin(), files.end());

    // Ships and costumes share this one set, so a costume cannot reuse the id of any ship or
    // costume read before it.
    std::set<int> ids;
    for (const auto& path : files) {
        auto doc = LoadXml(path);
        auto ship = doc.child("ship");
        if (!ship) {
            throw std::runtime_error(fmt::format("{}: no <ship> element", path.string()));
        }
        Look look;
        // as_int gives 0 for an absent or non-numeric attribute, which the check for id <= 0 below
        // turns into an error.
        look.id = ship.attribute("id").as_int();
        look.shipId = look.id;
        look.name = ship.attribute("name").value();
        look.file = path.string();
        look.vars = Attributes(ship, {});
        if (look.id <= 0 || !ids.insert(look.id).second) {
            throw std::runtime_error(fmt::format("{}: missing or repeated id {}", path.string(), look.id));
        }
        // Copied, not moved, because `look` is still the starting point for the costumes below.
        source.looks.push_back(look);
        for (auto costume : ship.children("costume")) {
            Look variant = look;
            variant.id = costume.attribute("id").as_int();
            variant.name = costume.attribute("name").value();
            // A costume's attributes replace the ship's values and the rest is inherited. A ship
            // with id 10 and a costume with id 11 give a variant whose vars hold id 11.
            for (auto& [key, value] : Attributes(costume, {})) {
                variant.vars[key] = value;
            }
            // Set after the merge, so it points to the ship even if the costume has an attribute
            // of that name.
            variant.vars["shipId"] = std::to_string(look.id);
            if (variant.id <= 0 || !ids.insert(variant.id).second) {
                throw std::runtime_error(
                    fmt::format("{}: missing or repeated costume id {}", path.string(), variant.id));
            }
            source.looks.push_back(std::move(variant));
        }
    }
    return source;
}

const Palette* ArtSource::FindPalette(const std::string& group, const std::string& name) const {
    for (const auto& palette : palettes) {
        if (palette.group == group && palette.name == name) {
            // Points into `palettes`, so it is valid only until that vector changes or the source
            // goes away.
            return &palette;
        }
    }
    return nullptr;
}

std::string ArtSource::PaletteCss(const Vars& vars, const std::string& where) const {
    std::vector<const Palette*> picked;
    // The base set comes first because, between CSS rules of equal weight, the later one wins; a
    // picked palette can so override a base colour.
    if (const auto* base = FindPalette("base", "default")) {
        picked.push_back(base);
    }
    for (const auto& palette : palettes) {
        auto found = vars.find(palette.group);
        if (found != vars.end() && found->second == palette.name) {
            picked.push_back(&palette);
        }
    }
    // A var whose key is no palette group, such as an id, is passed over. A key that is a group
    // must name an existing palette, or a misspelt pick would silently lose its colours.
    for (const auto& [key, value] : vars) {
        bool isGroup = std::any_of(palettes.begin(), palettes.end(), [&](const Palette& p) { return p.group == key; });
        if (isGroup && !FindPalette(key, value)) {
            throw std::runtime_error(fmt::format("{}: no {} palette named \"{}\"", where, key, value));
        }
    }
    std::string css;
    for (const auto* palette : picked) {
        for (const auto& [name, colour] : palette->colours) {
            // Doubled braces print as single ones. A colour `trim` of `red` gives
            // .f-trim{fill:red}, .s-trim{stroke:red} and .c-trim{stop-color:red}.
            css += fmt::format(".f-{0}{{fill:{1}}}.s-{0}{{stroke:{1}}}.c-{0}{{stop-color:{1}}}\n", name, colour);
        }
    }
    return css;
}

} // namespace zorvan
