/*
 * Builds the client's copy of the server state, applies grants and stamina updates to it, and
 * answers where a ship is in use. Initialize must run before grants are applied, because it
 * creates and cross-links the objects that the other methods work on. A grant list is sorted with
 * ships in front and then goes entry by entry through ApplyItem, which changes the matching object
 * and collects messages. The state queries only read.
 */
#include "data/state/WorkDataManager.h"

#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "data/model/ShipData.h"
#include "framework/GameDefine.h"

#include <algorithm>

namespace zorvan {

void WorkDataManager::Init() {
    GetWorld().DontDestroyOnLoad(GetObject());
}

void WorkDataManager::OnDestroy() {
    StopTimers();
}

// The null checks matter on the first Initialize and when the component is destroyed without one,
// as no objects exist then.
void WorkDataManager::StopTimers() {
    if (playerWorkData) {
        playerWorkData->StopUpdate();
    }
    if (messageWorkData) {
        messageWorkData->StopTimers();
    }
}

void WorkDataManager::Initialize() {
    // Has to precede the assignments below: afterwards the old objects, which screens may still
    // hold, can no longer be reached from here to stop their timers.
    StopTimers();
    playerWorkData = std::make_shared<PlayerWorkData>();
    deckWorkData = std::make_shared<DeckWorkData>();
    shipWorkData = std::make_shared<ShipWorkData>();
    equipmentWorkData = std::make_shared<EquipmentWorkData>(shipWorkData);
    // Ships and equipment refer to each other, so one is built first and receives its partner
    // afterwards. Maps with expeditions and items with the player are joined in the same way,
    // which fixes the order of these lines.
    shipWorkData->LinkEquipment(equipmentWorkData);
    expeditionWorkData = std::make_shared<ExpeditionWorkData>();
    mapWorkData = std::make_shared<MapWorkData>(shipWorkData, expeditionWorkData);
    expeditionWorkData->LinkMaps(mapWorkData);
    itemWorkData = std::make_shared<ItemWorkData>(playerWorkData);
    playerWorkData->LinkItems(itemWorkData);
    battleWorkData = std::make_shared<BattleWorkData>();
    friendWorkData = std::make_shared<FriendWorkData>(shipWorkData, playerWorkData);
    mailWorkData = std::make_shared<MailWorkData>();
    storyWorkData = std::make_shared<StoryWorkData>();
    messageWorkData = std::make_shared<MessageWorkData>(shipWorkData);
    shopWorkData = std::make_shared<ShopWorkData>();
    missionWorkDict.clear();
    // Set last, because GetShipState takes this flag as proof that the map and expedition objects
    // exist.
    initialized = true;
}

std::vector<proto::MessageEntity>
WorkDataManager::OnRecieveItemEntities(const google::protobuf::RepeatedPtrField<proto::ItemEntity>& items) {
    // Pointers avoid copying the entries; they stay valid because the list outlives this call.
    std::vector<const proto::ItemEntity*> ordered;
    for (const proto::ItemEntity& entry : items) {
        ordered.push_back(&entry);
    }
    // A skin can only be marked on a ship that is present, so a ship granted in the same list must
    // be applied before it. The stable variant keeps the order within both groups: item, ship A,
    // skin, ship B becomes ship A, ship B, item, skin.
    std::stable_partition(ordered.begin(), ordered.end(), [](const proto::ItemEntity* entry) {
        return entry->type() == static_cast<int32_t>(GameDefine::eAwardType::Ship);
    });
    std::vector<proto::MessageEntity> messages;
    for (const proto::ItemEntity* entry : ordered) {
        ApplyItem(*entry, messages);
    }
    return messages;
}

void WorkDataManager::SyncStamina(int32_t itemId, int32_t amount, int64_t lastUpdate) {
    if (!playerWorkData) {
        return;
    }
    if (itemId == GameDefine::AP_ID) {
        playerWorkData->lastUpdateDateTimeAP = lastUpdate;
        playerWorkData->ap.Set(amount);
    } else if (itemId == GameDefine::SP_ID) {
        playerWorkData->lastUpdateDateTimeSP = lastUpdate;
        playerWorkData->sp.Set(amount);
    } else {
        // Any other item leaves everything untouched, including its amount in the item data.
        return;
    }
    if (itemWorkData) {
        itemWorkData->SyncItemAmount(itemId, amount);
    }
}

// Expects the objects from Initialize to exist, as it uses them without checking. A type with no
// case here has no effect.
void WorkDataManager::ApplyItem(const proto::ItemEntity& entry, std::vector<proto::MessageEntity>& messages) {
    switch (static_cast<GameDefine::eAwardType>(entry.type())) {
    case GameDefine::eAwardType::Equipment:
        if (!entry.has_equipmentstatus()) {
            Log::Warning("[WorkDataManager] Granted Equipment[{}] comes without its piece; left out", entry.id());
            return;
        }
        equipmentWorkData->AddEquipment(entry.equipmentstatus());
        return;
    case GameDefine::eAwardType::Item:
        itemWorkData->ChangeItemAmount(entry.id(), entry.num());
        return;
    case GameDefine::eAwardType::Package:
        // A package entry changes nothing by itself.
        return;
    case GameDefine::eAwardType::Skin: {
        auto skin = MasterDataManager::instance().masterShipSkinData.Get(entry.id());
        auto ship = skin ? shipWorkData->GetShipData(skin->ShipId) : nullptr;
        if (ship) {
            // Only a skin already listed for the ship is switched to owned; an unknown skin or a
            // ship that is not present is passed over without a message.
            if (auto listed = ship->skinDict.find(entry.id()); listed != ship->skinDict.end()) {
                listed->second = true;
            }
        }
        return;
    }
    case GameDefine::eAwardType::Ship:
        // A zero shipitemid together with a ship status means a real new ship. Otherwise the entry
        // is credited as an item: shipitemid 7 with num 10 changes item 7 by 10 and adds no ship.
        if (entry.shipitemid() == 0 && entry.has_shipstatus()) {
            const int32_t shipId = entry.shipstatus().shipid();
            if (shipWorkData->HasShip(shipId)) {
                Log::Warning("[WorkDataManager] Granted Ship[{}] is owned already; the owned ship stays", shipId);
                return;
            }
            // The ship goes in before its messages are requested, as the message data was built on
            // this same ship data.
            shipWorkData->AddShip(entry.shipstatus());
            for (auto& message : messageWorkData->OnAddNewShip(shipId)) {
                messages.push_back(std::move(message));
            }
        } else {
            itemWorkData->ChangeItemAmount(entry.shipitemid(), entry.num());
        }
        return;
    }
}

WorkDataManager::eShipState WorkDataManager::GetShipState(int32_t shipId) const {
    // Id 0 names no ship and is answered without a search.
    if (shipId == 0 || !initialized) {
        return eShipState::Idle;
    }
    auto contains = [shipId](const DeckMembers& members) {
        return std::any_of(members.begin(), members.end(), [&](const auto& slot) { return slot.second == shipId; });
    };
    // HasInProgress returns the id of the running map, or 0 for none. Combat is tested before
    // expeditions and so wins if a ship appears in both.
    if (int32_t mapId = mapWorkData->HasInProgress(); mapId != 0) {
        if (contains(mapWorkData->allMapInfoDic.at(mapId)->members)) {
            return eShipState::Combat;
        }
    }
    for (const auto& expedition : expeditionWorkData->expeditionList) {
        // An expedition holds its ships until its state is Idle again, so a finished one still
        // counts.
        if (expedition->GetState() != eExpeditionState::Idle && contains(expedition->members)) {
            return eShipState::Expedition;
        }
    }
    return eShipState::Idle;
}

// Looks through every deck, not just a selected one, and stops at the first match. Before the deck
// data exists, no ship is in a deck.
bool WorkDataManager::IsInDeck(int32_t shipId) const {
    if (!deckWorkData) {
        return false;
    }
    for (const auto& [deckId, deck] : deckWorkData->deckDic) {
        if (!deck) {
            continue;
        }
        for (const auto& [slot, member] : deck->members) {
            if (member == shipId) {
                return true;
            }
        }
    }
    return false;
}

} // namespace zorvan
