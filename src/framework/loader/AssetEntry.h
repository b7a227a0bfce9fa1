#pragma once

#include "core/Observable.h"
#include "engine/assets/AssetObject.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>

namespace zorvan {

class AssetPackage;

namespace J {

enum class LoadMethod : int32_t {
    /// The named asset.
    Single = 0,
    /// The named asset and all its sub-assets, such as every sprite of an atlas.
    Multi = 1,
};

/// A package asked for by name, lower-cased.
class BundleEntry {
public:
    explicit BundleEntry(const std::string& bundleName);
    std::string NormName;
    const std::string& ToString() const { return NormName; }
};

/// One asset asked for: the package, the name inside it, the type and how much of it.
class AssetEntry {
public:
    /// A missing package name is an `ArgumentNullException`; no asset name means the last part of the package's
    /// path, no type any asset, no method `Single`.
    AssetEntry(std::optional<std::string> bundleName, std::optional<std::string> assetName = std::nullopt,
               std::optional<std::type_index> assetType = std::nullopt,
               std::optional<LoadMethod> loadMethod = std::nullopt);

    BundleEntry bundleEntry;
    std::string AssetName;
    std::type_index AssetType;
    J::LoadMethod LoadMethod;

    const std::string& NormBundleName() const { return bundleEntry.NormName; }
    /// "package<Type>asset".
    std::string ToString() const;

    /// The part of a package name after its last slash or backslash.
    static std::string DefaultAssetName(const std::string& normName);

    /// The asset, or for `Multi` the asset and its sub-assets, from `bundle`; an asset the package lacks gives
    /// one null object (`Single`) or nothing (`Multi`).
    Observable<std::shared_ptr<AssetObject>> LoadFrom(std::shared_ptr<AssetPackage> bundle) const;
};

/// A package, or an asset, the manifest does not know.
class AssetNotFoundException : public std::runtime_error {
public:
    explicit AssetNotFoundException(const BundleEntry& entry);
    explicit AssetNotFoundException(const AssetEntry& entry);

    std::optional<AssetEntry> assetEntry;
    BundleEntry bundleEntry;
};

} // namespace J
} // namespace zorvan
