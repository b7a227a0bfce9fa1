#pragma once

#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

#include <vector>

namespace zorvan {

/// A trail of fading copies of the skeleton on the same object, left behind while the component is on (a dash).
class SkeletonGhost : public Component {
public:
    /// Seconds between two copies, and how long one takes to fade away.
    float interval = 0.05f;
    float lifetime = 0.3f;
    /// Multiplies the colour of every copy; its alpha is the alpha of a fresh copy.
    glm::vec4 tint{1, 1, 1, 0.5f};

    /// The copies to draw behind the skeleton, oldest first.
    std::vector<SkeletonDrawItem> DrawItems() const;
    size_t CopyCount() const { return copies.size(); }

    static void Reflect(TypeBuilder<SkeletonGhost>& type);

protected:
    void LateUpdate() override;
    void OnDisable() override { copies.clear(); }

private:
    struct Copy {
        std::vector<SkeletonDrawItem> items;
        float age = 0;
    };
    std::vector<Copy> copies;
    float sinceLast = 0;
};

} // namespace zorvan
