/*
 * Decides which short messages reach the inbox and files them there. Each trigger check reads rows
 * of the message table, keeps those that suit its event, and hands them to Deliver, which stores
 * the message and builds the entity to report. messageList is what prevents repeats, so the
 * login's messages have to be in it before a check runs, or old ones would be delivered again. Map
 * clears and time checks end with the special characters, whose love threshold is not tested.
 */
#include "data/state/port/MessageWorkData.h"

#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "data/model/ShipData.h"
#include "data/state/port/SpecialCharaManager.h"
#include "framework/Utility.h"

#include <chrono>

namespace zorvan {

namespace {

constexpr auto RefreshInterval = std::chrono::minutes(30);

bool InPeriod(const ShortMessage& row) {
    return Utility::IsInPeriod(row.TriggerStartTime, row.TriggerEndTime);
}

void Append(std::vector<proto::MessageEntity>& to, std::vector<proto::MessageEntity> more) {
    for (auto& entity : more) {
        to.push_back(std::move(entity));
    }
}

} // namespace

MessageWorkData::MessageData::MessageData(const ShortMessage& row, int64_t sentTime, bool isOpened)
    : Id(row.Id), ShipId(row.ShipId), Title(row.Title), Content(row.Content), sentTime(sentTime), isOpened(isOpened) {
    if (auto ship = MasterDataManager::instance().masterShipData.Get(row.ShipId)) {
        ShipName = ship->ShipName;
    }
}

// The callers take null as not owned, which also covers ship data that is gone.
std::shared_ptr<ShipWorkData::ShipData> MessageWorkData::OwnedShip(int32_t shipId) const {
    auto owned = ships.lock();
    return owned ? owned->GetShipData(shipId) : nullptr;
}

std::vector<SpecialChara> MessageWorkData::SpecialCharacters() {
    auto* manager = SpecialCharaManager::Instance();
    // Without the manager the checks go on with an empty list, so the ships' own messages are
    // still delivered.
    return manager ? manager->charaList : std::vector<SpecialChara>{};
}

std::optional<proto::MessageEntity> MessageWorkData::Deliver(const ShortMessage& row, int64_t sentTime) {
    if (messageList.contains(row.Id)) {
        return std::nullopt;
    }
    // Both containers share this one object, so a change to it, such as setting isOpened, shows in
    // the list and in the ship's group alike.
    auto message = std::make_shared<MessageData>(row, sentTime, false);
    messageList.try_emplace(row.Id, message);
    messageListGroupedByShip[row.ShipId].push_back(message);
    proto::MessageEntity entity;
    entity.set_messageid(row.Id);
    entity.set_senttime(sentTime);
    entity.set_isopen(false);
    return entity;
}

void MessageWorkData::OnRecieveData(const google::protobuf::RepeatedPtrField<proto::MessageEntity>& list) {
    auto& rows = MasterDataManager::instance().masterMessageData;
    for (const proto::MessageEntity& entity : list) {
        auto row = rows.Get(entity.messageid());
        // A repeated id keeps its first sent time and opened flag. Nothing is cleared here, so a
        // second call only adds messages.
        if (!row || messageList.contains(row->Id)) {
            continue;
        }
        auto message = std::make_shared<MessageData>(*row, entity.senttime(), entity.isopen());
        messageList.try_emplace(row->Id, message);
        messageListGroupedByShip[row->ShipId].push_back(message);
    }
}

std::vector<proto::MessageEntity> MessageWorkData::OnAddNewShip(int32_t shipId) {
    std::vector<proto::MessageEntity> delivered;
    const int64_t now = Utility::GetClientTimeStamp();
    auto rows = MasterDataManager::instance().masterMessageData.Table().Where("ShipId", "=", int64_t{shipId});
    for (const auto& row : rows.ToList()) {
        // A row with a love threshold or a map trigger is left to the other checks.
        if (row->TriggerLp == 0 && row->TriggerMapId == 0 && !messageList.contains(row->Id) && InPeriod(*row)) {
            if (auto entity = Deliver(*row, now)) {
                delivered.push_back(*entity);
            }
        }
    }
    return delivered;
}

std::vector<proto::MessageEntity> MessageWorkData::OnLpChanged(int32_t shipId, int32_t lp) {
    std::vector<proto::MessageEntity> delivered;
    const int64_t now = Utility::GetClientTimeStamp();
    auto rows = MasterDataManager::instance().masterMessageData.Table().Where("ShipId", "=", int64_t{shipId});
    for (const auto& row : rows.ToList()) {
        // Reaching the threshold exactly is enough: at lp 50 a row with TriggerLp 50 is delivered
        // and one with 51 is not. Lower thresholds are tested again too, so a message whose period
        // has since begun is caught up here.
        if (row->TriggerMapId == 0 && row->TriggerLp <= lp && !messageList.contains(row->Id) && InPeriod(*row)) {
            if (auto entity = Deliver(*row, now)) {
                delivered.push_back(*entity);
            }
        }
    }
    return delivered;
}

std::vector<proto::MessageEntity> MessageWorkData::OnMapCleared(int32_t mapId) {
    std::vector<proto::MessageEntity> delivered;
    const int64_t now = Utility::GetClientTimeStamp();
    auto rows = MasterDataManager::instance().masterMessageData.Table().Where("TriggerMapId", "=", int64_t{mapId});
    for (const auto& row : rows.ToList()) {
        auto ship = OwnedShip(row->ShipId);
        if (ship && ship->loveIndex >= row->TriggerLp) {
            // Deliver alone guards against repeats here: when the map is cleared again, the row is
            // already in the inbox and adds nothing to the result.
            if (auto entity = Deliver(*row, now)) {
                delivered.push_back(*entity);
            }
        }
    }
    Append(delivered, CheckSpecialMessages(SpecialCharacters(), mapId));
    return delivered;
}

std::vector<proto::MessageEntity> MessageWorkData::CheckTriggerTimeMessage() {
    // The timer's callback holds a plain pointer to needRefresh. It tests this weak token first,
    // so a callback that outlives the object writes nothing.
    std::weak_ptr<bool> alive = lifetime;
    bool* flag = &needRefresh;
    // Setting a new timer replaces the wait of an earlier check, so the 30 minutes count from the
    // latest one. needRefresh is not tested in this method; the caller has to look at it before
    // calling.
    refreshTimer.Set(Rx::Timer(std::chrono::duration_cast<Scheduler::Duration>(RefreshInterval), Scheduler::Unscaled())
                         .Subscribe([alive, flag](const int64_t&) {
                             if (!alive.expired()) {
                                 *flag = true;
                             }
                         }));
    needRefresh = false;

    std::vector<proto::MessageEntity> delivered;
    const int64_t now = Utility::GetClientTimeStamp();
    for (const auto& row : MasterDataManager::instance().masterMessageData.Table().ToList()) {
        // Rows with a map trigger are skipped because they belong to OnMapCleared.
        if (row->TriggerMapId != 0 || messageList.contains(row->Id)) {
            continue;
        }
        auto ship = OwnedShip(row->ShipId);
        if (ship && ship->loveIndex >= row->TriggerLp && InPeriod(*row)) {
            if (auto entity = Deliver(*row, now)) {
                delivered.push_back(*entity);
            }
        }
    }
    Append(delivered, CheckSpecialMessages(SpecialCharacters(), std::nullopt));
    return delivered;
}

std::vector<proto::MessageEntity> MessageWorkData::CheckSpecialMessages(const std::vector<SpecialChara>& charaList,
                                                                        std::optional<int32_t> mapId) {
    std::vector<proto::MessageEntity> delivered;
    const int64_t now = Utility::GetClientTimeStamp();
    auto& table = MasterDataManager::instance().masterMessageData;
    for (const SpecialChara& chara : charaList) {
        for (const auto& row : table.Table().Where("ShipId", "=", int64_t{chara.id}).ToList()) {
            // No map becomes 0, the TriggerMapId of rows without a map trigger, so one comparison
            // serves both uses: none takes rows with 0, and map 12 takes rows with 12.
            if (messageList.contains(row->Id) || !InPeriod(*row) || row->TriggerMapId != mapId.value_or(0)) {
                continue;
            }
            if (auto entity = Deliver(*row, now)) {
                delivered.push_back(*entity);
            }
        }
    }
    return delivered;
}

} // namespace zorvan
