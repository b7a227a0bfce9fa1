/*
 * Shows what a claim has granted and, for a new ship, plays her reveal afterwards. Show fetches
 * the ship's files first, then opens the award popup, and starts Reveal when that popup closes;
 * without a ship it opens the popup directly. Failures in fetching or building are logged and the
 * flow goes on, so the caller's onDone is still reached. The rewards must already be in the work
 * data, because Reveal takes the ship from there.
 */
#include "game/panel/RewardFlow.h"

#include "core/Log.h"
#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/WorkDataManager.h"
#include "framework/loader/AssetLoader.h"
#include "framework/loader/TaskQueue.h"
#include "framework/rpc/RpcManager.h"
#include "game/shop/ShipDropAnimation.h"
#include "game/title/CoreAssetList.h"
#include "game/title/TitleBatchGroup.h"
#include "protocol/player/flag.grpc.pb.h"
#include "shell/ScreenAssets.h"
#include "ui/BaseUI.h"
#include "ui/Dialogs.h"
#include "ui/widgets/InputGate.h"

#include <memory>
#include <utility>

namespace zorvan {

namespace {

/// The ship's bundles and, when she speaks, her voice files; failures are logged and passed over.
Observable<Signal> PrepareShip(int32_t shipId) {
    auto queue = std::make_shared<J::TaskQueue>();
    if (!J::AssetLoader::IsSimulationEnabled()) {
        queue->AddObservable(J::AssetLoader::Download(CoreAssetList::ShipBundles(shipId))
                                 .SelectMany([](const std::shared_ptr<J::BatchDownloader>& batch) {
                                     // No batch means nothing to download, so a ready signal
                                     // stands in for the finished download.
                                     return batch ? batch->DownloadTask().ToObservable(nullptr, {}, 8)
                                                  : Rx::Return(Signal{});
                                 })
                                 .Catch([shipId](std::exception_ptr) {
                                     // Caught for this download alone, so that a failure here does
                                     // not fail the queue and the voices are still fetched.
                                     Log::Warning("[Reward] the packages of ship {} could not be fetched", shipId);
                                     return Rx::Return(Signal{});
                                 }));
    }
    std::shared_ptr<const ShipExtra> extra = MasterDataManager::instance().masterShipExtraData.Get(shipId);
    PersistentDataManager* persistent = PersistentDataManager::instance();
    if (extra && extra->HasVoice && persistent && persistent->soundPersistentData) {
        persistent->soundPersistentData->AddBoth(shipId);
        auto batch = TitleScreen::BatchGroup::SoundBatch(persistent->soundPersistentData->CreateBatch(false, {}));
        if (batch) {
            queue->AddObservable(batch->DownloadTask()
                                     .ToObservable(nullptr, {}, 8)
                                     .Do([](const Signal&) {
                                         if (PersistentDataManager* data = PersistentDataManager::instance();
                                             data && data->accountPersistentData) {
                                             data->accountPersistentData->SaveShipVersion(std::nullopt);
                                         }
                                     })
                                     .Catch([shipId](std::exception_ptr) {
                                         Log::Warning("[Reward] the voices of ship {} could not be fetched", shipId);
                                         return Rx::Return(Signal{});
                                     }));
        }
    }
    // The empty Do changes nothing in the stream; its capture keeps the queue alive for as long as
    // the returned observable exists.
    return queue->ToObservable(nullptr, {}, 8).Do([queue](const Signal&) {});
}

void Reveal(int32_t shipId, std::function<void()> onDone) {
    // Shared, so that the copies of finish handed to the different paths below hold one and the
    // same callback. It is moved out and set to null before it runs, so a second or nested call
    // does nothing.
    auto done = std::make_shared<std::function<void()>>(std::move(onDone));
    auto finish = [done] {
        if (*done) {
            std::function<void()> run = std::move(*done);
            *done = nullptr;
            run();
        }
    };
    WorkDataManager* work = WorkDataManager::instance();
    auto ship = work && work->shipWorkData ? work->shipWorkData->GetShipData(shipId) : nullptr;
    if (!ship) {
        Log::Warning("[Reward] ship {} is not among the owned ones; no reveal", shipId);
        finish();
        return;
    }
    ScreenAssets::LoadTemplate("ZorvanPrefabs/ShipDropAnimation")
        .Subscribe(
            [ship, finish](const std::shared_ptr<TemplateAsset>& asset) {
                BaseUI* layer = BaseUI::instance();
                Object* built = asset && layer ? asset->Instantiate(layer->GetWorld(), &layer->GetObject()) : nullptr;
                ShipDropAnimation* reveal = built ? built->GetComponent<ShipDropAnimation>() : nullptr;
                if (!reveal) {
                    Log::Warning("[Reward] the new ship's reveal cannot be built");
                    finish();
                    return;
                }
                reveal->LoadAndPlay(ship, finish);
            },
            [finish](std::exception_ptr) {
                Log::Warning("[Reward] the new ship's reveal cannot be loaded");
                finish();
            });
}

} // namespace

// Gives 0 when no item qualifies; an entry that also has a shipitemid is passed over. With ships
// 12 and 41 both qualifying in that order, the result is 12, or 41 when lastWins is set.
int32_t RewardFlow::NewShipOf(const std::vector<proto::ItemEntity>& items, bool lastWins) {
    int32_t found = 0;
    for (const proto::ItemEntity& item : items) {
        if (item.has_shipstatus() && item.shipstatus().shipid() > 0 && item.shipitemid() == 0) {
            found = item.shipstatus().shipid();
            if (!lastWins) {
                break;
            }
        }
    }
    return found;
}

void RewardFlow::Show(std::vector<proto::ItemEntity> items, int32_t newShipId, std::function<void()> onAwardClosed,
                      std::function<void()> onDone) {
    auto open = [items, newShipId, onAwardClosed = std::move(onAwardClosed), onDone = std::move(onDone)] {
        // Runs when the popup closes. Without a ship, onDone comes before onAwardClosed, so onDone
        // must not count on what onAwardClosed resets. With a ship, onAwardClosed does not wait
        // for the end of the reveal, while onDone is handed on to it.
        Dialogs::AwardItems(items, [newShipId, onAwardClosed, onDone] {
            if (newShipId > 0) {
                Reveal(newShipId, onDone);
            } else if (onDone) {
                onDone();
            }
            if (onAwardClosed) {
                onAwardClosed();
            }
        });
    };
    if (newShipId <= 0) {
        open();
        return;
    }
    // The indicator stays and taps wait until the popup opens, also when a call made meanwhile (the report of the
    // new ship's messages) ends first.
    BaseUI* layer = BaseUI::instance();
    auto waiting = std::make_shared<std::pair<std::shared_ptr<void>, std::shared_ptr<InputGate::Block>>>(
        layer ? layer->HoldConnecting() : nullptr, InputGate::PushShared());
    // The input block doubles as the mark that the popup has not been opened yet, so a second call
    // finds it empty and does nothing. Both holds are dropped before open, so that the popup does
    // not come up under them.
    auto once = [waiting, open] {
        if (waiting->second) {
            waiting->first.reset();
            waiting->second.reset();
            open();
        }
    };
    // The signals themselves are ignored: the popup opens when the preparation completes or fails.
    PrepareShip(newShipId).Subscribe([](const Signal&) {}, [once](std::exception_ptr) { once(); }, once);
}

// Sends the messages without waiting for the outcome, and a failure is dropped.
// PresentBox::Receive makes the same call itself because its award step has to follow the answer.
void RewardFlow::ReportMessages(const std::vector<proto::MessageEntity>& messages) {
    if (messages.empty()) {
        return;
    }
    proto::MessageList list;
    for (const proto::MessageEntity& message : messages) {
        *list.add_messages() = message;
    }
    RpcManager::Call(&proto::Flag::Stub::PrepareAsyncAddMessage, list)
        .Subscribe([](const proto::EmptyMessage&) {}, [](std::exception_ptr) {});
}

} // namespace zorvan
