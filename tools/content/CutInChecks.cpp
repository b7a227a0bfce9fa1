/*
 * Compares how long the battle clock is held for a cut-in with how long the cut-in's animation
 * plays. BuiltGraphs first collects the text of the animator graphs from the built packages, keyed
 * by normalised name. CheckCutInHolds takes that map, gathers the matching templates from the
 * scene files and goes through the `holds` table, reading each hold's length and comparing it with
 * the second clip of each template's graph. Problems are added to `errors`, and the checks carry
 * on with the next item.
 */
#include "CutInChecks.h"

#include "battle/units/BattleTypeRegistry.h"
#include "battle/units/PresentationTiming.h"
#include "core/AtomicFile.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetNames.h"
#include "engine/scene/DataAsset.h"
#include "platform/Package.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace zorvan::content {

namespace fs = std::filesystem;

namespace {

/// A hold of the battle clock and the core templates whose cut-in it waits for: one name, or every name that
/// starts so (the skill cut-ins of the ship types).
struct Hold {
    // Stem of the timing file: "SkillCutIn" is read from Battle/Timing/SkillCutIn.xml.
    const char* timing;
    const char* core;
    bool prefix;
};

// This table drives both the choice of templates and the comparison, so a new row is picked up by
// both.
constexpr Hold holds[] = {
    {"SkillCutIn", "Battle/Core/CommonCutIn_", true},
    {"WarningCutIn", "Battle/Core/WarningCutIn", false},
    {"BrokenCutIn", "Battle/Core/BrokenCutIn", false},
};

/// A cut-in template of the scenes, with the graph its animator plays.
struct CutInTemplate {
    std::string name;
    std::string shown;
    int line = 0;
    // Empty when no Animator below the template has a graph attribute.
    std::string graph;
};

// With a prefix, at least one character must follow it: "Battle/Core/CommonCutIn_" alone does not
// match, but "Battle/Core/CommonCutIn_X" does. Without a prefix, the whole name must be equal.
bool Makes(const Hold& hold, const std::string& name) {
    return hold.prefix ? name.size() > std::string_view(hold.core).size() && name.starts_with(hold.core)
                       : name == hold.core;
}

// Looks only at .xml files directly in the folder, not in subfolders, and only at Template
// elements directly below each root. A missing folder gives an empty list.
std::vector<CutInTemplate> CutInTemplates(const fs::path& scenesFolder, const std::string& shownScenes,
                                          std::vector<Diagnostic>& errors) {
    std::vector<fs::path> files;
    std::error_code code;
    if (fs::is_directory(scenesFolder, code)) {
        for (const auto& entry : fs::directory_iterator(scenesFolder, code)) {
            if (entry.is_regular_file() && entry.path().extension() == ".xml") {
                files.push_back(entry.path());
            }
        }
    }
    // Directory order is unspecified; sorting keeps the messages in the same order from run to
    // run.
    std::sort(files.begin(), files.end());
    std::vector<CutInTemplate> found;
    for (const fs::path& file : files) {
        std::string shown = shownScenes + "/" + file.filename().string();
        std::optional<std::string> text = ReadFile(file, code);
        std::unique_ptr<XmlText> xml = text ? XmlText::Parse(*text, shown, errors) : nullptr;
        if (!xml) {
            continue;
        }
        for (pugi::xml_node node : xml->Root().children("Template")) {
            std::string name = node.attribute("name").value();
            if (std::none_of(std::begin(holds), std::end(holds), [&](const Hold& hold) { return Makes(hold, name); })) {
                continue;
            }
            // Searches all descendants of the template and takes the first Animator that has a
            // graph attribute, passing over those without one.
            pugi::xml_node animator = node.find_node([](const pugi::xml_node& child) {
                return std::string_view(child.name()) == "Animator" && child.attribute("graph");
            });
            found.push_back({name, shown, xml->LineOf(node), animator.attribute("graph").value()});
        }
    }
    return found;
}

} // namespace

std::map<std::string, GraphFile> BuiltGraphs(const std::vector<BuiltPackage>& packages, const fs::path& bundleFolder,
                                             std::vector<Diagnostic>& errors) {
    std::map<std::string, GraphFile> graphs;
    for (const BuiltPackage& built : packages) {
        // Opened at the first .animator entry and reused for the rest, so packages without graphs
        // are never opened.
        std::optional<Package> package;
        for (const auto& [entry, source] : built.sources) {
            if (AssetNames::Extension(entry) != ".animator") {
                continue;
            }
            std::string error;
            if (!package && !(package = Package::Open(bundleFolder / built.actualName, error))) {
                errors.push_back({built.layoutFile, built.layoutLine, error});
                // Without the package none of its other entries can be read either, so one message
                // is enough; an entry that fails to read, below, skips only itself.
                break;
            }
            std::optional<std::string> text = package->Read(entry, error);
            if (!text) {
                errors.push_back({source, 0, error});
                continue;
            }
            // CheckCutInHolds normalises the template's graph name in the same way before its
            // lookup; the two must stay alike or graphs would not be found.
            std::string name = AssetNames::Norm(AssetCatalog::FullName(built.name, AssetNames::Stem(entry)));
            graphs[name] = {source, std::move(*text)};
        }
    }
    return graphs;
}

void CheckCutInHolds(const fs::path& battleFolder, const std::string& shownBattle, const fs::path& scenesFolder,
                     const std::string& shownScenes, const std::map<std::string, GraphFile>& graphs,
                     std::vector<Diagnostic>& errors) {
    RegisterBattleTypes();
    std::vector<CutInTemplate> templates = CutInTemplates(scenesFolder, shownScenes, errors);
    for (const Hold& hold : holds) {
        std::string shownTiming = fmt::format("{}/Battle/Timing/{}.xml", shownBattle, hold.timing);
        // Stays empty when the timing file cannot be read. That is no error yet: it becomes one
        // only if a template makes this cut-in.
        std::optional<double> held;
        std::error_code code;
        if (std::optional<std::string> text =
                ReadFile(battleFolder / "Battle" / "Timing" / (std::string(hold.timing) + ".xml"), code)) {
            if (auto timing = ReadDataAssetAs<PresentationTiming>(*text, shownTiming, errors)) {
                held = timing->Length.ToDouble();
            } else {
                // The file was there but did not yield a timing; going on would wrongly report its
                // cut-ins as having no hold.
                continue;
            }
        }
        bool made = false;
        for (const CutInTemplate& cutIn : templates) {
            if (!Makes(hold, cutIn.name)) {
                continue;
            }
            // Set before the graph is looked up, so a template with a missing or broken graph does
            // not also cause the message that no template makes the cut-in.
            made = true;
            auto graph = graphs.find(AssetNames::Norm(cutIn.graph));
            if (graph == graphs.end()) {
                errors.push_back(
                    {cutIn.shown, cutIn.line,
                     fmt::format("{} plays the animator graph '{}', which no package holds", cutIn.name, cutIn.graph)});
                continue;
            }
            std::vector<Diagnostic> graphErrors;
            auto read = AnimatorGraph::Read(graph->second.text, graph->second.shown, graphErrors);
            errors.insert(errors.end(), graphErrors.begin(), graphErrors.end());
            if (!read) {
                continue;
            }
            // The cut-in's length is its graph's second clip, as the cut-in takes it.
            double plays = read->clips.size() >= 2 && read->clips[1] ? read->clips[1]->length : 0.0;
            // A graph without a second clip counts as playing 0 s, so a hold of 1.5 s is then
            // reported. Lengths less than 0.001 s apart count as equal: 1.5 against 1.5004 passes,
            // 1.5 against 1.502 does not.
            if (!held) {
                errors.push_back({cutIn.shown, cutIn.line,
                                  fmt::format("{} plays {} s ({}), but {} does not hold the battle for it", cutIn.name,
                                              plays, graph->second.shown, shownTiming)});
            } else if (std::abs(*held - plays) >= 0.001) {
                errors.push_back({shownTiming, 1,
                                  fmt::format("holds the battle {} s, but {} ({}) plays the second clip of {} for {} s",
                                              *held, cutIn.name, cutIn.shown, graph->second.shown, plays)});
            }
        }
        // The reverse case, a hold that nothing uses. When both the timing file and the templates
        // are absent, nothing is reported.
        if (held && !made) {
            errors.push_back({shownTiming, 1,
                              fmt::format("holds the battle {} s for {}{}, which no template of {} makes", *held,
                                          hold.core, hold.prefix ? "{type}" : "", shownScenes)});
        }
    }
}

} // namespace zorvan::content
