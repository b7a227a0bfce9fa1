#pragma once

#include "ContentLayout.h"
#include "ContentState.h"
#include "core/Hash128.h"
#include "engine/scene/BuildContext.h"
#include "platform/Package.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zorvan::content {

/// Where the patterns of the layout look for files.
struct ContentRoots {
    std::filesystem::path source;
    std::filesystem::path art;
    std::filesystem::path out;
};

/// One package as the build made it.
struct BuiltPackage {
    /// The name the game asks for, lower-cased ("ship/1/chara00").
    std::string name;
    /// The name on the content node: the name, "_" and the hash.
    std::string actualName;
    Hash128 hash;
    /// Names of the packages it needs directly: those the layout gives and those its templates name.
    std::vector<std::string> depends;
    std::string layoutFile;
    int layoutLine = 0;
    /// Each entry with the file it came from, as messages name it.
    std::map<std::string, std::string> sources;
    bool rebuilt = false;
};

/// Builds every package of the layout into `bundleFolder` under its actual name, skipping those whose files and
/// settings did not change, then writes the manifest package ("Parcels") and removes packages that are no longer
/// listed. Errors name the layout's line or the file at fault.
class ContentPackages {
public:
    ContentPackages(const ContentLayout& layout, ContentRoots roots, ContentState& state,
                    std::filesystem::path bundleFolder)
        : layout(layout), roots(std::move(roots)), state(state), bundleFolder(std::move(bundleFolder)) {}

    bool Build(std::vector<Diagnostic>& diagnostics);

    const std::vector<BuiltPackage>& Packages() const { return packages; }
    const BuiltPackage* Find(std::string_view name) const;
    size_t RebuiltCount() const;
    bool ManifestRewritten() const { return manifestRewritten; }

    static constexpr std::string_view ManifestFile = "Parcels";

private:
    struct Planned {
        BuiltPackage package;
        const ContentLayout::PackageRule* rule = nullptr;
        std::vector<std::filesystem::path> files;
    };
    std::vector<Planned> Plan(std::vector<Diagnostic>& diagnostics);
    bool Make(Planned& planned, std::vector<Diagnostic>& diagnostics);
    std::string MakeAtlas(Planned& planned, PackageWriter& writer, std::vector<Diagnostic>& diagnostics);
    void InferDependencies(std::vector<Diagnostic>& diagnostics);
    bool WriteManifest(std::vector<Diagnostic>& diagnostics);
    void RemoveStale();

    const ContentLayout& layout;
    ContentRoots roots;
    ContentState& state;
    std::filesystem::path bundleFolder;
    std::vector<BuiltPackage> packages;
    std::map<std::string, std::vector<std::string>> xmlValues;
    bool manifestRewritten = false;
};

} // namespace zorvan::content
