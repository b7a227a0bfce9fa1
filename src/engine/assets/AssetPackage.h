#pragma once

#include "engine/assets/AssetObject.h"
#include "platform/Package.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

/// A package in memory, as the asset catalog loads from it: a package file's entries, or, for development and
/// tests, the files of a folder under their paths. It keeps the objects made from it, so that loading an asset
/// twice gives the same object; those objects live on with their holders when the package is dropped.
class AssetPackage {
public:
    static std::shared_ptr<AssetPackage> FromPackage(std::string name, Package package);
    /// Every file under `folder`, by its path from there. Nothing, with `error` set, when it is not a folder.
    static std::shared_ptr<AssetPackage> FromFolder(std::string name, const std::filesystem::path& folder,
                                                    std::string& error);

    /// The package's name, lower-cased.
    const std::string& Name() const { return name; }
    /// Entry names, lower-cased, in a fixed order.
    const std::vector<std::string>& Entries() const { return entries; }
    /// The entries that hold the asset `assetName`: those whose name without its extension is `assetName`, with
    /// or without the entry's folders, case ignored.
    std::vector<std::string> EntriesOf(std::string_view assetName) const;
    std::optional<std::string> Read(std::string_view entry, std::string& error) const;

    /// The objects made from an entry, once made.
    const std::vector<std::shared_ptr<AssetObject>>* Made(const std::string& entry) const;
    void Keep(const std::string& entry, std::vector<std::shared_ptr<AssetObject>> objects);

private:
    AssetPackage() = default;

    std::string name;
    std::vector<std::string> entries;
    std::optional<Package> package;
    std::map<std::string, std::filesystem::path> files;
    std::map<std::string, std::vector<std::shared_ptr<AssetObject>>> made;
};

} // namespace zorvan
