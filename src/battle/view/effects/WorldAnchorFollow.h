#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

namespace zorvan {

/// Keeps a canvas rectangle over a point of the battle world, as the battle camera shows it, after every object
/// has moved for the frame.
class WorldAnchorFollow : public Component {
public:
    /// Canvas units added to the followed point.
    glm::vec2 offset{0};

    void SetTarget(Object* target);
    Object* Target() const { return target.Get(); }
    /// Places the rectangle now.
    void Follow();

    static void Reflect(TypeBuilder<WorldAnchorFollow>& type);

protected:
    void LateUpdate() override { Follow(); }

private:
    Ref<Object> target;
};

/// Where `world` appears through the battle camera, 0..1 from the lower left; the middle without a camera.
glm::vec2 BattleViewport(glm::vec3 world);

} // namespace zorvan
