/*
 * Makes package manifests from a list or from XML, writes them back, and answers lookups by actual
 * name. Build starts from direct dependencies and follows them to the end, while Read takes the
 * dependency lists as the text has them and only checks that the names are listed. Both fill
 * `parcels` and `index` together; `index` maps a name to its position in `parcels`, so a parcel
 * that is added, moved or renamed must be matched there. Both gather their errors first and return
 * null if there were any, so a caller does not receive a half-valid manifest.
 */
#include "engine/assets/ParcelManifest.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

namespace zorvan {

void ParcelManifest::Reindex() {
    index.clear();
    for (size_t i = 0; i < parcels.size(); ++i) {
        index.emplace(parcels[i].name, i);
    }
}

std::shared_ptr<ParcelManifest> ParcelManifest::Build(std::vector<Parcel> list, std::vector<std::string>& errors) {
    auto manifest = std::make_shared<ParcelManifest>();
    manifest->parcels = std::move(list);
    size_t errorsBefore = errors.size();
    for (size_t i = 0; i < manifest->parcels.size(); ++i) {
        // A repeated name leaves the first position in `index`, because emplace does not
        // overwrite. The loop goes on, so one call reports every repeat.
        if (!manifest->index.emplace(manifest->parcels[i].name, i).second) {
            errors.push_back("the package " + manifest->parcels[i].name + " is listed twice");
        }
    }
    // This needs the complete index, since a package may depend on one that comes later in the
    // list.
    for (const Parcel& parcel : manifest->parcels) {
        for (const std::string& dependency : parcel.dependencies) {
            if (!manifest->index.count(dependency)) {
                errors.push_back("the package " + parcel.name + " needs " + dependency + ", which is not listed");
            }
        }
    }
    // Compares counts because the caller's list may already hold errors from earlier work. Past
    // this point every dependency is known to be in `index`, so the `at` calls below cannot throw.
    if (errors.size() != errorsBefore) {
        return nullptr;
    }
    // Every package's closure, walked from its direct dependencies; a package reached again is not walked twice.
    std::vector<std::vector<std::string>> full(manifest->parcels.size());
    // Results go to `full` first, so each walk reads the direct lists as they were given. With A
    // needing B, B needing C and C needing A, the walk for A reaches B, then C, then meets A again
    // and skips it, which leaves B and C.
    for (size_t i = 0; i < manifest->parcels.size(); ++i) {
        std::set<size_t> reached;
        std::vector<size_t> pending;
        for (const std::string& dependency : manifest->parcels[i].dependencies) {
            pending.push_back(manifest->index.at(dependency));
        }
        while (!pending.empty()) {
            size_t next = pending.back();
            pending.pop_back();
            // Skipping the starting package keeps it out of its own list, and skipping reached
            // ones makes the walk end on a cycle.
            if (next == i || !reached.insert(next).second) {
                continue;
            }
            for (const std::string& dependency : manifest->parcels[next].dependencies) {
                pending.push_back(manifest->index.at(dependency));
            }
        }
        // The set holds positions in ascending order, so the names come out in the manifest's
        // order whatever order the walk took.
        for (size_t at : reached) {
            full[i].push_back(manifest->parcels[at].name);
        }
    }
    for (size_t i = 0; i < manifest->parcels.size(); ++i) {
        manifest->parcels[i].dependencies = std::move(full[i]);
    }
    return manifest;
}

std::shared_ptr<ParcelManifest> ParcelManifest::Read(const std::string& text, const std::string& source,
                                                     std::vector<Diagnostic>& diagnostics) {
    std::unique_ptr<XmlText> xml = XmlText::Parse(text, source, diagnostics);
    if (!xml) {
        return nullptr;
    }
    pugi::xml_node root = xml->Root();
    if (std::string_view(root.name()) != "ParcelManifest") {
        diagnostics.push_back({source, xml->LineOf(root), "expected ParcelManifest"});
        return nullptr;
    }
    auto manifest = std::make_shared<ParcelManifest>();
    // Counted after parsing, so only entries added from here on decide the result.
    size_t before = diagnostics.size();
    for (pugi::xml_node node : root.children("Parcel")) {
        Parcel parcel;
        parcel.name = node.attribute("name").value();
        std::optional<Hash128> hash = Hash128::FromHex(node.attribute("hash").value());
        if (parcel.name.empty() || !hash) {
            diagnostics.push_back({source, xml->LineOf(node), "a Parcel needs a name and a 32-digit hash"});
            continue;
        }
        parcel.hash = *hash;
        for (pugi::xml_node dependency : node.children("Dependency")) {
            parcel.dependencies.emplace_back(dependency.attribute("name").value());
        }
        // Checked before the parcel is stored, so that the position taken from `parcels.size()` is
        // the one it gets in the push that follows.
        if (manifest->index.count(parcel.name)) {
            diagnostics.push_back({source, xml->LineOf(node), "the package " + parcel.name + " is listed twice"});
            continue;
        }
        manifest->index.emplace(parcel.name, manifest->parcels.size());
        manifest->parcels.push_back(std::move(parcel));
    }
    // A second pass, because a dependency may name a parcel further down. It walks the XML nodes
    // instead of `parcels` to have a line for each message; a parcel rejected above is not in
    // `index`, so those that depend on it are reported too.
    for (pugi::xml_node node : root.children("Parcel")) {
        for (pugi::xml_node dependency : node.children("Dependency")) {
            if (!manifest->index.count(dependency.attribute("name").value())) {
                diagnostics.push_back(
                    {source, xml->LineOf(dependency),
                     std::string("the dependency ") + dependency.attribute("name").value() + " is not listed"});
            }
        }
    }
    if (diagnostics.size() != before) {
        return nullptr;
    }
    return manifest;
}

std::string ParcelManifest::Write() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("ParcelManifest");
    for (const Parcel& parcel : parcels) {
        pugi::xml_node node = root.append_child("Parcel");
        node.append_attribute("name") = parcel.name.c_str();
        node.append_attribute("hash") = parcel.hash.ToHex().c_str();
        for (const std::string& dependency : parcel.dependencies) {
            node.append_child("Dependency").append_attribute("name") = dependency.c_str();
        }
    }
    struct Writer : pugi::xml_writer {
        std::string out;
        // pugixml may hand over the document in several pieces, so each is appended.
        void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
    } writer;
    document.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    return writer.out;
}

std::vector<std::string> ParcelManifest::Names() const {
    std::vector<std::string> names;
    names.reserve(parcels.size());
    for (const Parcel& parcel : parcels) {
        names.push_back(parcel.name);
    }
    return names;
}

// Works on the text alone and needs no manifest. With a 32-digit hash, "baseui_" plus the hash is
// 39 characters; 39 - 32 - 1 leaves the first 6, "baseui".
std::string ParcelManifest::BaseName(std::string_view actualName, const Hash128& hash) {
    if (hash.IsZero()) {
        return std::string(actualName);
    }
    const std::string hex = hash.ToHex();
    // At least one character must remain before the separator and the hash; a shorter name is
    // returned whole.
    if (actualName.size() <= hex.size() + 1) {
        return std::string(actualName);
    }
    std::string_view tail = actualName.substr(actualName.size() - hex.size());
    const bool same = std::equal(tail.begin(), tail.end(), hex.begin(), hex.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return same ? std::string(actualName.substr(0, actualName.size() - hex.size() - 1)) : std::string(actualName);
}

Hash128 ParcelManifest::HashOf(std::string_view name) const {
    auto it = index.find(std::string(name));
    return it == index.end() ? Hash128{} : parcels[it->second].hash;
}

const std::vector<std::string>& ParcelManifest::Dependencies(std::string_view name) const {
    // The function returns a reference, so an unknown name needs an empty list that outlives the
    // call. For a known name the reference points into this manifest and is valid only as long as
    // it lives.
    static const std::vector<std::string> none;
    auto it = index.find(std::string(name));
    return it == index.end() ? none : parcels[it->second].dependencies;
}

} // namespace zorvan
