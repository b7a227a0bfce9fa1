#pragma once

#include "core/Hash128.h"
#include "core/ReactiveProperty.h"
#include "engine/assets/ParcelManifest.h"
#include "framework/JSingletonComponent.h"
#include "framework/loader/AssetEntry.h"
#include "framework/loader/BatchDownloader.h"
#include "framework/loader/BundleCache.h"
#include "framework/loader/WebRequest.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvan::J {

enum class ManifestStatus : int32_t { NotLoaded = 0, Loading = 1, Loaded = 2 };

/// Owns the package manifest and everything made from it: the manifest's version on this device, the address that
/// package names are appended to, the mapping from the names the game asks for to the hashed names on the server,
/// and the packages in memory with their reference counts. Packages nothing references any more leave memory at
/// every change of the active scene.
class AssetLoaderInstance : public J::SingletonComponent<AssetLoaderInstance> {
public:
    enum class Simulation : int32_t { Off = 0, AssetDatabase = 1, Resources = 2 };
    using Objects = Observable<std::shared_ptr<AssetObject>>;
    using Reference = std::shared_ptr<BundleReference>;

    static constexpr char Delimiters[] = {'/', '\\'};
    static constexpr std::string_view ManifestVersionKey = "AssetLoader.ManifestVersion";
    static constexpr std::string_view ManifestETagKey = "AssetLoader.ManifestETag";

    /// The editing tools' sources of assets; the game always loads packages.
    Simulation m_Simulation = Simulation::Off;
    /// A load that needs the manifest while none is loading starts loading it from the preset address.
    bool LoadManifestOnDemand = true;
    std::string EditorManifestUrl;
    std::string StandaloneManifestUrl;
    /// The preset on this platform.
    std::string AndroidManifestUrl;
    std::string IosManifestUrl;

    /// How `AssetLoader::Load` loads an asset.
    std::function<Objects(const AssetEntry&)> Load;

    std::shared_ptr<const ParcelManifest> Manifest;
    int ManifestVersion = 0;
    std::string RootUrl;

    ManifestStatus Status() const { return m_ManifestStatus.Value(); }
    const ReactiveProperty<ManifestStatus>& StatusCell() const { return m_ManifestStatus; }

    /// The cache hash of manifest `version`: three zero words, then the version.
    static Hash128 VersionToHash(int version);
    /// `url` up to and including its last separator before any query; empty when it has none.
    static std::string RootOf(std::string_view url);

    Observable<Signal> LoadManifest(std::optional<std::string> url, std::optional<bool> setRootUrl);
    Observable<Signal> WhenManifestLoaded(std::optional<bool> load);
    void SetManifest(std::shared_ptr<const ParcelManifest> manifest, int version);

    static std::string NormBundleName(std::string_view bundleName);
    std::string NormToActualName(const std::string& normBundleName) const;
    /// Throws `InvalidOperationError` "ParcelManifest not loaded." unless a manifest is loaded.
    bool ManifestContains(const std::string& normBundleName) const;
    void ThrowIfManifestNotLoaded() const;

    /// The one place packages enter memory: each is requested once however many ask at the same time.
    Observable<Reference> GetParcel(const std::string& actualName);
    void UnloadUnusedBundles(bool unloadAllLoadedAssets);
    const std::map<std::string, std::shared_ptr<BundleCache>>& BundleCaches() const { return m_BundleCaches; }

    Objects LoadCore(const AssetEntry& entry);
    Observable<Reference> GetParcel(const BundleEntry& entry);
    Observable<Reference> GetParcelWithDependencies(const BundleEntry& entry, int maxConcurrent);
    Observable<std::shared_ptr<BatchDownloader>> Download(std::vector<std::string> bundleNames,
                                                          bool includeDependencies, std::optional<float> yieldInterval);

protected:
    void SingletonAwake() override;
    void SingletonOnDestroy() override;

private:
    using RequestPtr = std::shared_ptr<WebRequest>;
    Observable<std::pair<RequestPtr, int>> SendManifestRequest(std::string url);
    Observable<std::shared_ptr<AssetPackage>> GetParcelCore(const std::string& actualName);

    ReactiveProperty<ManifestStatus> m_ManifestStatus{ManifestStatus::NotLoaded};
    std::set<std::string> m_ActualNames;
    std::map<std::string, std::string> m_NormToActual;
    std::map<std::string, std::shared_ptr<BundleCache>> m_BundleCaches;
    int m_ManifestLoadCount = 0;
};

} // namespace zorvan::J
