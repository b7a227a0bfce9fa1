/*
 * Shows a number on an image as both fill amount and colour. `SetValue(float)` stores the number
 * and hands over to the overload without arguments, which can also be called alone after a colour
 * setting has changed.
 */
#include "ui/widgets/FilledBarHelper.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"

namespace zorvan {

void FilledBarHelper::Reflect(TypeBuilder<FilledBarHelper>& type) {
    type.Field("target", &FilledBarHelper::target)
        .Field("gradientColor", &FilledBarHelper::gradientColor)
        .Field("solidColor", &FilledBarHelper::solidColor)
        .Field("value", &FilledBarHelper::value)
        .Field("useGradient", &FilledBarHelper::useGradient);
}

// An image that is already set wins over the one on this object.
void FilledBarHelper::Awake() {
    if (!target) {
        target = Ref<Image>(GetComponent<Image>());
    }
}

void FilledBarHelper::SetValue(float newValue) {
    value = newValue;
    SetValue();
}

// Without an image the stored value stays and can be shown later.
void FilledBarHelper::SetValue() {
    Image* image = target.Get();
    if (!image) {
        return;
    }
    // Colour and fill come from the same number: 0.25 fills a quarter and takes the gradient's
    // colour at 0.25. With `useGradient` off the gradient is not consulted.
    image->color = useGradient ? gradientColor.Evaluate(value) : solidColor;
    image->SetFillAmount(value);
}

} // namespace zorvan
