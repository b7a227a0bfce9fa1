#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zorvan {

/// Named values that fill the `{name}` holes of a recipe: a ship's parts, palette picks and ids.
using Vars = std::map<std::string, std::string>;

/// One colour set of the palettes file, such as a skin tone or a uniform's cloth, trim and buttons.
struct Palette {
    std::string group;
    std::string name;
    std::vector<std::pair<std::string, std::string>> colours;
};

/// One picture of a ship as the composer draws it: the ship itself or one of its costumes.
struct Look {
    int id = 0;
    int shipId = 0;
    std::string name;
    std::string file;
    Vars vars;
};

/// The ship definitions and palettes of an art source folder.
struct ArtSource {
    std::filesystem::path root;
    std::vector<Palette> palettes;
    std::vector<Look> looks;

    /// Reads `palettes.xml` and every file in `ships/`. Throws with the file name on a malformed or duplicate entry.
    static ArtSource Load(const std::filesystem::path& root);

    const Palette* FindPalette(const std::string& group, const std::string& name) const;

    /// CSS rules for the palette picks of `vars`: every group named in `palette` keys of the vars
    /// (`skin="fair"` picks the "skin" group's "fair" set) plus the "base" group.
    std::string PaletteCss(const Vars& vars, const std::string& where) const;
};

} // namespace zorvan
