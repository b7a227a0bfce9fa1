/*
 * Prepares a battle's input and queues one task that fetches the data packages, reads the scenario
 * out of them, and fetches the view packages the scenario calls for. The results leave through the
 * shared BattleSetup::Next() as two look-ups, source for data text and packages for view packages.
 * Fetch records what it loads on the scene, and OnDestroy disposes of it. Download and Fetch test
 * their Ref after each wait, because the scene may have gone in the meantime.
 */
#include "battle/flow/scene/BattleScene.h"

#include "battle/flow/PreloadManager.h"
#include "battle/flow/scene/BattleScreen.h"
#include "battle/flow/scene/BattleSetup.h"
#include "battle/flow/scene/SortieBattle.h"
#include "battle/flow/tutorial/TutorialManager.h"
#include "core/AsyncSubject.h"
#include "core/InvalidOperationError.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "engine/assets/AssetPackage.h"
#include "framework/TextLookup.h"
#include "framework/loader/AssetLoader.h"
#include "framework/loader/NetworkException.h"
#include "framework/rpc/ErrorPresenter.h"
#include "platform/Package.h"

namespace zorvan {

namespace {

/// A data asset's path below the content ("Battle/Config/1010101") as its package and entry.
std::optional<std::pair<std::string, std::string>> Locate(const std::string& path) {
    // "Battle/Config/1010101" splits at its last slash into the folder "Config" and the file
    // "1010101", which gives the package "Battle/Data/Config" and the entry "1010101.xml",
    // normalized. A path such as "Battle/x" has no folder: its last slash is the root's own, at 6,
    // below the root's length of 7, and it is refused before the length of the folder could
    // underflow.
    constexpr std::string_view root = "Battle/";
    const size_t slash = path.rfind('/');
    if (path.rfind(root, 0) != 0 || slash == std::string::npos || slash < root.size()) {
        return std::nullopt;
    }
    std::string folder = path.substr(root.size(), slash - root.size());
    return std::make_pair(std::string(BattleScene::DataPackagePrefix) + folder,
                          Package::NormalizeName(path.substr(slash + 1) + ".xml"));
}

} // namespace

void BattleScene::AddLoadTask() {
    try {
        WorkDataManager* work = WorkDataManager::instance();
        if (work && !work->isInitialized()) {
            work->Initialize();
            if (TempDataManager* temp = TempDataManager::instance()) {
                temp->Initialize();
            }
        }
        if (!SortieBattle::Prepare(BattleSetup::Next())) {
            Log::Warning("[BattleScene] no map in progress: the battle has no fleet");
        }
    } catch (const std::exception& error) {
        // The exception stops here, so it does not leave AddLoadTask. If it left the setup without
        // a game and without a source, the queued Download throws in its turn.
        Log::Error("[BattleScene] the battle's input could not be built: {}", error.what());
    }
    // Input prepared with its own sources (the tutorial's) downloads nothing.
    if (BattleSetup::Next().source) {
        return;
    }
    Ref<BattleScene> self(this);
    // The task holds a Ref instead of a plain pointer, so it can notice that the scene is gone.
    loadList.AddObservable(Rx::FromTask([self] { return Download(self); }));
}

Task<void> BattleScene::AskRetry(ErrorPresenter& presenter) {
    // The popup's callback and this coroutine share the subject. An AsyncSubject hands out its
    // last value only on completion, so the callback needs both OnNext and OnCompleted to wake the
    // wait below.
    auto answer = std::make_shared<AsyncSubject<bool>>();
    // The popup of a failed call: Restart restarts the game, Retry downloads the package again.
    presenter.ShowErrorPopupWithRetry(
        ErrorInfo(TextLookup::Get("error0003"), TextLookup::Get("error0006"), ErrorInfo::eType::NeedRetry), [answer] {
            answer->OnNext(true);
            answer->OnCompleted();
        });
    co_await answer->AsObservable();
}

Task<std::shared_ptr<AssetPackage>> BattleScene::Fetch(Ref<BattleScene> self, std::string name) {
    if (!J::AssetLoader::ManifestContains(name)) {
        co_return nullptr;
    }
    J::AssetLoaderInstance::Reference reference;
    // Each round makes one attempt, and an exception and an empty reference count alike as a
    // failure. The loop ends with a package, with the scene gone, or with no presenter to ask
    // through; otherwise it repeats for as long as the player presses Retry.
    while (!reference) {
        std::string failure = "the loader gave nothing";
        try {
            reference = co_await J::AssetLoader::GetParcel(name);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (!self) {
            co_return nullptr;
        }
        if (reference) {
            break;
        }
        ErrorPresenter* presenter = ErrorPresenter::Current();
        if (!presenter) {
            Log::Error("[BattleScene] the package {} could not be loaded: {}", name, failure);
            co_return nullptr;
        }
        Log::Warning("[BattleScene] the package {} could not be loaded: {}", name, failure);
        co_await AskRetry(*presenter);
        if (!self) {
            co_return nullptr;
        }
    }
    // Each successful fetch adds one reference, which OnDestroy disposes of once. The package is
    // filed under the name it was asked by, the key that the packages look-up uses later.
    self->held.push_back(reference);
    self->packages[name] = reference->Bundle;
    co_return reference->Bundle;
}

Task<void> BattleScene::Download(Ref<BattleScene> self) {
    BattleSetup& setup = BattleSetup::Next();
    if (!setup.game) {
        throw InvalidOperationError("The battle has no input to download for.");
    }
    // The data first: the scenario names the enemies whose figures come next.
    std::shared_ptr<const ParcelManifest> manifest = J::AssetLoader::Manifest();
    if (!manifest) {
        throw InvalidOperationError("The content's manifest is not loaded.");
    }
    // Each folder's package, by its name without the hash that the actual name ends in.
    const std::string prefix = Package::NormalizeName(std::string(DataPackagePrefix));
    std::map<std::string, std::shared_ptr<AssetPackage>> byFolder;
    for (const ParcelManifest::Parcel& parcel : manifest->Parcels()) {
        if (parcel.name.rfind(prefix, 0) != 0) {
            continue;
        }
        // The folder key has to equal what Locate builds from an asset path, normalized, or the
        // source look-up below finds nothing.
        const std::string folder = ParcelManifest::BaseName(parcel.name, parcel.hash);
        std::shared_ptr<AssetPackage> package = co_await Fetch(self, parcel.name);
        if (!self) {
            co_return;
        }
        if (!package) {
            // The name came from the manifest, so null means the load failed with no popup to
            // retry from. The battle cannot do without its data, and the whole download fails.
            throw J::InvalidDataException("The battle's data package " + parcel.name + " could not be loaded.");
        }
        byFolder[folder] = package;
    }
    // The map is copied into the look-up, so it does not depend on this coroutine's locals.
    setup.source = [byFolder](const std::string& path) -> std::optional<std::string> {
        auto place = Locate(path);
        if (!place) {
            return std::nullopt;
        }
        auto found = byFolder.find(Package::NormalizeName(place->first));
        if (found == byFolder.end()) {
            return std::nullopt;
        }
        std::string error;
        return found->second->Read(place->second, error);
    };
    // The figures of the scenario's enemies and of those they bring in later (summons, a boss's next body and its
    // parts), and the aircraft that anyone may launch. The look-up reads the data only; the battle loads it again
    // for itself.
    std::vector<std::string> names;
    {
        BattleAssets found;
        PreloadManager preload(found, setup.source);
        preload.LoadPlayerDeck(*setup.game);
        if (!setup.game->ConfigName.empty()) {
            preload.LoadBattleConfig(setup.game->ConfigName);
        }
        // The tutorial's steps name the ships and enemies it brings in.
        if (GameManager::UseTutorial) {
            TutorialManager::LoadSteps(preload, setup.source);
        }
        BattleViewPackages packages = BattleViewPackages::Of(*setup.game, found.BattleConfig.get(), setup.bodies,
                                                             &found.EnemyShipIds, &preload.PlayerShipIds());
        // Read after all the preload calls above, since each of them may request further visuals.
        packages.aircraft = BattleViewPackages::Aircraft(preload.RequestedVisuals());
        packages.videos = BattleViewPackages::Videos(preload.RequestedVisuals());
        names = packages.Names();
    }
    for (const std::string& name : names) {
        // The result is ignored: unlike a data package, a view package that is not there does not
        // stop the battle.
        co_await Fetch(self, name);
        if (!self) {
            co_return;
        }
    }
    auto views = self->packages;
    setup.packages = [views](const std::string& name) -> std::shared_ptr<AssetPackage> {
        auto found = views.find(name);
        return found == views.end() ? nullptr : found->second;
    };
    // Tells BattleScreen::Mount that these packages need no mounting, and so no unmounting, by the
    // screen.
    setup.packagesMounted = true;
}

void BattleScene::OnDestroy() {
    for (const J::AssetLoaderInstance::Reference& reference : held) {
        if (reference) {
            reference->Dispose();
        }
    }
    held.clear();
    packages.clear();
}

} // namespace zorvan
