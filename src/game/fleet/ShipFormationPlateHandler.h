#pragma once

#include "core/Subject.h"
#include "data/state/fleet/DeckTempData.h"
#include "engine/render/SpriteAsset.h"
#include "game/fleet/ShipDeckPlateControlBase.h"

#include <memory>
#include <vector>

namespace zorvan {

class FleetShipParts;
class Image;
class ShipFormationPlateEquipmentSlotHandler;

/// A member plate of the formation screen. It shows the ship's attributes or its equipment, as the screen's
/// information switch says, and the flagship mark while it sits in slot 1.
class ShipFormationPlateHandler : public ShipDeckPlateControlBase {
public:
    Ref<FleetShipParts> parts;
    Ref<Image> _frame;
    std::shared_ptr<const SpriteAsset> _supportFrame;
    std::shared_ptr<const SpriteAsset> _normalFrame;
    std::vector<Ref<ShipFormationPlateEquipmentSlotHandler>> _equipmentSlotHandlers;
    Ref<Object> _supportLabel;
    Ref<Object> _supportIcon;
    Ref<Object> _equipmentGroup;
    Ref<Object> _attrGroup;
    Ref<Object> _flagShipMark;
    Ref<Image> _gunPowerIcon;
    Ref<Image> _torpedoIcon;
    std::shared_ptr<const SpriteAsset> _gun;
    std::shared_ptr<const SpriteAsset> _airAttack;
    std::shared_ptr<const SpriteAsset> _torpedo;
    std::shared_ptr<const SpriteAsset> _airTorpedo;
    Subject<DeckTempData::eInfoMode> _mode;

    /// Once, by the screen: the groups follow `_mode`, the flagship mark follows the slot number.
    void InitSubject();
    void SetUI() override;
    void SetAttrInfo();
    void SwitchInfo();
    void OnClick();
    void OnLongClick();

    static void Reflect(TypeBuilder<ShipFormationPlateHandler>& type);

private:
    void ApplyMode(DeckTempData::eInfoMode mode);
    bool subscribed = false;
};

} // namespace zorvan
