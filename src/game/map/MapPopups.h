#pragma once

#include "engine/canvas/ItemTemplate.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "game/map/LaneMapRules.h"

#include <string>
#include <vector>

namespace zorvan {

class CommonItemPlate;
class Label;
class Object;

/// The possible drops of a stage: items, equipment and ships, each ordered by rarity.
class StageInfoPopup : public Component {
public:
    static constexpr int ITEM_AMOUNT = 8;
    static constexpr int SHIP_AMOUNT = 16;

    Ref<RectTransform> _itemPanel;
    Ref<RectTransform> _equipPanel;
    Ref<RectTransform> _shipPanel;
    ItemTemplate _plateTemplate;
    std::vector<Ref<CommonItemPlate>> _itemPlates;
    std::vector<Ref<CommonItemPlate>> _equipPlates;
    std::vector<Ref<CommonItemPlate>> _shipPlates;
    bool isCreated = false;

    void CreateOrSetPlate(int32_t id);

    /// What the plates of a point show, by the drop tables; equal rarities keep their table order.
    struct Drops {
        std::vector<LaneMapRules::DropEntry> items;
        std::vector<LaneMapRules::DropEntry> equipment;
        std::vector<LaneMapRules::DropEntry> ships;
    };
    static Drops CollectDrops(int32_t itemDrop, int32_t equipDrop, int32_t shipDrop);

    static void Reflect(TypeBuilder<StageInfoPopup>& type);
};

/// The sortie conditions of a stage, one label each.
class ConditionPopup : public Component {
public:
    Ref<Label> _message;
    std::vector<Ref<Label>> _conditionTexts;

    void SetMessage(const std::string& message);
    void SetConditionText(const std::vector<std::string>& texts);

    static void Reflect(TypeBuilder<ConditionPopup>& type);
};

/// What scouting gives in the battle: the hit bonus and the chance of a surprise attack.
class ScoutingPopup : public Component {
public:
    Ref<Label> _hitIncrease;
    Ref<Label> _buffBonusChance;

    void SetUI(int32_t hitIncrease, int32_t buffBonusChance);

    static void Reflect(TypeBuilder<ScoutingPopup>& type);
};

/// What air supremacy gives: own and enemy aircraft durability and launch speed, up or down.
class AirSupremacyPopup : public Component {
public:
    Ref<Label> _ownDurability;
    Ref<Label> _enemyDurability;
    Ref<Label> _ownSpeed;
    Ref<Label> _enemySpeed;

    void SetUI(int32_t value);

    static void Reflect(TypeBuilder<AirSupremacyPopup>& type);
};

/// The question before a revive: the repair items held now and after, and the revives left.
class RevivePopup : public Component {
public:
    Ref<Label> _current;
    Ref<Label> _next;
    Ref<Label> _message;

    void SetUI();

    static void Reflect(TypeBuilder<RevivePopup>& type);
};

} // namespace zorvan
