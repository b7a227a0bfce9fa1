#pragma once

#include <string>
#include <string_view>

namespace zorvan {

/// How packages and assets are named. Package names are paths, lower-cased ("ship/1/chara00"); an asset's name is
/// its entry's name without the extension; letter case never matters when looking either up.
namespace AssetNames {

/// A package name as the manifest and the caches use it: lower-cased, back slashes turned into slashes.
std::string Norm(std::string_view name);

/// The asset a package is loaded for when no asset name is given: the part of its name after the last slash or
/// back slash (all of it when it has neither).
std::string DefaultAsset(std::string_view packageName);

/// An entry's name without its folder and its last extension: "pages/Common_0.png" gives "common_0".
std::string Stem(std::string_view entry);
/// An entry's last extension, lower-cased, with its dot: ".png"; empty when it has none.
std::string Extension(std::string_view entry);

bool Same(std::string_view a, std::string_view b);

} // namespace AssetNames
} // namespace zorvan
