/*
 * Shows the boss point as locked or open through its mask and the tint of two images.
 */
#include "game/map/BossPointHandler.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"

namespace zorvan {

void BossPointHandler::Reflect(TypeBuilder<BossPointHandler>& type) {
    type.Base<PointHandler>()
        .Field("outerIcon", &BossPointHandler::outerIcon)
        .Field("exclamationMark", &BossPointHandler::exclamationMark);
}

void BossPointHandler::SetLock(bool locked) {
    if (Object* mask = _mask.Get()) {
        mask->SetActive(locked);
    }
    const Color tint = locked ? Color{0.5f, 0.5f, 0.5f, 1.0f} : Color{};
    // The list copies the references, not the images, so the tint reaches the real ones.
    for (const Ref<Image>& part : {exclamationMark, outerIcon}) {
        if (Image* image = part.Get()) {
            image->color = tint;
        }
    }
}

} // namespace zorvan
