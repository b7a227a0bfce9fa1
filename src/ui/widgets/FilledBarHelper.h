#pragma once

#include "engine/render/Color.h"
#include "engine/scene/Reflection.h"
#include "ui/animation/FilledBar.h"
#include "ui/widgets/ColorGradient.h"

namespace zorvan {

class Image;

/// A filled bar whose colour follows its value: the gradient at the value, or one solid colour.
class FilledBarHelper : public FilledBar {
public:
    /// The image on the bar's own object when not set.
    Ref<Image> target;
    ColorGradient gradientColor;
    Color solidColor{1, 1, 1, 1};
    /// 0 to 1.
    float value = 0;
    bool useGradient = true;

    void SetValue(float newValue) override;
    /// Shows the stored value again.
    void SetValue();

    static void Reflect(TypeBuilder<FilledBarHelper>& type);

protected:
    void Awake() override;
};

} // namespace zorvan
