#pragma once

#include "battle/lockstep/Agent.h"
#include "battle/lockstep/engine/LsAgentBehaviour.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

namespace zorvan {

class AircraftGroupVisual;
class AircraftLogic;
class SpriteRenderer;

/// One plane of a group: it flies from where it was launched to its slot in the formation at two units a second,
/// then holds it, banking along the group's turns.
class AircraftVisual : public LsAgentBehaviour, public ILateVisualize {
public:
    static constexpr float LocalPosSpeed = 2.0f;

    /// The plane's picture.
    Ref<SpriteRenderer> SkeletonAnim;
    bool LocalMoving = false;

    void Init(AircraftGroupVisual& group, glm::vec3 localPos);
    void LateVisualize() override;
    /// Starts or stops the plane's own motion (its bob in the air).
    void SetAnimEnable(bool value) { animEnabled = value; }

    AircraftGroupVisual* Group() const { return group.Get(); }

    static void Reflect(TypeBuilder<AircraftVisual>& type);

private:
    Ref<AircraftGroupVisual> group;
    glm::vec3 finalLocalPos{0};
    float angleVelocity = 0;
    bool animEnabled = true;
    float bob = 0;
};

} // namespace zorvan
