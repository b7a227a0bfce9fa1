#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/vec2.hpp>

namespace zorvan {

/// Grows its object uniformly into the room that a taller or wider screen gives it: the scale is what fits its
/// rectangle into its parent's, less `reserved` on each axis, held between 1 and `maxScale`. It never shrinks
/// below the authored size, so text keeps the size its template gives. The scale goes about the pivot.
class GrowToFit : public Component {
public:
    glm::vec2 reserved{0};
    float maxScale = 1.5f;

    /// Sets the scale for the present sizes; every frame does it anyway.
    void Apply();

    static void Reflect(TypeBuilder<GrowToFit>& type) {
        type.Field("reserved", &GrowToFit::reserved).Field("maxScale", &GrowToFit::maxScale);
    }

protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
};

} // namespace zorvan
