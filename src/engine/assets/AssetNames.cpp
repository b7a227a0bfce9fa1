/*
 * Cuts package and entry names down to their last part, stem or extension. The cutting functions
 * go through `Norm` first, so their results are lower-cased.
 */
#include "engine/assets/AssetNames.h"

#include "platform/Package.h"

#include <algorithm>
#include <cctype>

namespace zorvan::AssetNames {

std::string Norm(std::string_view name) {
    return Package::NormalizeName(name);
}

std::string DefaultAsset(std::string_view packageName) {
    std::string norm = Norm(packageName);
    size_t slash = norm.find_last_of('/');
    return slash == std::string::npos ? norm : norm.substr(slash + 1);
}

// A dot at the start begins no extension: ".rig" is its own stem and has an empty extension, while
// "a.b.png" gives "a.b" and ".png".
std::string Stem(std::string_view entry) {
    std::string base = DefaultAsset(entry);
    size_t dot = base.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

std::string Extension(std::string_view entry) {
    std::string base = DefaultAsset(entry);
    size_t dot = base.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? std::string() : base.substr(dot);
}

// The casts matter because `tolower` is undefined for negative `char` values.
bool Same(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace zorvan::AssetNames
