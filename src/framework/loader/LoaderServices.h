#pragma once

#include <memory>

namespace zorvan {

class AssetCatalog;
class HttpClient;
class PackageCache;
class PreferenceStore;

namespace J {

/// The platform and engine pieces the loader works through, installed once at start-up: the package cache on disk,
/// the preference store that keeps the manifest's version, and the catalog that turns package entries into
/// objects. The HTTP client is made on first use.
class LoaderServices {
public:
    static HttpClient& Http();

    static void SetPackageCache(std::shared_ptr<PackageCache> cache);
    /// Null until one is installed.
    static PackageCache* Cache();

    static void SetPreferences(PreferenceStore* preferences);
    static PreferenceStore* Preferences();

    static void SetCatalog(AssetCatalog* catalog);
    static AssetCatalog* Catalog();
};

} // namespace J
} // namespace zorvan
