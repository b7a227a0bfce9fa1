/*
 * Turns a finished battle into an encrypted request, sends it and carries the reply into the work
 * data. SendResult drives the rest: GenerateResult seals the record, the call goes out, ApplyReply
 * changes the state, and messages that come of it go out in a second call. Both calls pass through
 * small wrappers that prefer an installed replacement to the remote-call manager. Failures end as
 * a logged false or true, depending on whether the reply had already come.
 */
#include "battle/flow/BattleResultUpload.h"

#include "core/ExceptionMessage.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/BattleTempData.h"
#include "data/state/map/BattleWorkData.h"
#include "data/state/map/MapInfo.h"
#include "data/state/map/MapTempData.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/port/MessageWorkData.h"
#include "data/state/shop/ItemWorkData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "framework/CryptoAES.h"
#include "framework/rpc/RpcManager.h"
#include "protocol/player/flag.grpc.pb.h"
#include "protocol/player/special_auth.grpc.pb.h"

#include <memory>

namespace zorvan {

namespace {

// One set for the whole process, made on first use with both functions empty.
BattleResultUpload::Calls& Installed() {
    static BattleResultUpload::Calls calls;
    return calls;
}

// Looks for a replacement at the time of the call, so Install also affects uploads that were set
// up earlier but not yet subscribed.
Observable<proto::BattleFinishedResp> BattleFinished(const proto::BattleResultReq& request, std::optional<int> step) {
    if (Installed().battleFinished) {
        return Installed().battleFinished(request, step);
    }
    return RpcManager::Send(RpcManager::Factory(&proto::SpecialAuth::Stub::PrepareAsyncBattleFinished, request, step),
                            true);
}

Observable<proto::EmptyMessage> AddMessage(const proto::MessageList& list) {
    if (Installed().addMessage) {
        return Installed().addMessage(list);
    }
    return RpcManager::Send(RpcManager::Factory(&proto::Flag::Stub::PrepareAsyncAddMessage, list), true);
}

/// The "step" header of the first-play tutorial's sortie, none after it.
std::optional<int> TutorialStep() {
    // Missing tutorial data counts as no tutorial: the request goes out without a step.
    PersistentDataManager* persistent = PersistentDataManager::instance();
    if (!persistent || !persistent->tutorialPersistentData) {
        return std::nullopt;
    }
    return persistent->tutorialPersistentData->GetTutorialStep(eTutorialCall::BattleFinished);
}

} // namespace

// Replaces both functions at once: passing a Calls with only battleFinished set sends addMessage
// back to the remote-call manager.
void BattleResultUpload::Install(Calls calls) {
    Installed() = std::move(calls);
}

// The stage and map ids stay readable beside the sealed record; only the detail is encrypted.
proto::BattleResultReq BattleResultUpload::GenerateResult(const proto::BattleDetail& detail, int32_t mapId,
                                                          const std::string& key) {
    proto::BattleResultReq request;
    request.set_stageid(detail.stageid());
    request.set_mapid(mapId);
    std::string bytes = detail.SerializeAsString();
    Bytes sealed = CryptoAES::Encrypt(bytes, key);
    // Built from iterators, so zero bytes inside the ciphertext are kept and do not cut the string
    // short.
    request.set_detail(std::string(sealed.begin(), sealed.end()));
    return request;
}

std::vector<proto::MessageEntity> BattleResultUpload::ApplyReply(const proto::BattleFinishedResp& reply,
                                                                 GameResult result) {
    WorkDataManager* work = WorkDataManager::instance();
    TempDataManager* temp = TempDataManager::instance();
    // Without these three nothing is applied at all. The temporary data, the items and the inbox
    // are optional, and a missing one only skips its own step.
    if (!work || !work->battleWorkData || !work->shipWorkData || !work->mapWorkData) {
        Log::Error("[BattleResult] no work data to take the reply");
        return {};
    }
    // The record first: it reads the ships' levels from before the battle.
    work->battleWorkData->battleResult = std::make_shared<BattleWorkData::BattleResult>(reply, *work->shipWorkData);
    // Must be in place before the ships are gathered below, as they are read out of this map info.
    work->mapWorkData->nextMapInfo = std::make_shared<MapInfo>(reply.mapinfo(), *work->shipWorkData);
    work->mapWorkData->UnlockNewMap();
    if (result == GameResult::Win && temp && temp->mapTempData && work->itemWorkData) {
        if (std::shared_ptr<const Point> stage = temp->mapTempData->GetBattleStageData()) {
            // The change is negative: a cost of 20 gives 5 - 20 = -15, so a win takes three
            // quarters here. Any other result takes nothing.
            work->itemWorkData->ChangeItemAmount(stage->CostItemId, stage->CostItemNum / 4 - stage->CostItemNum);
        }
    }
    // The messages from the drops come first in the returned list, and those from the ships
    // follow.
    std::vector<proto::MessageEntity> messages = work->OnRecieveItemEntities(reply.items());
    std::vector<std::shared_ptr<ShipWorkData::ShipData>> ships;
    for (const auto& [id, ship] : work->mapWorkData->nextMapInfo->battleShipStatusDic) {
        ships.push_back(ship);
    }
    std::shared_ptr<MessageWorkData> inbox = work->messageWorkData;
    // The callback turns each reported love change into messages; without an inbox it gives an
    // empty list, and the ships are still updated.
    std::vector<proto::MessageEntity> love = work->shipWorkData->UpdateShip(ships, [inbox](int shipId, int lp) {
        return inbox ? inbox->OnLpChanged(shipId, lp) : std::vector<proto::MessageEntity>();
    });
    messages.insert(messages.end(), love.begin(), love.end());
    return messages;
}

// Defer puts everything off until subscription: the map, the key and the tutorial step are read
// then, not when this is called, and each subscription sends the result again. The record and the
// outcome are copied in, so the caller need not keep them.
Observable<bool> BattleResultUpload::SendResult(proto::BattleDetail detail, GameResult result) {
    return Rx::Defer([detail, result]() -> Observable<bool> {
        TempDataManager* temp = TempDataManager::instance();
        WorkDataManager* work = WorkDataManager::instance();
        if (!temp || !temp->battleTempData || !work || !work->mapWorkData || !work->mapWorkData->currentMapInfo) {
            Log::Warning("[BattleResult] the battle has no map to report to");
            return Rx::Return(false);
        }
        if (!temp->battleTempData->key) {
            Log::Warning("[BattleResult] the battle has no key; its result is not sent");
            return Rx::Return(false);
        }
        // Stored before the call, so the record stays available even if the upload fails.
        temp->battleTempData->battleDetail = detail;
        proto::BattleResultReq request =
            GenerateResult(detail, work->mapWorkData->currentMapInfo->mapId, *temp->battleTempData->key);
        // Shared by the reply handler and the outer Catch, which uses it to tell an error before
        // the reply (false) from one after it (true).
        auto answered = std::make_shared<bool>(false);
        // A call given up after its error popup ends without a reply: nothing to apply, and no failure.
        return BattleFinished(request, TutorialStep())
            .Take(1)
            .SelectMany([answered, result](const proto::BattleFinishedResp& reply) -> Observable<bool> {
                *answered = true;
                std::vector<proto::MessageEntity> messages = ApplyReply(reply, result);
                // With nothing to send, the second call is left out and the result is reported at
                // once.
                if (messages.empty()) {
                    return Rx::Return(true);
                }
                proto::MessageList list;
                for (const auto& message : messages) {
                    *list.add_messages() = message;
                }
                // The reply is applied already: whatever becomes of the messages, this battle's result stands.
                return AddMessage(list)
                    .Catch([](std::exception_ptr error) {
                        // Caught here so that it does not reach the outer Catch. The empty stream
                        // then becomes a single none through LastOrNone, and Select makes that
                        // true, just as for a successful send.
                        Log::Warning("[BattleResult] the short messages were not sent: {}", ExceptionMessage(error));
                        return Rx::Empty<proto::EmptyMessage>();
                    })
                    .LastOrNone()
                    .Select([](const std::optional<proto::EmptyMessage>&) { return true; });
            })
            .Catch([answered](std::exception_ptr error) {
                // Turns the error into a value, so subscribers hear no failure. A call that ends
                // with no reply skips this, and LastOrNone with value_or(false) makes it a single
                // false.
                Log::Warning("[BattleResult] the result upload failed: {}", ExceptionMessage(error));
                return Rx::Return(*answered);
            })
            .LastOrNone()
            .Select([](const std::optional<bool>& applied) { return applied.value_or(false); });
    });
}

} // namespace zorvan
