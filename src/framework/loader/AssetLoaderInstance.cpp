/*
 * Loads the manifest, and through it shares packages between everyone who asks for them. A load
 * waits for the manifest, translates the game's name to the manifest's, fetches the package and
 * its dependencies, reads the objects and then lets its references go. `m_BundleCaches` keeps one
 * entry per package, which stays after its last reference is gone until `UnloadUnusedBundles`
 * sweeps it. Streams hold the instance through a `Ref` that they test before use, so one that
 * outlives the instance fails with an error.
 */
#include "framework/loader/AssetLoaderInstance.h"

#include "core/InvalidOperationError.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "core/SafePath.h"
#include "core/Task.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/scene/World.h"
#include "framework/loader/AssetLoader.h"
#include "framework/loader/LoaderServices.h"
#include "framework/loader/NetworkException.h"
#include "framework/loader/ParcelDownloader.h"
#include "framework/loader/RequestExtensions.h"
#include "platform/PackageCache.h"
#include "platform/PreferenceStore.h"

#include <algorithm>

namespace zorvan::J {

namespace {

using RequestPtr = std::shared_ptr<WebRequest>;

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Looked up at each use, so no reference to the store is kept across a request.
PreferenceStore& Preferences() {
    PreferenceStore* preferences = LoaderServices::Preferences();
    if (!preferences) {
        throw InvalidOperationError("No preference store is installed for the asset loader.");
    }
    return *preferences;
}

template <typename T>
Observable<T> Gone() {
    return Rx::Throw<T>(InvalidOperationError("The asset loader is gone."));
}

} // namespace

// The version fills one word of the hash, so each version of the manifest is a cache entry of its
// own: version 5 never finds the file stored for version 4.
Hash128 AssetLoaderInstance::VersionToHash(int version) {
    Hash128 hash;
    hash.words[3] = static_cast<std::uint32_t>(version);
    return hash;
}

// The query is cut off before the search, so a delimiter inside it does not count: for
// "dir/list?v=a/b" only "dir/list" is searched. The delimiter found stays in the result, because
// package names are appended to it directly. An address without one gives an empty root.
std::string AssetLoaderInstance::RootOf(std::string_view url) {
    std::string_view path = url.substr(0, url.find('?'));
    size_t cut = path.find_last_of(std::string_view(Delimiters, 2));
    return cut == std::string_view::npos ? std::string() : std::string(url.substr(0, cut + 1));
}

void AssetLoaderInstance::SingletonAwake() {
    m_ManifestStatus.Set(ManifestStatus::NotLoaded);
    m_ActualNames.clear();
    m_NormToActual.clear();
    m_BundleCaches.clear();
    // Holds a `Ref` and not `this`, so a copy of the callable kept past the instance's end gives a
    // failing stream.
    Load = [self = Ref<AssetLoaderInstance>(this)](const AssetEntry& entry) {
        return self ? self->LoadCore(entry) : Gone<std::shared_ptr<AssetObject>>();
    };
    // The topmost ancestor is the object handed to the world, so the whole tree this instance sits
    // in survives a scene change.
    Object* root = &GetObject();
    while (root->Parent()) {
        root = root->Parent();
    }
    GetWorld().DontDestroyOnLoad(*root);
    // The world keeps its handlers for good; this one goes quiet once the instance is gone.
    GetWorld().OnActiveSceneChanged([self = Ref<AssetLoaderInstance>(this)](const std::string&, const std::string&) {
        if (self) {
            self->UnloadUnusedBundles(false);
        }
    });
}

// Unused packages are unmounted while the instance still works; entries still referenced stay in
// the map and go with the instance.
void AssetLoaderInstance::SingletonOnDestroy() {
    UnloadUnusedBundles(false);
    m_ManifestStatus.Dispose();
}

Observable<Signal> AssetLoaderInstance::LoadManifest(std::optional<std::string> url, std::optional<bool> setRootUrl) {
    Ref<AssetLoaderInstance> self(this);
    // Nothing is requested until someone subscribes, and each subscription starts a load of its
    // own.
    return Rx::Defer([self, url, setRootUrl]() -> Observable<Signal> {
        if (!self) {
            return Gone<Signal>();
        }
        // An empty address counts as none given: first the preset one steps in, then "/".
        std::string address = url && !url->empty() ? *url : self->AndroidManifestUrl;
        if (address.empty()) {
            address = "/";
        }
        // Numbers this load so that only the latest may publish its result. If load 1 ends after
        // load 2 has started, the count is 2 and 1 no longer matches: its manifest is dropped,
        // though its subscriber still gets its signal.
        const int mine = ++self->m_ManifestLoadCount;
        self->m_ManifestStatus.Set(ManifestStatus::Loading);
        // A shared box, because one callback fills it and another empties it; it keeps the package
        // in memory while the manifest is read from it.
        auto held = std::make_shared<std::shared_ptr<AssetPackage>>();
        auto road = self->SendManifestRequest(address).SelectMany([self, held, mine, address, setRootUrl](
                                                                      const std::pair<RequestPtr, int>& answer) {
            int version = answer.second;
            return ExtensionMethods::LoadParcel(Rx::Return(answer.first), true)
                .Select([self, held, mine, address, setRootUrl, version](const std::shared_ptr<AssetPackage>& package) {
                    *held = package;
                    AssetCatalog* catalog = LoaderServices::Catalog();
                    std::shared_ptr<ParcelManifest> manifest =
                        catalog ? catalog->Load<ParcelManifest>(*package, ParcelManifest::AssetName) : nullptr;
                    if (!manifest) {
                        // Throwing here makes the load a failed one, before anything of the
                        // current manifest has been touched.
                        throw InvalidDataException("No ParcelManifest in the manifest package " + address);
                    }
                    if (self && self->m_ManifestLoadCount == mine) {
                        // The status changes last. Setting it to `Loaded` wakes those waiting in
                        // `WhenManifestLoaded`, and they use the manifest, the name tables and
                        // `RootUrl` right away.
                        self->SetManifest(manifest, version);
                        // Leaving `setRootUrl` out means yes; only an explicit false keeps the
                        // root as it was.
                        if (!setRootUrl || *setRootUrl) {
                            self->RootUrl = RootOf(address);
                        }
                        self->m_ManifestStatus.Set(ManifestStatus::Loaded);
                    }
                    return Signal{};
                });
        });
        return road.Finally([self, held, mine] {
            // The manifest package leaves memory; the manifest itself stays.
            held->reset();
            // A status still at `Loading` means this load published nothing, having failed or been
            // abandoned. An earlier manifest then stays in use and the status returns to `Loaded`;
            // without one it is `NotLoaded`. Were the status left alone, everyone waiting for the
            // manifest would wait on.
            if (self && self->m_ManifestLoadCount == mine && self->Status() == ManifestStatus::Loading) {
                self->m_ManifestStatus.Set(self->Manifest ? ManifestStatus::Loaded : ManifestStatus::NotLoaded);
            }
        });
    });
}

// Gives the answered request along with the version it was fetched as. The stored version and ETag
// decide whether the cached manifest still serves or a new one is needed.
Observable<std::pair<RequestPtr, int>> AssetLoaderInstance::SendManifestRequest(std::string url) {
    using Answer = std::pair<RequestPtr, int>;
    return AssetLoader::WhenCacheReady([url]() -> Observable<Answer> {
        PreferenceStore& preferences = Preferences();
        // The key is built from the address's own root and not from `RootUrl`, which is set only
        // once a manifest has loaded.
        const std::string cacheName = PackageCache::KeyName(url, RootOf(url));
        auto fetch = [url, cacheName](int version, bool store) {
            RequestPtr request = WebRequest::GetParcel(url, VersionToHash(version), cacheName, true);
            return ExtensionMethods::SendAsObservable(request).Select([version, store](const RequestPtr& done) {
                // Version and tag are written together, and only after the request has succeeded,
                // so a failed download leaves the former pair pointing at the former file. A reply
                // without a tag stores an empty one, which never matches later and so leads to a
                // new fetch next time.
                if (store) {
                    PreferenceStore& keep = Preferences();
                    keep.SetInt(ManifestVersionKey, version);
                    keep.SetString(ManifestETagKey, ExtensionMethods::GetETag(done).value_or(""));
                    keep.Save();
                }
                return Answer(done, version);
            });
        };
        int version = preferences.GetInt(ManifestVersionKey, 1);
        PackageCache* cache = LoaderServices::Cache();
        // With no file cached under the stored version there is nothing to compare, so the HEAD
        // request is skipped. On a first start this fetches version 1 and stores it.
        if (!cache || !cache->Has(cacheName, VersionToHash(version))) {
            return fetch(version, true);
        }
        // A HEAD request that fails does not end the stream: it becomes an empty reply, which has
        // no tag and is handled like a changed manifest.
        return ExtensionMethods::SendAsObservable(WebRequest::Head(url))
            .Select([](const RequestPtr& reply) { return std::optional<RequestPtr>(reply); })
            .Catch([](std::exception_ptr) { return Rx::Return(std::optional<RequestPtr>()); })
            .SelectMany([fetch, version](const std::optional<RequestPtr>& reply) {
                std::string stored = Preferences().GetString(ManifestETagKey);
                std::optional<std::string> tag = reply ? ExtensionMethods::GetETag(*reply) : std::nullopt;
                // Only a tag the server actually sent can show that nothing changed.
                if (tag && !tag->empty() && *tag == stored) {
                    // The same version gives the same hash, so the cached file can answer; what is
                    // stored already fits and is not written again.
                    return fetch(version, false);
                }
                // The next version has a hash the stored file was not saved under, so the old file
                // cannot answer in place of the new one. With 4 stored, this asks for 5, and 5 is
                // stored once it has arrived.
                return fetch(version + 1, true);
            });
    });
}

void AssetLoaderInstance::SetManifest(std::shared_ptr<const ParcelManifest> manifest, int version) {
    if (!manifest) {
        throw ArgumentNullException("manifest");
    }
    // Comes before the tables are replaced, so that packages nobody holds do not outlast the
    // manifest they came from. Those still referenced stay.
    UnloadUnusedBundles(false);
    Manifest = manifest;
    ManifestVersion = version;
    m_ActualNames.clear();
    m_NormToActual.clear();
    // A parcel whose name carries its hash is entered twice, under its full name and under its
    // base name, which leads to the full one. If two parcels share a base name, the later one is
    // found by it. A name without a hash needs no translation and goes into the first table only.
    for (const ParcelManifest::Parcel& parcel : manifest->Parcels()) {
        m_ActualNames.insert(parcel.name);
        if (std::string base = ParcelManifest::BaseName(parcel.name, parcel.hash); base != parcel.name) {
            m_NormToActual[base] = parcel.name;
        }
    }
}

// Answers at once when a manifest is there, otherwise follows the status until it settles. A
// `load` value overrides `LoadManifestOnDemand` for this one call.
Observable<Signal> AssetLoaderInstance::WhenManifestLoaded(std::optional<bool> load) {
    Ref<AssetLoaderInstance> self(this);
    return Rx::Defer([self, load]() -> Observable<Signal> {
        if (!self) {
            return Gone<Signal>();
        }
        if (self->Status() == ManifestStatus::Loaded) {
            return Rx::ReturnSignal();
        }
        // Only `NotLoaded` starts a load, so callers that arrive while one is running wait for
        // that one and do not start a second.
        if (self->Status() == ManifestStatus::NotLoaded && (load ? *load : self->LoadManifestOnDemand)) {
            // The load belongs to no single waiter. Its error is only logged here; the waiters
            // learn of the failure from the status, which then goes back.
            self->LoadManifest(std::nullopt, std::nullopt).Subscribe({}, [](std::exception_ptr error) {
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& failure) {
                    Log::Warning("[AssetLoader] The manifest did not load: {}", failure.what());
                }
            });
        }
        // `Loading` is passed over, and the first other status decides: `Loaded` gives the signal,
        // `NotLoaded` the error. With nothing loaded and loading on demand off, that means an
        // error and not an endless wait.
        return self->m_ManifestStatus.AsObservable()
            .First([](ManifestStatus status) { return status != ManifestStatus::Loading; })
            .Select([](ManifestStatus status) {
                if (status != ManifestStatus::Loaded) {
                    throw InvalidOperationError("No ParcelManifest loading or loaded.");
                }
                return Signal{};
            });
    });
}

// Lower-cases just as `BundleEntry` does, so a name finds the same table entry whichever way it
// comes in.
std::string AssetLoaderInstance::NormBundleName(std::string_view bundleName) {
    return Lower(bundleName);
}

// A name that is not in the table comes back unchanged, be it already the full name or unknown;
// use `ManifestContains` to tell the two apart.
std::string AssetLoaderInstance::NormToActualName(const std::string& normBundleName) const {
    auto found = m_NormToActual.find(normBundleName);
    return found == m_NormToActual.end() ? normBundleName : found->second;
}

void AssetLoaderInstance::ThrowIfManifestNotLoaded() const {
    if (Status() != ManifestStatus::Loaded) {
        throw InvalidOperationError("ParcelManifest not loaded.");
    }
}

// Accepts the base name as well as the full name with its hash. Throws while no manifest is
// loaded, where the static call of the same name answers false.
bool AssetLoaderInstance::ManifestContains(const std::string& normBundleName) const {
    ThrowIfManifestNotLoaded();
    return m_NormToActual.count(normBundleName) != 0 || m_ActualNames.count(normBundleName) != 0;
}

// Makes the request for one package without sharing it; the sharing is done by `GetParcel`. What
// it throws becomes a stream error there, because it is called inside a `Defer`.
Observable<std::shared_ptr<AssetPackage>> AssetLoaderInstance::GetParcelCore(const std::string& actualName) {
    ThrowIfManifestNotLoaded();
    // Names come from the downloaded manifest: one that would climb out of the package root is refused.
    if (!IsSafeRelativePath(actualName)) {
        throw InvalidDataException("Refused package name \"" + actualName + "\"");
    }
    // Only the name is escaped, since `RootUrl` is already part of an address.
    std::string address = RootUrl + EscapeUrlPath(actualName);
    Hash128 hash = Manifest->HashOf(actualName);
    // The package is called by the name the game asks for, without the hash that its file name adds, so that
    // templates name its pictures, and what is read from it is shelved, under that name.
    std::string packageName = ParcelManifest::BaseName(actualName, hash);
    // A package with a zero hash is requested by address alone, with neither hash nor cache name.
    RequestPtr request = hash.IsZero()
                             ? WebRequest::GetParcel(address, packageName)
                             : WebRequest::GetParcel(address, hash, AssetLoader::CacheName(address), true, packageName);
    return ExtensionMethods::LoadParcel(ExtensionMethods::SendAsObservable(request), true)
        .Do([](const std::shared_ptr<AssetPackage>& package) {
            // Mounting happens before the package is passed on, so whoever receives it can read
            // from the catalog straight away.
            if (AssetCatalog* catalog = LoaderServices::Catalog()) {
                catalog->Mount(package);
            }
        });
}

// Expects the name as the manifest writes it. The first request for a name starts the load; later
// ones, also during the load, take a further reference to the same entry.
Observable<AssetLoaderInstance::Reference> AssetLoaderInstance::GetParcel(const std::string& actualName) {
    Ref<AssetLoaderInstance> self(this);
    return Rx::Defer([self, actualName]() -> Observable<Reference> {
        if (!self) {
            return Gone<Reference>();
        }
        auto found = self->m_BundleCaches.find(actualName);
        if (found != self->m_BundleCaches.end()) {
            return found->second->GetReference();
        }
        auto cache = std::make_shared<BundleCache>(actualName);
        // Stored before the load is started, because the load may fail within `Subscribe` itself,
        // and `forget` must then find the entry to remove it.
        self->m_BundleCaches[actualName] = cache;
        // A failed load, also one refused at once, leaves no entry behind, so the next request tries again.
        auto forget = [self, actualName, cache] {
            if (!self) {
                return;
            }
            auto entry = self->m_BundleCaches.find(actualName);
            // By the time a load fails, the map may hold a newer entry under the same name, left
            // by a sweep and a new request. Comparing the pointers keeps that one in place.
            if (entry != self->m_BundleCaches.end() && entry->second == cache) {
                self->m_BundleCaches.erase(entry);
            }
        };
        Observable<std::shared_ptr<AssetPackage>> core =
            Rx::Defer([self, actualName] { return self->GetParcelCore(actualName); });
        core.Subscribe([cache](const std::shared_ptr<AssetPackage>& package) { cache->OnNext(package); },
                       [cache, forget](std::exception_ptr error) {
                           // The entry is removed before the error is announced, so a subscriber
                           // that retries from its error handler starts a new load and does not
                           // meet the failed one.
                           forget();
                           cache->OnError(error);
                       },
                       [cache] { cache->OnCompleted(); });
        return cache->GetReference();
    });
}

void AssetLoaderInstance::UnloadUnusedBundles(bool unloadAllLoadedAssets) {
    if (m_BundleCaches.empty()) {
        return;
    }
    // The entries move to a local map, and those in use are put back, so nothing is erased from a
    // map while it is being walked. Of entries with 2, 0 and 1 references, the first and third
    // return.
    std::map<std::string, std::shared_ptr<BundleCache>> old;
    std::swap(old, m_BundleCaches);
    AssetCatalog* catalog = LoaderServices::Catalog();
    for (auto& [name, cache] : old) {
        if (cache->RefCount >= 1) {
            m_BundleCaches[name] = cache;
            continue;
        }
        // Objects loaded from the package are shared with their holders, so they live on in either case; the
        // package itself leaves memory when its entry goes.
        if (std::shared_ptr<AssetPackage> package = cache->Loaded(); package && catalog) {
            catalog->Unmount(package->Name());
        }
        (void)unloadAllLoadedAssets;
    }
    old.clear();
}

// The full path of one asset load: manifest, then package and dependencies, then the objects.
AssetLoaderInstance::Objects AssetLoaderInstance::LoadCore(const AssetEntry& entry) {
    Ref<AssetLoaderInstance> self(this);
    return WhenManifestLoaded(std::nullopt).SelectMany([self, entry](const Signal&) -> Objects {
        if (!self) {
            return Gone<std::shared_ptr<AssetObject>>();
        }
        return self->GetParcelWithDependencies(entry.bundleEntry, 8).SelectMany([entry](const Reference& reference) {
            // The callback keeps the reference, and with it the packages, until the last object is
            // out, and releases them however the stream ends. The entries stay in `m_BundleCaches`
            // until the next sweep, so a load soon after finds them there.
            return entry.LoadFrom(reference->Bundle).Finally([reference] { reference->Dispose(); });
        });
    });
}

// Waits for the manifest first, since the name tables are empty until then. The package comes
// alone, without its dependencies.
Observable<AssetLoaderInstance::Reference> AssetLoaderInstance::GetParcel(const BundleEntry& entry) {
    Ref<AssetLoaderInstance> self(this);
    return WhenManifestLoaded(std::nullopt).SelectMany([self, entry](const Signal&) -> Observable<Reference> {
        if (!self) {
            return Gone<Reference>();
        }
        return self->GetParcel(self->NormToActualName(entry.NormName));
    });
}

Observable<AssetLoaderInstance::Reference> AssetLoaderInstance::GetParcelWithDependencies(const BundleEntry& entry,
                                                                                          int maxConcurrent) {
    Ref<AssetLoaderInstance> self(this);
    return WhenManifestLoaded(std::nullopt)
        .SelectMany([self, entry, maxConcurrent](const Signal&) -> Observable<Reference> {
            if (!self) {
                return Gone<Reference>();
            }
            // An unknown name ends here as an `AssetNotFoundException`, before anything is
            // requested.
            if (!self->ManifestContains(entry.NormName)) {
                return Rx::Throw<Reference>(AssetNotFoundException(entry));
            }
            std::string actualName = self->NormToActualName(entry.NormName);
            // Read once, from the manifest current at this moment. The dependencies of a
            // dependency are not looked up, so this list has to name the indirect ones too.
            std::vector<std::string> dependencies = self->Manifest->Dependencies(actualName);
            return Observable<Reference>(
                [self, actualName, dependencies, maxConcurrent](const SubscriberPtr<Reference>& down) {
                    // Collects the release of every reference as it arrives, so a single `Dispose`
                    // undoes all that has been gathered so far.
                    auto cancel = std::make_shared<CompositeDisposable>();
                    // Filled whenever the main package arrives, which may be before or after its
                    // dependencies.
                    auto entryReference = std::make_shared<Reference>();
                    auto finished = std::make_shared<bool>(false);
                    // Leaving early, or failing, lets go of whatever was referenced so far.
                    down->Add(Disposable([cancel, finished] {
                        if (!*finished) {
                            cancel->Dispose();
                        }
                    }));
                    std::vector<Observable<Signal>> loads;
                    // The main package heads the list, so it is among the first to be started.
                    loads.push_back(
                        self->GetParcel(actualName).Select([cancel, entryReference](const Reference& reference) {
                            *entryReference = reference;
                            cancel->Add(Disposable([reference] { reference->Dispose(); }));
                            return Signal{};
                        }));
                    // Dependencies only have to be loaded and held; their references go into
                    // `cancel` and are not handed to the caller.
                    for (const std::string& depend : dependencies) {
                        loads.push_back(self->GetParcel(depend).Select([cancel](const Reference& reference) {
                            cancel->Add(Disposable([reference] { reference->Dispose(); }));
                            return Signal{};
                        }));
                    }
                    // With 11 dependencies there are 12 loads: at a limit of 8, the other 4 start
                    // as earlier ones end. The first error ends the whole stream.
                    down->Add(
                        Rx::Merge(std::move(loads), maxConcurrent)
                            .Subscribe([](const Signal&) {}, [down](std::exception_ptr error) { down->OnError(error); },
                                       [down, cancel, entryReference, finished] {
                                           // The main package's stream may end without an item.
                                           // There is nothing to hand over then, so the
                                           // dependencies are released and the stream ends empty.
                                           if (!*entryReference) {
                                               cancel->Dispose();
                                               down->OnCompleted();
                                               return;
                                           }
                                           *finished = true;
                                           // `finished` must be set before these two calls:
                                           // completion may run the clean-up registered above,
                                           // which would otherwise release the packages just
                                           // handed over. From here on the new reference owns
                                           // `cancel`, and disposing it releases the package and
                                           // its dependencies together.
                                           down->OnNext(std::make_shared<BundleReference>(
                                               (*entryReference)->Bundle, Disposable([cancel] { cancel->Dispose(); })));
                                           down->OnCompleted();
                                       }));
                });
        });
}

namespace {

/// The download list, built as a routine that may spread over frames. Its parameters are values: it outlives the
/// call that started it.
Task<std::shared_ptr<BatchDownloader>> BuildDownload(Ref<AssetLoaderInstance> self,
                                                     std::vector<std::string> bundleNames, bool includeDependencies,
                                                     std::optional<float> yieldInterval) {
    // Without a world the clock stands at 0, so a positive interval never runs out and the list is
    // built without a pause.
    auto now = [] {
        World* world = World::Current();
        return world ? world->time.realtimeSinceStartup : 0.0;
    };
    std::optional<double> yieldTime;
    if (yieldInterval) {
        yieldTime = now() + *yieldInterval;
    }
    std::set<std::string> seen;
    auto downloader = std::make_shared<BatchDownloader>();
    // Returns false only for a name met before. A package that is already cached still gives true,
    // because its dependencies may be missing and must be looked at. If "a" and "b" both need "c"
    // and nothing is cached, the batch holds "a", "c" and "b".
    auto add = [&](const std::string& actualName) {
        if (!seen.insert(actualName).second) {
            return false;
        }
        Hash128 hash = self->Manifest->HashOf(actualName);
        std::string url = self->RootUrl + EscapeUrlPath(actualName);
        PackageCache* cache = LoaderServices::Cache();
        // The cache is asked with the same name and hash that `GetParcelCore` uses, so only what a
        // later load would not find is listed. A name that would leave the package root is left
        // out quietly here, where `GetParcelCore` throws.
        if (!(cache && cache->Has(AssetLoader::CacheName(url), hash)) && IsSafeRelativePath(actualName)) {
            downloader->Add(ParcelDownloader::Make(url, hash));
        }
        return true;
    };
    for (const std::string& name : bundleNames) {
        // Tested in every round, as the instance may have gone during the frame waited below.
        if (!self) {
            throw InvalidOperationError("The asset loader is gone.");
        }
        std::string norm = AssetLoaderInstance::NormBundleName(name);
        // Names the manifest does not know are skipped without an error. If a pause below lets a
        // new manifest load begin, this call throws and the whole list fails.
        if (self->ManifestContains(norm)) {
            std::string actualName = self->NormToActualName(norm);
            if (add(actualName) && includeDependencies) {
                // Reached only the first time a name is added, so a name given twice does not go
                // through its dependencies again.
                for (const std::string& depend : self->Manifest->Dependencies(actualName)) {
                    add(depend);
                }
            }
        }
        // Looked at after each name together with its dependencies, so one name is never split
        // over two frames and an interval may be overrun by that much.
        if (yieldTime && now() >= *yieldTime) {
            co_await Rx::NextFrame();
            // The new limit counts from after the pause, so the time spent waiting for the frame
            // does not use up the next share.
            yieldTime = now() + *yieldInterval;
        }
    }
    seen.clear();
    co_return downloader;
}

} // namespace

// The names are captured by value at each step, because the list is built only once the manifest
// is there, when the caller's arguments are long gone. The stream delivers the batch itself;
// nothing here starts its downloads.
Observable<std::shared_ptr<BatchDownloader>> AssetLoaderInstance::Download(std::vector<std::string> bundleNames,
                                                                           bool includeDependencies,
                                                                           std::optional<float> yieldInterval) {
    Ref<AssetLoaderInstance> self(this);
    return WhenManifestLoaded(std::nullopt)
        .SelectMany([self, bundleNames, includeDependencies, yieldInterval](const Signal&) {
            return Rx::FromTask([self, bundleNames, includeDependencies, yieldInterval] {
                return BuildDownload(self, bundleNames, includeDependencies, yieldInterval);
            });
        });
}

} // namespace zorvan::J
