#include "battle/flow/BattleResultUpload.h"

#include "core/Log.h"
#include "core/Rx.h"
#include "data/model/ShipWorkData.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/BattleTempData.h"
#include "data/state/map/BattleWorkData.h"
#include "data/state/map/MapTempData.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/port/MessageWorkData.h"
#include "data/state/shop/ItemWorkData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "framework/CryptoAES.h"
#include "framework/rpc/RpcManager.h"
#include "protocol/player/flag.grpc.pb.h"
#include "protocol/player/special_auth.grpc.pb.h"

#include <vector>

namespace zorvan {

namespace {

bool replied = false;

/// The tutorial step that the upload reports, if the first-play tutorial is at one of its battles.
std::optional<int> TutorialStep() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    const auto tutorial = persistent ? persistent->tutorialPersistentData : nullptr;
    if (!tutorial || tutorial->isTutorialFinished()) {
        return std::nullopt;
    }
    if (tutorial->currentPhase == eTutorialPhase::phase6) {
        return 7;
    }
    if (tutorial->currentPhase == eTutorialPhase::phase7) {
        return 8;
    }
    return std::nullopt;
}

/// The granted items and the new state of the fleet's ships enter the work data; the short messages this unlocks
/// go to the server. Completes at once when there are none.
Observable<Signal> SendMessages(const proto::BattleFinishedResp& reply) {
    WorkDataManager* work = WorkDataManager::instance();
    if (!work) {
        return Rx::ReturnSignal();
    }
    std::vector<proto::MessageEntity> messages = work->OnRecieveItemEntities(reply.items());
    if (work->shipWorkData && work->mapWorkData && work->mapWorkData->nextMapInfo) {
        std::vector<std::shared_ptr<ShipWorkData::ShipData>> ships;
        for (const auto& [id, ship] : work->mapWorkData->nextMapInfo->battleShipStatusDic) {
            ships.push_back(ship);
        }
        std::shared_ptr<MessageWorkData> lines = work->messageWorkData;
        auto changed = work->shipWorkData->UpdateShip(ships, [lines](int shipId, int loveIndex) {
            return lines ? lines->OnLpChanged(shipId, loveIndex) : std::vector<proto::MessageEntity>();
        });
        messages.insert(messages.end(), changed.begin(), changed.end());
    }
    if (messages.empty()) {
        return Rx::ReturnSignal();
    }
    proto::MessageList list;
    for (proto::MessageEntity& message : messages) {
        *list.add_messages() = std::move(message);
    }
    return RpcManager::Call(&proto::Flag::Stub::PrepareAsyncAddMessage, std::move(list)).AsSignal();
}

} // namespace

bool BattleResultUpload::Replied() {
    return replied;
}

proto::BattleResultReq BattleResultUpload::GenerateResult(const proto::BattleDetail& detail) {
    proto::BattleResultReq request;
    request.set_stageid(detail.stageid());
    WorkDataManager* work = WorkDataManager::instance();
    if (work && work->mapWorkData && work->mapWorkData->currentMapInfo) {
        request.set_mapid(work->mapWorkData->currentMapInfo->mapId);
    }
    TempDataManager* temp = TempDataManager::instance();
    const std::optional<std::string>& key = temp && temp->battleTempData ? temp->battleTempData->key : std::nullopt;
    if (!key) {
        throw InvalidOperationError("The battle has no key from the server.");
    }
    Bytes sealed = CryptoAES::Encrypt(detail.SerializeAsString(), *key);
    request.set_detail(std::string(sealed.begin(), sealed.end()));
    return request;
}

void BattleResultUpload::ApplyReply(const proto::BattleFinishedResp& reply, bool won) {
    WorkDataManager* work = WorkDataManager::instance();
    if (!work || !work->mapWorkData || !work->battleWorkData || !work->shipWorkData) {
        Log::Error("[BattleResultUpload] no work data to take the reply");
        return;
    }
    work->battleWorkData->battleResult = std::make_shared<BattleWorkData::BattleResult>(reply, *work->shipWorkData);
    work->mapWorkData->nextMapInfo = work->mapWorkData->MakeMapInfo(reply.mapinfo());
    work->mapWorkData->UnlockNewMap();
    TempDataManager* temp = TempDataManager::instance();
    if (won && temp && temp->mapTempData && work->itemWorkData) {
        // A quarter of the cost, rounded down, was taken on entering; a win takes the rest.
        if (std::shared_ptr<const Point> stage = temp->mapTempData->GetBattleStageData()) {
            int32_t cost = stage->CostItemNum;
            work->itemWorkData->ChangeItemAmount(stage->CostItemId, cost / 4 - cost);
        }
    }
}

Observable<Signal> BattleResultUpload::Send(GameManagerInstance& manager) {
    GameManagerInstance* source = &manager;
    return Rx::Defer([source]() -> Observable<Signal> {
        replied = false;
        TempDataManager* temp = TempDataManager::instance();
        if (!temp || !temp->mapTempData || !temp->battleTempData) {
            return Rx::Throw<Signal>(InvalidOperationError("No map state to upload the battle with."));
        }
        proto::BattleDetail detail = source->GenerateDetail(temp->mapTempData->battleStageId);
        proto::BattleResultReq request = GenerateResult(detail);
        temp->battleTempData->battleDetail = detail;
        const bool won = detail.isclear();
        // The same request, byte for byte, for every attempt.
        auto reply = RpcManager::Send(RpcManager::Factory(&proto::SpecialAuth::Stub::PrepareAsyncBattleFinished,
                                                          std::move(request), TutorialStep()));
        return reply
            .SelectMany([won](const proto::BattleFinishedResp& answer) {
                ApplyReply(answer, won);
                replied = true;
                return SendMessages(answer);
            })
            .AsSignal();
    });
}

} // namespace zorvan
