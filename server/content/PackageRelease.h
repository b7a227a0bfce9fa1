#pragma once

#include <filesystem>
#include <string>

namespace zorvan {

/// A new release of one asset package, as an upload of changed content would make it: the manifest names the
/// package under a new hash (and so under a new name on the node), while every other package stays as it was. A
/// client that holds the old release fetches this one package again and nothing else. The package keeps its bytes:
/// what it holds plays no part in telling releases apart.
///
/// The new manifest and the package under its new name are written to `overlay`, which the content node looks in
/// before the content folder (`ContentLayout`). Releasing the same package again makes yet another hash.
class PackageRelease {
public:
    PackageRelease(std::filesystem::path content, std::filesystem::path overlay)
        : content(std::move(content)), overlay(std::move(overlay)) {}

    /// Releases the package the game calls `name` ("ui/icons"; letter case ignored) and returns its new name on
    /// the node. Throws `std::runtime_error` naming what is wrong: an unknown package, or an unreadable manifest.
    std::string Release(const std::string& name) const;

private:
    std::filesystem::path content;
    std::filesystem::path overlay;
};

} // namespace zorvan
