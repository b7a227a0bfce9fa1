#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

#include <optional>

namespace zorvan {

/// The box on a unit view that touches hit: `size` around `center`, in the object's own space. While it is off,
/// touches pass through to the water.
class UnitCollider : public Component {
public:
    glm::vec3 center{0, 0.5f, 0};
    glm::vec3 size{1, 1, 1};

    /// Where the ray enters the box, as its distance along the ray; none when it misses or the box is off.
    std::optional<float> Raycast(glm::vec3 origin, glm::vec3 direction) const;

    static void Reflect(TypeBuilder<UnitCollider>& type);
};

} // namespace zorvan
