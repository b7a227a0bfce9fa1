/*
 * Holds the loader's process-wide services: setters overwrite slots in one function-local static
 * and getters read them back, while the HTTP client has a static of its own.
 */
#include "framework/loader/LoaderServices.h"

#include "core/MainQueue.h"
#include "platform/HttpClient.h"
#include "platform/PackageCache.h"

namespace zorvan::J {

namespace {

// The cache is shared, but the other two are borrowed, so their owners must keep them alive while
// they are installed.
struct Installed {
    std::shared_ptr<PackageCache> cache;
    PreferenceStore* preferences = nullptr;
    AssetCatalog* catalog = nullptr;
};

Installed& Services() {
    static Installed installed;
    return installed;
}

} // namespace

HttpClient& LoaderServices::Http() {
    // Completions go through the main queue, which must outlive the client.
    MainQueue::Instance();
    static HttpClient client;
    return client;
}

void LoaderServices::SetPackageCache(std::shared_ptr<PackageCache> cache) {
    Services().cache = std::move(cache);
}

PackageCache* LoaderServices::Cache() {
    // The raw pointer does not extend the cache's life; installing another cache may destroy this
    // one.
    return Services().cache.get();
}

void LoaderServices::SetPreferences(PreferenceStore* preferences) {
    Services().preferences = preferences;
}

PreferenceStore* LoaderServices::Preferences() {
    return Services().preferences;
}

void LoaderServices::SetCatalog(AssetCatalog* catalog) {
    Services().catalog = catalog;
}

AssetCatalog* LoaderServices::Catalog() {
    return Services().catalog;
}

} // namespace zorvan::J
