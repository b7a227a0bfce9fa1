#include "server/content/PackageRelease.h"

#include "core/SafePath.h"
#include "platform/Package.h"
#include "server/base/PrivateFiles.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <cctype>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace zorvan {

namespace {

constexpr const char* ManifestFile = "Bundle/Parcels";

std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

/// Another hash of the same length: each hexadecimal digit one on.
std::string NextHash(const std::string& hash) {
    static constexpr std::string_view digits = "0123456789abcdef";
    std::string next = Lower(hash);
    for (char& c : next) {
        size_t at = digits.find(c);
        if (at == std::string_view::npos) {
            throw std::runtime_error(fmt::format("the manifest's hash {} is not hexadecimal", hash));
        }
        c = digits[(at + 1) % digits.size()];
    }
    return next;
}

} // namespace

std::string PackageRelease::Release(const std::string& name) const {
    const std::string wanted = Lower(name);
    if (wanted.empty() || !IsSafeRelativePath(wanted)) {
        throw std::runtime_error(fmt::format("'{}' is no package name", name));
    }
    // The latest release of the manifest: the one written here before, else the content's own.
    std::error_code missing;
    std::filesystem::path source = overlay / ManifestFile;
    if (!std::filesystem::is_regular_file(source, missing)) {
        source = content / ManifestFile;
    }
    std::string error;
    std::optional<Package> manifest = Package::Open(source, error);
    if (!manifest) {
        throw std::runtime_error(error);
    }
    PackageWriter writer;
    std::string released;
    for (const std::string& entry : manifest->Names()) {
        std::optional<std::string> bytes = manifest->Read(entry, error);
        if (!bytes) {
            throw std::runtime_error(error);
        }
        if (entry.ends_with(".manifest")) {
            pugi::xml_document document;
            if (!document.load_string(bytes->c_str())) {
                throw std::runtime_error(fmt::format("{} of {} is not XML", entry, source.string()));
            }
            std::string oldName;
            for (pugi::xml_node parcel : document.document_element().children("Parcel")) {
                const std::string actual = parcel.attribute("name").value();
                const std::string hash = parcel.attribute("hash").value();
                if (Lower(actual) != wanted + "_" + Lower(hash) && Lower(actual) != wanted) {
                    continue;
                }
                const std::string hashText = NextHash(hash);
                oldName = actual;
                released = wanted + "_" + hashText;
                parcel.attribute("name").set_value(released.c_str());
                parcel.attribute("hash").set_value(hashText.c_str());
                break;
            }
            if (oldName.empty()) {
                throw std::runtime_error(fmt::format("the manifest names no package '{}'", name));
            }
            // Packages that need it now need it under its new name.
            for (pugi::xml_node parcel : document.document_element().children("Parcel")) {
                for (pugi::xml_node dependency : parcel.children("Dependency")) {
                    if (std::string(dependency.attribute("name").value()) == oldName) {
                        dependency.attribute("name").set_value(released.c_str());
                    }
                }
            }
            std::ostringstream text;
            document.save(text, "  ");
            bytes = text.str();
            // The package's bytes under the new name, from wherever its last release lies.
            std::filesystem::path from = overlay / "Bundle" / oldName;
            if (!std::filesystem::is_regular_file(from, missing)) {
                from = content / "Bundle" / oldName;
            }
            std::filesystem::path to = overlay / "Bundle" / released;
            std::error_code copied;
            PrivateFiles::Folder(to.parent_path());
            if (!std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, copied)) {
                throw std::runtime_error(
                    fmt::format("{} cannot be copied to {}: {}", from.string(), to.string(), copied.message()));
            }
            PrivateFiles::Close(to);
        }
        writer.Add(entry, std::move(*bytes));
    }
    if (released.empty()) {
        throw std::runtime_error(fmt::format("{} holds no manifest", source.string()));
    }
    PrivateFiles::Folder((overlay / ManifestFile).parent_path());
    if (!writer.Write(overlay / ManifestFile, error)) {
        throw std::runtime_error(error);
    }
    PrivateFiles::Close(overlay / ManifestFile);
    return released;
}

} // namespace zorvan
