/*
 * Fetches what a draw needs before its performance: asset packages and ship voices. Both functions
 * hand a batch to the downloader with the caller's progress, and fall back to a finished signal
 * when there is nothing to fetch, so the caller can wait on them in the same way.
 */
#include "game/gacha/GachaDownloads.h"

#include "core/ExceptionMessage.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ShipExtra.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/title/AccountPersistentData.h"
#include "data/state/title/SoundPersistentData.h"
#include "framework/loader/AssetLoader.h"
#include "framework/loader/BatchDownloader.h"
#include "game/title/TitleBatchGroup.h"

namespace zorvan::GachaDownloads {

namespace {

void Skipped(std::exception_ptr error) {
    Log::Warning("[Gacha] a download of the draw failed and is skipped: {}", ExceptionMessage(error));
}

// Stands in for a download that is not needed or not possible. Progress goes straight to 1,
// because otherwise this share of the loading bar would stay empty.
Observable<Signal> Finish(J::ProgressPtr progress) {
    if (progress) {
        progress->Report(1);
    }
    return Rx::ReturnSignal();
}

} // namespace

Observable<Signal> Packages(std::vector<std::string> bundles, J::ProgressPtr progress) {
    if (J::AssetLoader::IsSimulationEnabled() || bundles.empty()) {
        return Finish(progress);
    }
    return J::AssetLoader::Download(std::move(bundles))
        .SelectMany([progress](const std::shared_ptr<J::BatchDownloader>& batch) {
            return batch ? batch->DownloadTask().ToObservable(progress, Skipped, 8) : Finish(progress);
        })
        .Catch([progress](std::exception_ptr error) {
            // A failure to set up the whole batch becomes a normal finish here; failures of single
            // files go to Skipped instead.
            Log::Warning("[Gacha] the packages of the draw could not be fetched: {}", ExceptionMessage(error));
            return Finish(progress);
        });
}

Observable<Signal> Voices(const std::vector<int32_t>& shipIds, J::ProgressPtr progress) {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    if (!persistent || !persistent->soundPersistentData) {
        return Finish(progress);
    }
    MasterDataManager& master = MasterDataManager::instance();
    for (int32_t shipId : shipIds) {
        std::shared_ptr<const ShipExtra> extra = master.masterShipExtraData.Get(shipId);
        if (!extra) {
            Log::Warning("[Gacha] ShipExtra[{}] not found; her voice is not fetched", shipId);
        } else if (extra->HasVoice) {
            persistent->soundPersistentData->AddBoth(shipId);
        }
    }
    // The batch is created after the loop, so that the voices just added can be part of it.
    auto batch = TitleScreen::BatchGroup::SoundBatch(persistent->soundPersistentData->CreateBatch(false, {}));
    Observable<Signal> run = batch ? batch->DownloadTask().ToObservable(progress, Skipped, 8) : Finish(progress);
    // This also runs when there was no batch, since Finish emits a signal too. The manager is
    // looked up again because the download may end much later.
    return run.Do([](const Signal&) {
        if (PersistentDataManager* data = PersistentDataManager::instance(); data && data->accountPersistentData) {
            data->accountPersistentData->SaveShipVersion(std::nullopt);
        }
    });
}

} // namespace zorvan::GachaDownloads
