#pragma once

#include "engine/canvas/CanvasDraw.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Color.h"
#include "engine/render/ColorField.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

#include <memory>

namespace zorvan {

/// Something drawn on a canvas inside its rectangle, and so a possible target of the pointer.
class Graphic : public Component {
public:
    Color color;
    /// Whether the pointer can hit it.
    bool raycastTarget = true;
    /// Taps on pixels whose alpha is below this pass through; 0 makes the whole rectangle solid.
    float alphaHitTestMinimumThreshold = 0;
    /// Drawn with this material in place of the standard one; null for the standard one.
    std::shared_ptr<Material> material;

    RectTransform& Rect() { return GetObject().GetOrAddComponent<RectTransform>(); }

    /// Whether `local` (in this rectangle's own space) hits this graphic.
    virtual bool HitTest(glm::vec2 local);

    /// Adds this graphic to the frame's draw list.
    virtual void Draw(const CanvasDraw& draw) = 0;

    static void Reflect(TypeBuilder<Graphic>& type);

protected:
    /// The next draw order of the canvas, with this graphic's material.
    ItemStyle NextStyle(const CanvasDraw& draw, const char* name) const {
        ItemStyle style = draw.NextStyle(name);
        style.material = material;
        return style;
    }
    /// Alpha of what is drawn at `local`, for the hit-test threshold; fully opaque unless a subclass knows better.
    virtual float AlphaAt(glm::vec2 local) { return 1; }
    void Awake() override { Rect(); }
};

} // namespace zorvan
