#pragma once

#include "core/SerialDisposable.h"
#include "data/model/ShipData.h"
#include "engine/scene/Reflection.h"
#include "game/ships/ShipUIContent.h"
#include "ui/BasePlate.h"

#include <memory>
#include <vector>

namespace zorvan {

class Image;

/// The base of every ship plate: its parts by kind and the ship's picture. Plates are bound again and again as
/// lists scroll, so drawing another ship cancels the picture still loading for the one before.
class ShipPlateBase : public BasePlate<std::shared_ptr<ShipWorkData::ShipData>> {
public:
    std::vector<ShipUIContent> contents;
    /// The pending picture load.
    SerialDisposable disposable;
    /// The image of the picture part, found on first use.
    Ref<Image> cachedIcon;

    void SetUI() override;

    static void Reflect(TypeBuilder<ShipPlateBase>& type);

protected:
    /// Fills the parts and loads the picture through `load` into the first `ShipIcon` or `ShipFaceIcon` part.
    void DrawShip(SerialDisposable& load, Ref<Image>& icon, bool setMark);
    void OnDestroy() override { disposable.Dispose(); }
};

} // namespace zorvan
