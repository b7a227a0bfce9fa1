#pragma once

#include "core/SerialDisposable.h"
#include "engine/scene/Reflection.h"
#include "game/ships/ShipPlateBase.h"

namespace zorvan {

/// A ship plate for a piece's carrying ship: her parts without the marks of the lists, her picture in her worn
/// costume, and a mark while she is away on a sortie or an expedition. It keeps its own picture load.
class EquipmentDetailShipPlate : public ShipPlateBase {
public:
    /// Shown while the ship is busy.
    Ref<Object> combatMark;

    /// Draws nothing without a ship.
    void SetUI() override;
    /// Hides every part and the busy mark.
    void SetEmpty();

    static void Reflect(TypeBuilder<EquipmentDetailShipPlate>& type);

protected:
    void OnDestroy() override;

private:
    SerialDisposable pictureLoad;
    Ref<Image> pictureImage;
};

} // namespace zorvan
