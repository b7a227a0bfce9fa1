#pragma once

#include "data/master/Equipment.h"
#include "engine/animation/Tween.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <array>
#include <memory>
#include <string>

namespace zorvan {

class CanvasGroup;
class Image;
class Label;
class RarityController;
class UITweenSequence;

/// An exhibited piece of equipment and its loaded icon, or none.
struct EquipmentDataWithSprite {
    std::shared_ptr<const Equipment> masterData;
    std::shared_ptr<const SpriteAsset> sprite;
};

/// One plate of the equipment gacha's exhibition: icon, name, rarity, type and weapon kind, and four lines that
/// show a weapon's base attributes and its weapon properties by turns, four seconds each.
class EquipmentGachaExhibitPlate : public Component {
public:
    Ref<Image> icon;
    Ref<Image> rarityBackground;
    Ref<Image> rarityFrame;
    Ref<RarityController> rarity;
    Ref<Label> equipmentName;
    std::vector<Ref<Label>> attrLabel;
    std::vector<Ref<Label>> attr;
    Ref<Image> equipmentTypeIcon;
    /// By the equipment type.
    std::vector<std::shared_ptr<const SpriteAsset>> equipmentTypeSprites;
    Ref<Label> weaponType;
    Ref<Label> damageType;
    Ref<UITweenSequence> uiAnimation;
    /// Faded by the cross-fade of the lines.
    Ref<CanvasGroup> canvasGroup;

    void SetData(const EquipmentDataWithSprite& d);
    void SetBaseAttr();
    void SetProperty();
    const EquipmentDataWithSprite& Data() const { return data; }

    /// The weapon property lines of `row`: power factor, reload (seconds), hit and critical rate.
    static std::array<std::pair<std::string, std::string>, 4> Properties(const Equipment& row);
    /// The caption of a weapon kind; none for a kind outside the table.
    static std::optional<std::string> WeaponTypeText(DamageType type);

    static void Reflect(TypeBuilder<EquipmentGachaExhibitPlate>& type);

private:
    void SetLine(size_t index, const std::string& label, const std::string& value);

    EquipmentDataWithSprite data;
    Sequence sequence;
};

} // namespace zorvan
