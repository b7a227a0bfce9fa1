#pragma once

#include "core/EnumNames.h"
#include "engine/canvas/RectTransform.h"
#include "ui/animation/UITweenerBase.h"

#include <glm/glm.hpp>

namespace zorvan {

/// Grows or shrinks a rect from `originSize` to `targetSize`, clipped by its mask while it runs.
class UIDeltaSizeTweener : public UITweenerBase {
public:
    ZORVAN_NESTED_ENUM(eDirection, int32_t, Horizontal = 0, Vertical = 1, Both = 2);

    Ref<RectTransform> target;
    Ref<ClipRect> mask;
    glm::vec2 originSize{0};
    glm::vec2 targetSize{0};
    eDirection direction = eDirection::Horizontal;
    /// The tween of the last play.
    Tween currentTween;

    void Init() override;
    Tween Play(float duration) override;
    void Reset() override;
    void OnValueChanged() override;

    static void Reflect(TypeBuilder<UIDeltaSizeTweener>& type);
};

template <>
struct EnumText<UIDeltaSizeTweener::eDirection> {
    static std::optional<UIDeltaSizeTweener::eDirection> Parse(std::string_view text) {
        return EnumFromName<UIDeltaSizeTweener::eDirection>(text);
    }
};

} // namespace zorvan
