#include "ui/animation/ImageStretchAnimation.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"

namespace zorvan {

void ImageStretchAnimation::Reflect(TypeBuilder<ImageStretchAnimation>& type) {
    type.Base<UIAnimationBase>()
        .Field("ease", &ImageStretchAnimation::ease)
        .Field("direction", &ImageStretchAnimation::direction);
}

void ImageStretchAnimation::Animation() {
    if (Image* image = target->GetObject().GetComponent<Image>()) {
        UIAnimationExtension::ImageStretch(*image, duration, direction, ease, isReverse);
    }
}

} // namespace zorvan
