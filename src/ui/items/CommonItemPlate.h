#pragma once

#include "core/SerialDisposable.h"
#include "data/model/CommonItemData.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Reflection.h"
#include "ui/BasePlate.h"

namespace zorvan {

class Image;
class Label;
class RarityController;

/// The plate of one reward entry: icon by kind, rarity frame and background, and either the rarity stars (ships
/// and equipment) or the amount. A tap opens the item detail popup while input is open. Showing another entry
/// cancels the icon load of the one before.
class CommonItemPlate : public BasePlate<CommonItemData>, public PointerClickHandler {
public:
    Ref<Image> _rarityFrame;
    Ref<Image> _rarityBackground;
    Ref<Image> _icon;
    Ref<RarityController> _rarityController;
    Ref<Label> _numText;
    /// The pending icon load.
    SerialDisposable disposable;
    bool iconLoaded = false;

    void SetUI() override;
    void OnPointerClick(PointerEvent& event) override;
    /// Ships and equipment show their stars, everything else its amount.
    virtual void SetBottomPanel(bool isShipOrEquipment);

    /// Whether the plate holds an entry; a plate that was never given one holds an empty record.
    bool HasEntry() const;

    static void Reflect(TypeBuilder<CommonItemPlate>& type);

protected:
    void OnDestroy() override { disposable.Dispose(); }
};

} // namespace zorvan
