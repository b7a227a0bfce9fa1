/*
 * Turns the layout's package rules into package files and a manifest. Build runs the steps in a
 * fixed order: Plan matches files and groups them by package name, Make writes or reuses each
 * package, InferDependencies links them, WriteManifest lists them and RemoveStale deletes what is
 * left over. The steps share `packages`, which holds the finished packages, and `xmlValues`, which
 * Make fills from XML files and InferDependencies reads. Package files carry their content hash in
 * their names, so a changed package gets a new file beside the old one until the last step.
 */
#include "ContentPackages.h"

#include "AtlasPacker.h"
#include "core/AtomicFile.h"
#include "engine/assets/AssetNames.h"
#include "engine/assets/ParcelManifest.h"
#include "engine/assets/SpriteAtlas.h"
#include "platform/Crypto.h"
#include "platform/Package.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <regex>
#include <set>

namespace zorvan::content {
namespace fs = std::filesystem;
namespace {

// One file found by a files pattern. `shown` is the path with its root's label in front, such as
// "@art/Ship/a/b.png", and `captures` holds what each `*` matched, from left to right.
struct Match {
    fs::path path;
    std::string shown;
    std::vector<std::string> captures;
};

// Makes a regex for one path segment, escaping the characters that mean something in a regex. Each
// `*` becomes a lazy group, so an earlier star takes as little as it can: "a_*_*.png" on
// "a_b_c_d.png" captures "b" and "c_d". A star can also match nothing.
std::regex SegmentPattern(const std::string& segment) {
    std::string expression = "^";
    for (char c : segment) {
        if (c == '*') {
            expression += "(.*?)";
        } else if (std::string_view("\\^$.|?+()[]{}").find(c) != std::string_view::npos) {
            expression += '\\';
            expression += c;
        } else {
            expression += c;
        }
    }
    return std::regex(expression + "$");
}

// Follows the pattern one segment per level of recursion, starting at `segments[at]`, so `at` must
// be a valid index. `captures` is one list shared by all levels: each adds its parts before going
// deeper and takes them off again afterwards.
void Walk(const fs::path& folder, const std::vector<std::string>& segments, size_t at, const std::string& shown,
          std::vector<std::string>& captures, std::vector<Match>& out) {
    const std::string& segment = segments[at];
    bool last = at + 1 == segments.size();
    std::vector<std::pair<std::string, std::vector<std::string>>> names;
    // A segment without a star needs no listing of the folder; the type check below drops it if
    // nothing of that name is there.
    if (segment.find('*') == std::string::npos) {
        names.push_back({segment, {}});
    } else {
        std::regex pattern = SegmentPattern(segment);
        std::error_code code;
        // A folder that cannot be listed gives no names here, so it shows up as a pattern that
        // matches no file and not as an error of its own.
        for (fs::directory_iterator it(folder, code), end; it != end && !code; it.increment(code)) {
            std::string name = it->path().filename().string();
            std::smatch found;
            if (std::regex_match(name, found, pattern)) {
                std::vector<std::string> parts;
                for (size_t i = 1; i < found.size(); ++i) {
                    parts.push_back(found[i].str());
                }
                names.push_back({name, parts});
            }
        }
        // Directory order is not defined. Sorting keeps the file order the same between runs, and
        // both the input hash in Make and the order of entries in a package depend on it.
        std::sort(names.begin(), names.end());
    }
    for (const auto& [name, parts] : names) {
        fs::path path = folder / name;
        std::error_code code;
        // The last segment has to be a file and those before it folders, so a folder called
        // "x.png" is not taken for a picture.
        if (last ? !fs::is_regular_file(path, code) : !fs::is_directory(path, code)) {
            continue;
        }
        captures.insert(captures.end(), parts.begin(), parts.end());
        std::string next = shown + "/" + name;
        if (last) {
            out.push_back({path, next, captures});
        } else {
            Walk(path, segments, at + 1, next, captures, out);
        }
        // Takes off exactly the parts added for this name, so the next one starts with the
        // captures of the folders above it.
        captures.resize(captures.size() - parts.size());
    }
}

// Puts the captures into a package name, counting from 1: "Ship/{1}/{2}" with "a12" and "side"
// gives "Ship/a12/side". With those two captures, "{}", "{0}", "{3}", "{x}" and an unclosed brace
// all set `error` and return an empty string, so the caller must look at `error` before it uses
// the name.
std::string Expand(const std::string& pattern, const std::vector<std::string>& captures, std::string& error) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i);
            std::string number = close == std::string::npos ? "" : pattern.substr(i + 1, close - i - 1);
            size_t index = 0;
            if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos ||
                (index = std::stoul(number)) == 0 || index > captures.size()) {
                error = fmt::format("'{}' names a part that the files pattern does not capture", pattern);
                return {};
            }
            out += captures[index - 1];
            // Continues at the closing brace, which the loop's own step then passes.
            i = close;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// Formats whose data is already compressed, so packing them again would gain little. Make passes
// the opposite of this answer to the package writer.
bool Compressed(std::string_view extension) {
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg" || extension == ".webm" ||
           extension == ".mp4";
}

// Values of an XML file's attributes that might name another package's picture or template.
std::vector<std::string> NameLikeValues(const std::string& text) {
    std::vector<std::string> values;
    pugi::xml_document document;
    // Text that does not parse gives no values and no diagnostic; the file still goes into its
    // package as it is.
    if (!document.load_buffer(text.data(), text.size())) {
        return values;
    }
    for (pugi::xpath_node found : document.select_nodes("//*")) {
        for (pugi::xml_attribute attribute : found.node().attributes()) {
            std::string_view value = attribute.value();
            // Drops values that look like lists, colours, calls or sentences, such as
            // "24,24,24,24" or "#ffffff". Plain words like "true" get through, which does no harm,
            // because a value counts only if InferDependencies finds an owner for it.
            if (!value.empty() && value.size() < 256 && value.find_first_of(" ,#(\t\n") == std::string_view::npos) {
                values.emplace_back(value);
            }
        }
    }
    return values;
}

// Finds the templates a file defines, either as its root element or as direct children of a
// Templates root. A Template nested deeper is not collected.
std::vector<std::string> TemplateNames(const std::string& text) {
    std::vector<std::string> names;
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) {
        return names;
    }
    pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) == "Template") {
        names.emplace_back(root.attribute("name").value());
    } else if (std::string_view(root.name()) == "Templates") {
        for (pugi::xml_node node : root.children("Template")) {
            names.emplace_back(node.attribute("name").value());
        }
    }
    return names;
}

} // namespace

// Compares normalized names, so a name can be passed as it is written in the layout. The pointer
// goes into `packages` and holds only until that vector changes; null means that no package has
// the name.
const BuiltPackage* ContentPackages::Find(std::string_view name) const {
    std::string norm = AssetNames::Norm(name);
    for (const BuiltPackage& package : packages) {
        if (package.name == norm) {
            return &package;
        }
    }
    return nullptr;
}

size_t ContentPackages::RebuiltCount() const {
    return static_cast<size_t>(
        std::count_if(packages.begin(), packages.end(), [](const BuiltPackage& package) { return package.rebuilt; }));
}

// Groups the matched files into packages by normalized name. Matches of one rule that expand to
// the same name share a package, even across several patterns, while a name already taken by
// another rule is an error. Each Planned points at its rule inside `layout.packages`, which must
// not change while the plan is in use.
std::vector<ContentPackages::Planned> ContentPackages::Plan(std::vector<Diagnostic>& diagnostics) {
    std::vector<Planned> planned;
    std::map<std::string, size_t> byName;
    for (const ContentLayout::PackageRule& rule : layout.packages) {
        for (const std::string& pattern : rule.files) {
            fs::path root = roots.source;
            std::string rest = pattern;
            std::string shown = roots.source.filename().string();
            if (pattern.starts_with("@art/")) {
                root = roots.art;
                rest = pattern.substr(5);
                shown = "@art";
            } else if (pattern.starts_with("@out/")) {
                root = roots.out;
                rest = pattern.substr(5);
                shown = "@out";
            }
            std::vector<std::string> segments;
            for (size_t start = 0; start <= rest.size();) {
                size_t slash = rest.find('/', start);
                segments.push_back(rest.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
                if (slash == std::string::npos) {
                    break;
                }
                start = slash + 1;
            }
            std::vector<Match> matches;
            std::vector<std::string> captures;
            Walk(root, segments, 0, shown, captures, matches);
            // A pattern without matches is an error, so a moved folder or a mistyped path cannot
            // silently shrink a package.
            if (matches.empty()) {
                diagnostics.push_back({layout.file, rule.line, fmt::format("'{}' matches no file", pattern)});
            }
            for (const Match& match : matches) {
                std::string error;
                std::string name = Expand(rule.name, match.captures, error);
                if (!error.empty()) {
                    diagnostics.push_back({layout.file, rule.line, error});
                    // All matches of a pattern have the same number of captures, so the others
                    // would fail in the same way; one message is enough.
                    break;
                }
                std::string norm = AssetNames::Norm(name);
                // The map keeps an index and not a pointer, because `planned` may move its
                // elements as it grows. The size before the push is the index the new package will
                // get.
                auto [it, inserted] = byName.emplace(norm, planned.size());
                if (inserted) {
                    Planned next;
                    next.package.name = norm;
                    next.package.layoutFile = layout.file;
                    next.package.layoutLine = rule.line;
                    next.package.depends = rule.depends;
                    next.rule = &rule;
                    planned.push_back(std::move(next));
                } else if (planned[it->second].rule != &rule) {
                    diagnostics.push_back({layout.file, rule.line,
                                           fmt::format("the package {} is also made by line {}", norm,
                                                       planned[it->second].package.layoutLine)});
                    continue;
                }
                Planned& target = planned[it->second];
                target.files.push_back(match.path);
                std::string entry = Package::NormalizeName(match.path.filename().string());
                // Files go in under their bare names, so "a/x.png" and "b/x.png" in one package
                // would be the same entry. An atlas package stores its pictures in pages instead,
                // so this check does not cover it.
                if (!rule.atlas && target.package.sources.count(entry)) {
                    diagnostics.push_back(
                        {layout.file, rule.line, fmt::format("two files would be the entry {} of {}", entry, norm)});
                }
                target.package.sources[entry] = match.shown;
            }
        }
    }
    return planned;
}

// Packs the pictures into pages, adds each page to the writer and then adds the atlas that cuts
// them. Returns the atlas's entry name, or an empty string after a failure it has reported.
std::string ContentPackages::MakeAtlas(Planned& planned, PackageWriter& writer, std::vector<Diagnostic>& diagnostics) {
    const ContentLayout::PackageRule& rule = *planned.rule;
    std::vector<Bitmap> pictures;
    std::vector<std::string> names;
    for (const fs::path& file : planned.files) {
        std::optional<Bitmap> picture = Bitmap::Load(file.string());
        if (!picture) {
            diagnostics.push_back({file.string(), 0, "not a picture that can be decoded"});
            return {};
        }
        pictures.push_back(std::move(*picture));
        // `names` runs parallel to `pictures`; the packer's results refer to both by that index.
        names.push_back(file.stem().string());
    }
    // The pointers are taken once `pictures` is complete, because adding to the vector can move
    // the bitmaps and leave earlier pointers dangling.
    std::vector<const Bitmap*> pointers;
    for (const Bitmap& picture : pictures) {
        pointers.push_back(&picture);
    }
    AtlasPacker::Result packed = AtlasPacker::Pack(pointers);
    std::string stem = AssetNames::DefaultAsset(planned.package.name);
    SpriteAtlasFile atlas;
    // SavePng writes to a path, so each page goes through this one file and is read back before
    // the next page overwrites it.
    fs::path scratch = roots.out / ".work" / "page.png";
    std::error_code code;
    fs::create_directories(scratch.parent_path(), code);
    for (size_t p = 0; p < packed.pages.size(); ++p) {
        SpriteAtlasFile::Page page;
        page.file = fmt::format("{}_{}.png", stem, p);
        page.options.keepPixels = rule.keepPixels;
        if (!packed.pages[p].SavePng(scratch.string())) {
            diagnostics.push_back({scratch.string(), 0, "cannot write an atlas page"});
            return {};
        }
        std::optional<std::string> bytes = ReadFile(scratch, code);
        if (!bytes || !writer.Add(page.file, std::move(*bytes), false)) {
            diagnostics.push_back({scratch.string(), 0, "cannot read an atlas page back"});
            return {};
        }
        atlas.pages.push_back(std::move(page));
    }
    fs::remove(scratch, code);
    std::set<std::string> used;
    for (const AtlasPacker::Placed& placed : packed.placed) {
        SpriteAtlasFile::Region region;
        region.name = names[placed.picture];
        region.rect = placed.rect;
        for (const ContentLayout::SpriteSettings& settings : rule.sprites) {
            if (AssetNames::Same(settings.name, region.name)) {
                used.insert(settings.name);
                // A setting that was not given leaves the region's own default, so a Sprite with
                // just a border does not touch pivot or scale.
                region.border = settings.border.value_or(region.border);
                region.pivot = settings.pivot.value_or(region.pivot);
                region.pixelsPerUnit = settings.pixelsPerUnit.value_or(region.pixelsPerUnit);
            }
        }
        atlas.pages[placed.page].sprites.push_back(std::move(region));
    }
    for (const ContentLayout::SpriteSettings& settings : rule.sprites) {
        if (!used.count(settings.name)) {
            diagnostics.push_back({layout.file, settings.line,
                                   fmt::format("no picture of {} is called {}", planned.package.name, settings.name)});
        }
    }
    // Within a page, sprites in the order of their files, so the text does not depend on how they were placed.
    for (SpriteAtlasFile::Page& page : atlas.pages) {
        std::stable_sort(page.sprites.begin(), page.sprites.end(),
                         [&](const auto& a, const auto& b) { return a.name < b.name; });
    }
    std::string atlasEntry = stem + ".atlas";
    writer.Add(atlasEntry, atlas.Write());
    return atlasEntry;
}

// Makes one package, or takes over the last build's when its inputs have not changed. Everything
// that decides the package's contents goes into `inputs` as text, whose hash is compared with the
// recorded one. A new option that affects the output has to be added to that text, or old packages
// would be reused after it changes.
bool ContentPackages::Make(Planned& planned, std::vector<Diagnostic>& diagnostics) {
    BuiltPackage& package = planned.package;
    const ContentLayout::PackageRule& rule = *planned.rule;
    std::string inputs =
        fmt::format("package 1\n{}\natlas {} keepPixels {}\n", package.name, rule.atlas, rule.keepPixels);
    for (const ContentLayout::SpriteSettings& settings : rule.sprites) {
        // Settings that are not given are written as -1, so adding border="24,24,24,24" to a
        // sprite changes the text and with it the hash.
        glm::vec4 border = settings.border.value_or(glm::vec4(-1));
        glm::vec2 pivot = settings.pivot.value_or(glm::vec2(-1));
        inputs += fmt::format("sprite {} {} {} {} {} {} {} {}\n", settings.name, border.x, border.y, border.z, border.w,
                              pivot.x, pivot.y, settings.pixelsPerUnit.value_or(-1));
    }
    for (const fs::path& file : planned.files) {
        std::optional<Hash128> hash = state.FileHash(file);
        if (!hash) {
            diagnostics.push_back({file.string(), 0, "cannot be read"});
            return false;
        }
        // The file's name goes in beside its hash because it decides the entry or sprite name: a
        // renamed picture has to lead to a new package even though its bytes are the same.
        inputs += fmt::format("{} {}\n", file.filename().string(), hash->ToHex());
        // XML files are read before the lookup of the last result, since InferDependencies needs
        // their values for reused packages too.
        if (AssetNames::Extension(file.filename().string()) == ".xml") {
            std::error_code code;
            if (std::optional<std::string> text = ReadFile(file, code)) {
                std::vector<std::string>& values = xmlValues[package.name];
                for (std::string& value : NameLikeValues(*text)) {
                    values.push_back(std::move(value));
                }
                for (std::string& name : TemplateNames(*text)) {
                    // The template names share the map with the attribute values; the newline in
                    // front sets their keys apart from plain package names.
                    xmlValues["\ntemplates " + package.name].push_back(std::move(name));
                }
            }
        }
    }
    std::string key = "package:" + package.name;
    std::string inputsHash = Crypto::ContentHash(inputs).ToHex();
    if (auto done = state.Find(key, inputsHash)) {
        size_t space = done->output.find(' ');
        std::optional<Hash128> hash = Hash128::FromHex(done->output.substr(space + 1));
        std::error_code code;
        // The record has the form "name_hash hash". It counts only if the hash can be read and the
        // package is still in the bundle folder, so a deleted package is made again.
        if (space != std::string::npos && hash &&
            fs::is_regular_file(bundleFolder / done->output.substr(0, space), code)) {
            package.actualName = done->output.substr(0, space);
            package.hash = *hash;
            // Plan listed the pictures as sources, but the package holds an atlas. The entry is
            // set here just as for a fresh package, because InferDependencies recognizes an atlas
            // package by it.
            if (rule.atlas) {
                package.sources = {
                    {AssetNames::DefaultAsset(package.name) + ".atlas", fmt::format("{}:{}", layout.file, rule.line)}};
            }
            return true;
        }
    }

    PackageWriter writer;
    if (rule.atlas) {
        std::string atlasEntry = MakeAtlas(planned, writer, diagnostics);
        if (atlasEntry.empty()) {
            return false;
        }
        package.sources = {{atlasEntry, fmt::format("{}:{}", layout.file, rule.line)}};
    } else {
        for (const fs::path& file : planned.files) {
            std::error_code code;
            std::optional<std::string> bytes = ReadFile(file, code);
            std::string entry = Package::NormalizeName(file.filename().string());
            if (!bytes || !writer.Add(entry, std::move(*bytes), !Compressed(AssetNames::Extension(entry)))) {
                diagnostics.push_back({file.string(), 0, "cannot be added to " + package.name});
                return false;
            }
        }
    }
    std::string bytes;
    // Finish can throw; turning that into a diagnostic lets Build go on to the other packages.
    try {
        bytes = writer.Finish();
    } catch (const std::exception& error) {
        diagnostics.push_back({layout.file, rule.line, error.what()});
        return false;
    }
    package.hash = Crypto::ContentHash(bytes);
    package.actualName = package.name + "_" + package.hash.ToHex();
    fs::path target = bundleFolder / package.actualName;
    std::error_code code;
    // Package names can contain slashes, so a package may need folders of its own below the bundle
    // folder.
    fs::create_directories(target.parent_path(), code);
    // The name contains the hash of the contents, so a file that is already there is kept and not
    // written again.
    if (!fs::is_regular_file(target, code) && !WriteFileAtomic(target, bytes, code)) {
        diagnostics.push_back({target.string(), 0, "cannot be written: " + code.message()});
        return false;
    }
    package.rebuilt = true;
    // Recorded after the file is in place; a write that failed leaves no record that would make
    // the next build skip it.
    state.Record(key, {inputsHash, package.actualName + " " + package.hash.ToHex()});
    return true;
}

// Works out what each package needs, from the rule's own `depends` and from the names used in its
// XML files. All packages are indexed before any name is looked up, since a package may refer to
// one that comes later in the list.
void ContentPackages::InferDependencies(std::vector<Diagnostic>& diagnostics) {
    std::map<std::string, std::string> pictures;
    std::map<std::string, std::string> templates;
    for (const BuiltPackage& package : packages) {
        for (const auto& [entry, source] : package.sources) {
            std::string extension = AssetNames::Extension(entry);
            if (extension == ".png" || extension == ".jpg" || extension == ".atlas") {
                std::string stem = AssetNames::Stem(entry);
                // The key is the package name and the file's stem, so "icon.png" in a package "ui"
                // is found as "ui/icon". emplace keeps the first owner if a key comes twice.
                pictures.emplace(package.name + "/" + stem, package.name);
                // The entry that is the package's default asset can also be named by the package
                // name alone.
                if (stem == AssetNames::DefaultAsset(package.name)) {
                    pictures.emplace(package.name, package.name);
                }
            }
        }
        for (const std::string& name : xmlValues["\ntemplates " + package.name]) {
            templates.emplace(name, package.name);
        }
    }
    for (BuiltPackage& package : packages) {
        // The set removes duplicates and sorts the names, so the manifest does not depend on the
        // order in which they were mentioned.
        std::set<std::string> depends;
        for (const std::string& given : package.depends) {
            std::string norm = AssetNames::Norm(given);
            // A dependency written in the layout must exist. The inferred ones below need no such
            // check, because their owners come from the packages themselves.
            if (!Find(norm)) {
                diagnostics.push_back({package.layoutFile, package.layoutLine,
                                       fmt::format("{} depends on {}, which no rule makes", package.name, given)});
                continue;
            }
            depends.insert(norm);
        }
        // Tries a value as a picture first, then as a sprite of an atlas package and then as a
        // template. Pictures and packages are compared by normalized name, templates by the exact
        // text. A value that finds nothing is ordinary text and is passed over without a message.
        for (const std::string& value : xmlValues[package.name]) {
            std::string norm = AssetNames::Norm(value);
            std::string owner;
            if (auto it = pictures.find(norm); it != pictures.end()) {
                owner = it->second;
            } else if (size_t slash = norm.rfind('/'); slash != std::string::npos && Find(norm.substr(0, slash))) {
                // A sprite of an atlas package.
                const BuiltPackage* atlas = Find(norm.substr(0, slash));
                // The part before the last slash is enough to find the owner; the sprite's own
                // name is not looked up. The package has to hold an atlas, or the value gives no
                // dependency.
                if (atlas->sources.count(AssetNames::DefaultAsset(atlas->name) + ".atlas")) {
                    owner = atlas->name;
                }
            } else if (auto named = templates.find(value); named != templates.end()) {
                owner = named->second;
            }
            // A package that uses its own pictures or templates must not depend on itself.
            if (!owner.empty() && owner != package.name) {
                depends.insert(owner);
            }
        }
        package.depends.assign(depends.begin(), depends.end());
    }
}

// Lists the packages under their hashed names and writes the manifest package. It has to run after
// InferDependencies, when all hashes and dependencies are settled.
bool ContentPackages::WriteManifest(std::vector<Diagnostic>& diagnostics) {
    std::vector<ParcelManifest::Parcel> parcels;
    for (const BuiltPackage& package : packages) {
        ParcelManifest::Parcel parcel{package.actualName, package.hash, {}};
        for (const std::string& dependency : package.depends) {
            // Find cannot return null here, because InferDependencies has left only names of
            // packages in the list.
            parcel.dependencies.push_back(Find(dependency)->actualName);
        }
        parcels.push_back(std::move(parcel));
    }
    std::vector<std::string> errors;
    std::shared_ptr<ParcelManifest> manifest = ParcelManifest::Build(std::move(parcels), errors);
    for (const std::string& error : errors) {
        diagnostics.push_back({layout.file, 0, error});
    }
    if (!manifest) {
        return false;
    }
    PackageWriter writer;
    writer.Add(ParcelManifest::EntryName, manifest->Write());
    std::string bytes = writer.Finish();
    fs::path target = bundleFolder / ManifestFile;
    std::error_code code;
    std::optional<std::string> old = ReadFile(target, code);
    // An unchanged manifest is left alone, so its file time stays as it was and
    // `manifestRewritten` is not set.
    if (old && *old == bytes) {
        return true;
    }
    if (!WriteFileAtomic(target, bytes, code)) {
        diagnostics.push_back({target.string(), 0, "cannot be written: " + code.message()});
        return false;
    }
    manifestRewritten = true;
    return true;
}

// Deletes each file in the bundle folder that is neither the manifest nor a current package, then
// the folders left empty. Nothing else can be kept in that folder, as it would be gone after the
// next successful build.
void ContentPackages::RemoveStale() {
    std::set<std::string> keep{std::string(ManifestFile)};
    for (const BuiltPackage& package : packages) {
        keep.insert(package.actualName);
    }
    std::error_code code;
    std::vector<fs::path> folders;
    for (fs::recursive_directory_iterator it(bundleFolder, code), end; it != end && !code; it.increment(code)) {
        // Folders are only noted here; they are removed after the walk, so the iterator does not
        // lose the ground it stands on.
        if (it->is_directory(code)) {
            folders.push_back(it->path());
        } else if (!keep.count(fs::relative(it->path(), bundleFolder, code).generic_string())) {
            fs::remove(it->path(), code);
        }
    }
    // Sorting through reverse iterators puts the names in descending order, so "a/b" comes before
    // "a". An inner folder is gone by the time its parent is tested for being empty.
    std::sort(folders.rbegin(), folders.rend());
    for (const fs::path& folder : folders) {
        if (fs::is_empty(folder, code)) {
            fs::remove(folder, code);
        }
    }
}

// Runs all the steps and returns false as soon as one of them has added a diagnostic. Meant for
// one call per object, since `packages` and `xmlValues` are added to and not cleared first.
bool ContentPackages::Build(std::vector<Diagnostic>& diagnostics) {
    size_t before = diagnostics.size();
    std::error_code code;
    fs::create_directories(bundleFolder, code);
    std::vector<Planned> planned = Plan(diagnostics);
    // A plan with errors stops here, before any package is made.
    if (diagnostics.size() != before) {
        return false;
    }
    std::map<std::string, bool> used;
    for (Planned& next : planned) {
        if (!Make(next, diagnostics)) {
            // One package that fails does not stop the others, so a single run reports the
            // problems of all of them. The count is checked after the loop.
            continue;
        }
        // The key must have the same form as the one Make records under. It is built before the
        // next line moves the package, and its name, away.
        used["package:" + next.package.name] = true;
        packages.push_back(std::move(next.package));
    }
    state.KeepOnly("package:", used);
    if (diagnostics.size() != before) {
        return false;
    }
    InferDependencies(diagnostics);
    if (diagnostics.size() != before || !WriteManifest(diagnostics)) {
        return false;
    }
    // Old packages go last, once the new manifest is in place. A build that fails earlier leaves
    // the files that the previous manifest names where they are.
    RemoveStale();
    return true;
}

} // namespace zorvan::content
