/*
 * Projects a world position through the battle camera and pins a canvas rectangle's anchors there.
 */
#include "battle/view/effects/WorldAnchorFollow.h"

#include "battle/view/effects/BattleViewContext.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/Object.h"

namespace zorvan {

glm::vec2 BattleViewport(glm::vec3 world) {
    Camera* camera = BattleViewContext::Current().MainCamera.Get();
    if (!camera) {
        return {0.5f, 0.5f};
    }
    glm::ivec2 screen = Canvas::DefaultScreenSize();
    glm::vec2 pixel = camera->WorldToScreen(world, screen);
    // Pixels count down from the top, the result up from the bottom: on a 1920 by 1080 screen,
    // (960, 270) becomes (0.5, 0.75).
    return {pixel.x / float(screen.x), 1.0f - pixel.y / float(screen.y)};
}

void WorldAnchorFollow::SetTarget(Object* value) {
    target = Ref<Object>(value);
    // Placed at once, so the rectangle does not wait at its old spot until the next LateUpdate.
    Follow();
}

void WorldAnchorFollow::Follow() {
    Object* followed = target.Get();
    auto* rect = GetObject().GetComponent<RectTransform>();
    if (!followed || !rect) {
        return;
    }
    glm::vec2 anchor = BattleViewport(followed->transform.Position());
    // Equal anchors make a point, so the rectangle does not stretch with its parent.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(offset);
}

void WorldAnchorFollow::Reflect(TypeBuilder<WorldAnchorFollow>& type) {
    type.Field("offset", &WorldAnchorFollow::offset);
}

} // namespace zorvan
