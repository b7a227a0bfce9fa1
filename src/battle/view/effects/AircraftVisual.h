#pragma once

#include "battle/lockstep/Agent.h"
#include "battle/lockstep/engine/LsAgentBehaviour.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

namespace zorvan {

class AircraftGroupVisual;
class AircraftLogic;
class SkeletonPlayer;

/// One plane of a group: it flies from where it was launched to its slot in the formation at two units a second,
/// then holds it, banking along the group's turns.
class AircraftVisual : public LsAgentBehaviour, public ILateVisualize {
public:
    static constexpr float LocalPosSpeed = 2.0f;

    /// The plane's figure; its skeleton and skin come from the group's `AircraftSkin` row.
    Ref<SkeletonPlayer> SkeletonAnim;
    bool LocalMoving = false;

    void Init(AircraftGroupVisual& group, glm::vec3 localPos);
    void LateVisualize() override;
    /// Starts or stops the figure's motion, keeping its pose.
    void SetAnimEnable(bool value);

    AircraftGroupVisual* Group() const { return group.Get(); }

    static void Reflect(TypeBuilder<AircraftVisual>& type);

private:
    Ref<AircraftGroupVisual> group;
    glm::vec3 finalLocalPos{0};
    float angleVelocity = 0;
};

} // namespace zorvan
