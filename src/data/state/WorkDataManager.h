#pragma once

#include "data/model/EquipmentWorkData.h"
#include "data/model/ShipWorkData.h"
#include "data/state/fleet/DeckWorkData.h"
#include "data/state/fleet/ExpeditionWorkData.h"
#include "data/state/map/BattleWorkData.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/port/MessageWorkData.h"
#include "data/state/shop/ItemWorkData.h"
#include "data/state/shop/MailWorkData.h"
#include "data/state/shop/MissionDetailDataModel.h"
#include "data/state/shop/ShopWorkData.h"
#include "data/state/story/StoryWorkData.h"
#include "data/state/title/FriendWorkData.h"
#include "data/state/title/PlayerWorkData.h"
#include "engine/scene/Reflection.h"
#include "framework/KerzoSingletonComponent.h"
#include "protocol/common/common.pb.h"
#include "protocol/player/flag.pb.h"

#include <google/protobuf/repeated_ptr_field.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace zorvan {

/// The client's mirror of the server's state for the run, one object per feature, built empty by `Initialize`
/// (after each login) and changed piecewise after successful calls. Every granted thing enters through
/// `OnRecieveItemEntities`. Objects that screens still hold when `Initialize` replaces them stay readable, their
/// timers stopped.
class WorkDataManager : public Kerzo::SingletonComponent<WorkDataManager> {
public:
    enum class eShipState : int32_t { Idle = 0, Combat = 1, Expedition = 2 };

    bool isInitialized() const { return initialized; }

    std::shared_ptr<PlayerWorkData> playerWorkData;
    std::shared_ptr<DeckWorkData> deckWorkData;
    std::shared_ptr<ShipWorkData> shipWorkData;
    std::shared_ptr<MapWorkData> mapWorkData;
    std::shared_ptr<ItemWorkData> itemWorkData;
    std::shared_ptr<BattleWorkData> battleWorkData;
    std::shared_ptr<FriendWorkData> friendWorkData;
    std::shared_ptr<MailWorkData> mailWorkData;
    std::shared_ptr<StoryWorkData> storyWorkData;
    std::shared_ptr<ExpeditionWorkData> expeditionWorkData;
    std::shared_ptr<MessageWorkData> messageWorkData;
    std::shared_ptr<ShopWorkData> shopWorkData;
    std::shared_ptr<EquipmentWorkData> equipmentWorkData;
    MissionWorkDict missionWorkDict;

    /// Every work data object anew and empty.
    virtual void Initialize();
    /// Applies a grant: ships first, then the rest in their order. A ship already owned, or a duplicate credited
    /// as an item, adds no ship, and the entries after it are still applied. Returns the short messages the new
    /// ships brought.
    std::vector<proto::MessageEntity>
    OnRecieveItemEntities(const google::protobuf::RepeatedPtrField<proto::ItemEntity>& items);
    /// What a reply's headers say of AP (`GameDefine::AP_ID`) or SP (`GameDefine::SP_ID`): the time of the
    /// server's last update first, then the counter, then the item's amount. Nothing before `Initialize`.
    void SyncStamina(int32_t itemId, int32_t amount, int64_t lastUpdate);
    /// On the sortie of the map in progress, else on a running or finished expedition, else idle.
    eShipState GetShipState(int32_t shipId) const;
    bool IsInDeck(int32_t shipId) const;

    static void Reflect(TypeBuilder<WorkDataManager>& type) {}

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void StopTimers();
    void ApplyItem(const proto::ItemEntity& entry, std::vector<proto::MessageEntity>& messages);

    bool initialized = false;
};

} // namespace zorvan
