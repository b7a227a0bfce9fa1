/*
 * Drives a marker that grows over a target unit, follows it on the screen and shrinks away again.
 * SetTarget and Clear change `current` and start the scale tween, while LateUpdate pins the marker
 * to the target for as long as `current` is set. Swap plays a half turn and then calls Clear
 * itself, so its caller needs no further step.
 */
#include "battle/view/UnitSwap.h"

#include "battle/units/UnitMethods.h"
#include "battle/view/BattleStage.h"
#include "battle/view/UIManager.h"
#include "battle/view/UnitVisual.h"
#include "core/Rx.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Object.h"

#include <chrono>

namespace zorvan {

namespace {
/// Scale units a second.
constexpr float GrowSpeed = 9;
} // namespace

void UnitSwap::Start() {
    GetObject().transform.SetLocalScale(glm::vec3(0));
}

void UnitSwap::KillTweens(bool complete) {
    tween.Kill(complete);
    Tweens::Kill(&GetObject(), complete);
}

void UnitSwap::SetTarget(UnitLogic* target) {
    // Repeating the same target must not restart the growth.
    if (target == current) {
        return;
    }
    if (!IsAlive(target)) {
        Clear();
        return;
    }
    current = target;
    KillTweens(false);
    // Swap leaves the marker turned by 180 degrees, so a new target starts upright.
    GetObject().transform.SetLocalEulerAngles({0, 0, 0});
    GetObject().transform.SetLocalScale(glm::vec3(0));
    tween = Tweens::Scale(GetObject(), 1.0f, 1.0f / GrowSpeed).SetOwner(*this);
}

void UnitSwap::Clear() {
    if (!current) {
        return;
    }
    current = nullptr;
    KillTweens(false);
    // The time follows the size left: from full scale it takes 1/9 s, from half scale 1/18 s, so
    // the speed stays the same.
    float scale = GetObject().transform.LocalScale().x;
    tween = Tweens::Scale(GetObject(), 0.0f, scale / GrowSpeed).SetOwner(*this);
}

void UnitSwap::Swap() {
    KillTweens(true);
    GetObject().transform.SetLocalEulerAngles({0, 0, 0});
    Ref<UnitSwap> self(this);
    // `current` stays set through the turn and the pause of 100 ms, so the marker keeps following
    // its unit until Clear runs.
    tween = Tweens::Rotate(GetObject(), glm::vec3(0, 0, 180), 0.3f).SetOwner(*this).OnComplete([self] {
        Rx::Timer(std::chrono::milliseconds(100), Scheduler::Unscaled()).Subscribe([self](int64_t) {
            if (self) {
                self->Clear();
            }
        });
    });
}

void UnitSwap::LateUpdate() {
    if (!current) {
        return;
    }
    if (!IsAlive(current) || !IsAlive(UIManager::CurrentUnit())) {
        Clear();
        return;
    }
    UnitVisual* view = UnitVisual::Get(current);
    BattleStage* stage = BattleStage::Instance();
    auto* rect = GetObject().GetComponent<RectTransform>();
    if (!view || !stage || !stage->MainCamera || !rect) {
        return;
    }
    // The offset is turned with the camera, so "up" means up on the screen.
    glm::vec3 anchor = (view->BodyAnchor ? view->BodyAnchor->GetObject() : view->GetObject()).transform.Position() +
                       stage->MainCamera->GetObject().transform.Rotation() * anchorOffset;
    glm::ivec2 screen = Canvas::DefaultScreenSize();
    glm::vec2 pixel = stage->MainCamera->WorldToScreen(anchor, screen);
    // Pixels count down from the top and anchors up from the bottom: on 800 x 600, pixel (400,
    // 150) becomes (0.5, 0.75).
    glm::vec2 viewport{pixel.x / screen.x, 1 - pixel.y / screen.y};
    rect->SetAnchorMin(viewport);
    rect->SetAnchorMax(viewport);
    rect->SetAnchoredPosition({0, 0});
}

} // namespace zorvan
