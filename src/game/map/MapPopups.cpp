/*
 * Fills the contents shown inside the map's popup frames. The drop list does the most work: it
 * turns a point's drop numbers into lists sorted by rarity and spreads them over a fixed set of
 * plates made once. The other contents write values to labels, either handed in by the caller or,
 * for the revive question, read from the current game state. A label or plate that isn't there is
 * skipped and the rest is still filled.
 */
#include "game/map/MapPopups.h"

#include "core/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/model/CommonItemData.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/MapMasterData.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/shop/ItemWorkData.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "ui/items/CommonItemPlate.h"

#include <fmt/format.h>

namespace zorvan {

// Registers the panels and the plate template; the plates themselves are made from these in
// CreateOrSetPlate.
void StageInfoPopup::Reflect(TypeBuilder<StageInfoPopup>& type) {
    type.Field("_itemPanel", &StageInfoPopup::_itemPanel)
        .Field("_equipPanel", &StageInfoPopup::_equipPanel)
        .Field("_shipPanel", &StageInfoPopup::_shipPanel)
        .Field("_plateTemplate", &StageInfoPopup::_plateTemplate);
}

// Turns the three drop numbers into lists of id, rarity and award type, leaving out ids that have
// no master row. The type lets items and packages share one list. Their ids are collected apart
// because the same number can occur in both: item rows 7, 7, 9 and a package row 7 give three
// entries, items 7 and 9 and package 7.
StageInfoPopup::Drops StageInfoPopup::CollectDrops(int32_t itemDrop, int32_t equipDrop, int32_t shipDrop) {
    auto& master = MasterDataManager::instance();
    Drops drops;
    std::vector<int32_t> itemIds;
    std::vector<int32_t> packageIds;
    for (const auto& row : MapMasterData::GetItemDrops(itemDrop)) {
        if (row->ItemType == GameDefine::eAwardType::Item) {
            itemIds.push_back(row->ItemId);
        } else if (row->ItemType == GameDefine::eAwardType::Package) {
            packageIds.push_back(row->ItemId);
        }
    }
    for (int32_t id : LaneMapRules::DistinctIds(itemIds)) {
        if (auto item = master.masterItemData.Get(id)) {
            drops.items.push_back({id, item->Rarity, static_cast<int32_t>(GameDefine::eAwardType::Item)});
        }
    }
    for (int32_t id : LaneMapRules::DistinctIds(packageIds)) {
        // The entry's rarity is that of the first row found for the package.
        auto package = master.FirstPackageRow(id);
        if (package) {
            drops.items.push_back({id, package->Rarity, static_cast<int32_t>(GameDefine::eAwardType::Package)});
        }
    }
    // Sorted only after the packages have joined, so both kinds are ranked together instead of the
    // packages trailing behind the items.
    LaneMapRules::SortByRarity(drops.items);
    std::vector<int32_t> equipmentIds;
    for (const auto& row : MapMasterData::GetEquipmentDrops(equipDrop)) {
        equipmentIds.push_back(row->EquipmentId);
    }
    for (int32_t id : LaneMapRules::DistinctIds(equipmentIds)) {
        if (auto equipment = master.masterEquipmentData.Get(id)) {
            drops.equipment.push_back({id, equipment->Rarity, static_cast<int32_t>(GameDefine::eAwardType::Equipment)});
        }
    }
    LaneMapRules::SortByRarity(drops.equipment);
    // A ship listed twice is shown twice: the table gives it two chances.
    for (const auto& row : MapMasterData::GetShipDrops(shipDrop)) {
        // An id of 0 is passed over before the master data is asked.
        if (row->ShipId == 0) {
            continue;
        }
        if (auto ship = master.masterShipData.Get(row->ShipId)) {
            drops.ships.push_back({row->ShipId, ship->Rarity, static_cast<int32_t>(GameDefine::eAwardType::Ship)});
        }
    }
    LaneMapRules::SortByRarity(drops.ships);
    return drops;
}

// Makes the plates on the first call and only refills them afterwards, so one popup can serve
// point after point.
void StageInfoPopup::CreateOrSetPlate(int32_t id) {
    if (!isCreated) {
        // Without a panel no plates are made and its list stays empty, which later leaves nothing
        // to fill. A plate that couldn't be built is still added as null, so an index in the list
        // matches the position in the panel.
        auto make = [this](const Ref<RectTransform>& panel, int count, std::vector<Ref<CommonItemPlate>>& plates) {
            RectTransform* parent = panel.Get();
            for (int i = 0; parent && i < count; ++i) {
                Object* built = _plateTemplate.Instantiate(parent->GetObject());
                CommonItemPlate* plate = built ? built->GetComponent<CommonItemPlate>() : nullptr;
                // Empty until a point's drops fill it, also when the first point asked for has no row.
                if (plate) {
                    plate->SetData(CommonItemData(), true);
                }
                plates.emplace_back(plate);
            }
        };
        make(_itemPanel, ITEM_AMOUNT, _itemPlates);
        make(_equipPanel, ITEM_AMOUNT, _equipPlates);
        make(_shipPanel, SHIP_AMOUNT, _shipPlates);
        // Without this flag each opening would add another full set of plates to the panels.
        isCreated = true;
    }
    auto point = MasterDataManager::instance().masterPointData.Get(id);
    if (!point) {
        return;
    }
    Drops drops = CollectDrops(point->ItemDrop, point->EquipDrop, point->ShipDrop);
    // Goes over the plates, not the entries, so that drops of the previous point are cleared. With
    // five plates and three entries, plates 0 to 2 show drops and 3 and 4 are emptied; with seven
    // entries the last two aren't shown, so the sorting decides what is seen.
    auto fill = [](std::vector<Ref<CommonItemPlate>>& plates, const std::vector<LaneMapRules::DropEntry>& entries) {
        for (size_t i = 0; i < plates.size(); ++i) {
            CommonItemPlate* plate = plates[i].Get();
            if (!plate) {
                continue;
            }
            if (i < entries.size()) {
                plate->SetData(CommonItemData(static_cast<GameDefine::eAwardType>(entries[i].type), entries[i].id, 0),
                               true);
            } else {
                plate->SetData(CommonItemData(), true);
            }
        }
    };
    fill(_itemPlates, drops.items);
    fill(_equipPlates, drops.equipment);
    fill(_shipPlates, drops.ships);
}

void ConditionPopup::Reflect(TypeBuilder<ConditionPopup>& type) {
    type.Field("_message", &ConditionPopup::_message).Field("_conditionTexts", &ConditionPopup::_conditionTexts);
}

void ConditionPopup::SetMessage(const std::string& message) {
    if (Label* label = _message.Get()) {
        label->SetText(message);
    }
}

// Pairs texts and labels by index and stops at the shorter list: two texts for three labels write
// the first two.
void ConditionPopup::SetConditionText(const std::vector<std::string>& texts) {
    for (size_t i = 0; i < _conditionTexts.size() && i < texts.size(); ++i) {
        if (Label* label = _conditionTexts[i].Get()) {
            label->SetText(texts[i]);
        }
    }
}

void ScoutingPopup::Reflect(TypeBuilder<ScoutingPopup>& type) {
    type.Field("_hitIncrease", &ScoutingPopup::_hitIncrease)
        .Field("_buffBonusChance", &ScoutingPopup::_buffBonusChance);
}

// Both numbers are shown as percentages, but only the first carries a plus: 15 and 20 give "+ 15%"
// and "20%".
void ScoutingPopup::SetUI(int32_t hitIncrease, int32_t buffBonusChance) {
    if (Label* label = _hitIncrease.Get()) {
        label->SetText(fmt::format("+ {}%", hitIncrease));
    }
    if (Label* label = _buffBonusChance.Get()) {
        label->SetText(fmt::format("{}%", buffBonusChance));
    }
}

void AirSupremacyPopup::Reflect(TypeBuilder<AirSupremacyPopup>& type) {
    type.Field("_ownDurability", &AirSupremacyPopup::_ownDurability)
        .Field("_enemyDurability", &AirSupremacyPopup::_enemyDurability)
        .Field("_ownSpeed", &AirSupremacyPopup::_ownSpeed)
        .Field("_enemySpeed", &AirSupremacyPopup::_enemySpeed);
}

// `value` is signed, with 0 as the even state; MapPopupManager has already taken off the 50. The
// rules give one text and one colour per side, and durability and speed both show them.
void AirSupremacyPopup::SetUI(int32_t value) {
    LaneMapRules::AirEffect effect = LaneMapRules::AirSupremacyEffect(value);
    const auto& colors = GameDefine::FontColors();
    auto show = [&colors](const Ref<Label>& ref, const std::string& text, int color) {
        Label* label = ref.Get();
        if (!label) {
            return;
        }
        label->SetText(text);
        // The colour is a key into the font colour table. For a key that isn't in it the label
        // gets the new text but keeps the colour it had.
        if (auto found = colors.find(color); found != colors.end()) {
            label->color = Color{found->second.r, found->second.g, found->second.b, found->second.a};
        }
    };
    show(_ownDurability, effect.own, effect.ownColor);
    show(_ownSpeed, effect.own, effect.ownColor);
    show(_enemyDurability, effect.enemy, effect.enemyColor);
    show(_enemySpeed, effect.enemy, effect.enemyColor);
}

void RevivePopup::Reflect(TypeBuilder<RevivePopup>& type) {
    type.Field("_current", &RevivePopup::_current)
        .Field("_next", &RevivePopup::_next)
        .Field("_message", &RevivePopup::_message);
}

// Takes no arguments and reads the state afresh, so it has to be called on each opening to show
// current numbers. Missing item or map data counts as 0.
void RevivePopup::SetUI() {
    WorkDataManager* work = WorkDataManager::instance();
    int32_t held = work && work->itemWorkData ? work->itemWorkData->GetItemAmount(GameDefine::REVIVAL_ITEM_ID) : 0;
    int32_t left = work && work->mapWorkData && work->mapWorkData->currentMapInfo
                       ? work->mapWorkData->currentMapInfo->reviveLeftTimes
                       : 0;
    if (Label* label = _current.Get()) {
        label->SetText(std::to_string(held));
    }
    if (Label* label = _next.Get()) {
        // The amount after one item is used: with 3 held, the labels read 3 and 2.
        label->SetText(std::to_string(held - 1));
    }
    if (Label* label = _message.Get()) {
        // The number put into the text is the map's count of revives left, which is separate from
        // the items held.
        label->SetText(Format(TextLookup::Get("map0013"), left));
    }
}

} // namespace zorvan
