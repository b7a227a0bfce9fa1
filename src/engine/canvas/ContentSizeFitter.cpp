/*
 * Resizes an object's rectangle to the minimum or preferred size that LayoutUtility reports for
 * it. The two layout passes each call Fit for one axis, with 0 as horizontal and 1 as vertical, so
 * one axis can be fitted while the other is left alone.
 */
#include "engine/canvas/ContentSizeFitter.h"

#include "engine/canvas/LayoutSource.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace zorvan {

std::optional<ContentSizeFitter::FitMode> EnumText<ContentSizeFitter::FitMode>::Parse(std::string_view text) {
    if (text == "Unconstrained")
        return ContentSizeFitter::FitMode::Unconstrained;
    if (text == "MinSize")
        return ContentSizeFitter::FitMode::MinSize;
    if (text == "PreferredSize")
        return ContentSizeFitter::FitMode::PreferredSize;
    return std::nullopt;
}

void ContentSizeFitter::Reflect(TypeBuilder<ContentSizeFitter>& type) {
    type.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rect = GetComponent<RectTransform>();
    if (mode == FitMode::Unconstrained || !rect) {
        return;
    }
    float size = mode == FitMode::MinSize ? LayoutUtility::MinSize(GetObject(), axis)
                                          : LayoutUtility::PreferredSize(GetObject(), axis);
    // Differences up to 0.001 units are ignored, so rounding noise does not cause another SetSize.
    if (std::fabs(rect->Size()[axis] - size) > 0.001f) {
        rect->SetSize(axis, size);
    }
}

} // namespace zorvan
