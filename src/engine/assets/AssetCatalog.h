#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/assets/AssetPackage.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/Texture.h"
#include "engine/scene/BuildContext.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace zorvan {

class Renderer;
class TemplateLibrary;
class TypeRegistry;

/// Turns the entries of asset packages into engine objects, by the entry's extension:
///
/// | extension                 | objects                                                                  |
/// |---------------------------|--------------------------------------------------------------------------|
/// | .png .jpg                 | a `Texture`, and a `SpriteAsset` of the whole picture unless the picture |
/// |                           | is a page of an atlas of the same package                                |
/// | .atlas                    | a `SpriteAtlas`, then each of its `SpriteAsset`s (see `SpriteAtlasFile`)   |
/// | .xml (Templates, Template | a `TemplateAsset` per template; the templates join the template library  |
/// |   or Style at the root)   |                                                                          |
/// | .xml (any other root)     | a data asset of the class the root names                                 |
/// | .manifest                 | the `ParcelManifest`                                                     |
/// | .webm .mp4                | a `VideoClip` over the bytes                                             |
/// | .txt .json .csv .bytes    | a `TextAsset`                                                            |
/// | .rig .figure .animator    | `SkeletonData`, `LayeredModelData`, an `AnimatorGraph` or an `AnimClip`, |
/// |   .clip                   | also put on their shelf under the asset's full name (see below)          |
/// | .machine                  | a `StateMachineTemplate`                                                 |
/// | others                    | what a reader added with `AddReader` makes                               |
///
/// Asset names are found without regard to letter case. Objects outlive the package they came from.
///
/// The catalog is also the sprite source of templates: a picture named "ui/common/button" is the sprite "button"
/// of the package "ui/common", and "ship/1/icon_s" the default asset of the package "ship/1/icon_s", found among
/// the packages now in memory (`Mount`). The pictures that a loaded template names are kept for as long as the
/// template library keeps the template, so a template can be built after its packages have gone; the same holds
/// for the pictures of a loaded skeleton or layered model. The full name of an asset is its package's name, or the
/// package's name, "/" and the asset's name when the asset is not the package's default one.
class AssetCatalog final : public SpriteSource {
public:
    struct Services {
        /// Null makes no textures: sprites then only know their size (the content build checks without drawing).
        Renderer* renderer = nullptr;
        /// Where templates go; null refuses template entries.
        TemplateLibrary* templates = nullptr;
        TypeRegistry* registry = nullptr;
        /// Every picture keeps a copy of its pixels, so that a tool reading the screen can tell where it is clear.
        bool copyPixels = false;
    };
    explicit AssetCatalog(Services services);
    ~AssetCatalog() override;
    AssetCatalog(const AssetCatalog&) = delete;
    AssetCatalog& operator=(const AssetCatalog&) = delete;

    /// The asset `assetName` that `type` takes (`AnyAsset` for any), or null when the package has none. A broken
    /// entry is an error naming the package and the entry, and gives null too.
    std::shared_ptr<AssetObject> Load(AssetPackage& package, std::string_view assetName, std::type_index type);
    template <typename T>
    std::shared_ptr<T> Load(AssetPackage& package, std::string_view assetName) {
        auto object = Load(package, assetName, std::type_index(typeid(T)));
        return object ? object->As<T>() : nullptr;
    }
    /// The asset and its sub-assets that `type` takes (every sprite of an atlas, every template of a file).
    std::vector<std::shared_ptr<AssetObject>> LoadMulti(AssetPackage& package, std::string_view assetName,
                                                        std::type_index type);

    /// A package now in memory, whose pictures templates may name, under its own name or under `asName` (a
    /// downloaded package's file name carries its hash; templates name it without). It is dropped when its last
    /// holder lets go.
    void Mount(const std::shared_ptr<AssetPackage>& package, std::string_view asName = {});
    void Unmount(std::string_view packageName);
    /// A package that comes with the application and lives as long as the catalog. Its pictures are found
    /// whenever no downloaded package of its name is mounted, so that what is shown before the first download
    /// has them too.
    void MountBuiltIn(std::shared_ptr<AssetPackage> package);
    bool HasBuiltIn(std::string_view packageName) const;

    std::shared_ptr<const SpriteAsset> FindSprite(const std::string& name) override;

    /// What the reader of one entry is given.
    struct EntryBytes {
        /// The package's name, lower-cased.
        std::string package;
        std::string entry;
        /// The asset name: the entry's name without folders and extension.
        std::string stem;
        /// "package/entry", for messages.
        std::string source;
        std::shared_ptr<const std::string> bytes;
    };
    using Reader =
        std::function<std::vector<std::shared_ptr<AssetObject>>(const EntryBytes&, std::vector<Diagnostic>&)>;
    /// Makes objects of entries with `extension` (".rig"); it replaces a reader of the same extension.
    void AddReader(std::string extension, Reader reader);
    /// Whether some reader takes entries with this extension.
    bool Reads(std::string_view extension) const;

    /// "ship/1/icon_s" for the asset "icon_s" of the package "ship/1/icon_s", "ui/common/button" for "button".
    static std::string FullName(std::string_view package, std::string_view asset);
    /// Keeps the pictures named for as long as the catalog lives, once the packages that hold them are in memory.
    void PinPictures(const std::vector<std::string>& names);

    /// The renderer is gone (the window has closed): pictures read from now on make no textures, as with none.
    void ForgetRenderer() { services.renderer = nullptr; }

    /// Sends errors to `sink` instead of the log (the content build collects them); null restores the log.
    void SetDiagnosticsSink(std::vector<Diagnostic>* sink) { diagnosticsSink = sink; }

private:
    const std::vector<std::shared_ptr<AssetObject>>& Make(AssetPackage& package, const std::string& entry);
    std::vector<std::shared_ptr<AssetObject>> MakePicture(AssetPackage& package, const EntryBytes& input);
    std::vector<std::shared_ptr<AssetObject>> MakeAtlas(AssetPackage& package, const EntryBytes& input);
    std::vector<std::shared_ptr<AssetObject>> MakeXml(AssetPackage& package, const EntryBytes& input);
    std::vector<std::shared_ptr<AssetObject>> MakeTemplates(AssetPackage& package, const EntryBytes& input);
    std::optional<TextureOptions> PageOptions(AssetPackage& package, const std::string& entry);
    void AddMountedTemplates(AssetPackage* loading);
    void PinTemplatePictures(AssetPackage* loading);
    std::shared_ptr<const SpriteAsset> FindMounted(const std::string& name, AssetPackage* also);
    void Report(const Diagnostic& diagnostic);
    void AddAnimationReaders();

    Services services;
    std::map<std::string, Reader> readers;
    std::map<std::string, std::weak_ptr<AssetPackage>> mounted;
    std::map<std::string, std::shared_ptr<AssetPackage>> builtIn;
    /// Template files already in the library, by package and entry, with their content hash.
    std::set<std::string> addedTemplateFiles;
    /// Values of template attributes that may name pictures, not yet found.
    std::set<std::string> unresolvedPictures;
    std::map<std::string, std::shared_ptr<const SpriteAsset>> pinned;
    std::map<std::string, std::weak_ptr<const SpriteAsset>> alive;
    std::vector<Diagnostic>* diagnosticsSink = nullptr;
};

} // namespace zorvan
