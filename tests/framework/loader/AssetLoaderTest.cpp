/*
 * Drives the asset loader against a local test server: manifest first, then packages with their
 * dependencies, then the assets inside them. Publish puts packages and a manifest on the server
 * and records each package's full name in actual; request counts then show what came from the
 * network and what from the cache. Results arrive while frames run, so tests wait with Await or
 * RunUntil. Restart imitates a new start of the program that keeps the cache and preferences.
 * Package entries carry a reference count, and unreferenced ones are dropped at a scene change.
 */
#include "LoaderFixture.h"
#include "core/InvalidOperationError.h"
#include "engine/assets/AssetNames.h"
#include "engine/canvas/Image.h"
#include "framework/loader/NetworkException.h"
#include "framework/util/UtilityGraphics.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

using namespace J;
using testing::What;

struct AssetLoaderTest : testing::LoaderFixture {
    void SetUp() override {
        LoaderFixture::SetUp();
        // Two ships depend on one common package, which lets the tests see a shared dependency
        // being counted and downloaded once.
        Publish({{"ui/common", "common", {}},
                 {"ship/1001", "a ship", {"ui/common"}},
                 {"ship/1002", "another ship", {"ui/common"}},
                 {"plain", "no hash suffix", {}}});
    }
    void LoadTheManifest() { Await(AssetLoader::LoadManifest(ManifestUrl())); }
    /// Runs the title screen's road: the manifest, then the download of every package.
    void StartAndDownload() {
        LoadTheManifest();
        std::vector<std::string> names;
        for (const auto& [name, full] : actual) {
            names.push_back(name);
        }
        // The names are the short ones; the loader turns them into full names and puts what is
        // needed into a single batch.
        std::vector<std::shared_ptr<BatchDownloader>> batch = Await(AssetLoader::Download(names));
        // An ASSERT in a helper leaves only the helper, so a test goes on after a failure here
        // with lastBatch unchanged.
        ASSERT_EQ(batch.size(), 1u);
        // The header requests are finished before the downloads begin.
        Await(batch[0]->FetchHeadTask().ToObservable(nullptr, {}, 8));
        Await(batch[0]->DownloadTask().ToObservable(nullptr, {}, 8));
        EXPECT_EQ(batch[0]->PendingCount, 0);
        lastBatch = batch[0];
    }
    std::string Text(const std::string& bundle, std::optional<std::string> asset = std::nullopt) {
        std::vector<std::shared_ptr<TextAsset>> texts = Await(AssetLoader::Load<TextAsset>(bundle, asset));
        return texts.size() == 1 && texts[0] ? texts[0]->text : "<none>";
    }
    // The batch of the latest StartAndDownload. A count of 0 means that every package was already
    // cached.
    std::shared_ptr<BatchDownloader> lastBatch;
};

TEST_F(AssetLoaderTest, ASecondStartMakesOneManifestHeadAndNoPackageGet) {
    StartAndDownload();
    // With nothing stored there is no ETag to compare, so the first start fetches the manifest
    // without a header request.
    EXPECT_EQ(server.Count("GET", "/cdn0/Bundle/Parcels"), 1);
    EXPECT_EQ(server.Count("HEAD", "/cdn0/Bundle/Parcels"), 0);
    EXPECT_EQ(lastBatch->Count(), 4);
    EXPECT_EQ(preferences->GetInt(AssetLoaderInstance::ManifestVersionKey), 1);
    // The ETag is stored with its quotes, just as the server sends it, to be compared on the next
    // start.
    EXPECT_EQ(preferences->GetString(AssetLoaderInstance::ManifestETagKey), "\"m1\"");
    EXPECT_EQ(AssetLoader::ManifestVersion(), 1);
    EXPECT_EQ(AssetLoader::RootUrl(), BundleRoot()) << "the query holds no separator";

    Restart();
    // Cleared after the restart, so the numbers below belong to the second start alone.
    server.ResetCounts();
    StartAndDownload();
    EXPECT_EQ(server.Count("HEAD", "/cdn0/Bundle/Parcels"), 1);
    EXPECT_EQ(server.CountUnder("GET", "/"), 0) << "the manifest and every package come from the cache";
    EXPECT_EQ(lastBatch->Count(), 0);
    // The ETag still matched, so the stored manifest was reused and its version did not move.
    EXPECT_EQ(AssetLoader::ManifestVersion(), 1);
    EXPECT_EQ(Text("ship/1001"), "a ship");
    EXPECT_EQ(server.CountUnder("GET", "/"), 0);
}

TEST_F(AssetLoaderTest, OneChangedPackageIsTheOnlyOneFetched) {
    StartAndDownload();
    // Publishing again gives the repainted ship a new full name, while unchanged packages keep
    // theirs and are still found in the cache.
    Publish({{"ui/common", "common", {}},
             {"ship/1001", "a ship, repainted", {"ui/common"}},
             {"ship/1002", "another ship", {"ui/common"}},
             {"plain", "no hash suffix", {}}});
    Restart();
    server.ResetCounts();
    StartAndDownload();
    EXPECT_EQ(server.Count("HEAD", "/cdn0/Bundle/Parcels"), 1);
    // The header request showed another ETag, so the manifest is fetched again and its version
    // goes from 1 to 2.
    EXPECT_EQ(server.Count("GET", "/cdn0/Bundle/Parcels"), 1);
    EXPECT_EQ(AssetLoader::ManifestVersion(), 2);
    EXPECT_EQ(lastBatch->Count(), 1);
    EXPECT_EQ(server.CountUnder("GET", "/cdn0/Bundle/ship/1001_"), 1);
    EXPECT_EQ(server.CountUnder("GET", "/cdn0/Bundle/"), 2) << "the manifest and the changed package";
    EXPECT_EQ(Text("ship/1001"), "a ship, repainted");

    // A failed header request counts as a change too.
    Restart();
    // Every request fails from here on, the header request and the fetch that follows it alike.
    server.FailWith(500);
    std::exception_ptr failure;
    Await(AssetLoader::LoadManifest(ManifestUrl()), &failure);
    EXPECT_TRUE(failure) << "nothing answers at all";
    EXPECT_EQ(AssetLoader::ManifestStatus(), ManifestStatus::NotLoaded);
    EXPECT_EQ(preferences->GetInt(AssetLoaderInstance::ManifestVersionKey), 2) << "kept until a package arrives";
    server.FailWith(0);
}

TEST_F(AssetLoaderTest, NamesAndLookups) {
    EXPECT_FALSE(AssetLoader::ManifestContains("ship/1001")) << "no error before a manifest";
    // The static call answers false without a manifest, but the same question put to the instance
    // throws.
    EXPECT_THROW(loader->ManifestContains("ship/1001"), InvalidOperationError);
    LoadTheManifest();
    EXPECT_TRUE(AssetLoader::ManifestContains("Ship/1001"));
    // Both forms of a name are accepted: the short one in either case, and the full one from the
    // server.
    EXPECT_TRUE(AssetLoader::ManifestContains(actual["ship/1001"]));
    EXPECT_EQ(loader->NormToActualName("ship/1001"), actual["ship/1001"]);
    // An unknown name comes back as it was given, so the result is no proof that the package
    // exists.
    EXPECT_EQ(loader->NormToActualName("unknown"), "unknown");

    // No asset name: the last part of the package path, lower-cased.
    EXPECT_EQ(Text("Ship/1001"), "a ship");
    EXPECT_EQ(Text("ship/1001", "missing"), "<none>") << "a missing asset is one null object";
    std::exception_ptr wrongType;
    // The package holds a text. Asking for another type is an error, unlike a missing asset, which
    // gives a null object.
    Await(AssetLoader::Load<ParcelManifest>("ship/1001"), &wrongType);
    EXPECT_NE(What(wrongType).find("bad_cast"), std::string::npos) << What(wrongType);

    std::exception_ptr unknown;
    Await(AssetLoader::Load("Ship/9999"), &unknown);
    // The message shows the normalised name, not the spelling the caller used.
    EXPECT_EQ(What(unknown), "Parcel not found. ship/9999");
    EXPECT_EQ(AssetEntry("UI/Common", std::nullopt, typeid(TextAsset)).ToString(), "ui/common<TextAsset>common");
}

TEST_F(AssetLoaderTest, AFileNamedApartFromItsPackageIsLogged) {
    // The fourth field names the file inside the package, so the default asset name, 7, will not
    // be found.
    Publish({{"serif/7", "lines of another name", {}, "8.txt"}});
    LoadTheManifest();
    EXPECT_EQ(Text("Serif/7"), "<none>") << "the load gives one null object, as for any missing asset";
    EXPECT_EQ(Log::ErrorCount(), 1) << "the log names what the package holds";
    // The error was expected. It is cleared because an error count left above zero would fail a
    // WorldFixture test at teardown.
    Log::ResetErrorCount();
    EXPECT_EQ(Text("serif/7", "8"), "lines of another name") << "asked for by its own name, the file loads";
    EXPECT_EQ(Text("serif/7", "missing"), "<none>") << "a missing asset asked for by name stays one null object";
}

TEST_F(AssetLoaderTest, APackageBearsTheNameItIsAskedBy) {
    // Whatever is read from a package is shelved under the package's name, so a downloaded one must not be called
    // by its file name with the hash, nor by its cache name; neither when fetched nor when read back from the cache.
    for (int start = 0; start < 2; ++start) {
        // The first pass fetches the packages; after the restart the second reads them back from
        // the cache.
        if (start == 1) {
            Restart();
        }
        LoadTheManifest();
        for (const std::string name : {"Ship/1001", "plain"}) {
            std::shared_ptr<BundleReference> reference;
            Disposable held =
                AssetLoader::GetParcelWithDependencies(name).Subscribe([&](const auto& r) { reference = r; });
            ASSERT_TRUE(RunUntil([&] { return reference != nullptr; })) << name;
            ASSERT_TRUE(reference->Bundle);
            EXPECT_EQ(reference->Bundle->Name(), AssetNames::Norm(name)) << "start " << start;
            // Gives the count back, as a reference obtained this way stays counted until it is
            // disposed.
            reference->Dispose();
        }
    }
}

TEST_F(AssetLoaderTest, PackagesAreSharedAndCountedUntilASceneChange) {
    LoadTheManifest();
    std::shared_ptr<BundleReference> first;
    std::shared_ptr<BundleReference> second;
    Disposable a = AssetLoader::GetParcelWithDependencies("ship/1001").Subscribe([&](const auto& r) { first = r; });
    // Asked for before any frame has run, so the first request is still under way and this one
    // joins it.
    Disposable b = AssetLoader::GetParcelWithDependencies("ship/1001").Subscribe([&](const auto& r) { second = r; });
    ASSERT_TRUE(RunUntil([&] { return first && second; }));
    EXPECT_EQ(server.CountUnder("GET", "/cdn0/Bundle/ship/1001_"), 1) << "one request for both";
    const auto& caches = loader->BundleCaches();
    EXPECT_EQ(caches.at(actual["ship/1001"])->RefCount, 2);
    // Each reference to the ship also counts on its dependency, so the common package cannot be
    // dropped while a ship is in use.
    EXPECT_EQ(caches.at(actual["ui/common"])->RefCount, 2);
    world.RegisterScene("Next", [](World&, Scene&) {});
    world.LoadScene("Next");
    Frames();
    EXPECT_EQ(caches.size(), 2u) << "held packages stay";
    first->Dispose();
    second->Dispose();
    // Reaching zero does not remove the entry. It stays usable until the next scene change, which
    // clears it below.
    EXPECT_EQ(caches.at(actual["ship/1001"])->RefCount, 0);
    world.LoadScene("Next");
    Frames();
    EXPECT_TRUE(loader->BundleCaches().empty());

    // A load keeps nothing referenced once it has finished.
    EXPECT_EQ(Text("ship/1002"), "another ship");
    for (const auto& [name, cache] : loader->BundleCaches()) {
        EXPECT_EQ(cache->RefCount, 0) << name;
    }
}

TEST_F(AssetLoaderTest, AFailingDependencyLeavesNoCountBehind) {
    LoadTheManifest();
    // The ship itself can still be served; only its dependency is gone, so the failure comes when
    // part of the work may already be counted.
    server.Remove("/cdn0/Bundle/" + actual["ui/common"]);
    std::exception_ptr failure;
    Await(AssetLoader::GetParcelWithDependencies("ship/1001"), &failure);
    EXPECT_NE(What(failure).find("HTTP404"), std::string::npos) << What(failure);
    // The count taken for the ship has to be returned when its dependency fails, or the ship would
    // stay in memory for good.
    for (const auto& [name, cache] : loader->BundleCaches()) {
        EXPECT_EQ(cache->RefCount, 0) << name;
    }
    EXPECT_EQ(loader->BundleCaches().count(actual["ui/common"]), 0u) << "the failed one is asked for anew";
}

TEST_F(AssetLoaderTest, ALoadRefusedWhileTheManifestLoadsLeavesNoEntry) {
    LoadTheManifest();
    // The delay holds the reload in the Loading state long enough for the checks below.
    server.SetDelay(200);
    Disposable reload = AssetLoader::LoadManifest(ManifestUrl()).Subscribe();
    EXPECT_EQ(AssetLoader::ManifestStatus(), ManifestStatus::Loading);
    EXPECT_FALSE(AssetLoader::ManifestContains("ship/1001"));
    std::exception_ptr refused;
    // Goes to the instance directly with a full name and is refused at once; it does not wait for
    // the reload.
    Await(loader->GetParcel(actual["ship/1001"]), &refused);
    EXPECT_EQ(What(refused), "ParcelManifest not loaded.");
    EXPECT_TRUE(loader->BundleCaches().empty()) << "no waiting entry is left for later requests";
    // The reload must have finished before the last load, which also proves that the earlier
    // refusal left nothing in its way.
    ASSERT_TRUE(RunUntil([] { return AssetLoader::ManifestStatus() == ManifestStatus::Loaded; }));
    server.SetDelay(0);
    EXPECT_EQ(Text("ship/1001"), "a ship");
}

TEST_F(AssetLoaderTest, OnlyTheLatestManifestLoadCounts) {
    // Keeps the first load under way while the second starts.
    server.SetDelay(100);
    bool firstDone = false;
    Disposable first = AssetLoader::LoadManifest(BundleRoot() + "Parcels?t=1").Subscribe([&] { firstDone = true; });
    Publish({{"ui/common", "common", {}}});
    std::vector<Signal> second = Await(AssetLoader::LoadManifest(server.Root() + "/cdn0/Bundle/Parcels?t=2"));
    // An overtaken load must still complete, or whoever waits for it would wait for ever.
    ASSERT_TRUE(RunUntil([&] { return firstDone; }));
    EXPECT_TRUE(firstDone) << "the older load still delivers";
    EXPECT_FALSE(AssetLoader::ManifestContains("ship/1001")) << "the newer manifest is the one in use";
    EXPECT_TRUE(AssetLoader::ManifestContains("ui/common"));
}

TEST_F(AssetLoaderTest, DownloadListsEachPackageOnceAndWaitsWithoutAManifest) {
    LoadTheManifest();
    std::vector<std::shared_ptr<BatchDownloader>> batch =
        Await(AssetLoader::Download({"ship/1001", "ship/1002", "nobody"}));
    ASSERT_EQ(batch.size(), 1u);
    // Two ships and their common package make 3; the name missing from the manifest is passed over
    // without an error.
    EXPECT_EQ(batch[0]->Count(), 3) << "the shared dependency once; unknown names skipped";

    Restart();
    // With loading on demand switched off, a load without a manifest fails at once and does not
    // start fetching one.
    AssetLoader::SetLoadManifestOnDemand(false);
    std::exception_ptr none;
    Await(AssetLoader::Load("ship/1001"), &none);
    EXPECT_EQ(What(none), "No ParcelManifest loading or loaded.");
    AssetLoader::SetLoadManifestOnDemand(true);
    // The restart left no manifest, so the next load has to fetch it from here before it can find
    // the package.
    AssetLoader::SetPresetManifestUrl(ManifestUrl());
    EXPECT_EQ(Text("ship/1001"), "a ship") << "loaded on demand from the preset address";
}

// The manifest comes from the network: a package name that would climb out of the package root is neither
// downloaded nor loaded, and the names beside it still are.
TEST_F(AssetLoaderTest, APackageNameThatClimbsOutOfTheRootIsRefused) {
    Publish({{"../outside", "escaped", {}}, {"plain", "no hash suffix", {}}});
    LoadTheManifest();
    // The manifest is taken as it is, with the bad name in it. The name is refused when it is
    // used, in Download and in GetParcel separately.
    ASSERT_TRUE(AssetLoader::ManifestContains(actual["../outside"]));
    std::vector<std::shared_ptr<BatchDownloader>> batch = Await(AssetLoader::Download({"../outside", "plain"}));
    ASSERT_EQ(batch.size(), 1u);
    // Download leaves the refused name out silently, whereas GetParcel below reports it as an
    // error.
    EXPECT_EQ(batch[0]->Count(), 1) << "only the plain package is fetched";

    std::exception_ptr refused;
    Await(loader->GetParcel(actual["../outside"]), &refused);
    EXPECT_EQ(What(refused), "Refused package name \"" + actual["../outside"] + "\"");
    EXPECT_EQ(server.CountUnder("GET", "/cdn0/Bundle/.."), 0);
    EXPECT_TRUE(loader->BundleCaches().empty()) << "the refusal leaves no waiting entry";
    EXPECT_EQ(Text("plain"), "no hash suffix");
}

// LoadImage hides the picture while it loads and shows it when done. The package is built by hand
// because it needs a PNG entry, and the byte string is given its length because it contains zero
// bytes.
TEST_F(AssetLoaderTest, ImagesLoadedIntoPictures) {
    // A one-pixel picture, as the content build packs icons.
    static const std::string pixel(
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x04\x00"
        "\x00\x00\xb5\x1c\x0c\x02\x00\x00\x00\x0b\x49\x44\x41\x54\x78\xda\x63\x64\x60\x00\x00\x00\x06\x00\x02\x30\x81"
        "\xd0\x2f\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
        68);
    PackageWriter writer;
    writer.Add("icon.png", pixel, false);
    std::string bytes = writer.Finish();
    server.Put("/cdn0/Bundle/item/icon", bytes, std::nullopt);
    std::vector<ParcelManifest::Parcel> parcels{{"item/icon", Hash128(), {}}};
    std::vector<std::string> errors;
    PackageWriter manifest;
    // The manifest is itself a package, with one entry under a fixed name that the loader looks
    // for.
    manifest.Add(std::string(ParcelManifest::EntryName), ParcelManifest::Build(parcels, errors)->Write());
    server.Put("/cdn0/Bundle/Parcels", manifest.Finish(), "\"icons\"");
    LoadTheManifest();

    Image& icon = world.CreateObject("Icon").AddComponent<Image>();
    int finished = 0;
    Disposable load = Utility::LoadImage(icon, "Item/Icon", [&] { ++finished; });
    // The alpha is zero as soon as LoadImage returns, so an empty picture never flashes up.
    EXPECT_FLOAT_EQ(icon.color.a, 0.0f) << "hidden until the picture is there";
    ASSERT_TRUE(RunUntil([&] { return finished == 1; }));
    ASSERT_TRUE(icon.sprite);
    EXPECT_FLOAT_EQ(icon.color.a, 1.0f);

    Disposable missing = Utility::LoadImage(icon, "Item/None", [&] { ++finished; });
    Frames(3);
    EXPECT_EQ(Log::ErrorCount(), 1) << "a failed picture is reported";
    // The callback means success only: a failed load logs an error and leaves the count at 1.
    EXPECT_EQ(finished, 1);
    Log::ResetErrorCount();
}

} // namespace
} // namespace zorvan
