#pragma once

#include "engine/animation/Tween.h"
#include "engine/canvas/PointerEvents.h"
#include "game/fleet/ShipDeckPlateControlBase.h"

#include <functional>

namespace zorvan {

class FleetShipParts;
class Image;

/// A member plate of the map's fleet panel: it shows how badly the ship is hurt, and a tap on a badly damaged or
/// sunk ship offers to revive it.
class ShipBattleFormationPlateHandler : public ShipDeckPlateControlBase, public PointerClickHandler {
public:
    Ref<FleetShipParts> parts;
    Ref<Object> _supportMark;
    Ref<Image> _lowHpMask;
    Ref<Object> _sinkMask;
    Ref<Object> _flagShipMark;
    /// Takes the ship id (-1 for the support ship) and what redraws the plate afterwards.
    std::function<void(int32_t, std::function<void()>)> _openRevivePopup;

    /// The hit points below which a ship counts as badly damaged: a fifth of its maximum, the fraction dropped.
    static int32_t Threshold(const ShipWorkData::ShipData& ship);

    void SetAction(std::function<void(int32_t, std::function<void()>)> openRevivePopup);
    void SetUI() override;
    void OnPointerClick(PointerEvent& event) override;

    static void Reflect(TypeBuilder<ShipBattleFormationPlateHandler>& type);

protected:
    void Start() override;

private:
    Sequence _loopSeq;
};

} // namespace zorvan
