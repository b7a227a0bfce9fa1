#pragma once

#include "core/EnumNames.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

namespace zorvan {

class Image;
class RectTransform;

/// A bar made by shortening a tiled image along one side, so its tiles are cut instead of squeezed.
class TiledImageSlider : public Component {
public:
    ZORVAN_NESTED_ENUM(eDirection, int32_t, Horizontal = 0, Vertical = 1);

    Ref<Image> target;
    /// The value the authoring tool previews; the game changes the bar only through `SetPercentage`.
    float percentage = 1;
    /// The full size, taken from the rectangle when the component is attached.
    glm::vec2 originSize{0};
    eDirection direction = eDirection::Horizontal;
    Ref<RectTransform> cachedRect;

    /// 0 to 1 of the full size along `direction`; the other side keeps its full size.
    void SetPercentage(float value);

    static void Reflect(TypeBuilder<TiledImageSlider>& type);

protected:
    void Awake() override;
};

} // namespace zorvan
