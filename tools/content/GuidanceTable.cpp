/*
 * Turns the tutorial guidance's CSV rows into one scene file of templates. GuidanceTable::Read
 * indexes the scene templates and, separately, Skeleton.xml, then checks the rows against them,
 * the fonts and the lists in TutorialNames. Accepted rows become steps inside templates, while
 * problems pile up in `errors` so that one run can report many. If that list has grown by the end,
 * Read returns nothing; otherwise the table also carries the skeleton's root object as XML.
 * WriteTemplates relies on those checks: it copies the skeleton for each template and hangs the
 * numbered steps below the copy.
 */
#include "GuidanceTable.h"

#include "Csv.h"
#include "core/AtomicFile.h"
#include "engine/scene/FieldCodec.h"
#include "engine/text/TextLayout.h"
#include "game/story/TutorialNames.h"
#include "game/story/TutorialSteps.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace zorvan::content {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view SkeletonName = "ZorvanPrefabs/Tutorial/Guide";
constexpr std::string_view SkeletonFile = "Skeleton.xml";
// The table holds short names and this prefix completes them: the row name TutorialPhase2 is
// written as ZorvanPrefabs/Tutorial/TutorialPhase2.
constexpr std::string_view Prefix = "ZorvanPrefabs/Tutorial/";

// These names double as attribute names in the output, so a flag added here must also join the
// list in WriteTemplates, or it is accepted and then not written.
const std::set<std::string, std::less<>> holeFlags{"useTouchArea", "longPress", "skipArrow", "HideSerifFrame",
                                                   "serifUnderHole"};
// Written out inverted, as isGreyMask="false" on the conversation.
const std::set<std::string, std::less<>> talkFlags{"noGreyMask"};

/// `count` numbers separated by spaces, or an error.
std::string Numbers(std::string_view text, float* out, size_t count) {
    // The count is checked before anything is stored, so `out` needs room for exactly `count`
    // floats. A bad word further on leaves the numbers before it already written.
    std::vector<std::string> words = SplitWords(text);
    if (words.size() != count) {
        return fmt::format("'{}' needs {} numbers separated by spaces", text, count);
    }
    for (size_t i = 0; i < count; ++i) {
        char* end = nullptr;
        double value = std::strtod(words[i].c_str(), &end);
        // strtod stops at the first character it cannot use, so `end` must reach the word's end:
        // 0.3x stops after 0.3 and is refused. isfinite refuses inf and nan, which strtod would
        // accept.
        if (end != words[i].c_str() + words[i].size() || !std::isfinite(value)) {
            return fmt::format("'{}' is not a number", words[i]);
        }
        out[i] = static_cast<float>(value);
    }
    return {};
}

/// The scene templates, by name, as the content build's source has them.
class SceneIndex {
public:
    void AddFolder(const fs::path& folder, const std::string& shown, std::vector<Diagnostic>& errors) {
        std::error_code code;
        std::vector<fs::path> files;
        for (fs::directory_iterator it(folder, code), end; it != end && !code; it.increment(code)) {
            if (it->path().extension() == ".xml") {
                files.push_back(it->path());
            }
        }
        // Directory order is unspecified and AddFile keeps the first template of a name, so
        // sorting makes both the winner and the order of the errors repeatable.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            AddFile(file, shown + "/" + file.filename().string(), errors);
        }
    }

    // Adds the templates directly below the file's root and returns false when the file cannot be
    // read or parsed. A name that is already indexed keeps its earlier template, since emplace
    // does not overwrite.
    bool AddFile(const fs::path& file, const std::string& shown, std::vector<Diagnostic>& errors) {
        std::error_code code;
        std::optional<std::string> text = ReadFile(file, code);
        if (!text) {
            errors.push_back({shown, 0, "cannot be read: " + code.message()});
            return false;
        }
        std::shared_ptr<XmlText> xml = XmlText::Parse(*text, shown, errors);
        if (!xml) {
            return false;
        }
        for (pugi::xml_node node : xml->Root().children("Template")) {
            templates.emplace(node.attribute("name").value(), Entry{xml, node});
        }
        files.push_back(std::move(xml));
        return true;
    }

    bool Has(std::string_view name) const { return templates.find(name) != templates.end(); }

    /// The object node a template is built from, with the name its root gets; an `Include` root names its own.
    std::optional<std::pair<pugi::xml_node, std::string>> Root(std::string_view name, int depth = 0) const {
        auto it = templates.find(name);
        // An unknown template and a chain of includes more than 16 deep both end without a result.
        // The limit is what stops templates that include each other in a circle.
        if (it == templates.end() || depth > 16) {
            return std::nullopt;
        }
        // The first child that is an Object or an Include decides the result; children of other
        // kinds are passed over.
        for (pugi::xml_node node : it->second.node.children()) {
            std::string_view kind = node.name();
            if (kind == "Object") {
                return std::make_pair(node, std::string(node.attribute("name").value()));
            }
            if (kind == "Include") {
                auto included = Root(node.attribute("template").value(), depth + 1);
                // Names are applied on the way back out of the recursion, so in a chain of
                // includes the outermost name that was given wins.
                if (included && node.attribute("name")) {
                    included->second = node.attribute("name").value();
                }
                return included;
            }
        }
        return std::nullopt;
    }

    /// The node of the object at `path` below `root`, through includes; empty when there is none.
    pugi::xml_node Find(pugi::xml_node root, std::string_view path) const {
        pugi::xml_node at = root;
        size_t start = 0;
        // Takes one path segment per turn. For Hub/ResearchCenter `start` is 0 and then 4, and the
        // second segment, having no slash after it, ends the loop. A segment that matches nothing
        // leaves `at` empty, which ends the walk with an empty result.
        while (at && start <= path.size()) {
            size_t slash = path.find('/', start);
            std::string_view name = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
            pugi::xml_node next;
            for (pugi::xml_node child : at.children()) {
                std::string_view kind = child.name();
                if (kind == "Object" && name == child.attribute("name").value()) {
                    next = child;
                } else if (kind == "Include") {
                    // An Include stands for another template's root object. It is matched by its
                    // own name, or by that root's name when it has none, and the walk then goes on
                    // among the children of the included root.
                    auto included = Root(child.attribute("template").value());
                    std::string shown = child.attribute("name") ? child.attribute("name").value()
                                        : included              ? included->second
                                                                : std::string();
                    if (included && shown == name) {
                        next = included->first;
                    }
                }
                // Among siblings of the same name the first one is taken.
                if (next) {
                    break;
                }
            }
            at = next;
            if (slash == std::string_view::npos) {
                break;
            }
            start = slash + 1;
        }
        return at;
    }

private:
    // A pugixml node is a mere handle into its document, so the entry shares ownership of the
    // parsed file to keep `node` valid.
    struct Entry {
        std::shared_ptr<XmlText> xml;
        pugi::xml_node node;
    };
    std::vector<std::shared_ptr<XmlText>> files;
    std::map<std::string, Entry, std::less<>> templates;
};

/// A bubble's label as the skeleton sets it: its box and its type, and how much wider the bubble is.
struct Bubble {
    float width = 0;
    float height = 0;
    TextSettings settings;
    // The frame's width less the label's width, or 0 when the frame has no readable size. Read
    // subtracts it to get from a bubble's full width to the width left for text.
    float padX = 0;
};

// `path` leads to the label's object and its first segment to the bubble's frame:
// PlayerSerif/Plate/Text takes the text box from Text and the full width from PlayerSerif.
std::optional<Bubble> ReadBubble(const SceneIndex& index, pugi::xml_node root, std::string_view path) {
    pugi::xml_node node = index.Find(root, path);
    pugi::xml_node rect = node.child("RectTransform");
    pugi::xml_node label = node.child("Label");
    float size[2]{0, 0};
    // pugixml answers lookups on an empty node with empty nodes and values, so the lookups above
    // can run unchecked and a missing object, label or size is caught here at once.
    if (!node || !label || !ParseNumbers(rect.attribute("sizeDelta").value(), size, 2).empty()) {
        return std::nullopt;
    }
    Bubble bubble{size[0], size[1], {}};
    float plate[2]{0, 0};
    pugi::xml_node frame = index.Find(root, path.substr(0, path.find('/')));
    if (ParseNumbers(frame.child("RectTransform").attribute("sizeDelta").value(), plate, 2).empty()) {
        bubble.padX = plate[0] - size[0];
    }
    bubble.settings.size = label.attribute("fontSize").as_float(32);
    bubble.settings.lineSpacing = label.attribute("lineSpacing").as_float(1);
    // With wrapping, text that is too long for the box shows up as extra height, which is what
    // Read compares.
    bubble.settings.overflow = TextOverflow::Wrap;
    return bubble;
}

/// The screen that loads `guidance`, when `screen` is another screen that loads guidance. A part that a screen
/// builds at run time (a list's item, a popup) is a template of its own and passes.
std::optional<std::string_view> LoadingScreenBesides(std::string_view guidance, std::string_view screen) {
    const auto& loadedBy = TutorialNames::LoadedBy;
    // In each row `first` is the guidance and `second` the screen that loads it.
    bool loadsGuidance =
        std::any_of(loadedBy.begin(), loadedBy.end(), [&](const auto& row) { return row.second == screen; });
    auto own = std::find_if(loadedBy.begin(), loadedBy.end(), [&](const auto& row) { return row.first == guidance; });
    // An empty result lets the target stand: `screen` loads no guidance, `guidance` has no row, or
    // `screen` is the one that loads it.
    if (!loadsGuidance || own == loadedBy.end() || own->second == screen) {
        return std::nullopt;
    }
    return own->second;
}

std::string Quoted(std::string_view text) {
    return fmt::format("'{}'", text);
}

std::string Join(const float* values, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text += fmt::format("{}{}", i ? "," : "", values[i]);
    }
    return text;
}

} // namespace

// Repeated flags make no difference to this search, which lets Read append the flags of several
// conversation lines to one step.
bool GuidanceTable::Step::Has(std::string_view flag) const {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

// Collects problems instead of stopping at the first. A row with a wrong name, step number or kind
// is dropped, while a fault found later in a row is reported and the step still added, so one row
// can yield several errors. Such a table does not reach the caller, because the grown error count
// turns the result into nullopt.
std::optional<GuidanceTable> GuidanceTable::Read(const fs::path& folder, const std::string& shownFolder,
                                                 const fs::path& scenes, const std::string& shownScenes,
                                                 const FontSet* fonts, bool complete, std::vector<Diagnostic>& errors,
                                                 std::vector<Diagnostic>& warnings) {
    size_t before = errors.size();
    SceneIndex index;
    index.AddFolder(scenes, shownScenes, errors);
    // Kept apart from the scenes' index, so a target's screen is looked up among the scene files
    // alone.
    SceneIndex skeleton;
    std::string skeletonShown = shownFolder + "/" + std::string(SkeletonFile);
    // Indexed by the actor number: 0 for Player, 1 for Tessaly.
    std::optional<Bubble> bubbles[2];
    if (skeleton.AddFile(folder / SkeletonFile, skeletonShown, errors)) {
        if (auto root = skeleton.Root(SkeletonName)) {
            bubbles[0] = ReadBubble(skeleton, root->first, "PlayerSerif/Plate/Text");
            bubbles[1] = ReadBubble(skeleton, root->first, "ZazudavSerif/Plate/Text");
        }
        if (!bubbles[0] || !bubbles[1]) {
            errors.push_back({skeletonShown, 0,
                              fmt::format("{} needs the labels PlayerSerif/Plate/Text and ZazudavSerif/Plate/Text "
                                          "with a sizeDelta",
                                          SkeletonName)});
        }
    }

    std::vector<fs::path> files;
    std::error_code code;
    for (fs::directory_iterator it(folder, code), end; it != end && !code; it.increment(code)) {
        if (it->path().extension() == ".csv") {
            files.push_back(it->path());
        }
    }
    // Name order also fixes the order in which the templates are written out.
    std::sort(files.begin(), files.end());

    GuidanceTable table;
    // Maps each template to the place of its first row, as file:line. It outlives the single file,
    // so it catches a template split over two files, and it tells at the end which templates the
    // table lacks.
    std::map<std::string, std::string, std::less<>> seenIn;
    for (const fs::path& path : files) {
        std::string shown = shownFolder + "/" + path.filename().string();
        std::optional<std::string> text = ReadFile(path, code);
        if (!text) {
            errors.push_back({shown, 0, "cannot be read: " + code.message()});
            continue;
        }
        std::optional<CsvTable> csv = CsvTable::Read(*text, shown, errors);
        if (!csv) {
            continue;
        }
        std::string header;
        for (const std::string& cell : csv->header) {
            header += (header.empty() ? "" : ",") + cell;
        }
        // The cells are read by number below, so the order must match as well: 0 template, 1 step,
        // 2 kind, 3 actor, 4 text, 5 target, 6 hole, 7 arrow, 8 delay, 9 flags.
        if (header != Header) {
            errors.push_back({shown, csv->headerLine, fmt::format("the header must be {}", Header)});
            continue;
        }
        // Starts empty in each file, so a template's rows cannot run on from one file into the
        // next.
        Template* current = nullptr;
        int lastStep = 0;
        for (const CsvTable::Row& row : csv->rows) {
            auto error = [&](std::string message) { errors.push_back({shown, row.line, std::move(message)}); };
            const std::vector<std::string>& cell = row.cells;
            const std::string& name = cell[0];
            const std::string& kind = cell[2];
            if (name.empty()) {
                error("the row names no template");
                continue;
            }
            // A change of name begins a template. A name met before is refused, and clearing
            // `current` makes the rest of that stray group be refused too, instead of joining the
            // template read before it.
            if (!current || current->name != name) {
                if (auto earlier = seenIn.find(name); earlier != seenIn.end()) {
                    error(fmt::format("{} has rows at {} already: the rows of a template stand together", name,
                                      earlier->second));
                    current = nullptr;
                    continue;
                }
                seenIn.emplace(name, fmt::format("{}:{}", shown, row.line));
                table.templates.push_back({name, shown, row.line, {}});
                // push_back may move the vector's elements, so the pointer is taken again after
                // each push and not used across one.
                current = &table.templates.back();
                lastStep = 0;
            }
            char* end = nullptr;
            long number = std::strtol(cell[1].c_str(), &end, 10);
            // A row may repeat the last step or go one further: after step 2, both 2 and 3 pass
            // and 4 is refused. Asking for an existing step keeps an opening row numbered 0 from
            // matching the initial `lastStep` of 0.
            bool sameStep = number == lastStep && !current->steps.empty();
            if (cell[1].empty() || *end != '\0' || (number != lastStep + 1 && !sameStep)) {
                error(fmt::format("step {} follows step {}: steps count 1, 2, 3 ... in their template", Quoted(cell[1]),
                                  lastStep));
                continue;
            }
            if (kind != "hole" && kind != "talk" && kind != "flick") {
                error(fmt::format("the kind {} is none of hole, talk and flick", Quoted(kind)));
                continue;
            }
            if (sameStep && (kind != "talk" || current->steps.back().kind != "talk")) {
                error(fmt::format("step {} has a row already: only a conversation's lines share a step", number));
                continue;
            }
            // Moves on only for rows that got this far. If step 2 is refused for its kind, a
            // following step 3 is reported as well, as coming after step 1.
            lastStep = static_cast<int>(number);
            Step parsed;
            parsed.kind = kind;
            parsed.file = shown;
            parsed.line = row.line;
            parsed.text = cell[4];
            parsed.flags = SplitWords(cell[9]);
            const auto& allowed = kind == "hole" ? holeFlags : talkFlags;
            for (const std::string& flag : parsed.flags) {
                if (!allowed.count(flag)) {
                    error(fmt::format("the flag {} is unknown for a {} step", Quoted(flag), kind));
                }
            }
            // Who says it, and in which bubble.
            int actor = 0;
            if (kind == "talk") {
                if (cell[3] != "Player" && cell[3] != "Tessaly") {
                    error(fmt::format("the actor {} is neither Player nor Tessaly", Quoted(cell[3])));
                }
                actor = cell[3] == "Tessaly" ? 1 : 0;
                if (parsed.text.empty()) {
                    error("a line of a conversation needs its text");
                }
            } else if (!cell[3].empty()) {
                error(fmt::format("only a talk step has an actor, not a {} step", kind));
            }
            // Without fonts the text is not measured. Hole and flick steps name no actor and keep
            // 0, so their text is measured in the player's bubble.
            if (fonts && bubbles[actor] && !parsed.text.empty()) {
                Bubble bubble = *bubbles[actor];
                // Works on a copy, so the skeleton's measures stay as they are for later rows. A
                // hole from 0.1 to 0.3 gives a bubble 384 units wide, from which padX is taken off
                // for the label. If the hole cannot be read, the skeleton's size is used here and
                // the check further down reports the hole.
                if (kind == "hole" && parsed.Has("serifUnderHole") && Numbers(cell[6], parsed.hole, 4).empty()) {
                    // The bubble as wide as the hole, on the 1920-wide reference canvas.
                    bubble.width = (parsed.hole[1] - parsed.hole[0]) * 1920 - bubble.padX;
                    bubble.height =
                        TutorialWithHollowMask::UnderHoleHeight - TutorialWithHollowMask::UnderHoleTextInset;
                }
                float height = TextLayout::PreferredHeight(parsed.text, *fonts, bubble.settings, bubble.width);
                // Half a unit of slack absorbs small differences in measuring: a box of 100 units
                // accepts a height of 100.5 but not 100.6.
                if (height > bubble.height + 0.5f) {
                    error(fmt::format("the text needs {:.0f} units of height in its bubble, which holds {:.0f} at "
                                      "{:.0f} wide",
                                      height, bubble.height, bubble.width));
                }
            }
            if (kind == "hole") {
                // Each test relies on the one before: readable, then within 0..1, then in order.
                // The values are left, right, top, bottom, and top is the larger of its pair, so
                // 0.1 0.3 0.6 0.4 passes while 0.1 0.3 0.4 0.6 counts as inverted.
                if (std::string problem = Numbers(cell[6], parsed.hole, 4); !problem.empty()) {
                    error("the hole: " + problem);
                } else if (std::any_of(parsed.hole, parsed.hole + 4, [](float v) { return v < 0 || v > 1; })) {
                    error(fmt::format("the hole {} leaves the screen: its edges lie in 0..1", Quoted(cell[6])));
                } else if (parsed.hole[0] >= parsed.hole[1] || parsed.hole[2] <= parsed.hole[3]) {
                    error(fmt::format("the hole {} is inverted: left is below right and top above bottom",
                                      Quoted(cell[6])));
                }
                // The two sides differ in exactly the wrong cases: the flag together with an
                // arrow, or neither of them.
                if (parsed.Has("skipArrow") != cell[7].empty()) {
                    error(parsed.Has("skipArrow") ? "a step with skipArrow has no arrow"
                                                  : "the step needs an arrow (x y), or the flag skipArrow");
                } else if (!cell[7].empty()) {
                    if (std::string problem = Numbers(cell[7], parsed.arrow, 2); !problem.empty()) {
                        error("the arrow: " + problem);
                    }
                }
                // An empty cell leaves the delay at 0, which WriteTemplates does not write.
                if (!cell[8].empty()) {
                    if (std::string problem = Numbers(cell[8], &parsed.delay, 1); !problem.empty()) {
                        error("the delay: " + problem);
                    } else if (parsed.delay < 0) {
                        error("the delay is a number of seconds, 0 or more");
                    }
                }
                // An empty target is allowed. Otherwise the cell splits at its first colon, and
                // the checks go from the cell's form to the screen, the object and the loading
                // screen, so only the first problem is reported.
                if (size_t colon = cell[5].find(':'); !cell[5].empty()) {
                    std::string screen = cell[5].substr(0, colon);
                    std::string objectPath = colon == std::string::npos ? std::string() : cell[5].substr(colon + 1);
                    auto root = index.Root(screen);
                    if (colon == std::string::npos || objectPath.empty()) {
                        error(fmt::format("the target {} is not SCREEN:PATH", Quoted(cell[5])));
                    } else if (!root) {
                        error(fmt::format("the target's screen {} is no template of {}", screen, shownScenes));
                    } else if (!index.Find(root->first, objectPath)) {
                        error(fmt::format("{} has no object {} below its root {}", screen, objectPath, root->second));
                    } else if (std::optional<std::string_view> own = LoadingScreenBesides(name, screen)) {
                        error(fmt::format("{} is loaded by {}, so its target cannot lie on {}", name, *own, screen));
                    } else {
                        // Stored under the name of the screen's root object, not the template's:
                        // if the root of Screens/Main/Port is called Port, the target
                        // Screens/Main/Port:Hub/ResearchCenter becomes Port/Hub/ResearchCenter.
                        parsed.target = root->second + "/" + objectPath;
                    }
                }
            } else {
                // Target, hole, arrow and delay belong to hole steps; a value here would otherwise
                // be dropped unnoticed.
                for (size_t column : {5, 6, 7, 8}) {
                    if (!cell[column].empty()) {
                        error(fmt::format("a {} step has no {}", kind, csv->header[column]));
                    }
                }
            }
            if (sameStep) {
                // A further line joins the step that is already there. Its flags join too, so
                // noGreyMask on one line holds for the whole conversation.
                Step& talk = current->steps.back();
                talk.lines.push_back({actor, parsed.text});
                talk.flags.insert(talk.flags.end(), parsed.flags.begin(), parsed.flags.end());
            } else {
                if (kind == "talk") {
                    parsed.lines.push_back({actor, parsed.text});
                }
                current->steps.push_back(std::move(parsed));
            }
        }
    }

    // The templates the screens load, and those only.
    for (const Template& guidance : table.templates) {
        if (std::find(TutorialNames::All.begin(), TutorialNames::All.end(), guidance.name) ==
            TutorialNames::All.end()) {
            errors.push_back(
                {guidance.file, guidance.line, fmt::format("no screen of the game loads {}{}", Prefix, guidance.name)});
        }
    }
    std::string folderShown = shownFolder;
    for (std::string_view name : TutorialNames::All) {
        // A gap that goes to `warnings` leaves the error count alone, so an incomplete table can
        // still be returned and built.
        if (!seenIn.count(name)) {
            (complete ? errors : warnings)
                .push_back(
                    {folderShown, 0, fmt::format("a screen loads {}{}, which the guidance table lacks", Prefix, name)});
        }
    }
    for (std::string_view name : TutorialNames::EndInFlick) {
        // A template that is absent altogether passes here, since the loop above has reported it.
        auto it = std::find_if(table.templates.begin(), table.templates.end(),
                               [&](const Template& guidance) { return guidance.name == name; });
        if (it != table.templates.end() && (it->steps.empty() || it->steps.back().kind != "flick")) {
            errors.push_back({it->file, it->line,
                              fmt::format("{} ends in a flick step, the drag that opens the secretary's panel", name)});
        }
    }
    // Compared with the count at entry, because the caller's list may already hold errors from
    // other checks.
    if (errors.size() != before) {
        return std::nullopt;
    }
    // Kept as text because the nodes belong to the local `skeleton` index, which is gone once this
    // function returns.
    if (auto root = skeleton.Root(SkeletonName)) {
        std::ostringstream out;
        root->first.print(out, "", pugi::format_raw);
        table.skeleton = out.str();
    }
    return table;
}

// Expects a table that Read returned and checks nothing again. Optional attributes are written
// only where a step sets them.
std::string GuidanceTable::WriteTemplates() const {
    pugi::xml_document skeletonDocument;
    skeletonDocument.load_string(skeleton.c_str());
    pugi::xml_document document;
    document.append_child(pugi::node_comment)
        .set_value(" Made by the content build from the guidance table; the table is the source. ");
    pugi::xml_node root = document.append_child("Templates");
    for (const Template& guidance : templates) {
        pugi::xml_node made = root.append_child("Template");
        made.append_attribute("name") = (std::string(Prefix) + guidance.name).c_str();
        // append_copy clones the skeleton into the output document, so renaming this object and
        // adding its steps touches neither the source nor the other templates.
        pugi::xml_node object = made.append_copy(skeletonDocument.document_element());
        object.attribute("name") = guidance.name.c_str();
        pugi::xml_node steps = object.append_child("Object");
        steps.append_attribute("name") = "Steps";
        for (size_t i = 0; i < guidance.steps.size(); ++i) {
            const Step& step = guidance.steps[i];
            pugi::xml_node holder = steps.append_child("Object");
            // Counted from 1. Read lets no step number be skipped, so these names equal the
            // numbers in the table's step column.
            holder.append_attribute("name") = fmt::format("{}", i + 1).c_str();
            auto flag = [&](pugi::xml_node node, const char* name) {
                if (step.Has(name)) {
                    node.append_attribute(name) = "true";
                }
            };
            if (step.kind == "hole") {
                pugi::xml_node script = holder.append_child("TutorialWithHollowMask");
                if (!step.text.empty()) {
                    script.append_attribute("description") = step.text.c_str();
                }
                script.append_attribute("maskParam") = Join(step.hole, 4).c_str();
                if (!step.Has("skipArrow")) {
                    script.append_attribute("arrowPos") = Join(step.arrow, 2).c_str();
                }
                for (const char* name :
                     {"skipArrow", "useTouchArea", "longPress", "HideSerifFrame", "serifUnderHole"}) {
                    flag(script, name);
                }
                if (step.delay > 0) {
                    script.append_attribute("delay") = fmt::format("{}", step.delay).c_str();
                }
                if (!step.target.empty()) {
                    script.append_attribute("target") = step.target.c_str();
                }
            } else if (step.kind == "talk") {
                pugi::xml_node script = holder.append_child("TutorialConversation");
                if (step.Has("noGreyMask")) {
                    script.append_attribute("isGreyMask") = "false";
                }
                pugi::xml_node contents = script.append_child("contents");
                // Takes the texts from `lines`, not from `step.text`, which holds just the first
                // line of a conversation.
                for (const Line& line : step.lines) {
                    pugi::xml_node content = contents.append_child("Line");
                    content.append_attribute("actor") = line.actor;
                    content.append_attribute("content") = line.text.c_str();
                }
            } else {
                holder.append_child("TutorialZazudavFlickScript").append_attribute("content") = step.text.c_str();
            }
        }
    }
    std::ostringstream out;
    // The encoding is named outright, since the guidance text may hold characters beyond ASCII.
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

} // namespace zorvan::content
