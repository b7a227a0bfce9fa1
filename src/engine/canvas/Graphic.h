#pragma once

#include "engine/canvas/CanvasDraw.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Color.h"
#include "engine/render/ColorField.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

namespace zorvan {

/// Something drawn on a canvas inside its rectangle, and so a possible target of the pointer.
class Graphic : public Component {
public:
    Color color;
    /// Whether the pointer can hit it.
    bool raycastTarget = true;
    /// Taps on pixels whose alpha is below this pass through; 0 makes the whole rectangle solid.
    float alphaHitTestMinimumThreshold = 0;

    RectTransform& Rect() { return GetObject().GetOrAddComponent<RectTransform>(); }

    /// Whether `local` (in this rectangle's own space) hits this graphic.
    virtual bool HitTest(glm::vec2 local);

    /// Adds this graphic to the frame's draw list.
    virtual void Draw(const CanvasDraw& draw) = 0;

    static void Reflect(TypeBuilder<Graphic>& type);

protected:
    /// Alpha of what is drawn at `local`, for the hit-test threshold; fully opaque unless a subclass knows better.
    virtual float AlphaAt(glm::vec2 local) { return 1; }
    void Awake() override { Rect(); }
};

} // namespace zorvan
