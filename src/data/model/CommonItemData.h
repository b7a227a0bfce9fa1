#pragma once

#include "framework/GameDefine.h"
#include "protocol/common/common.pb.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zorvan {

/// One thing the player receives or pays: its kind, master id and amount. For a ship that arrived as a duplicate,
/// `shipItemId` is the item it was credited as.
class CommonItemData {
public:
    CommonItemData() = default;
    explicit CommonItemData(const proto::ItemEntity& itemEntity);
    CommonItemData(GameDefine::eAwardType type, int id, int num);
    virtual ~CommonItemData() = default;

    GameDefine::eAwardType type{};
    int32_t id = 0;
    int32_t num = 0;
    int32_t shipItemId = 0;
};

/// One day of a login bonus panel.
class LoginBonusData : public CommonItemData {
public:
    using CommonItemData::CommonItemData;
    int32_t bonusId = 0;
};

/// One material of a reinforcement with the amount it needs.
class ReinforcementItemData : public CommonItemData {
public:
    using CommonItemData::CommonItemData;
    int32_t numNeed = 0;
};

/// What an item plate shows for an entry: the icon to load (none for no picture), the rarity, and whether the
/// bottom panel shows the rarity stars (ships and equipment) or the amount; none leaves the panel as it is.
struct ItemPlateLook {
    std::optional<std::string> iconPath;
    int rarity = 0;
    std::optional<bool> showsRarity;
};

/// The look of `entry` from its master row: equipment by its image number, items by id, a package by its first
/// `ItemPackage` row, a ship by its face picture 00. A missing row gives no icon and rarity 0.
ItemPlateLook GetItemPlateLook(const CommonItemData& entry);

} // namespace zorvan
