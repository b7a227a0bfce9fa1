#pragma once

#include "core/Hash128.h"
#include "engine/scene/BuildContext.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

/// The list of every asset package on the content node: each package by its actual name (its path, lower-cased,
/// usually followed by "_" and its hash), with its 128-bit content hash and the full list of packages it needs,
/// direct and indirect. It is the asset "ParcelManifest" of the manifest package, stored as XML (".manifest"):
///
///   <ParcelManifest>
///     <Parcel name="baseui_0123..." hash="0123...">
///       <Dependency name="ui/common_4567..."/>
///     </Parcel>
///   </ParcelManifest>
class ParcelManifest {
public:
    static constexpr std::string_view AssetName = "ParcelManifest";
    /// The manifest package's entry.
    static constexpr std::string_view EntryName = "parcelmanifest.manifest";

    struct Parcel {
        std::string name;
        Hash128 hash;
        /// Every package this one needs, in the order of the manifest's list.
        std::vector<std::string> dependencies;
    };

    /// Builds a manifest from packages with their direct dependencies, which it follows to the end. A dependency
    /// that names no package of the list, or a repeated name, is an error in `errors`; the manifest is then null.
    /// A package never depends on itself, also through a cycle.
    static std::shared_ptr<ParcelManifest> Build(std::vector<Parcel> parcels, std::vector<std::string>& errors);

    /// Reads the XML form. Errors go to `diagnostics` with file and line; the result is then null.
    static std::shared_ptr<ParcelManifest> Read(const std::string& text, const std::string& source,
                                                std::vector<Diagnostic>& diagnostics);
    std::string Write() const;

    /// Every actual name, in the manifest's order.
    std::vector<std::string> Names() const;
    bool Contains(std::string_view name) const { return index.count(std::string(name)) != 0; }
    /// The name the game asks for of a package with this actual name and hash: the actual name without the "_" and
    /// hash it ends in (in either case), or the actual name when it ends in no hash.
    static std::string BaseName(std::string_view actualName, const Hash128& hash);
    /// The hash of a package; all zero for a name the manifest lacks.
    Hash128 HashOf(std::string_view name) const;
    /// The full dependency list of a package, in the manifest's order; empty for a name the manifest lacks.
    const std::vector<std::string>& Dependencies(std::string_view name) const;
    const std::vector<Parcel>& Parcels() const { return parcels; }

private:
    void Reindex();

    std::vector<Parcel> parcels;
    std::map<std::string, size_t> index;
};

} // namespace zorvan
