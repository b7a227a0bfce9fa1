/*
 * Small components that place or turn their objects in the battle scene. One keeps an object at
 * water level under a skeleton bone of a unit's view, one drifts with the sea, one holds chosen
 * local axes fixed, and one copies the camera's rotation when enabled. They share no state.
 */
#include "battle/view/UnitVisualFollower.h"

#include "battle/view/BattleStage.h"
#include "battle/view/UnitVisual.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zorvan {

void UnitVisualFollower::SetTarget(UnitLogic* unit, const std::string& boneName) {
    UnitVisual* view = UnitVisual::Get(unit);
    visual = view ? Ref<UnitVisual>(view) : Ref<UnitVisual>();
    // The bone is cleared first, so an index found on the former target's skeleton is never used
    // on the new one.
    bone = -1;
    if (view && view->Anim && view->Anim->Valid()) {
        bone = view->Anim->FindBone(boneName);
    }
}

void UnitVisualFollower::LateUpdate() {
    UnitVisual* view = visual.Get();
    // When the view is gone or has no such bone, the object simply stays where it was last put.
    if (!view || bone < 0 || !view->Anim || !view->Body) {
        return;
    }
    glm::vec3 boneWorld = view->Anim->BoneWorldPosition(bone);
    // The bone's x along the body's own line, at the height of the water, in the unit's row.
    glm::vec3 local = view->Body->transform.InverseTransformPoint(boneWorld);
    // Dropping the local y and z before going back to world space leaves the point on the body's
    // own axis. A bone above a tilted deck therefore does not pull the mark sideways.
    float x = view->Body->transform.TransformPoint({local.x, 0, 0}).x;
    float z = view->GetObject().transform.Position().z;
    GetObject().transform.SetPosition({x, 0, z});
}

void WaterEffectMover::Update() {
    Transform& transform = GetObject().transform;
    transform.SetPosition(transform.Position() +
                          glm::vec3(-0.5f * static_cast<float>(GetWorld().time.deltaTime), 0, 0));
}

void TransformKeeper::Reflect(TypeBuilder<TransformKeeper>& type) {
    type.Field("LocalPos", &TransformKeeper::LocalPos)
        .Field("SetLocalPosX", &TransformKeeper::SetLocalPosX)
        .Field("SetLocalPosY", &TransformKeeper::SetLocalPosY)
        .Field("SetLocalPosZ", &TransformKeeper::SetLocalPosZ);
}

void TransformKeeper::LateUpdate() {
    Transform& transform = GetObject().transform;
    // A new `LocalPos` alone has no effect until something changes the transform.
    if (!transform.hasChanged) {
        return;
    }
    glm::vec3 p = transform.LocalPosition();
    transform.SetLocalPosition(
        {SetLocalPosX ? LocalPos.x : p.x, SetLocalPosY ? LocalPos.y : p.y, SetLocalPosZ ? LocalPos.z : p.z});
    // Cleared after the write, so the correction itself does not count as a change on the next
    // pass. With `LocalPos` (1, 2, 3) and just y chosen, (5, 6, 7) becomes (5, 2, 7).
    transform.hasChanged = false;
}

void FaceToCamera::OnEnable() {
    Camera* camera = nullptr;
    if (BattleStage* stage = BattleStage::Instance()) {
        camera = stage->MainCamera.Get();
    }
    if (!camera) {
        camera = GetWorld().FindObjectOfType<Camera>();
    }
    if (camera) {
        // The rotation is copied, not aimed at the camera's position, so the object lies parallel
        // to the screen wherever it stands. With no camera it keeps its own rotation.
        GetObject().transform.SetRotation(camera->GetObject().transform.Rotation());
    }
}

} // namespace zorvan
