/*
 * Presents a packed package or a plain folder as one list of entries whose bytes can be read by
 * name. A packed one reads through `package`, a folder through the paths in `files`, and `Read`
 * chooses by whether `package` is set. Objects made from an entry are kept beside it for later
 * requests.
 */
#include "engine/assets/AssetPackage.h"

#include "core/AtomicFile.h"
#include "engine/assets/AssetNames.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvan {

std::shared_ptr<AssetPackage> AssetPackage::FromPackage(std::string name, Package package) {
    std::shared_ptr<AssetPackage> loaded(new AssetPackage());
    loaded->name = AssetNames::Norm(name);
    // The names must be taken before the next line moves the package away.
    loaded->entries = package.Names();
    loaded->package.emplace(std::move(package));
    return loaded;
}

std::shared_ptr<AssetPackage> AssetPackage::FromFolder(std::string name, const std::filesystem::path& folder,
                                                       std::string& error) {
    namespace fs = std::filesystem;
    std::error_code code;
    if (!fs::is_directory(folder, code)) {
        error = fmt::format("{}: not a folder", folder.string());
        return nullptr;
    }
    std::shared_ptr<AssetPackage> loaded(new AssetPackage());
    loaded->name = AssetNames::Norm(name);
    for (fs::recursive_directory_iterator it(folder, code), end; it != end && !code; it.increment(code)) {
        if (!it->is_regular_file(code)) {
            continue;
        }
        std::string entry = AssetNames::Norm(fs::relative(it->path(), folder, code).generic_string());
        // Files whose names differ only in letter case share one entry; the first one visited
        // wins, so `entries` holds no duplicates.
        if (loaded->files.emplace(entry, it->path()).second) {
            loaded->entries.push_back(entry);
        }
    }
    // A walk that could not start or advance gives null, not a partial list.
    if (code) {
        error = fmt::format("{}: cannot be read ({})", folder.string(), code.message());
        return nullptr;
    }
    // Directory order is unspecified; sorting makes the list repeatable.
    std::sort(loaded->entries.begin(), loaded->entries.end());
    return loaded;
}

// Both "pages/common_0" and "common_0" find "pages/common_0.png". Several entries can match, as
// when a picture and an .xml share a stem.
std::vector<std::string> AssetPackage::EntriesOf(std::string_view assetName) const {
    std::string wanted = AssetNames::Norm(assetName);
    std::vector<std::string> found;
    for (const std::string& entry : entries) {
        std::string extension = AssetNames::Extension(entry);
        std::string path = entry.substr(0, entry.size() - extension.size());
        if (path == wanted || AssetNames::Stem(entry) == wanted) {
            found.push_back(entry);
        }
    }
    return found;
}

// Only the folder branch normalizes `entry` here.
std::optional<std::string> AssetPackage::Read(std::string_view entry, std::string& error) const {
    if (package) {
        return package->Read(entry, error);
    }
    auto it = files.find(AssetNames::Norm(entry));
    if (it == files.end()) {
        error = fmt::format("{}: no entry '{}'", name, entry);
        return std::nullopt;
    }
    std::error_code code;
    std::optional<std::string> bytes = ReadFile(it->second, code);
    if (!bytes) {
        error = fmt::format("{}: cannot be read ({})", it->second.string(), code.message());
    }
    return bytes;
}

// Null means nothing was kept for the entry; an empty list means it was kept without objects.
const std::vector<std::shared_ptr<AssetObject>>* AssetPackage::Made(const std::string& entry) const {
    auto it = made.find(entry);
    return it == made.end() ? nullptr : &it->second;
}

void AssetPackage::Keep(const std::string& entry, std::vector<std::shared_ptr<AssetObject>> objects) {
    made[entry] = std::move(objects);
}

} // namespace zorvan
