#pragma once

#include "core/SerialDisposable.h"
#include "data/state/ships/ShipSkinChoice.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <cstdint>

namespace zorvan {

class Image;
class Label;

/// One costume of a ship: its face, and a tag for the costume she wears or does not own. A tap on an owned costume
/// that she does not wear previews it on the screen that holds the plate.
class ShipSkinPlate : public Component {
public:
    using eSkinStatus = ShipSkinChoice::eSkinStatus;

    Ref<Image> shipSkinIcon;
    Ref<Label> tagLabel;
    Ref<Object> tagFrame;
    int32_t SkinId = 0;
    eSkinStatus currentStatus = eSkinStatus::Normal;

    /// Binds the plate to a costume; the face arrives later (a missing one leaves the icon clear).
    void SetData(int32_t skinId, eSkinStatus status);
    void OnClick();

    static void Reflect(TypeBuilder<ShipSkinPlate>& type);

protected:
    void OnDestroy() override { faceLoad.Dispose(); }

private:
    SerialDisposable faceLoad;
};

} // namespace zorvan
