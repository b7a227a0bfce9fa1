#pragma once

#include "data/model/EquipmentData.h"
#include "data/model/ShipData.h"
#include "engine/animation/Tween.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <vector>

namespace zorvan {

class Image;
class Label;

/// One equipment slot of a ship: while empty, the kinds it takes (a slot of two kinds fades between their icons);
/// once fitted, the piece with its rarity, icon, name, level and bonuses.
class ShipDetailEquipSlot : public Component {
public:
    enum class eState : int32_t { Empty = 0, Equiped = 1 };

    static constexpr const char* STATUS_TEXT_FORMAT = "{0}:+{1}";
    /// Each fade of a two-kind slot's icon.
    static constexpr float FadeSeconds = 1.5f;

    Ref<Label> slotTypeLabel;
    Ref<Label> slotTypeENLabel;
    Ref<Label> equipNameLabel;
    std::vector<Ref<Label>> attributes;
    Ref<Label> level;
    Ref<Object> levelFrame;
    Ref<Image> equipIcon;
    /// The slot kind pictures in the order of `EquipSlotClass::All`.
    std::vector<std::shared_ptr<const SpriteAsset>> equipTypeIcon;
    Ref<Image> equipFrame;
    std::vector<std::shared_ptr<const SpriteAsset>> equipFrameSprites;
    Ref<Image> equipRarityFrame;
    std::vector<std::shared_ptr<const SpriteAsset>> equipRarityFrameSprites;
    std::vector<Ref<Object>> rarity;
    Ref<Object> defaultTr;
    Ref<Object> equipTr;

    eState currentState = eState::Empty;
    /// The piece shown while fitted.
    std::shared_ptr<EquipmentWorkData::EquipmentData> data;

    void SetData(const ShipWorkData::ShipData::SlotInfo& slotInfo);
    void SetData(std::shared_ptr<EquipmentWorkData::EquipmentData> equipData);
    /// Stops the fading between two kinds.
    void StopSequence();
    bool IsAlternating() const { return iconTweenSequence.IsActive(); }

    static void Reflect(TypeBuilder<ShipDetailEquipSlot>& type);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<const SpriteAsset> KindIcon(EquipSlot kind) const;

    Sequence iconTweenSequence;
    Disposable iconLoad;
};

} // namespace zorvan
