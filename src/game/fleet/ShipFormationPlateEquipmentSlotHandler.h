#pragma once

#include "data/model/ShipData.h"
#include "engine/animation/Tween.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <vector>

namespace zorvan {

class Image;
class Label;

/// One equipment slot on a formation plate: the fitted piece with its rarity, or the kind the empty slot takes. An
/// empty slot that takes two kinds fades between their icons.
class ShipFormationPlateEquipmentSlotHandler : public Component {
public:
    Ref<Object> _emptyGroup;
    Ref<Object> _equipedGroup;
    Ref<Image> _equipmentIcon;
    Ref<Image> _equipBackground;
    Ref<Image> _equipRarityFrame;
    Ref<Label> _equipmentTypeText;
    Ref<Image> _equipmentTypeIcon;
    /// One icon per slot kind, in the fixed order of the kinds.
    std::vector<std::shared_ptr<const SpriteAsset>> _equipTypeIcon;
    /// The picture number last asked for.
    int32_t equipId = 0;

    void SetEmptyData(const ShipWorkData::ShipData::SlotInfo& slotInfo);
    void SetEquipedData(const EquipmentWorkData::EquipmentData& equipData);

    static void Reflect(TypeBuilder<ShipFormationPlateEquipmentSlotHandler>& type);

private:
    std::shared_ptr<const SpriteAsset> KindIcon(EquipSlot kind) const;
    void StopSequence();

    Sequence _iconTweenSequence;
};

} // namespace zorvan
