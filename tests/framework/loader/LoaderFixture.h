/*
 * Gives loader tests a running asset loader, its services and a content node to load from. `SetUp`
 * opens the cache and preferences, registers them with the catalog as global services, then
 * creates the loader component; `Stop` undoes this in reverse. `Publish` turns short text
 * descriptions into packages plus a manifest on the server. Nothing moves unless frames are run,
 * so tests wait through `RunUntil` or `Await`, which run frames on the calling thread.
 */
#pragma once

#include "ContentServer.h"
#include "core/TempFolder.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ParcelManifest.h"
#include "engine/assets/TextAsset.h"
#include "framework/WorldFixture.h"
#include "framework/loader/AssetLoader.h"
#include "framework/loader/LoaderServices.h"
#include "platform/Crypto.h"
#include "platform/PackageCache.h"
#include "platform/PreferenceStore.h"

#include <chrono>
#include <thread>

namespace zorvan::testing {

/// A package as the content build would publish it: one text entry named after the package's last path part.
struct Published {
    std::string name;
    std::string text;
    // Published names, which must belong to packages in the same or an earlier `Publish` call.
    std::vector<std::string> dependencies;
    /// The file the text goes into; the package's last part with ".txt" when empty.
    std::string file;
};

/// An asset loader over a package cache and preferences in a temporary folder, with packages on a local content
/// node. `Restart` plays a new start of the application over the same disk.
struct LoaderFixture : WorldFixture {
    TempFolder folder;
    // Not touched by `Stop` or `Start`, so published files, tags and request counts survive a
    // restart.
    ContentServer server;
    std::shared_ptr<PackageCache> cache;
    std::optional<PreferenceStore> preferences;
    std::unique_ptr<AssetCatalog> catalog;
    J::AssetLoaderInstance* loader = nullptr;
    std::map<std::string, std::string> actual; // published name to actual name
    // Raised by each `Publish`, giving the tags "m1", "m2" and so on, so even an unchanged
    // manifest looks new to a client that compares tags.
    int manifestTag = 0;

    void SetUp() override {
        WorldFixture::SetUp();
        Start();
    }
    void TearDown() override {
        Stop();
        WorldFixture::TearDown();
    }

    void Start() {
        cache = std::make_shared<PackageCache>(PackageCache::Options{folder / "cache"});
        preferences.emplace(PreferenceStore::OpenPlain(folder / "preferences"));
        catalog = std::make_unique<AssetCatalog>(AssetCatalog::Services{nullptr, nullptr, &TypeRegistry::Instance()});
        // The services must be in place before the loader component is created below, and the
        // first frames run with all of them set.
        J::LoaderServices::SetPackageCache(cache);
        J::LoaderServices::SetPreferences(&*preferences);
        J::LoaderServices::SetCatalog(catalog.get());
        loader = &world.CreateObject("Loader").AddComponent<J::AssetLoaderInstance>();
        Frames();
    }
    void Stop() {
        // The loader goes first, and frames run while the services are still set, so whatever it
        // does on its way out still finds them.
        world.Destroy(loader->GetObject());
        Frames();
        // The services are given plain pointers to the catalog and preferences, so these are
        // cleared before the objects are destroyed.
        J::LoaderServices::SetCatalog(nullptr);
        J::LoaderServices::SetPreferences(nullptr);
        J::LoaderServices::SetPackageCache(nullptr);
        catalog.reset();
        preferences.reset();
        cache.reset();
    }
    void Restart() {
        Stop();
        Start();
    }

    std::string BundleRoot() const { return server.Root() + "/cdn0/Bundle/"; }
    // The server looks files up by path without the query, so this finds the entry stored as
    // "Parcels".
    std::string ManifestUrl() const { return BundleRoot() + "Parcels?t=27"; }

    /// Puts the packages and a manifest of them on the content node; the manifest gets a new tag.
    void Publish(const std::vector<Published>& packages) {
        std::vector<ParcelManifest::Parcel> parcels;
        for (const Published& package : packages) {
            PackageWriter writer;
            // "a/b/c" gives "c". Without a slash, `npos + 1` wraps to 0 and the whole name is
            // kept.
            std::string stem = package.name.substr(package.name.find_last_of('/') + 1);
            writer.Add(package.file.empty() ? stem + ".txt" : package.file, package.text);
            std::string bytes = writer.Finish();
            Hash128 hash = Crypto::ContentHash(bytes);
            // The content hash is part of the name, so changed text is served at a new path while
            // the earlier package stays on the server.
            actual[package.name] = package.name + "_" + hash.ToHex();
            server.Put("/cdn0/Bundle/" + actual[package.name], bytes, "\"" + hash.ToHex() + "\"");
            parcels.push_back({actual[package.name], hash, {}});
        }
        // A second pass, because an actual name is known only once its package has been built; a
        // package may thus depend on one listed after it. An unknown name makes `at` throw.
        for (size_t i = 0; i < packages.size(); ++i) {
            for (const std::string& depend : packages[i].dependencies) {
                parcels[i].dependencies.push_back(actual.at(depend));
            }
        }
        std::vector<std::string> errors;
        auto manifest = ParcelManifest::Build(parcels, errors);
        // A fatal assertion returns from `Publish` only, leaving the packages on the server but
        // the previous manifest in place.
        ASSERT_TRUE(manifest) << (errors.empty() ? "" : errors.front());
        PackageWriter writer;
        // The manifest is itself delivered as a package with a single entry.
        writer.Add(std::string(ParcelManifest::EntryName), manifest->Write());
        server.Put("/cdn0/Bundle/Parcels", writer.Finish(), "\"m" + std::to_string(++manifestTag) + "\"");
    }

    template <typename F>
    bool RunUntil(F done, double seconds = 5) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the first frame, so something already finished returns
        // true at once.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames();
        }
        return true;
    }

    /// Subscribes and runs frames until the stream ends; returns its values, and its error in `error`.
    template <typename T>
    std::vector<T> Await(const Observable<T>& source, std::exception_ptr* error = nullptr, double seconds = 5) {
        // The callbacks share ownership of the results, so a stream that signals after the wait
        // has timed out does not write to locals that are gone.
        auto values = std::make_shared<std::vector<T>>();
        auto ended = std::make_shared<bool>(false);
        auto failure = std::make_shared<std::exception_ptr>();
        Disposable running = source.Subscribe([values](const T& value) { values->push_back(value); },
                                              [ended, failure](std::exception_ptr e) {
                                                  *failure = e;
                                                  *ended = true;
                                              },
                                              [ended] { *ended = true; });
        EXPECT_TRUE(RunUntil([&] { return *ended; }, seconds)) << "the stream did not end";
        // A caller that passes `error` gets null when the stream ended well; otherwise an error
        // fails the test here. Values delivered before an error are returned in both cases.
        if (error) {
            *error = *failure;
        } else if (*failure) {
            try {
                std::rethrow_exception(*failure);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "unexpected error: " << e.what();
            }
        }
        return *values;
    }
};

// Returns an empty text when there is no error, so a test can compare the message without checking
// for null first.
inline std::string What(const std::exception_ptr& error) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

} // namespace zorvan::testing
