/*
 * Places a bar over a world object by projecting the object's position to the screen and from
 * there into the plane of the bar's parent. `StartTrace` fills in the references still missing,
 * and `Follow` does the placing, both on enabling and in each `LateUpdate`. While the target,
 * camera or canvas is missing, `Follow` does nothing, so the references may arrive in any order.
 */
#include "ui/widgets/FilledBarFollowObject.h"

#include "core/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScreenPoint.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zorvan {

void FilledBarFollowObject::Reflect(TypeBuilder<FilledBarFollowObject>& type) {
    type.Field("target", &FilledBarFollowObject::target)
        .Field("targetCamera", &FilledBarFollowObject::targetCamera)
        .Field("canvas", &FilledBarFollowObject::canvas)
        .Field("offset", &FilledBarFollowObject::offset)
        .Method("StartTrace", &FilledBarFollowObject::StartTrace);
}

void FilledBarFollowObject::Awake() {
    rect = Ref<RectTransform>(GetComponent<RectTransform>());
}

// Forgetting the last position forces a fresh placement, even if the target stood still while the
// bar was off.
void FilledBarFollowObject::OnEnable() {
    cachedPos.reset();
    Follow();
}

void FilledBarFollowObject::LateUpdate() {
    Follow();
}

void FilledBarFollowObject::StartTrace() {
    if (!targetCamera) {
        targetCamera = Ref<Camera>(GetWorld().FindObjectOfType<Camera>());
    }
    if (!canvas) {
        canvas = Ref<Canvas>(GetObject().GetComponentInParent<Canvas>());
    }
    // Reports one problem at a time: with both missing, only the camera is logged.
    if (!targetCamera) {
        Log::Error("targetCamera is null");
    } else if (!canvas) {
        Log::Error("no canvas in parent");
    }
}

void FilledBarFollowObject::Follow() {
    Object* followed = target.Get();
    Camera* camera = targetCamera.Get();
    Canvas* on = canvas.Get();
    if (!followed || !camera || !on) {
        return;
    }
    glm::vec3 position = followed->transform.Position();
    // On an overlay canvas the placement is redone each time, because a moving camera shifts the
    // projected point even when the target stands still.
    bool overlay = on->renderMode == Canvas::RenderMode::Overlay;
    // An empty `cachedPos` equals no position, so the first call after enabling gets past this
    // test.
    if (!overlay && cachedPos == position) {
        return;
    }
    cachedPos = position;
    glm::vec2 screen = camera->WorldToScreen(position, on->ScreenSize());
    Object* parent = GetObject().Parent();
    std::optional<glm::vec2> local = parent ? ScreenToLocal(*parent, screen) : std::nullopt;
    if (!local) {
        return;
    }
    // The offset is added after the projection, so it does not shrink with distance: a local point
    // (120, 80) with offset (0, 30) gives (120, 110).
    glm::vec2 point = *local + offset;
    GetObject().transform.SetLocalPosition({point.x, point.y, 0});
}

} // namespace zorvan
