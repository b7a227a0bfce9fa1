#pragma once

#include "core/EnumNames.h"
#include "engine/scene/FieldCodec.h"
#include "ui/animation/UIAnimationBase.h"

namespace zorvan {

/// Scales the target along one axis from `from` to `to`, the other axes at 1.
class TweenScaleAnimation : public UIAnimationBase {
public:
    ZORVAN_NESTED_ENUM(eDirection, int32_t, Horizontal = 0, Vertical = 1);

    eDirection direction = eDirection::Horizontal;
    float from = 0;
    float to = 0;

    void Animation() override;

    static void Reflect(TypeBuilder<TweenScaleAnimation>& type);
};

template <>
struct EnumText<TweenScaleAnimation::eDirection> {
    static std::optional<TweenScaleAnimation::eDirection> Parse(std::string_view text) {
        return EnumFromName<TweenScaleAnimation::eDirection>(text);
    }
};

} // namespace zorvan
