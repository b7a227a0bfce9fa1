/*
 * Moves one plane to its slot in the formation and banks it with its group. Init sets the slot and
 * clears the bank's speed; LateVisualize then works each frame from the group's current target
 * angle. The plane is left as it stands once its group is gone or the group's logic is disposed.
 */
#include "battle/view/effects/AircraftVisual.h"

#include "battle/units/AircraftLogic.h"
#include "battle/view/effects/AircraftGroupVisual.h"
#include "battle/view/effects/BattleViewContext.h"
#include "engine/animation/Smoothing.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zorvan {

void AircraftVisual::Init(AircraftGroupVisual& owner, glm::vec3 localPos) {
    group = Ref<AircraftGroupVisual>(&owner);
    angleVelocity = 0;
    finalLocalPos = localPos;
    GetObject().transform.SetLocalEulerAngles({BattleViewContext::Current().MainCameraAngle, 0, 0});
}

void AircraftVisual::LateVisualize() {
    AircraftGroupVisual* owner = group.Get();
    const AircraftLogic* logic = owner ? owner->Logic() : nullptr;
    if (!logic || logic->IsDisposed()) {
        return;
    }
    float dt = float(GetWorld().time.deltaTime);
    Transform& transform = GetObject().transform;
    // At 2 units a second, a frame of 0.05 s moves the plane 0.1 units. The flag clears in a frame
    // whose step changes nothing.
    if (LocalMoving) {
        glm::vec3 before = transform.LocalPosition();
        glm::vec3 after = MoveTowards(before, finalLocalPos, LocalPosSpeed * dt);
        transform.SetLocalPosition(after);
        if (after == before) {
            LocalMoving = false;
        }
    }
    float z = transform.LocalEulerAngles().z;
    // angleVelocity carries the turn's speed from frame to frame, so it must outlive the call.
    z = SmoothDampAngle(z, owner->TargetAngle(), angleVelocity, 0.2f, dt);
    transform.SetLocalEulerAngles({BattleViewContext::Current().MainCameraAngle, 0, z});
}

void AircraftVisual::SetAnimEnable(bool value) {
    if (SkeletonAnim) {
        SkeletonAnim->SetEnabled(value);
    }
}

void AircraftVisual::Reflect(TypeBuilder<AircraftVisual>& type) {
    type.Field("SkeletonAnim", &AircraftVisual::SkeletonAnim);
}

} // namespace zorvan
