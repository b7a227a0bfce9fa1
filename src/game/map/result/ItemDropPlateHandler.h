#pragma once

#include "engine/scene/Reflection.h"
#include "ui/items/CommonItemPlate.h"

namespace zorvan {

class UITweenSequence;

/// One drop on the battle result. A ship that was owned already and came as an item alternates its face with the
/// item's icon.
class ItemDropPlateHandler : public CommonItemPlate {
public:
    /// The item a duplicate ship was credited as.
    Ref<Image> _shipItemIcon;
    Ref<UITweenSequence> animationSeq;
    bool itemIconLoaded = false;

    void SetUI() override;
    /// For a duplicate ship: the face and the item icon fade into each other, each shown for 2 s, without end.
    void PlaySwitchAnimation();

    /// A ship that came as an item.
    bool IsDuplicateShip() const;

    static void Reflect(TypeBuilder<ItemDropPlateHandler>& type);

private:
    SerialDisposable itemIconLoad;
};

} // namespace zorvan
