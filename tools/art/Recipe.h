#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// One entry of a frame: a kit part, a transformed group of entries, or another frame drawn inside this one.
struct Layer {
    enum class Kind { Part, Group, Frame };
    Kind kind = Kind::Part;
    std::string part;      // Part: the kit part's name with {holes}; Frame: the frame's name
    std::string name;      // the layer of a layered model that this entry belongs to
    std::string when;      // "", "damaged", "intact" or "model"
    std::string transform; // Group and Frame
    std::string clip;      // Group and Frame: the id of a clip path defined by an earlier part
    std::vector<Layer> children;
    int line = 0;
};

/// An ordered stack of layers in one coordinate frame.
struct Frame {
    std::string name;
    std::vector<Layer> layers;
};

/// One picture drawn for every look: which frame, which part of it, at what size, in which state.
struct Picture {
    std::string out;
    std::string frame;
    std::string view; // "x y w h" in frame units
    int width = 0;
    int height = 0;
    bool damaged = false;
    bool everyExpression = false;
    std::string expression;
    std::string condition;         // a var that must read "true"
    std::vector<std::string> hide; // classes that this picture leaves out
    std::string label;             // the contact sheet label, with {holes}
    std::string sheet;
    bool model = false;    // a layered model: the named layers cut into an atlas, moved by `rig`
    bool skeleton = false; // a skeleton: the named layers cut into an atlas, moved by `rig`
    std::string rig;       // the rig source of a model or skeleton, relative to the art folder
    int line = 0;
};

/// A standalone source drawn as it is: a whole file, or each of its symbols; or cut into a skeleton.
struct Render {
    std::string src;
    std::string out;
    std::string view;
    std::string prefix;
    std::string sheet;
    bool symbols = false;
    std::string rig; // a skeleton of the source's top-level groups, moved by this rig source
    int width = 0;
    int height = 0;
    int line = 0;
};

/// A block of the contact sheet: its title and the size of one cell.
struct SheetSection {
    std::string name;
    std::string title;
    int cellWidth = 0;
    int cellHeight = 0;
};

/// What the composer draws: the frames and pictures of the kit (kit.xml) and the standalone renders (renders.xml).
struct Recipe {
    std::vector<std::string> expressions;
    std::vector<Frame> frames;
    std::vector<Picture> pictures;
    std::vector<Render> renders;
    std::vector<SheetSection> sections;

    static Recipe Load(const std::filesystem::path& kitFile, const std::filesystem::path& rendersFile);

    const Frame* FindFrame(const std::string& name) const;
};

} // namespace zorvan
