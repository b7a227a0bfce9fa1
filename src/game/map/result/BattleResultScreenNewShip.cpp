/*
 * Fetches the files of a newly acquired ship while the screen loads, and later plays its reveal
 * over the result. Downloads that fail count as finished, so they cannot keep the result from
 * showing. The reveal is started by a tap after the drops, and it hands control back by restoring
 * the result group and setting _state to NewShipEnd, which lets the next tap go on to the unlock
 * popup.
 */
#include "core/Log.h"
#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ShipExtra.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/title/AccountPersistentData.h"
#include "data/state/title/SoundPersistentData.h"
#include "engine/scene/Object.h"
#include "framework/loader/AssetLoader.h"
#include "game/map/result/BattleResultScreen.h"
#include "game/shop/ShipDropAnimation.h"
#include "game/title/CoreAssetList.h"
#include "game/title/TitleBatchGroup.h"

namespace zorvan {

// Needs _dropShipData to be set, as its id is read without a test; AddLoadTask calls this only
// when _hasNewShipDrop is true.
void BattleResultScreen::LoadNewShipFiles() {
    MasterDataManager& master = MasterDataManager::instance();
    int32_t shipId = _dropShipData->Id;
    if (!J::AssetLoader::IsSimulationEnabled()) {
        // A null batch means there is nothing to fetch, and a ready signal stands in for the
        // download. An error ends the load without a value.
        loadList.AddObservable(J::AssetLoader::Download(CoreAssetList::ShipBundles(shipId))
                                   .SelectMany([](const std::shared_ptr<J::BatchDownloader>& batch) {
                                       return batch ? batch->DownloadTask().ToObservable(nullptr, {}, 8)
                                                    : Rx::Return(Signal{});
                                   })
                                   .CatchToEmpty());
    }
    std::shared_ptr<const ShipExtra> extra = master.masterShipExtraData.Get(shipId);
    PersistentDataManager* persistent = PersistentDataManager::instance();
    // A missing row costs only the voice; the bundles queued above are fetched regardless.
    if (!extra) {
        Log::Warning("[BattleResult] ShipExtra[{}] not found; no voice files are fetched", shipId);
    } else if (extra->HasVoice && persistent && persistent->soundPersistentData) {
        // The ship is added before the batch is created from the same data, so that the batch can
        // take it into account.
        persistent->soundPersistentData->AddBoth(shipId);
        auto batch = TitleScreen::BatchGroup::SoundBatch(persistent->soundPersistentData->CreateBatch(false, {}));
        if (batch) {
            // The version is saved from the download's own signal, so a download that fails before
            // signalling records nothing. The persistent data is looked up again at that moment
            // instead of being held through the download.
            loadList.AddObservable(batch->DownloadTask()
                                       .ToObservable(nullptr, {}, 8)
                                       .Do([](const Signal&) {
                                           if (PersistentDataManager* data = PersistentDataManager::instance();
                                               data && data->accountPersistentData) {
                                               data->accountPersistentData->SaveShipVersion(std::nullopt);
                                           }
                                       })
                                       .CatchToEmpty());
        }
    }
}

// OnTap has already set _state to None, so taps have no effect on this screen until `back` runs.
void BattleResultScreen::ShowNewShip() {
    WorkDataManager* work = WorkDataManager::instance();
    std::shared_ptr<ShipWorkData::ShipData> owned =
        work && work->shipWorkData && _dropShipData ? work->shipWorkData->GetShipData(_dropShipData->Id) : nullptr;
    Ref<BattleResultScreen> self(this);
    // Serves both as the end of the reveal and as the way round it, so either path leaves the
    // result visible and waiting for one more tap.
    auto back = [self] {
        if (!self) {
            return;
        }
        if (Object* group = self->_resultGroup.Get()) {
            group->SetActive(true);
        }
        self->_state = eState::NewShipEnd;
    };
    ShipDropAnimation* reveal = shipDropAnimation.Get();
    // The reveal plays from the player's owned ship data, not from the drop entry, so a ship not
    // found there cannot be shown.
    if (!owned || !reveal) {
        Log::Warning("[BattleResult] the new ship {} is not among the owned ships",
                     _dropShipData ? _dropShipData->Id : 0);
        back();
        return;
    }
    if (Object* group = _resultGroup.Get()) {
        group->SetActive(false);
    }
    // The reveal was built inactive, so it is switched on before it is told to play.
    reveal->GetObject().SetActive(true);
    reveal->LoadAndPlay(owned, back);
}

} // namespace zorvan
