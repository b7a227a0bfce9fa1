#pragma once

#include "engine/canvas/LayoutController.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// Sizes its own rectangle to what its contents ask for: the smallest or the preferred size of the object, per
/// axis (a label's text, a layout group's children).
class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    static void Reflect(TypeBuilder<ContentSizeFitter>& type);

private:
    void Fit(int axis);
};

template <>
struct EnumText<ContentSizeFitter::FitMode> {
    static std::optional<ContentSizeFitter::FitMode> Parse(std::string_view text);
};

} // namespace zorvan
