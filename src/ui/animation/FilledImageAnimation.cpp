#include "ui/animation/FilledImageAnimation.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "ui/animation/UITimer.h"

namespace zorvan {

void FilledImageAnimation::Reflect(TypeBuilder<FilledImageAnimation>& type) {
    type.Base<UIAnimationBase>()
        .Field("from", &FilledImageAnimation::from)
        .Field("to", &FilledImageAnimation::to)
        .Field("easeType", &FilledImageAnimation::easeType)
        .Field("mask", &FilledImageAnimation::mask);
}

void FilledImageAnimation::Animation() {
    Object& shown = target->GetObject();
    shown.SetActive(true);
    mask = Ref<ClipRect>(GetObject().GetComponent<ClipRect>());
    if (mask) {
        mask->SetEnabled(true);
    }
    if (Image* image = shown.GetComponent<Image>()) {
        image->SetFillAmount(from);
        Ref<Object> hide(&shown);
        bool empties = to == 0;
        Tweens::Member(*image, &Image::fillAmount, to, duration).SetEase(easeType).OnComplete([hide, empties] {
            if (empties && hide) {
                hide->SetActive(false);
            }
        });
    }
    Ref<ClipRect> clip = mask;
    UITimer::After(duration, [clip] {
        if (clip) {
            clip->SetEnabled(false);
        }
    });
}

} // namespace zorvan
