#pragma once

#include "core/EnumNames.h"
#include "core/SerialDisposable.h"
#include "data/model/ShipData.h"
#include "engine/scene/Reflection.h"

#include <memory>

namespace zorvan {

class Image;
class Label;

/// The parts every fleet ship plate shows of its ship: picture, name, level, cost, hull class and rarity frame, and
/// the marks of a busy ship. Each part is optional; a plate without a ship hides them all.
class FleetShipParts : public Component {
public:
    ZORVAN_NESTED_ENUM(ePicture, int32_t, Icon = 0, Face = 1);

    Ref<Image> picture;
    ePicture pictureKind = ePicture::Icon;
    Ref<Label> nameLabel;
    Ref<Label> levelLabel;
    Ref<Label> costLabel;
    Ref<Image> typeIcon;
    Ref<Image> rarityFrame;
    Ref<Object> combatMark;
    Ref<Object> expeditionMark;
    /// The attribute labels and values; the two labels read the air names for a carrier.
    Ref<Label> gunPowerLabel;
    Ref<Label> torpedoLabel;
    Ref<Label> armorValue;
    Ref<Label> gunPowerValue;
    Ref<Label> torpedoValue;
    Ref<Label> antiAirValue;

    /// Draws `ship`; `setMark` shows the busy marks, never for the support ship, whose cost reads 0.
    void Show(const std::shared_ptr<ShipWorkData::ShipData>& ship, bool setMark, bool isSupport);
    /// Fills the attribute labels with the ship's totals.
    void ShowAttr(const std::shared_ptr<ShipWorkData::ShipData>& ship);
    /// Asks for the ship's picture; only the last one asked for lands, and a missing one leaves it transparent.
    /// With `keepShown` the picture on show stays until the new one lands, so a redraw does not blink.
    void LoadPicture(const std::shared_ptr<ShipWorkData::ShipData>& ship, bool keepShown = false);

    static void Reflect(TypeBuilder<FleetShipParts>& type);

private:
    SerialDisposable pictureLoad;
};

} // namespace zorvan
