#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <functional>
#include <string>
#include <vector>

namespace zorvan {

class MoveAnchoredUIAnimation;
namespace Kerzo {
class CommonButton;
}

/// What one button of a secretary's button bar says and does.
struct ZazudavButtonParam {
    std::string text;
    std::function<void()> action;
};

/// A bar of the secretary's buttons that slides out beside its frame: `Init` gives the first buttons their texts and
/// actions and hides the rest, and a frame later sets the four slides to the frame's width.
class ZazudavButtonBarHandler : public Component {
public:
    std::vector<Ref<Kerzo::CommonButton>> buttonList;
    Ref<MoveAnchoredUIAnimation> move;
    Ref<MoveAnchoredUIAnimation> reverseMove;
    Ref<MoveAnchoredUIAnimation> leftMove;
    Ref<MoveAnchoredUIAnimation> leftReverseMove;
    Ref<RectTransform> frame;

    /// Button i takes entry i of `paramList` and is shown, or is hidden when there is none; every button is made
    /// interactable and loses its earlier actions. The slides follow on the next frame, once the frame has its width.
    void Init(std::vector<ZazudavButtonParam> paramList);
    /// The slides end (or, reversed, start) the frame's width to the left, the left ones 10 further.
    void SetMove();
    void SetInteractable(size_t index, bool interactable);

    static void Reflect(TypeBuilder<ZazudavButtonBarHandler>& type);
};

} // namespace zorvan
