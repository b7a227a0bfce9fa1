#pragma once

#include "core/EnumNames.h"
#include "ui/animation/UITweenerBase.h"

#include <glm/glm.hpp>

namespace zorvan {

/// Scales an object from `from` to `to`; the direction only picks the default values.
class UIScaleTweener : public UITweenerBase {
public:
    ZORVAN_NESTED_ENUM(eDirection, int32_t, Horizontal = 0, Vertical = 1, Both = 2);

    eDirection direction = eDirection::Horizontal;
    glm::vec3 from{0};
    glm::vec3 to{0};
    Ref<Object> target;

    void Init() override;
    Tween Play(float duration) override;
    void Reset() override;
    void OnValueChanged() override;

    static void Reflect(TypeBuilder<UIScaleTweener>& type);
};

template <>
struct EnumText<UIScaleTweener::eDirection> {
    static std::optional<UIScaleTweener::eDirection> Parse(std::string_view text) {
        return EnumFromName<UIScaleTweener::eDirection>(text);
    }
};

} // namespace zorvan
