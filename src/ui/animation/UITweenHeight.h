#pragma once

#include "engine/animation/common/Ease.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <vector>

namespace zorvan {

/// Opens or closes a panel by its height and shows its children once it is open.
class UITweenHeight : public Component {
public:
    float targetHeight = 0;
    float originHeight = 0;
    /// Seconds.
    float duration = 0.4f;
    Ease easeType = Ease::InOutQuint;

    /// From `originHeight` to `targetHeight` (forward) or back; every child is shown at the end.
    void TweenHeight(bool forward);
    /// Back to `originHeight` with every child hidden.
    void ResetAll();

    static void Reflect(TypeBuilder<UITweenHeight>& type);

private:
    RectTransform& OwnRect();
    const std::vector<Ref<Object>>& Children();

    Ref<RectTransform> _rect;
    std::vector<Ref<Object>> _childs;
    bool childrenCollected = false;
};

} // namespace zorvan
