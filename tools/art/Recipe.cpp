/*
 * Reads the kit and the renders XML into one Recipe and checks them on the way. Recipe::Load first
 * collects the frames, whose nested entries ReadLayers turns into a tree, then the pictures that
 * refer to them by name, then the renders and sections of the second file. Source keeps a file's
 * text beside the parsed document, so that a fault in an entry can be thrown with its path and
 * line. The first fault ends the load.
 */
#include "Recipe.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zorvan {

namespace {

struct Source {
    std::string path;
    std::string text;

    int LineOf(const pugi::xml_node& node) const {
        auto offset = static_cast<size_t>(node.offset_debug());
        int line = 1;
        for (size_t i = 0; i < offset && i < text.size(); ++i) {
            line += text[i] == '\n';
        }
        return line;
    }

    std::runtime_error Error(const pugi::xml_node& node, const std::string& message) const {
        return std::runtime_error(fmt::format("{}:{}: {}", path, LineOf(node), message));
    }
};

// Fills both `source` and `doc`. The file is read twice: pugixml parses its own copy, and the text
// stays behind for LineOf. A parse fault is thrown before that text exists, hence the byte offset
// in its message.
void Read(const std::filesystem::path& path, Source& source, pugi::xml_document& doc) {
    source.path = path.string();
    auto result = doc.load_file(path.c_str(), pugi::parse_default);
    if (!result) {
        throw std::runtime_error(fmt::format("{}: {} at byte {}", source.path, result.description(), result.offset));
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    source.text = text.str();
}

// Reads the entries of a frame or group in document order and calls itself for nested groups. An
// entry's own name attribute, even an empty one, wins over `inheritedName` and is what its
// children inherit.
std::vector<Layer> ReadLayers(const Source& source, const pugi::xml_node& parent, const std::string& inheritedName) {
    std::vector<Layer> layers;
    for (auto node : parent.children()) {
        // Text between the elements shows up as child nodes too.
        if (node.type() != pugi::node_element) {
            continue;
        }
        Layer layer;
        layer.line = source.LineOf(node);
        layer.name = node.attribute("name") ? node.attribute("name").value() : inheritedName;
        layer.when = node.attribute("when").value();
        layer.transform = node.attribute("transform").value();
        layer.clip = node.attribute("clip").value();
        std::string kind = node.name();
        if (kind == "layer") {
            layer.kind = Layer::Kind::Part;
            layer.part = node.attribute("part").value();
            if (layer.part.empty()) {
                throw source.Error(node, "a layer needs a part");
            }
        } else if (kind == "group") {
            layer.kind = Layer::Kind::Group;
            layer.children = ReadLayers(source, node, layer.name);
        } else if (kind == "frame") {
            layer.kind = Layer::Kind::Frame;
            // For this kind `part` carries the name of the frame to draw, taken from the same
            // attribute as the layer name above.
            layer.part = node.attribute("name").value();
        } else {
            throw source.Error(node, fmt::format("unknown entry <{}>", kind));
        }
        // Refusing other words here means that `when` is empty or one of these three in a loaded
        // recipe.
        if (!layer.when.empty() && layer.when != "damaged" && layer.when != "intact" && layer.when != "model") {
            throw source.Error(node, fmt::format("unknown condition \"{}\"", layer.when));
        }
        layers.push_back(std::move(layer));
    }
    return layers;
}

} // namespace

Recipe Recipe::Load(const std::filesystem::path& kitFile, const std::filesystem::path& rendersFile) {
    Recipe recipe;
    Source kit;
    pugi::xml_document kitDoc;
    Read(kitFile, kit, kitDoc);
    auto root = kitDoc.child("kit");
    std::stringstream expressions(root.attribute("expressions").value());
    for (std::string word; expressions >> word;) {
        recipe.expressions.push_back(word);
    }
    // Frames get a pass of their own, so that a picture may refer to a frame written further down
    // in the file.
    for (auto node : root.children("frame")) {
        Frame frame{node.attribute("name").value(), {}};
        frame.layers = ReadLayers(kit, node, "");
        recipe.frames.push_back(std::move(frame));
    }
    for (auto node : root.children()) {
        std::string kind = node.name();
        // Other elements under the root, the frames among them, are passed over without an error,
        // unlike unknown entries inside a frame.
        if (kind != "picture" && kind != "model" && kind != "skeleton") {
            continue;
        }
        Picture picture;
        picture.line = kit.LineOf(node);
        picture.out = node.attribute("out").value();
        picture.frame = node.attribute("frame").value();
        picture.view = node.attribute("view").value();
        picture.width = node.attribute("width").as_int();
        picture.height = node.attribute("height").as_int();
        picture.damaged = node.attribute("damaged").as_bool();
        // A "*" becomes the flag and leaves the name empty, so a picture has either the flag or a
        // name of its own.
        picture.everyExpression = std::string(node.attribute("expression").value()) == "*";
        picture.expression = picture.everyExpression ? "" : node.attribute("expression").as_string("Idel");
        picture.condition = node.attribute("if").value();
        picture.sheet = node.attribute("sheet").value();
        picture.label = node.attribute("label").as_string("{id} {name}");
        std::stringstream hide(node.attribute("hide").value());
        for (std::string word; hide >> word;) {
            picture.hide.push_back(word);
        }
        picture.model = kind == "model";
        picture.skeleton = kind == "skeleton";
        picture.rig = node.attribute("rig").value();
        if ((picture.model || picture.skeleton) && picture.rig.empty()) {
            throw kit.Error(node, fmt::format("a {} needs a rig", kind));
        }
        if (!recipe.FindFrame(picture.frame)) {
            throw kit.Error(node, fmt::format("no frame named \"{}\"", picture.frame));
        }
        // A missing size reads as 0, and one of the two is enough: a width of 300 without a height
        // passes.
        if (picture.out.empty() || picture.view.empty() || (picture.width <= 0 && picture.height <= 0)) {
            throw kit.Error(node, "a picture needs out, view and a width or height");
        }
        recipe.pictures.push_back(std::move(picture));
    }

    Source renders;
    pugi::xml_document rendersDoc;
    Read(rendersFile, renders, rendersDoc);
    for (auto node : rendersDoc.child("renders").children()) {
        std::string kind = node.name();
        if (kind != "render" && kind != "skeleton") {
            continue;
        }
        Render render;
        render.rig = node.attribute("rig").value();
        if (kind == "skeleton" && render.rig.empty()) {
            throw renders.Error(node, "a skeleton needs a rig");
        }
        render.line = renders.LineOf(node);
        render.src = node.attribute("src").value();
        render.out = node.attribute("out").value();
        render.view = node.attribute("view").value();
        render.prefix = node.attribute("prefix").value();
        render.sheet = node.attribute("sheet").value();
        render.symbols = node.attribute("symbols").as_bool();
        render.width = node.attribute("width").as_int();
        render.height = node.attribute("height").as_int();
        // Skeletons go through this check as well, so they need src, out and a size besides their
        // rig.
        if (render.src.empty() || render.out.empty() || (render.width <= 0 && render.height <= 0)) {
            throw renders.Error(node, "a render needs src, out and a width or height");
        }
        recipe.renders.push_back(std::move(render));
    }
    for (auto node : rendersDoc.child("renders").children("section")) {
        SheetSection section{node.attribute("name").value(), node.attribute("title").value(),
                             node.attribute("width").as_int(), node.attribute("height").as_int()};
        // Unlike a render, a section must give both sizes.
        if (section.name.empty() || section.cellWidth <= 0 || section.cellHeight <= 0) {
            throw renders.Error(node, "a section needs a name, width and height");
        }
        recipe.sections.push_back(std::move(section));
    }
    return recipe;
}

// Returns the first frame of that name, or null if there is none. The pointer leads into `frames`,
// so it must not be kept once that vector changes or the recipe is gone.
const Frame* Recipe::FindFrame(const std::string& name) const {
    for (const auto& frame : frames) {
        if (frame.name == name) {
            return &frame;
        }
    }
    return nullptr;
}

} // namespace zorvan
