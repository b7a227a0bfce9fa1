#pragma once

#include "framework/loader/AssetLoaderInstance.h"

#include <functional>
#include <stdexcept>
#include <typeinfo>

namespace zorvan::J {

/// The entry through which the client gets its assets: by package and asset name, a package with everything it
/// depends on, and the packages still to download. Every call forwards to the registered `AssetLoaderInstance`.
class AssetLoader {
public:
    using Objects = AssetLoaderInstance::Objects;
    using Reference = AssetLoaderInstance::Reference;

    static AssetLoaderInstance* Instance() { return AssetLoaderInstance::Instance(); }

    static bool LoadManifestOnDemand();
    static void SetLoadManifestOnDemand(bool value);
    static std::string PresetManifestUrl();
    static void SetPresetManifestUrl(std::string url);
    /// `NotLoaded` when no instance exists.
    static J::ManifestStatus ManifestStatus();
    static std::shared_ptr<const ParcelManifest> Manifest();
    static int ManifestVersion();
    static std::string RootUrl();
    static void SetRootUrl(std::string url);

    static Observable<Signal> LoadManifest(std::optional<std::string> url = std::nullopt,
                                           std::optional<bool> setRootUrl = std::nullopt);
    static Observable<Signal> WhenManifestLoaded(std::optional<bool> load = std::nullopt);
    /// False, without an error, while no manifest is loaded.
    static bool ManifestContains(std::string_view bundleName);
    static void UnloadUnusedBundles(bool unloadAllLoadedAssets = false);

    /// One item as soon as the package cache is ready: at once, or in the first frame at which it is.
    static Observable<Signal> WhenCacheReady();
    /// Then continues with what `factory` makes; an exception from it is the stream's error.
    template <typename F>
    static auto WhenCacheReady(F factory) {
        return WhenCacheReady().SelectMany([factory](const Signal&) { return factory(); });
    }
    /// The package cache's name of a package address: the address without host, query and `RootUrl`.
    static std::string CacheName(std::string_view url);

    static Objects Load(const std::string& bundleName, const std::string& assetName, std::type_index type);
    static Objects Load(const std::string& bundleName, std::type_index type = typeid(AnyAsset));
    /// Each object as T; an object of another type is a `std::bad_cast`, a missing one stays null.
    template <typename T>
    static Observable<std::shared_ptr<T>> Load(const std::string& bundleName,
                                               std::optional<std::string> assetName = std::nullopt);
    static Objects LoadMulti(const std::string& bundleName, const std::string& assetName, std::type_index type);
    static Objects LoadMulti(const std::string& bundleName, std::type_index type = typeid(AnyAsset));
    template <typename T>
    static Observable<std::shared_ptr<T>> LoadMulti(const std::string& bundleName,
                                                    std::optional<std::string> assetName = std::nullopt);

    static Observable<Reference> GetParcel(const std::string& bundleName);
    /// The package with every package it depends on, at most 8 loading at once; disposing the reference lets go of
    /// them all.
    static Observable<Reference> GetParcelWithDependencies(const std::string& bundleName);
    /// A batch of the packages among `bundleNames` (and their dependencies) that the cache does not hold yet.
    static Observable<std::shared_ptr<BatchDownloader>> Download(std::vector<std::string> bundleNames,
                                                                 bool includeDependencies = true,
                                                                 std::optional<float> yieldInterval = std::nullopt);
    static bool IsSimulationEnabled() { return false; }

private:
    static Objects Run(const AssetEntry& entry);
    template <typename T>
    static Observable<std::shared_ptr<T>> Cast(const Objects& objects);
};

template <typename T>
Observable<std::shared_ptr<T>> AssetLoader::Cast(const Objects& objects) {
    return objects.Select([](const std::shared_ptr<AssetObject>& object) -> std::shared_ptr<T> {
        if (!object) {
            return nullptr;
        }
        std::shared_ptr<T> typed = object->As<T>();
        if (!typed) {
            throw std::bad_cast();
        }
        return typed;
    });
}

template <typename T>
Observable<std::shared_ptr<T>> AssetLoader::Load(const std::string& bundleName, std::optional<std::string> assetName) {
    return Cast<T>(Run(AssetEntry(bundleName, assetName, std::type_index(typeid(T)), LoadMethod::Single)));
}

template <typename T>
Observable<std::shared_ptr<T>> AssetLoader::LoadMulti(const std::string& bundleName,
                                                      std::optional<std::string> assetName) {
    return Cast<T>(Run(AssetEntry(bundleName, assetName, std::type_index(typeid(T)), LoadMethod::Multi)));
}

} // namespace zorvan::J
