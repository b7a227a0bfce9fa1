#pragma once

#include "engine/animation/common/Ease.h"
#include "engine/canvas/RectTransform.h"
#include "engine/text/Label.h"
#include "ui/UIPopup.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace zorvan {

/// A popup that stretches out of the control that was touched: first to the final height beside it, then out to
/// its full size at the given place; it shrinks back into the control when it closes.
class HorizontalStretchPopup : public UIPopup {
public:
    /// Where the frame starts and ends, local to its parent.
    glm::vec3 from{0};
    /// The size of the control it grows out of.
    glm::vec2 originSize{0};
    glm::vec2 finalSize{0};
    /// Where the frame stands while open.
    glm::vec3 centerPos{0};
    /// The size its users open it to unless they ask for another.
    glm::vec2 defultSize{1640, 750};
    /// The frame's title band, when the template has one.
    Ref<Label> _title;

    /// Opens out of `source` to `size` at `finalPosition`, both on the frame's parent. The start point is the
    /// centre of the control's rectangle as the frame's parent sees it, wherever the control sits in the tree.
    void SetPopupParams(const RectTransform& source, glm::vec2 size, glm::vec2 finalPosition);
    void SetTitleText(const std::string& title);
    glm::vec2 pivot() const;
    /// Where stage one of the opening takes the frame: the control's width scaled to the final height, beside the
    /// final place on the control's side.
    glm::vec2 MiddlePoint() const;
    glm::vec2 MiddleSize() const;

    void Open() override;
    void Close() override;

    static void Reflect(TypeBuilder<HorizontalStretchPopup>& type);

protected:
    /// Shows the frame, the mask and the first button and grows the frame out of the control: for 0.2 s to the
    /// middle point and size with the `stretch` easing, then for 0.1 s to its final size and place with the
    /// `settle` easing. When the last sizing ends the popup takes input and the open finishes.
    void StretchOpen(Ease stretch, Ease settle);
    /// Hides the first button, the frame and the mask, and finishes the close.
    void HideFrame();
};

} // namespace zorvan
