#pragma once

#include "data/master/Story.h"
#include "data/model/Weather.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/GameDefine.h"
#include "protocol/common/common.pb.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

/// What one screen leaves for another during a run: the picks of the player, where to go next, what the last battle
/// unlocked, the weather. Never stored.
class CommonTempData {
public:
    enum class eShowType : int32_t { Rarity = 0, Cost = 1 };

    /// The screen id of the normal operation screen, where a story returns by default.
    static constexpr int32_t NormalOperation = 201;

    /// Sets `nextScreenId` back to the normal operation screen.
    void ResetNextScreenId() { nextScreenId = NormalOperation; }

    Weather weather;
    int32_t shipIdSelected = 0;
    float shipListCachedPosition = 0.0f;
    int32_t harborIdSelected = 0;
    std::shared_ptr<const Story> registerdStoryData;
    std::vector<proto::ItemEntity> recievedStoryItems;
    /// The screen id to open when the story being played ends.
    int32_t nextScreenId = NormalOperation;
    GameDefine::eShopType selectedShop = GameDefine::eShopType::Crystal;
    /// The shop table to open; -1 for none.
    int32_t selectedTable = -1;
    eShowType equipmentShowType = eShowType::Rarity;
    bool isShowAttr = false;
    std::optional<std::vector<std::string>> expeditionConditionTexts;
    int32_t currentExpeditionIndex = 0;
    /// The fleet member plate being dragged or pressed.
    Ref<Component> currentPlate;
    /// False for 5 s after the friend search or the support list was refreshed.
    bool canRefresh = true;
    bool isSelectSupport = false;
    int32_t currentEventId = 0;
    std::vector<int32_t> unlockMapList;
    std::vector<int32_t> unlockExpeditionList;
    std::optional<std::string> currentInputAccountName;
    bool isJumpFromEvent = false;
};

} // namespace zorvan
