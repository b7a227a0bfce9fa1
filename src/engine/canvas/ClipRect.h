#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// Clips what lies below it to its own rectangle, for drawing and for the pointer alike.
class ClipRect : public Component {
public:
    /// It is the window of a view that moves under it (a chart the player drags), which it cuts off on purpose,
    /// as a scroll view's viewport does.
    bool viewport = false;

    /// Whether `world` (a point in world space) lies inside every enabled mask above `object`.
    static bool Visible(const Object& object, glm::vec3 world);

    static void Reflect(TypeBuilder<ClipRect>& type) { type.Field("viewport", &ClipRect::viewport); }
};

} // namespace zorvan
