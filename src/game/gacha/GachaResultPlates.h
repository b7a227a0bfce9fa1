#pragma once

#include "core/SerialDisposable.h"
#include "data/master/Ship.h"
#include "data/model/EquipmentData.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <vector>

namespace zorvan {

class Image;
class Label;
class RarityController;
struct SpriteAsset;
class UITweenSequence;

/// One drawn ship on the result screen: her icon, type and stars; a ship owned already cross-fades with the
/// material she turned into.
class GachaResultShipPlate : public Component {
public:
    Ref<Image> shipIcon;
    Ref<Image> shipTypeIcon;
    Ref<Image> shipItem;
    Ref<Label> shipName;
    /// The word on a ship owned already, which came as her material.
    Ref<Object> duplicateTag;
    Ref<RarityController> rarity;
    /// The materials a ship owned already turns into, by item id from 4201.
    std::vector<std::shared_ptr<const SpriteAsset>> shipItemSprites;
    Ref<UITweenSequence> uiAnimation;

    void SetData(const std::shared_ptr<const Ship>& ship, int32_t shipItemId);

    static void Reflect(TypeBuilder<GachaResultShipPlate>& type);

private:
    void StartSwitch();

    int32_t itemId = 0;
    SerialDisposable iconLoad;
    Sequence iconTweenSequence;
};

/// One drawn piece of equipment on the result screen; a tap shows its details.
class GachaResultEquipPlate : public Component {
public:
    Ref<Image> icon;
    Ref<Image> iconFrame;
    Ref<Image> rarityFrame;
    /// The backgrounds and edges of the five rarities, from rarity 1.
    std::vector<std::shared_ptr<const SpriteAsset>> iconFrameSprites;
    std::vector<std::shared_ptr<const SpriteAsset>> rarityFrameSprites;
    Ref<Label> equipName;
    Ref<RarityController> rarity;
    Ref<UITweenSequence> uiAnimation;
    std::shared_ptr<EquipmentWorkData::EquipmentData> equipData;

    void SetData(std::shared_ptr<EquipmentWorkData::EquipmentData> data);
    void OnClick();
    /// Shows the piece again as the owned equipment now holds it.
    void Refresh();

    static void Reflect(TypeBuilder<GachaResultEquipPlate>& type);
};

} // namespace zorvan
