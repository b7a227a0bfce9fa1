/*
 * Gives the client static calls for assets and packages, and passes them to the one registered
 * loader instance, looked up anew on each call. While there is no instance, getters return a
 * neutral value, setters drop what they are given, and calls that return a stream give one that
 * fails. The typed and untyped loads build an `AssetEntry` and meet in `Run`; package and download
 * calls go to the instance directly.
 */
#include "framework/loader/AssetLoader.h"

#include "core/Rx.h"
#include "framework/loader/LoaderServices.h"
#include "platform/PackageCache.h"

namespace zorvan::J {

namespace {

// The error travels in the stream, so a caller handles a missing instance in the same place as a
// failed load.
template <typename T>
Observable<T> NoInstance() {
    return Rx::Throw<T>(InvalidOperationError("No ParcelManifest loading or loaded."));
}

} // namespace

bool AssetLoader::LoadManifestOnDemand() {
    AssetLoaderInstance* instance = Instance();
    return instance && instance->LoadManifestOnDemand;
}

// The value lives in the instance alone: set before one exists, it is lost, not kept for later.
void AssetLoader::SetLoadManifestOnDemand(bool value) {
    if (AssetLoaderInstance* instance = Instance()) {
        instance->LoadManifestOnDemand = value;
    }
}

std::string AssetLoader::PresetManifestUrl() {
    AssetLoaderInstance* instance = Instance();
    return instance ? instance->AndroidManifestUrl : std::string();
}

// This is the address `LoadManifest` falls back on when it is called without one, or with an empty
// one.
void AssetLoader::SetPresetManifestUrl(std::string url) {
    if (AssetLoaderInstance* instance = Instance()) {
        instance->AndroidManifestUrl = std::move(url);
    }
}

J::ManifestStatus AssetLoader::ManifestStatus() {
    AssetLoaderInstance* instance = Instance();
    return instance ? instance->Status() : J::ManifestStatus::NotLoaded;
}

// The caller shares ownership, so a manifest it holds stays valid after a later load has replaced
// it in the instance.
std::shared_ptr<const ParcelManifest> AssetLoader::Manifest() {
    AssetLoaderInstance* instance = Instance();
    return instance ? instance->Manifest : nullptr;
}

int AssetLoader::ManifestVersion() {
    AssetLoaderInstance* instance = Instance();
    return instance ? instance->ManifestVersion : 0;
}

std::string AssetLoader::RootUrl() {
    AssetLoaderInstance* instance = Instance();
    return instance ? instance->RootUrl : std::string();
}

// Package names are appended to this text directly, with no separator added. A manifest load that
// succeeds overwrites it unless `setRootUrl` is false, so a root of one's own must be set
// afterwards or with that flag.
void AssetLoader::SetRootUrl(std::string url) {
    if (AssetLoaderInstance* instance = Instance()) {
        instance->RootUrl = std::move(url);
    }
}

Observable<Signal> AssetLoader::LoadManifest(std::optional<std::string> url, std::optional<bool> setRootUrl) {
    AssetLoaderInstance* instance = Instance();
    return instance ? instance->LoadManifest(std::move(url), setRootUrl) : NoInstance<Signal>();
}

Observable<Signal> AssetLoader::WhenManifestLoaded(std::optional<bool> load) {
    AssetLoaderInstance* instance = Instance();
    return instance ? instance->WhenManifestLoaded(load) : NoInstance<Signal>();
}

// The status is tested first because the instance's method throws in any state but `Loaded`. While
// a reload runs the answer is false too, even though the earlier manifest is still held.
bool AssetLoader::ManifestContains(std::string_view bundleName) {
    AssetLoaderInstance* instance = Instance();
    if (!instance || instance->Status() != J::ManifestStatus::Loaded) {
        return false;
    }
    return instance->ManifestContains(AssetLoaderInstance::NormBundleName(bundleName));
}

void AssetLoader::UnloadUnusedBundles(bool unloadAllLoadedAssets) {
    if (AssetLoaderInstance* instance = Instance()) {
        instance->UnloadUnusedBundles(unloadAllLoadedAssets);
    }
}

// The cache is looked up at each test, so one installed only after the subscription is noticed as
// well.
Observable<Signal> AssetLoader::WhenCacheReady() {
    return Rx::WaitUntil([] {
        PackageCache* cache = LoaderServices::Cache();
        return cache && cache->IsReady();
    });
}

// The result depends on `RootUrl` at the time of the call. Loading a package and listing downloads
// both take their cache name from here, which is how a package fetched by one is found by the
// other.
std::string AssetLoader::CacheName(std::string_view url) {
    return PackageCache::KeyName(url, RootUrl());
}

// Goes through the instance's `Load`, a callable stored when the instance awakes, and not to
// `LoadCore` itself, so whatever is stored there serves every load overload.
AssetLoader::Objects AssetLoader::Run(const AssetEntry& entry) {
    AssetLoaderInstance* instance = Instance();
    if (!instance) {
        return NoInstance<std::shared_ptr<AssetObject>>();
    }
    return instance->Load(entry);
}

AssetLoader::Objects AssetLoader::Load(const std::string& bundleName, const std::string& assetName,
                                       std::type_index type) {
    return Run(AssetEntry(bundleName, assetName, type, LoadMethod::Single));
}

// With no asset name the entry takes the last part of the package's path: "ui/icon" loads the
// asset "icon".
AssetLoader::Objects AssetLoader::Load(const std::string& bundleName, std::type_index type) {
    return Run(AssetEntry(bundleName, std::nullopt, type, LoadMethod::Single));
}

AssetLoader::Objects AssetLoader::LoadMulti(const std::string& bundleName, const std::string& assetName,
                                            std::type_index type) {
    return Run(AssetEntry(bundleName, assetName, type, LoadMethod::Multi));
}

AssetLoader::Objects AssetLoader::LoadMulti(const std::string& bundleName, std::type_index type) {
    return Run(AssetEntry(bundleName, std::nullopt, type, LoadMethod::Multi));
}

// Wrapping the name in a `BundleEntry` picks the overload that waits for the manifest and
// translates the name. The overload for a plain string expects a name as the manifest writes it.
Observable<AssetLoader::Reference> AssetLoader::GetParcel(const std::string& bundleName) {
    AssetLoaderInstance* instance = Instance();
    return instance ? instance->GetParcel(BundleEntry(bundleName)) : NoInstance<Reference>();
}

Observable<AssetLoader::Reference> AssetLoader::GetParcelWithDependencies(const std::string& bundleName) {
    AssetLoaderInstance* instance = Instance();
    return instance ? instance->GetParcelWithDependencies(BundleEntry(bundleName), 8) : NoInstance<Reference>();
}

// Without a `yieldInterval` the list is built in one go; with one, the work pauses for a frame
// each time that many seconds have passed.
Observable<std::shared_ptr<BatchDownloader>> AssetLoader::Download(std::vector<std::string> bundleNames,
                                                                   bool includeDependencies,
                                                                   std::optional<float> yieldInterval) {
    AssetLoaderInstance* instance = Instance();
    return instance ? instance->Download(std::move(bundleNames), includeDependencies, yieldInterval)
                    : NoInstance<std::shared_ptr<BatchDownloader>>();
}

} // namespace zorvan::J
