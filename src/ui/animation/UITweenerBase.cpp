/*
 * Holds what the tweeners share: their reflected settings, a timed switch for a clipping mask and
 * the lookup of their own mask.
 */
#include "ui/animation/UITweenerBase.h"

#include "engine/scene/Object.h"
#include "ui/animation/UITimer.h"

namespace zorvan {

void UITweenerBase::Reflect(TypeBuilder<UITweenerBase>& type) {
    type.Field("easeType", &UITweenerBase::easeType)
        .Field("keepAlive", &UITweenerBase::keepAlive)
        .Field("isReverse", &UITweenerBase::isReverse);
}

void UITweenerBase::OpenMaskWindow(const Ref<ClipRect>& mask, float duration) {
    if (ClipRect* clip = mask.Get()) {
        clip->SetEnabled(true);
        // The timer keeps the Ref and looks the mask up again, so one destroyed in the meantime is
        // skipped.
        UITimer::After(duration, [mask] {
            if (ClipRect* later = mask.Get()) {
                later->SetEnabled(false);
            }
        });
    }
}

Ref<ClipRect> UITweenerBase::OwnMask() const {
    return Ref<ClipRect>(GetObject().GetComponent<ClipRect>());
}

} // namespace zorvan
