/*
 * Works out what a start has to download, by comparing the versions stored with the account
 * against the current ones. The manifest is loaded first, then batches are built for the parts
 * whose version differs; the others stay unset in the group. The group goes back to Road, which
 * downloads it and stores the new versions only afterwards.
 */
#include "core/Log.h"
#include "framework/GameDefine.h"
#include "framework/Utility.h"
#include "framework/loader/AssetLoader.h"
#include "framework/loader/ProgressExtensions.h"
#include "game/title/CoreAssetList.h"
#include "game/title/ProgressIndicator.h"
#include "game/title/TitleBatchGroup.h"
#include "game/title/TitleScreen.h"

namespace zorvan {

namespace {

using J::ExtensionMethods::FakeProgressOnUpdate;

/// The batch of the packages among `names` that the cache lacks, with an estimated progress while it is built.
Observable<std::shared_ptr<J::BatchDownloader>> Collect(std::vector<std::string> names, J::ProgressPtr progress) {
    return FakeProgressOnUpdate(J::AssetLoader::Download(std::move(names), true, 0.02f), progress, 100, 0.8);
}

} // namespace

Task<std::shared_ptr<TitleScreen::BatchGroup>>
TitleScreen::CollectResources(std::shared_ptr<J::DividableProgress> progress) {
    auto group = std::make_shared<BatchGroup>();
    AccountPersistentData& account = Account();
    // The indicator is looked up at each call, because it may have gone during one of the waits.
    auto label = [this](const char* text) {
        if (ProgressIndicator* shown = indicator.Get()) {
            shown->DebugLabel(text);
        }
    };
    if (!J::AssetLoader::IsSimulationEnabled()) {
        label("Load Manifest");
        co_await FakeProgressOnUpdate(
            J::AssetLoader::LoadManifest(GameDefine::ManifestUrl(Utility::GetClientTimeStamp())),
            progress->Divide(0.1f), 100, 0.8);
        if (account.resVersion != J::AssetLoader::ManifestVersion()) {
            label("Collect Resources");
            group->Resource = co_await Collect(CoreAssetList::ResourceBundles(), progress->Divide(0.5f));
            label("Collect Videos");
            group->Video = co_await Collect(CoreAssetList::VideoBundles(), progress->Divide(0.1f));
        }
        if (account.shipVersion != shipVersion) {
            label("Collect Ships");
            group->Ship = co_await Collect(CoreAssetList::PlayerShipBundles(), progress->Divide(0.2f));
        }
    }
    // Sounds follow either version and are collected under simulation too. With unchanged ships
    // but new master data the batch is created with true, with only new ships with false.
    const bool newMasterData = account.masterDataVersion != masterDataVersion;
    if (account.shipVersion != shipVersion || newMasterData) {
        label("Collect Audios");
        group->Audio = BatchGroup::SoundBatch(Sound().CreateBatch(newMasterData, masterDataVersion));
    }
    // The shares above add up to 0.9 at most and skipped steps report nothing, so the end is
    // reported here.
    progress->Report(1);
    co_return group;
}

} // namespace zorvan
