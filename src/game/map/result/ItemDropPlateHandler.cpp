/*
 * Draws one drop and, for a ship that came as an item, loads a second icon that can alternate with
 * the first. SetUI loads the picture, while PlaySwitchAnimation starts the fading as a separate
 * step. Both leave other drops alone by asking IsDuplicateShip.
 */
#include "game/map/result/ItemDropPlateHandler.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "framework/util/UtilityGraphics.h"
#include "ui/animation/UITweenSequence.h"

#include <fmt/format.h>

namespace zorvan {

void ItemDropPlateHandler::Reflect(TypeBuilder<ItemDropPlateHandler>& type) {
    type.Base<CommonItemPlate>()
        .Field("_shipItemIcon", &ItemDropPlateHandler::_shipItemIcon)
        .Field("animationSeq", &ItemDropPlateHandler::animationSeq);
}

bool ItemDropPlateHandler::IsDuplicateShip() const {
    return data.type == GameDefine::eAwardType::Ship && data.shipItemId != 0;
}

void ItemDropPlateHandler::SetUI() {
    CommonItemPlate::SetUI();
    Image* second = _shipItemIcon.Get();
    if (!IsDuplicateShip() || !second) {
        return;
    }
    // Cleared before the load starts, because the callback sets it and would otherwise be
    // overwritten if it ran at once.
    itemIconLoaded = false;
    Ref<ItemDropPlateHandler> self(this);
    itemIconLoad.Set(Utility::LoadImage(*second, fmt::format("Item/{}", data.shipItemId), [self] {
        if (self) {
            self->itemIconLoaded = true;
        }
    }));
}

void ItemDropPlateHandler::PlaySwitchAnimation() {
    Image* main = _icon.Get();
    Image* second = _shipItemIcon.Get();
    if (!IsDuplicateShip() || !main || !second) {
        return;
    }
    second->GetObject().SetActive(true);
    // The item icon starts transparent, so the cycle opens on the ship's face alone.
    second->color = Color{1, 1, 1, 0};
    Sequence cycle = Tweens::NewSequence(GetWorld());
    cycle.Append(Tweens::Fade(*main, 0, 1))
        .Append(Tweens::Fade(*second, 1, 1))
        .Append(Tweens::Fade(*second, 0, 1))
        .Append(Tweens::Fade(*main, 1, 1));
    cycle.SetLoops(-1);
    cycle.SetOwner(*this);
}

} // namespace zorvan
