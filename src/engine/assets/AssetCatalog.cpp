/*
 * Turns the entries of asset packages into typed objects on demand and finds sprites by name
 * across packages. A request goes through Load or LoadMulti, which pick entries that could give
 * the wanted type; Make then reads and builds an entry once and stores the result in the package.
 * Templates and some readers name pictures in turn: those names wait in unresolvedPictures until a
 * package can supply them, and are then held in pinned. Making one entry can therefore lead to
 * making others, even in other packages, and the code is written to stand such re-entry.
 */
#include "engine/assets/AssetCatalog.h"

#include "core/Log.h"
#include "engine/assets/AssetNames.h"
#include "engine/assets/ParcelManifest.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Template.h"
#include "engine/video/VideoClip.h"
#include "platform/Crypto.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <optional>
#include <span>

namespace zorvan {
namespace {

// What an entry is built into, judged by its extension alone; Other is left to the readers added
// with AddReader.
enum class Kind { Picture, Atlas, Xml, Manifest, Video, Text, Other };

// The match is exact and includes the leading dot.
Kind KindOf(std::string_view extension) {
    if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") {
        return Kind::Picture;
    }
    if (extension == ".atlas") {
        return Kind::Atlas;
    }
    if (extension == ".xml") {
        return Kind::Xml;
    }
    if (extension == ".manifest") {
        return Kind::Manifest;
    }
    if (extension == ".webm" || extension == ".mp4") {
        return Kind::Video;
    }
    if (extension == ".txt" || extension == ".json" || extension == ".csv" || extension == ".bytes") {
        return Kind::Text;
    }
    return Kind::Other;
}

/// Whether entries of `kind` can give an object that a request for `type` takes. Types the catalog does not make
/// itself (data classes, what readers make, any asset) may come from any entry, and readers may make anything.
bool MayGive(Kind kind, std::type_index type) {
    // A reader may turn its entry into anything, so these entries are not ruled out before they
    // are made.
    if (kind == Kind::Other) {
        return true;
    }
    struct Known {
        std::type_index type;
        Kind a;
        Kind b;
    };
    // The two kinds are alternatives: a sprite comes from a picture or an atlas, while types with
    // one source repeat it.
    static const Known known[] = {
        {typeid(Texture), Kind::Picture, Kind::Picture},
        {typeid(SpriteAsset), Kind::Picture, Kind::Atlas},
        {typeid(SpriteAtlas), Kind::Atlas, Kind::Atlas},
        {typeid(TemplateAsset), Kind::Xml, Kind::Xml},
        {typeid(ParcelManifest), Kind::Manifest, Kind::Manifest},
        {typeid(VideoClip), Kind::Video, Kind::Video},
        {typeid(TextAsset), Kind::Text, Kind::Text},
    };
    for (const Known& entry : known) {
        if (entry.type == type) {
            // A known type rules out the other kinds, so asking for a texture does not cause a
            // text entry to be read.
            return kind == entry.a || kind == entry.b;
        }
    }
    return true;
}

// The root element decides whether an XML entry holds templates or is read as a data asset.
bool IsTemplateRoot(std::string_view root) {
    return root == "Templates" || root == "Template" || root == "Style";
}

/// Width and height of a PNG, read from its header.
std::optional<glm::vec2> PngSize(std::string_view bytes) {
    static constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk name,
    // then 4 each for width and height.
    if (bytes.size() < 24 || bytes.substr(0, 8) != signature || bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    // Joins four bytes, highest first, so 0, 0, 1, 0 gives 256. The step through uint8_t stops
    // bytes above 127 from turning negative where char is signed.
    auto word = [&](size_t at) {
        return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
               (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
    };
    uint32_t width = word(16);
    uint32_t height = word(20);
    // Sizes of zero or above 65536 count as no usable header.
    if (width == 0 || height == 0 || width > 65536 || height > 65536) {
        return std::nullopt;
    }
    return glm::vec2(static_cast<float>(width), static_cast<float>(height));
}

// Attribute values that might name a picture: a single word of letters, digits and path characters.
bool MayNamePicture(std::string_view value) {
    if (value.empty() || value.size() > 256) {
        return false;
    }
    bool letter = false;
    for (char c : value) {
        // These characters mark lists, colours, calls, sentences and decimal numbers, so "1.5" and
        // "#fff" drop out here.
        if (c == ' ' || c == '\t' || c == '\n' || c == ',' || c == '#' || c == '(' || c == '.') {
            return false;
        }
        // Plain whole numbers such as "12" have no letter and are refused. A word that passes but
        // names no picture just stays unresolved.
        letter |= (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return letter;
}

} // namespace

AssetCatalog::AssetCatalog(Services given) : services(given) {
    // Filled in here because data assets and state machines use the registry later without a
    // check.
    if (!services.registry) {
        services.registry = &TypeRegistry::Instance();
    }
    if (services.templates) {
        // Template loading can now ask this catalog for sprites; the destructor takes the offer
        // back, so the library is not left with a dead pointer.
        services.templates->Provide<SpriteSource>(static_cast<SpriteSource*>(this));
    }
    AddAnimationReaders();
}

// An asset that is its package's default goes by the package name alone; another asset "x" of
// package "a/b" becomes "a/b/x".
std::string AssetCatalog::FullName(std::string_view package, std::string_view asset) {
    std::string packageName = AssetNames::Norm(package);
    std::string assetName = AssetNames::Norm(asset);
    return assetName == AssetNames::DefaultAsset(packageName) ? packageName : packageName + "/" + assetName;
}

void AssetCatalog::PinPictures(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (!name.empty()) {
            unresolvedPictures.insert(AssetNames::Norm(name));
        }
    }
    // Tries the whole waiting list, so names left over from earlier calls get another chance as
    // well.
    PinTemplatePictures(nullptr);
}

AssetCatalog::~AssetCatalog() {
    if (services.templates) {
        services.templates->Provide<SpriteSource>(nullptr);
    }
}

// Goes to the sink when one is set, and to the log otherwise.
void AssetCatalog::Report(const Diagnostic& diagnostic) {
    if (diagnosticsSink) {
        diagnosticsSink->push_back(diagnostic);
    } else {
        Log::Error("{}", diagnostic.Text());
    }
}

// A second reader for the same extension replaces the first. Extensions that KindOf knows are
// built in Make without looking here, so a reader for ".png" would not be called.
void AssetCatalog::AddReader(std::string extension, Reader reader) {
    readers[AssetNames::Norm(extension)] = std::move(reader);
}

bool AssetCatalog::Reads(std::string_view extension) const {
    std::string normal = AssetNames::Norm(extension);
    return KindOf(normal) != Kind::Other || readers.count(normal) != 0;
}

void AssetCatalog::Mount(const std::shared_ptr<AssetPackage>& package, std::string_view asName) {
    if (!package) {
        return;
    }
    // Packages are held weakly here, so whoever mounts one must keep it alive; entries whose
    // package or sprite has gone are swept out on each mount.
    std::erase_if(mounted, [](const auto& entry) { return entry.second.expired(); });
    std::erase_if(alive, [](const auto& entry) { return entry.second.expired(); });
    // A package mounted under a name already in use takes that name over.
    mounted[asName.empty() ? package->Name() : AssetNames::Norm(asName)] = package;
}

void AssetCatalog::Unmount(std::string_view packageName) {
    // Sprites that are already pinned stay pinned.
    mounted.erase(AssetNames::Norm(packageName));
}

void AssetCatalog::MountBuiltIn(std::shared_ptr<AssetPackage> package) {
    if (package) {
        // The name is copied out before the pointer is moved away. Unlike mounted packages,
        // built-in ones are kept alive by the catalog.
        std::string name = package->Name();
        builtIn[name] = std::move(package);
    }
}

bool AssetCatalog::HasBuiltIn(std::string_view packageName) const {
    return builtIn.count(AssetNames::Norm(packageName)) != 0;
}

// Builds the objects of one entry at most once for a package and returns the list that the package
// keeps. Failures are kept too, as an empty list, so a broken entry is reported once and not tried
// again.
const std::vector<std::shared_ptr<AssetObject>>& AssetCatalog::Make(AssetPackage& package, const std::string& entry) {
    if (const auto* made = package.Made(entry)) {
        return *made;
    }
    // Kept empty first, so that an entry that leads back to itself (through a template's pictures) is not made
    // twice.
    package.Keep(entry, {});
    std::string error;
    std::optional<std::string> bytes = package.Read(entry, error);
    EntryBytes input{package.Name(), entry, AssetNames::Stem(entry), package.Name() + "/" + entry, nullptr};
    if (!bytes) {
        Report({input.source, 0, error});
        return *package.Made(entry);
    }
    // Shared, so that a video clip can be given the bytes without a copy being made here.
    input.bytes = std::make_shared<const std::string>(std::move(*bytes));

    std::vector<std::shared_ptr<AssetObject>> objects;
    std::string extension = AssetNames::Extension(entry);
    switch (KindOf(extension)) {
    case Kind::Picture:
        objects = MakePicture(package, input);
        break;
    case Kind::Atlas:
        objects = MakeAtlas(package, input);
        break;
    case Kind::Xml:
        objects = MakeXml(package, input);
        break;
    case Kind::Manifest: {
        std::vector<Diagnostic> diagnostics;
        // A manifest that was read is kept even when there are diagnostics, unlike the result of a
        // reader below.
        if (auto manifest = ParcelManifest::Read(*input.bytes, input.source, diagnostics)) {
            objects.push_back(AssetObject::Make(std::string(ParcelManifest::AssetName), manifest));
        }
        for (const Diagnostic& diagnostic : diagnostics) {
            Report(diagnostic);
        }
        break;
    }
    case Kind::Video:
        objects.push_back(AssetObject::Make(input.stem, VideoClip::FromMemory(input.source, input.bytes)));
        break;
    case Kind::Text:
        objects.push_back(
            AssetObject::Make(input.stem, std::make_shared<TextAsset>(TextAsset{input.stem, *input.bytes})));
        break;
    case Kind::Other: {
        auto reader = readers.find(extension);
        if (reader == readers.end()) {
            Report({input.source, 0, fmt::format("no reader takes '{}' entries", extension)});
            break;
        }
        std::vector<Diagnostic> diagnostics;
        objects = reader->second(input, diagnostics);
        for (const Diagnostic& diagnostic : diagnostics) {
            Report(diagnostic);
        }
        // One diagnostic is enough to discard everything the reader returned, so a half-read asset
        // is not handed out.
        if (!diagnostics.empty()) {
            objects.clear();
        }
        break;
    }
    }
    // Loaders call methods on these objects without a check, so null ones are removed before the
    // list is kept.
    std::erase(objects, nullptr);
    package.Keep(entry, std::move(objects));
    return *package.Made(entry);
}

// Looks through the package's atlases for one that lists this entry as a page. A result, even with
// default options, tells MakePicture that the picture is a page; the first match wins.
std::optional<TextureOptions> AssetCatalog::PageOptions(AssetPackage& package, const std::string& entry) {
    for (const std::string& other : package.Entries()) {
        if (KindOf(AssetNames::Extension(other)) != Kind::Atlas) {
            continue;
        }
        std::string error;
        std::optional<std::string> text = package.Read(other, error);
        // An atlas that cannot be read is reported when it is made; here it names no pages.
        std::vector<Diagnostic> ignored;
        std::optional<SpriteAtlasFile> atlas = text ? SpriteAtlasFile::Read(*text, other, ignored) : std::nullopt;
        if (!atlas) {
            continue;
        }
        for (const SpriteAtlasFile::Page& page : atlas->pages) {
            if (AssetNames::Norm(page.file) == entry) {
                return page.options;
            }
        }
    }
    return std::nullopt;
}

// With a renderer the picture is decoded into a texture. Without one just the size is read from
// the PNG header, so sprites still get their measures but a JPEG is reported as an error.
std::vector<std::shared_ptr<AssetObject>> AssetCatalog::MakePicture(AssetPackage& package, const EntryBytes& input) {
    std::vector<std::shared_ptr<AssetObject>> objects;
    std::optional<TextureOptions> pageOptions = PageOptions(package, input.entry);
    bool page = pageOptions.has_value();
    std::shared_ptr<Texture> texture;
    glm::vec2 size{0};
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(input.bytes->data()), input.bytes->size());
    if (services.renderer) {
        TextureOptions options = pageOptions.value_or(TextureOptions{});
        // The catalog's own setting replaces whatever the atlas page gave for this option.
        options.copyPixels = services.copyPixels;
        std::optional<Bitmap> bitmap = Bitmap::Decode(bytes, input.source);
        if (!bitmap) {
            Report({input.source, 0, "not a picture that can be decoded"});
            return objects;
        }
        texture = services.renderer->CreateTexture(*bitmap, input.source, options);
        if (!texture) {
            Report({input.source, 0, "the picture did not become a texture"});
            return objects;
        }
        size = glm::vec2(static_cast<float>(texture->width), static_cast<float>(texture->height));
        objects.push_back(AssetObject::Make(input.stem, texture));
    } else if (auto header = PngSize(*input.bytes)) {
        size = *header;
    } else {
        Report({input.source, 0, "not a PNG picture"});
        return objects;
    }
    // A page gives no sprite of its own, since its sprites are cut out by the atlas. Without a
    // renderer a page therefore gives no objects at all.
    if (!page) {
        auto sprite = std::make_shared<SpriteAsset>();
        sprite->name = input.stem;
        // Null when there is no renderer.
        sprite->sprite.texture = texture;
        sprite->sprite.rect = glm::vec4(0, 0, size.x, size.y);
        sprite->pixelSize = size;
        objects.push_back(AssetObject::Make<const SpriteAsset>(input.stem, sprite));
    }
    return objects;
}

std::vector<std::shared_ptr<AssetObject>> AssetCatalog::MakeAtlas(AssetPackage& package, const EntryBytes& input) {
    std::vector<std::shared_ptr<AssetObject>> objects;
    std::vector<Diagnostic> diagnostics;
    std::optional<SpriteAtlasFile> file = SpriteAtlasFile::Read(*input.bytes, input.source, diagnostics);
    for (const Diagnostic& diagnostic : diagnostics) {
        Report(diagnostic);
    }
    if (!file) {
        return objects;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name = input.stem;
    // Added before its sprites exist; the object shares the atlas, so the sprites appended below
    // show up in it.
    objects.push_back(AssetObject::Make(input.stem, atlas));
    for (const SpriteAtlasFile::Page& page : file->pages) {
        std::string pageEntry = AssetNames::Norm(page.file);
        // Checked first, so a missing page is reported against the atlas that names it, and the
        // other pages still load.
        if (std::find(package.Entries().begin(), package.Entries().end(), pageEntry) == package.Entries().end()) {
            Report({input.source, 0, fmt::format("the page '{}' is not in the package", page.file)});
            continue;
        }
        std::shared_ptr<Texture> texture;
        // Goes through Make so that the page's texture is built once and shared with direct
        // requests for that picture.
        for (const auto& object : Make(package, pageEntry)) {
            if (!texture) {
                texture = object->As<Texture>();
            }
        }
        glm::vec2 pageSize{0};
        if (texture) {
            pageSize = glm::vec2(static_cast<float>(texture->width), static_cast<float>(texture->height));
        } else {
            std::string error;
            std::optional<std::string> bytes = package.Read(pageEntry, error);
            std::optional<glm::vec2> header = bytes ? PngSize(*bytes) : std::nullopt;
            // With a renderer a missing texture means the page failed. Without one that is normal,
            // and the header's size is enough to check the sprites.
            if (services.renderer || !header) {
                Report({input.source, 0, fmt::format("the page '{}' is not a picture", page.file)});
                continue;
            }
            pageSize = *header;
        }
        for (const SpriteAtlasFile::Region& region : page.sprites) {
            // The rect is x, y, width, height. On a page 64 wide, a sprite at x 48 with width 32
            // would end at 80, so it is left out while the rest of the page is kept.
            if (region.rect.x + region.rect.z > pageSize.x || region.rect.y + region.rect.w > pageSize.y) {
                Report({input.source, 0,
                        fmt::format("the sprite '{}' reaches past its page ({}x{})", region.name, pageSize.x,
                                    pageSize.y)});
                continue;
            }
            auto sprite = std::make_shared<SpriteAsset>();
            sprite->name = region.name;
            sprite->sprite.texture = texture;
            sprite->sprite.rect = region.rect;
            sprite->sprite.border = region.border;
            sprite->sprite.pivot = region.pivot;
            sprite->pixelSize = glm::vec2(region.rect.z, region.rect.w);
            sprite->pixelsPerUnit = region.pixelsPerUnit;
            atlas->sprites.push_back(sprite);
            // Each sprite is also an object of the entry, which lets Load find it by its own name.
            objects.push_back(AssetObject::Make<const SpriteAsset>(region.name, sprite));
        }
    }
    return objects;
}

std::vector<std::shared_ptr<AssetObject>> AssetCatalog::MakeXml(AssetPackage& package, const EntryBytes& input) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(input.bytes->data(), input.bytes->size());
    // Text that does not parse also goes on to the data asset reader, whose diagnostics are
    // reported below.
    if (parsed && IsTemplateRoot(document.document_element().name())) {
        return MakeTemplates(package, input);
    }
    // The pictures a data asset names come from its own package or from one that is mounted.
    struct PackagePictures final : SpriteSource {
        AssetCatalog& catalog;
        AssetPackage& package;
        PackagePictures(AssetCatalog& catalog, AssetPackage& package) : catalog(catalog), package(package) {}
        // Searches with the package at hand, which FindSprite would miss if that package is not
        // mounted.
        std::shared_ptr<const SpriteAsset> FindSprite(const std::string& name) override {
            return catalog.FindMounted(AssetNames::Norm(name), &package);
        }
    } pictures(*this, package);
    std::vector<Diagnostic> diagnostics;
    std::shared_ptr<DataObject> data =
        ReadDataAsset(*input.bytes, input.source, diagnostics, *services.registry,
                      {{std::type_index(typeid(SpriteSource)), static_cast<SpriteSource*>(&pictures)}});
    for (const Diagnostic& diagnostic : diagnostics) {
        Report(diagnostic);
    }
    if (!data) {
        return {};
    }
    return {AssetObject::MakeData(input.stem, std::move(data))};
}

std::vector<std::shared_ptr<AssetObject>> AssetCatalog::MakeTemplates(AssetPackage& package, const EntryBytes& input) {
    std::vector<std::shared_ptr<AssetObject>> objects;
    if (!services.templates) {
        Report({input.source, 0, "templates cannot be loaded without a template library"});
        return objects;
    }
    pugi::xml_document document;
    document.load_buffer(input.bytes->data(), input.bytes->size());
    pugi::xml_node root = document.document_element();
    std::vector<std::string> names;
    // The file is either a single template or a root that holds several as direct children.
    if (std::string_view(root.name()) == "Template") {
        names.emplace_back(root.attribute("name").value());
    } else {
        for (pugi::xml_node node : root.children("Template")) {
            names.emplace_back(node.attribute("name").value());
        }
    }

    // The content hash is part of the key: the same file from a package opened again is not added
    // twice, while changed text under the same name is.
    std::string key = package.Name() + "/" + input.entry + "#" + Crypto::ContentHash(*input.bytes).ToHex();
    if (addedTemplateFiles.insert(key).second) {
        // The library's list of diagnostics keeps growing, so just those past this mark belong to
        // this file.
        size_t before = services.templates->Diagnostics().size();
        if (!services.templates->AddText(*input.bytes, input.source)) {
            const auto& all = services.templates->Diagnostics();
            for (size_t i = before; i < all.size(); ++i) {
                Report(all[i]);
            }
        }
        // Any attribute might name a picture, so each plausible value joins the waiting list and
        // the search sorts them out.
        for (pugi::xpath_node found : document.select_nodes("//*")) {
            for (pugi::xml_attribute attribute : found.node().attributes()) {
                if (MayNamePicture(attribute.value())) {
                    unresolvedPictures.insert(AssetNames::Norm(attribute.value()));
                }
            }
        }
    }
    // Runs before the pinning, so that names brought in by the other packages' templates are on
    // the waiting list as well.
    AddMountedTemplates(&package);
    PinTemplatePictures(&package);

    for (const std::string& name : names) {
        // A name the library did not accept gives no object.
        if (services.templates->Has(name)) {
            objects.push_back(
                AssetObject::Make(name, std::make_shared<TemplateAsset>(TemplateAsset{name, services.templates})));
        }
    }
    return objects;
}

// Brings in template files from the other mounted packages that have not been made yet. Each Make
// may come back here through MakeTemplates; this ends because Make keeps an empty list for an
// entry before it starts building it.
void AssetCatalog::AddMountedTemplates(AssetPackage* loading) {
    // Locked into a list first, so the packages stay alive and the map is not being walked while
    // Make runs.
    std::vector<std::shared_ptr<AssetPackage>> packages;
    for (const auto& [name, weak] : mounted) {
        if (auto package = weak.lock(); package && package.get() != loading) {
            packages.push_back(package);
        }
    }
    for (const auto& package : packages) {
        for (const std::string& entry : package->Entries()) {
            if (KindOf(AssetNames::Extension(entry)) != Kind::Xml || package->Made(entry)) {
                continue;
            }
            std::string error;
            std::optional<std::string> text = package->Read(entry, error);
            pugi::xml_document document;
            // The root is looked at before making, so data assets are left until someone asks for
            // them.
            if (text && document.load_buffer(text->data(), text->size()) &&
                IsTemplateRoot(document.document_element().name())) {
                Make(*package, entry);
            }
        }
    }
}

void AssetCatalog::PinTemplatePictures(AssetPackage* loading) {
    // Works on a copy, because finding a sprite can make further entries, and those may add to or
    // erase from the set during the loop.
    std::vector<std::string> pending(unresolvedPictures.begin(), unresolvedPictures.end());
    for (const std::string& name : pending) {
        if (auto sprite = FindMounted(name, loading)) {
            // A strong reference: from now on FindSprite answers this name without a search, and
            // the sprite lives as long as the catalog.
            pinned[name] = sprite;
            unresolvedPictures.erase(name);
        }
    }
}

std::shared_ptr<const SpriteAsset> AssetCatalog::FindMounted(const std::string& name, AssetPackage* also) {
    // "a/b/c" is the default asset of package "a/b/c", or asset "c" of package "a/b", or "b/c" of package "a".
    std::vector<std::pair<std::string, std::string>> splits{{name, AssetNames::DefaultAsset(name)}};
    // Each slash from the right gives one more way to split, so longer package names are tried
    // first. Stopping at 0 keeps slash - 1 from wrapping round.
    for (size_t slash = name.rfind('/'); slash != std::string::npos && slash > 0; slash = name.rfind('/', slash - 1)) {
        splits.emplace_back(name.substr(0, slash), name.substr(slash + 1));
    }
    for (const auto& [packageName, assetName] : splits) {
        std::shared_ptr<AssetPackage> package;
        // The package being loaded comes before a mounted one of the same name. The pointer made
        // for it owns nothing, so the caller must keep that package alive during the call.
        if (also && also->Name() == packageName) {
            package = std::shared_ptr<AssetPackage>(std::shared_ptr<AssetPackage>(), also);
        } else if (auto it = mounted.find(packageName); it != mounted.end()) {
            package = it->second.lock();
        }
        // Covers a name that is not mounted as well as a mounted package that has since been
        // released.
        if (!package) {
            if (auto it = builtIn.find(packageName); it != builtIn.end()) {
                package = it->second;
            }
        }
        if (!package) {
            continue;
        }
        // A package that exists but lacks the asset does not end the search; the next split is
        // tried.
        if (auto object = Load(*package, assetName, typeid(SpriteAsset))) {
            return object->As<const SpriteAsset>();
        }
    }
    return nullptr;
}

std::shared_ptr<const SpriteAsset> AssetCatalog::FindSprite(const std::string& name) {
    std::string normal = AssetNames::Norm(name);
    // From cheapest to dearest: pinned sprites, then those still in use elsewhere, then a search
    // through the packages.
    if (auto it = pinned.find(normal); it != pinned.end()) {
        return it->second;
    }
    if (auto it = alive.find(normal); it != alive.end()) {
        if (auto sprite = it->second.lock()) {
            return sprite;
        }
    }
    auto sprite = FindMounted(normal, nullptr);
    // A miss is not remembered, so a picture whose package is mounted later will be found.
    if (sprite) {
        // Held weakly, so this lookup alone does not keep the sprite in memory.
        alive[normal] = sprite;
    }
    return sprite;
}

// Returns the first object of the wanted type, trying entries of that name before looking inside
// atlases and XML files. Null means that neither pass found one.
std::shared_ptr<AssetObject> AssetCatalog::Load(AssetPackage& package, std::string_view assetName,
                                                std::type_index type) {
    std::string wanted = AssetNames::Norm(assetName);
    for (const std::string& entry : package.EntriesOf(wanted)) {
        // Passing over unfitting kinds saves reading and building entries that could not answer
        // the request.
        if (!MayGive(KindOf(AssetNames::Extension(entry)), type)) {
            continue;
        }
        for (const auto& object : Make(package, entry)) {
            if (object->Matches(type)) {
                return object;
            }
        }
    }
    // A sub-asset: a sprite of an atlas, or a template of a file with another name.
    for (const std::string& entry : package.Entries()) {
        Kind kind = KindOf(AssetNames::Extension(entry));
        // This pass may build each atlas or XML file it reaches, so the type check matters: a
        // request for a sprite skips XML, and one for a template skips atlases.
        if ((kind != Kind::Atlas && kind != Kind::Xml) || !MayGive(kind, type)) {
            continue;
        }
        for (const auto& object : Make(package, entry)) {
            // The entry's name no longer vouches for the object, so the object's own name has to
            // match too.
            if (object->Matches(type) && AssetNames::Same(object->Name(), wanted)) {
                return object;
            }
        }
    }
    return nullptr;
}

// Gathers every matching object from the entries of that name, so asking an atlas for sprites
// gives them all.
std::vector<std::shared_ptr<AssetObject>> AssetCatalog::LoadMulti(AssetPackage& package, std::string_view assetName,
                                                                  std::type_index type) {
    std::string wanted = AssetNames::Norm(assetName);
    std::vector<std::shared_ptr<AssetObject>> found;
    for (const std::string& entry : package.EntriesOf(wanted)) {
        if (!MayGive(KindOf(AssetNames::Extension(entry)), type)) {
            continue;
        }
        for (const auto& object : Make(package, entry)) {
            if (object->Matches(type)) {
                found.push_back(object);
            }
        }
    }
    if (!found.empty()) {
        return found;
    }
    // With no match by entry name, falls back to a single sub-asset, so the list then holds one
    // object or none.
    if (auto single = Load(package, wanted, type)) {
        found.push_back(single);
    }
    return found;
}

} // namespace zorvan
