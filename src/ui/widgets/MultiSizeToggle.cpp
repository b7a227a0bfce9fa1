/*
 * Extends the tab with a size per state, trail effects and a grey disabled look. `Present` is
 * reached through the base's `isOn` subscription and replaces the base version in full, while
 * `SetUnEnable` and `SetEnable` change colours and the `isEnable` flag that the base checks on
 * each tap.
 */
#include "ui/widgets/MultiSizeToggle.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "ui/animation/FixSpeedTrail.h"
#include "ui/animation/UIDeltaSizeTweener.h"

namespace zorvan::Kerzo {

void MultiSizeToggle::Reflect(TypeBuilder<MultiSizeToggle>& type) {
    type.Base<KerzoToggle>()
        .Field("defaultSize", &MultiSizeToggle::defaultSize)
        .Field("highlightSize", &MultiSizeToggle::highlightSize)
        .Field("trails", &MultiSizeToggle::trails)
        .Field("tweener", &MultiSizeToggle::tweener);
}

void MultiSizeToggle::Present(bool on) {
    if (Image* background = target.Get()) {
        background->sprite = on ? highLightSprite : defaultSprite;
    }
    PresentColors(on);
    glm::vec2 size = on ? highlightSize : defaultSize;
    // Trails stop before the resize when going off and start after it when going on, so they start
    // with the new size in place.
    if (!on) {
        for (Ref<FixSpeedTrail>& trail : trails) {
            if (FixSpeedTrail* effect = trail.Get()) {
                effect->Stop();
            }
        }
    }
    // The tweener only receives its new target here; the background's size is written directly
    // below, so the change also shows without a tweener.
    if (UIDeltaSizeTweener* sizer = tweener.Get()) {
        sizer->targetSize = size;
    }
    if (Image* background = target.Get()) {
        if (auto* rect = background->GetComponent<RectTransform>()) {
            rect->SetSizeDelta(size);
        }
    }
    if (on) {
        for (Ref<FixSpeedTrail>& trail : trails) {
            if (FixSpeedTrail* effect = trail.Get()) {
                effect->StartMove();
            }
        }
    }
}

void MultiSizeToggle::SetTrailsShown(bool shown) {
    for (Ref<FixSpeedTrail>& trail : trails) {
        if (FixSpeedTrail* effect = trail.Get()) {
            effect->GetObject().SetActive(shown);
        }
    }
}

void MultiSizeToggle::SetUnEnable() {
    isEnable = false;
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    if (Image* background = target.Get()) {
        background->color = grey;
    }
    for (Ref<Graphic>& child : children) {
        if (Graphic* graphic = child.Get()) {
            graphic->color = grey;
        }
    }
}

void MultiSizeToggle::SetEnable() {
    isEnable = true;
    if (Image* background = target.Get()) {
        // Undoes the grey on the background, where `Present` changes only the picture and the
        // size, not the colour.
        background->color = Color{1, 1, 1, 1};
    }
    for (Ref<Graphic>& child : children) {
        if (Graphic* graphic = child.Get()) {
            graphic->color = defaultFontColor;
        }
    }
}

} // namespace zorvan::Kerzo
