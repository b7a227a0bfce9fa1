#pragma once

#include "engine/animation/Tween.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// The connecting bar: it grows from 356 to 400 units wide over a second, holds half a second, and starts again.
class ConnectingAnim : public Component {
public:
    Ref<RectTransform> rectTransform;
    Sequence sequence;

    static constexpr glm::vec2 StartSize{356, 51};
    static constexpr glm::vec2 EndSize{400, 51};

    static void Reflect(TypeBuilder<ConnectingAnim>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace zorvan
