/*
 * Takes the built packages one at a time, mounts each with its direct and indirect dependencies in
 * a fresh catalog, loads its entries and then builds the templates found among them. What goes
 * wrong on the way gathers in one list under "package/entry" names. After each package that list
 * is translated to source files and moved to the caller's errors. A package that cannot be opened
 * is reported at its line in the layout, and the others are still checked.
 */
#include "AssetChecks.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetNames.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <map>
#include <memory>

namespace zorvan::content {
namespace {

std::shared_ptr<AssetPackage> OpenBuilt(const BuiltPackage& built, const std::filesystem::path& bundleFolder,
                                        std::vector<Diagnostic>& errors) {
    std::string error;
    std::optional<Package> package = Package::Open(bundleFolder / built.actualName, error);
    if (!package) {
        errors.push_back({built.layoutFile, built.layoutLine, error});
        return nullptr;
    }
    return AssetPackage::FromPackage(built.name, std::move(*package));
}

/// Names the source file of an entry in place of "package/entry".
void Locate(std::vector<Diagnostic>& found, const std::map<std::string, const BuiltPackage*>& byName,
            std::vector<Diagnostic>& errors) {
    // Package names may contain slashes, so the split between package and entry is searched from
    // the right, longest package name first. "Battle/CutIn/boss.png" is tried as package
    // "Battle/CutIn" with entry "boss.png", then as "Battle" with "CutIn/boss.png". The first
    // known package ends the search, and a diagnostic without a known source passes on unchanged.
    for (Diagnostic& diagnostic : found) {
        size_t slash = diagnostic.file.rfind('/');
        while (slash != std::string::npos) {
            auto it = byName.find(diagnostic.file.substr(0, slash));
            if (it != byName.end()) {
                auto source = it->second->sources.find(diagnostic.file.substr(slash + 1));
                if (source != it->second->sources.end()) {
                    diagnostic.message = fmt::format("{} (in {})", diagnostic.message, diagnostic.file);
                    diagnostic.file = source->second;
                }
                break;
            }
            // A slash at position 0 must end the search: slash - 1 would wrap round to npos and
            // find the last slash again, without end.
            slash = slash == 0 ? std::string::npos : diagnostic.file.rfind('/', slash - 1);
        }
        errors.push_back(std::move(diagnostic));
    }
    found.clear();
}

} // namespace

void CheckAssets(const std::vector<BuiltPackage>& packages, const std::filesystem::path& bundleFolder,
                 std::vector<Diagnostic>& errors) {
    // Covers all the packages, as a diagnostic may concern an entry of a dependency.
    std::map<std::string, const BuiltPackage*> byName;
    for (const BuiltPackage& package : packages) {
        byName[package.name] = &package;
    }
    std::vector<Diagnostic> found;
    TypeRegistry& registry = TypeRegistry::Instance();
    for (const BuiltPackage& built : packages) {
        std::shared_ptr<AssetPackage> package = OpenBuilt(built, bundleFolder, errors);
        if (!package) {
            continue;
        }
        // Made anew for each package, so that nothing loaded for an earlier one can hide a missing
        // dependency.
        TemplateLibrary library(registry);
        AssetCatalog catalog({nullptr, &library, &registry});
        catalog.SetDiagnosticsSink(&found);
        // The package and what it depends on, as the loader would have them in memory.
        std::vector<std::shared_ptr<AssetPackage>> held{package};
        catalog.Mount(package);
        std::vector<std::string> closure(built.depends.begin(), built.depends.end());
        // Goes by index because the list grows while it is walked. If A depends on B, and B on C
        // and A, the list goes from B to B, C; A is left out as it is mounted already. Each
        // dependency must be among the built packages, or at() throws.
        for (size_t i = 0; i < closure.size(); ++i) {
            const BuiltPackage* dependency = byName.at(closure[i]);
            for (const std::string& next : dependency->depends) {
                if (next != built.name && std::find(closure.begin(), closure.end(), next) == closure.end()) {
                    closure.push_back(next);
                }
            }
        }
        for (const std::string& name : closure) {
            if (auto dependency = OpenBuilt(*byName.at(name), bundleFolder, errors)) {
                catalog.Mount(dependency);
                held.push_back(dependency);
            }
        }
        std::vector<std::string> templates;
        for (const std::string& entry : package->Entries()) {
            std::string extension = AssetNames::Extension(entry);
            if (!catalog.Reads(extension)) {
                found.push_back({package->Name() + "/" + entry, 0,
                                 fmt::format("no reader takes '{}' entries", extension.empty() ? entry : extension)});
                continue;
            }
            for (const auto& object : catalog.LoadMulti(*package, AssetNames::Stem(entry), typeid(AnyAsset))) {
                if (auto asset = object->As<TemplateAsset>()) {
                    templates.push_back(asset->name);
                }
            }
        }
        ManualClock clock;
        World world(clock);
        for (const std::string& name : templates) {
            for (Diagnostic& diagnostic : library.Check(world, name)) {
                found.push_back(std::move(diagnostic));
            }
        }
        Locate(found, byName, errors);
    }
}

} // namespace zorvan::content
