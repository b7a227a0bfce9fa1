#pragma once

#include "engine/canvas/RectTransform.h"
#include "ui/animation/UITweenerBase.h"

#include <glm/glm.hpp>

namespace zorvan {

/// Moves a rect's anchored position from `from` to `to`.
class UIMoveTweener : public UITweenerBase {
public:
    Ref<RectTransform> target;
    glm::vec2 from{0};
    glm::vec2 to{0};

    void Init() override;
    Tween Play(float duration) override;
    /// Also takes the rect's present position as `from`.
    void Reset() override;
    void OnValueChanged() override {}

    static void Reflect(TypeBuilder<UIMoveTweener>& type);
};

} // namespace zorvan
