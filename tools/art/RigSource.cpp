/*
 * Takes a rig file from its source form to the markup that the engine reads. Load parses the file
 * and checks its outline; Resolve makes a copy for one look, with repeats unrolled, holes filled
 * and the needed pictures listed; Finish takes the cuts of those pictures and works out positions
 * and sizes. Between the steps elements carry two private attributes: _line for error messages and
 * _picture as the link to a cut. Finish removes both before it prints. Resolve and Finish work on
 * copies, so one loaded source can serve many looks.
 */
#include "RigSource.h"

#include "engine/animation/model/LayeredModelData.h"
#include "engine/animation/skeleton/SkeletonData.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

namespace zorvan {

namespace {

// Gathers into one string what pugixml prints in pieces.
struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

struct Point {
    double x = 0;
    double y = 0;
};

// Writes at most four decimals and no trailing zeros: 12.5 gives "12.5" and 3 gives "3". The dot
// ends the stripping, so 100 keeps its zeros. A tiny negative such as -0.00001 is rounded to
// "-0.0000" and comes out as "0".
std::string Number(double value) {
    std::string text = fmt::format("{:.4f}", value);
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

// Visits the elements below `node`, parents before children, but not `node` itself, so callers
// treat the root separately. A visitor may change attributes but must not remove the element it is
// given, because the walk goes on from there.
void ForEachElement(pugi::xml_node node, const std::function<void(pugi::xml_node)>& visit) {
    for (auto child : node.children()) {
        if (child.type() == pugi::node_element) {
            visit(child);
            ForEachElement(child, visit);
        }
    }
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::stringstream in(text);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// What describes a picture in the source, together with the link to its cut. These attributes are
// taken off before the engine's reader sees the element.
const char* const kPictureAttributes[] = {"layers", "expression", "damaged", "model", "mirror", "optional", "_picture"};

} // namespace

std::shared_ptr<const RigSource> RigSource::Load(const std::filesystem::path& file, const std::string& label) {
    auto rig = std::make_shared<RigSource>();
    rig->label = label;
    std::ifstream in(file);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    auto result = rig->source.load_string(text.c_str());
    // The stream is tested as well, so that a file which cannot be opened ends here too.
    if (!in || !result) {
        throw std::runtime_error(fmt::format("{}: {} at byte {}", label, result.description(), result.offset));
    }
    // Every element remembers its line, so that copies made for a look still name it.
    ForEachElement(rig->source, [&](pugi::xml_node node) {
        auto offset = static_cast<size_t>(node.offset_debug());
        int line = 1;
        for (size_t i = 0; i < offset && i < text.size(); ++i) {
            line += text[i] == '\n';
        }
        node.append_attribute("_line") = line;
    });
    auto root = rig->source.child("rig");
    rig->unit = root.attribute("unit").value();
    int markup = 0;
    for (auto child : root.children()) {
        std::string kind = child.name();
        if (kind == "Skeleton" || kind == "Figure") {
            rig->figure = kind == "Figure";
            ++markup;
        } else if (child.type() == pugi::node_element && kind != "vars") {
            throw std::runtime_error(
                fmt::format("{}:{}: unknown entry <{}>", label, child.attribute("_line").value(), kind));
        }
    }
    // Resolve and Finish work on the first child of the copied document, so there must be exactly
    // one. A file whose root is not <rig> is refused here too.
    if (!root || markup != 1) {
        throw std::runtime_error(label + ": a rig holds one <Skeleton> or <Figure>");
    }
    if (rig->unit != "px") {
        const char* end = rig->unit.data() + rig->unit.size();
        // The whole text has to be a positive number: "12" passes, while "12cm" stops short of the
        // end and is refused, as are "0" and "-3". With "px" the size is left alone, because
        // Finish takes it from the canvas.
        auto [stop, error] = std::from_chars(rig->unit.data(), end, rig->unitSize);
        if (error != std::errc() || stop != end || rig->unitSize <= 0) {
            throw std::runtime_error(label + ": unit=\"" + rig->unit + "\" is neither \"px\" nor a size");
        }
    }
    return rig;
}

// Builds the plan for one look; `where` names that look in messages. The order of the steps
// matters: the vars are settled first, then repeats are unrolled, holes filled, and last the
// pictures named, since their names come from filled attributes.
RigSource::Plan RigSource::Resolve(const Vars& lookVars, const std::vector<std::string>& expressions,
                                   const std::string& where) const {
    auto root = source.child("rig");
    Vars vars = lookVars;
    // Blocks are applied in file order to a copy of the look's vars. A block counts if all its
    // when- attributes match the values reached so far, so it can build on an earlier block or
    // override it. For example, when-size="big" mast="2" sets mast to 2 if size is "big" at that
    // point. A block without conditions applies to every look.
    for (auto entry : root.children("vars")) {
        bool matches = true;
        for (auto attribute : entry.attributes()) {
            std::string key = attribute.name();
            if (key.rfind("when-", 0) == 0) {
                auto found = vars.find(key.substr(5));
                matches = matches && found != vars.end() && found->second == attribute.value();
            }
        }
        if (!matches) {
            continue;
        }
        for (auto attribute : entry.attributes()) {
            std::string key = attribute.name();
            if (key.rfind("when-", 0) != 0 && key != "_line") {
                vars[key] = attribute.value();
            }
        }
    }

    Plan plan;
    plan.where = where;
    plan.doc = std::make_shared<pugi::xml_document>();
    for (auto child : root.children()) {
        if (std::string(child.name()) == "Skeleton" || std::string(child.name()) == "Figure") {
            plan.doc->append_copy(child);
        }
    }
    auto markup = plan.doc->first_child();
    auto line = [](pugi::xml_node node) { return node.attribute("_line").value(); };

    // Repeats first, so that their copies get their holes filled like everything else.
    std::function<void(pugi::xml_node)> unroll = [&](pugi::xml_node node) {
        for (auto child = node.first_child(); child;) {
            // Fetched before anything changes, because a Repeat is removed at the end of its turn.
            // Its copies go in ahead of it, so this walk does not meet them again and each is
            // unrolled on its own below.
            auto next = child.next_sibling();
            if (std::string(child.name()) != "Repeat") {
                unroll(child);
                child = next;
                continue;
            }
            if (std::string(child.attribute("over").value()) != "expressions") {
                throw std::runtime_error(fmt::format("{}:{}: a Repeat goes over=\"expressions\"", label, line(child)));
            }
            auto skip = Words(child.attribute("skip").value());
            // The expressions form the outer loop, so the copies stay grouped: items x and y over
            // A and B come out as x-A, y-A, x-B, y-B. If no expression is left, the Repeat simply
            // disappears.
            for (const auto& expression : expressions) {
                if (std::find(skip.begin(), skip.end(), expression) != skip.end()) {
                    continue;
                }
                for (auto item : child.children()) {
                    if (item.type() != pugi::node_element) {
                        continue;
                    }
                    auto copy = node.insert_copy_before(item, child);
                    auto fill = [&](pugi::xml_node element) {
                        for (auto attribute : element.attributes()) {
                            std::string value = attribute.value();
                            for (size_t at = value.find("{expression}"); at != std::string::npos;
                                 at = value.find("{expression}", at)) {
                                // 12 is the length of "{expression}". This hole is filled per copy
                                // because fillHoles knows just the vars: with the expression
                                // Smile, "face_{expression}" becomes "face_Smile".
                                value.replace(at, 12, expression);
                            }
                            attribute.set_value(value.c_str());
                        }
                    };
                    fill(copy);
                    ForEachElement(copy, fill);
                    unroll(copy);
                }
            }
            node.remove_child(child);
            child = next;
        }
    };
    unroll(markup);

    // Replaces each {key} in an element's attributes by its var. The search goes on behind the
    // hole in the source text, so a value put in is not searched for holes itself. An unknown key
    // or a missing closing brace throws.
    auto fillHoles = [&](pugi::xml_node node) {
        for (auto attribute : node.attributes()) {
            std::string text = attribute.value();
            std::string result;
            size_t pos = 0;
            while (pos < text.size()) {
                auto open = text.find('{', pos);
                if (open == std::string::npos) {
                    result += text.substr(pos);
                    break;
                }
                auto close = text.find('}', open);
                if (close == std::string::npos) {
                    throw std::runtime_error(fmt::format("{}:{}: unclosed hole in \"{}\"", label, line(node), text));
                }
                auto key = text.substr(open + 1, close - open - 1);
                auto found = vars.find(key);
                if (found == vars.end()) {
                    throw std::runtime_error(fmt::format("{}:{}: {} sets no \"{}\"", label, line(node), where, key));
                }
                result += text.substr(pos, open - pos) + found->second;
                pos = close + 1;
            }
            attribute.set_value(result.c_str());
        }
    };
    // ForEachElement leaves out the node it starts from, so the root's own attributes are filled
    // first.
    fillHoles(markup);
    ForEachElement(markup, fillHoles);

    // Each element with `layers` asks for a picture, whose name is put together from the
    // attributes: layers "head hair", expression "Smile" and damaged give
    // "head-hair_Smile_damaged". A name already on the list is not added again.
    ForEachElement(markup, [&](pugi::xml_node node) {
        if (!node.attribute("layers")) {
            return;
        }
        RigPicture picture;
        picture.layers = Words(node.attribute("layers").value());
        picture.expression = node.attribute("expression").value();
        picture.damaged = node.attribute("damaged").as_bool();
        picture.model = node.attribute("model").as_bool();
        picture.mirror = node.attribute("mirror").as_bool();
        if (picture.layers.empty()) {
            throw std::runtime_error(fmt::format("{}:{}: layers names no layer", label, line(node)));
        }
        for (const auto& layer : picture.layers) {
            picture.name += (picture.name.empty() ? "" : "-") + layer;
        }
        if (!picture.expression.empty()) {
            picture.name += "_" + picture.expression;
        }
        if (picture.damaged) {
            picture.name += "_damaged";
        }
        if (picture.mirror) {
            picture.name += "_mirror";
        }
        // Set before the search for a duplicate, so that an element which shares a listed picture
        // gets its link too.
        node.append_attribute("_picture") = picture.name.c_str();
        for (const auto& known : plan.pictures) {
            if (known.name == picture.name) {
                return;
            }
        }
        plan.pictures.push_back(std::move(picture));
    });
    return plan;
}

// Returns the finished markup. A fault in the rig throws, while objections from the engine's
// reader go into `error` and the text is returned all the same, so a caller has to look at
// `error`. It is left untouched on success.
std::string RigSource::Finish(const Plan& plan, const std::vector<Cut>& cuts, const RigCanvas& canvas,
                              const std::string& name, const std::string& prefix, std::string& error) const {
    pugi::xml_document doc;
    doc.reset(*plan.doc);
    auto markup = doc.first_child();
    markup.attribute("name").set_value(name.c_str());
    auto line = [](pugi::xml_node node) { return std::string(node.attribute("_line").value()); };
    // Always throws; the code after a call relies on that, as in picturedCut, which goes on to use
    // `found`.
    auto fail = [&](pugi::xml_node node, const std::string& message) {
        throw std::runtime_error(fmt::format("{}:{}: {}: {}", label, line(node), plan.where, message));
    };

    // Holds pointers into `cuts`, which must stay unchanged while this runs.
    std::map<std::string, const Cut*> cutOf;
    for (const Cut& cut : cuts) {
        cutOf[cut.name] = &cut;
    }
    // Three scales meet here. A view 400 wide on 200 pixels gives 2 frame units per pixel. A rig
    // unit is `unitSize` frame units, or with "px" the width of one pixel.
    double perPixelX = canvas.view[2] / canvas.width;
    double perPixelY = canvas.view[3] / canvas.height;
    double unitSize = unit == "px" ? perPixelX : this->unitSize;
    auto frameOf = [&](double px, double py) {
        return Point{canvas.view[0] + px * perPixelX, canvas.view[1] + py * perPixelY};
    };
    const char* boneTag = figure ? "Part" : "Bone";
    auto picturedCut = [&](pugi::xml_node node) -> const Cut& {
        auto found = cutOf.find(node.attribute("_picture").value());
        if (found == cutOf.end() || found->second->Empty()) {
            fail(node, fmt::format("the picture \"{}\" draws nothing", node.attribute("_picture").value()));
        }
        return *found->second;
    };
    auto centre = [&](const Cut& cut) { return frameOf(cut.x + cut.width * 0.5, cut.y + cut.height * 0.5); };

    // Where a named point lies in the frame: "x y", or "@name:edge" of what an attachment or part draws.
    auto framePoint = [&](pugi::xml_node node, const std::string& text) {
        if (text.empty() || text[0] != '@') {
            std::stringstream in(text);
            Point point;
            if (!(in >> point.x >> point.y)) {
                fail(node, fmt::format("at=\"{}\" is no point", text));
            }
            return point;
        }
        // "@hull:top" splits into the target "hull" and the edge "top"; "@hull" alone means the
        // middle of the cut.
        auto colon = text.find(':');
        std::string target = text.substr(1, colon == std::string::npos ? std::string::npos : colon - 1);
        std::string edge = colon == std::string::npos ? "center" : text.substr(colon + 1);
        pugi::xml_node holder;
        // The first element with that name and a picture wins. Optional pictures that came out
        // empty have been dropped before framePoint is first called, so a point that names one
        // ends in the error below.
        ForEachElement(markup, [&](pugi::xml_node candidate) {
            if (!holder && candidate.attribute("_picture") && target == candidate.attribute("name").value()) {
                holder = candidate;
            }
        });
        if (!holder) {
            fail(node, fmt::format("nothing named \"{}\" shows a picture", target));
        }
        const Cut& cut = picturedCut(holder);
        const double* at = edge == "left"     ? cut.left
                           : edge == "right"  ? cut.right
                           : edge == "top"    ? cut.top
                           : edge == "bottom" ? cut.bottom
                                              : nullptr;
        if (!at && edge != "center") {
            fail(node, fmt::format("no edge \"{}\"", edge));
        }
        return at ? frameOf(at[0], at[1]) : centre(cut);
    };

    // A picture that draws nothing (a hull class with no rigging in front) leaves its attachment out, and a part
    // without it draws nothing.
    std::vector<pugi::xml_node> blank;
    // The nodes are gathered first and changed afterwards, since removing one during the walk
    // would break it. A picture without any cut passes here and fails later in picturedCut.
    ForEachElement(markup, [&](pugi::xml_node node) {
        auto found = cutOf.find(node.attribute("_picture").value());
        if (node.attribute("_picture") && found != cutOf.end() && found->second->Empty()) {
            if (!node.attribute("optional").as_bool()) {
                fail(node, fmt::format("the picture \"{}\" draws nothing; mark it optional if it may",
                                       node.attribute("_picture").value()));
            }
            blank.push_back(node);
        }
    });
    for (auto node : blank) {
        // A part stays in place, because other parts may name it as their parent; without the
        // picture attributes it is positioned by `at` or by its x and y. An attachment is removed
        // as a whole.
        if (figure) {
            for (const char* attribute : kPictureAttributes) {
                node.remove_attribute(attribute);
            }
        } else {
            node.parent().remove_child(node);
        }
    }
    if (!figure) {
        // A slot may start with an attachment that was just removed. Its reference is kept only if
        // some skin still has an attachment of that name for this same slot.
        for (auto slot : markup.children("Slot")) {
            std::string shown = slot.attribute("attachment").value();
            bool known = shown.empty();
            for (auto skin : markup.children("Skin")) {
                for (auto attachment : skin.children("Attachment")) {
                    known =
                        known || (shown == attachment.attribute("name").value() &&
                                  std::string(slot.attribute("name").value()) == attachment.attribute("slot").value());
                }
            }
            if (!known) {
                slot.remove_attribute("attachment");
            }
        }
    }

    pugi::xml_node first = markup.child(boneTag);
    if (!first || !first.attribute("at")) {
        fail(markup, fmt::format("the first {} needs at=\"x y\": it is the origin", boneTag));
    }
    Point origin = framePoint(first, first.attribute("at").value());
    // Frame y grows downward and rig y upward, hence the swapped subtraction. With the origin at
    // (100, 200) and a unit of 50, the frame point (150, 100) becomes (1, 2).
    auto toRig = [&](Point frame) { return Point{(frame.x - origin.x) / unitSize, (origin.y - frame.y) / unitSize}; };
    auto setXY = [&](pugi::xml_node node, Point value) {
        // append_attribute does not replace, so without the removal the element would carry x and
        // y twice.
        node.remove_attribute("x");
        node.remove_attribute("y");
        node.append_attribute("x") = Number(value.x).c_str();
        node.append_attribute("y") = Number(value.y).c_str();
    };
    auto setPicture = [&](pugi::xml_node node, const Cut& cut) {
        node.remove_attribute("sprite");
        node.remove_attribute("size");
        node.append_attribute("sprite") = (prefix + "/" + cut.name).c_str();
        // The size goes from pixels to rig units: 30 pixels at 2 frame units each, with a rig unit
        // of 60, make 1.
        node.append_attribute("size") =
            (Number(cut.width * perPixelX / unitSize) + "," + Number(cut.height * perPixelY / unitSize)).c_str();
    };

    // Bones or parts, parents first: each where `at` puts it (or its picture's middle), relative to its parent.
    std::map<std::string, Point> placed;
    // `placed` holds positions measured from the origin, while the markup stores offsets from the
    // parent. With the parent at (1, 2), a bone placed at (4, 3) is written as x="3" y="1". A
    // parent has to stand earlier in the file, or it counts as unknown.
    for (auto node : markup.children(boneTag)) {
        std::string boneName = node.attribute("name").value();
        std::string parent = node.attribute("parent").value();
        Point base;
        if (!parent.empty()) {
            auto found = placed.find(parent);
            if (found == placed.end()) {
                fail(node, fmt::format("unknown parent \"{}\"", parent));
            }
            base = found->second;
        }
        Point at{base.x + node.attribute("x").as_double(), base.y + node.attribute("y").as_double()};
        // A part's picture wins over its `at`. The first part's `at` therefore sets the origin,
        // even when the part itself is placed at the middle of its picture.
        if (figure && node.attribute("_picture")) {
            at = toRig(centre(picturedCut(node)));
        } else if (node.attribute("at")) {
            at = toRig(framePoint(node, node.attribute("at").value()));
        }
        // A node with neither keeps the x and y it was written with.
        if (node.attribute("at") || (figure && node.attribute("_picture"))) {
            setXY(node, {at.x - base.x, at.y - base.y});
        }
        if (figure && node.attribute("_picture")) {
            setPicture(node, picturedCut(node));
        }
        placed[boneName] = at;
    }
    if (!figure) {
        // An attachment names its slot and not a bone, so this map leads from the slot to the bone
        // that its offset is measured from.
        std::map<std::string, std::string> boneOfSlot;
        for (auto slot : markup.children("Slot")) {
            boneOfSlot[slot.attribute("name").value()] = slot.attribute("bone").value();
        }
        for (auto skin : markup.children("Skin")) {
            for (auto attachment : skin.children("Attachment")) {
                if (!attachment.attribute("_picture")) {
                    continue;
                }
                const Cut& cut = picturedCut(attachment);
                Point bone = placed[boneOfSlot[attachment.attribute("slot").value()]];
                Point middle = toRig(centre(cut));
                setXY(attachment, {middle.x - bone.x, middle.y - bone.y});
                setPicture(attachment, cut);
            }
        }
    }
    // The picture attributes are taken only from elements that show a picture; on other elements
    // the same names are left for the engine's reader to judge.
    auto strip = [](pugi::xml_node node) {
        if (node.attribute("_picture")) {
            for (const char* attribute : kPictureAttributes) {
                node.remove_attribute(attribute);
            }
        }
        node.remove_attribute("at");
        node.remove_attribute("_line");
    };
    strip(markup);
    ForEachElement(markup, strip);

    StringWriter writer;
    markup.print(writer, "  ");
    std::vector<Diagnostic> problems;
    // Reading the result back brings out here what the engine would object to later. Any reported
    // problem counts as an error, even if the reader still returned data.
    bool read = figure ? LayeredModelData::Read(writer.text, name + ".figure", problems) != nullptr
                       : SkeletonData::Read(writer.text, name + ".rig", problems) != nullptr;
    if (!read || !problems.empty()) {
        error = fmt::format("{} for {}:", label, plan.where);
        for (const auto& problem : problems) {
            error += " " + problem.Text();
        }
    }
    return writer.text;
}

} // namespace zorvan
