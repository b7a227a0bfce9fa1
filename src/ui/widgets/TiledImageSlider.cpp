/*
 * Resizes its own rectangle to a share of the size that `Awake` recorded, so `SetPercentage` has
 * no effect before `Awake`.
 */
#include "ui/widgets/TiledImageSlider.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"

namespace zorvan {

void TiledImageSlider::Reflect(TypeBuilder<TiledImageSlider>& type) {
    type.Field("target", &TiledImageSlider::target)
        .Field("percentage", &TiledImageSlider::percentage)
        .Field("direction", &TiledImageSlider::direction);
}

void TiledImageSlider::Awake() {
    cachedRect = Ref<RectTransform>(GetComponent<RectTransform>());
    if (RectTransform* rect = cachedRect.Get()) {
        originSize = rect->sizeDelta;
    }
}

void TiledImageSlider::SetPercentage(float value) {
    RectTransform* rect = cachedRect.Get();
    if (!rect) {
        return;
    }
    // Worked out from the full size, so repeated calls do not add up: 200 by 20 at 0.25 becomes 50
    // by 20 horizontally. The value is not clamped.
    if (direction == eDirection::Horizontal) {
        rect->SetSizeDelta({originSize.x * value, originSize.y});
    } else {
        rect->SetSizeDelta({originSize.x, originSize.y * value});
    }
}

} // namespace zorvan
