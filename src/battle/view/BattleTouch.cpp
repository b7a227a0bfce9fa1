/*
 * Turns pointer events into presses, taps and drags on units or on the sea. A press picks the unit
 * under the finger and stores it in `touches` by pointer id; later events of that pointer go to
 * the stored unit, wherever the finger is by then. A release ends a touch that never became a
 * drag, while a dragged one stays until its drag ends. Events of a pointer without an entry are
 * ignored.
 */
#include "battle/view/BattleTouch.h"

#include "battle/view/BattleStage.h"
#include "battle/view/UIManager.h"
#include "battle/view/UnitCollider.h"
#include "battle/view/UnitTapSender.h"
#include "battle/view/UnitVisual.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/rpc/RpcManager.h"
#include "ui/animation/SceneFlags.h"
#include "ui/widgets/InputGate.h"

#include <limits>

namespace zorvan {

void BattleTouch::Reflect(TypeBuilder<BattleTouch>& type) {
    type.Field("tapDistance", &BattleTouch::tapDistance).Field("tapDuration", &BattleTouch::tapDuration);
}

bool BattleTouch::InputAccepted() {
    UIManagerInstance* hud = UIManager::Instance();
    if (hud && hud->BlockInputCounter > 0) {
        return false;
    }
    // Inside the game the interface's own gate holds too (a call in flight, a screen or popup animating); a
    // battle opened on its own, with no screens around it, has only its HUD.
    return SceneFlags::Current() ? InputGate::IsInteractable() : !RpcManager::IsConnecting();
}

std::optional<glm::vec3> BattleTouch::WaterPoint(glm::vec2 screen) {
    BattleStage* stage = BattleStage::Instance();
    if (!stage || !stage->MainCamera) {
        return std::nullopt;
    }
    Ray ray = stage->MainCamera->ScreenRay(screen, Canvas::DefaultScreenSize());
    // A ray that is level or rises never meets the sea ahead, and the small margin avoids dividing
    // by almost 0.
    if (ray.direction.y >= -1e-4f) {
        return std::nullopt;
    }
    // The sea is the plane y = 0: from a height of 10 with a direction of y = -0.5, t is 20.
    float t = -ray.origin.y / ray.direction.y;
    return ray.origin + ray.direction * t;
}

UnitTapSender* BattleTouch::UnitAt(glm::vec2 screen) {
    BattleStage* stage = BattleStage::Instance();
    if (!stage || !stage->MainCamera) {
        return nullptr;
    }
    Ray ray = stage->MainCamera->ScreenRay(screen, Canvas::DefaultScreenSize());
    UnitTapSender* best = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& [id, ref] : stage->UnitVisuals) {
        UnitVisual* view = ref.Get();
        if (!view || !view->TapSender || !view->Collider) {
            continue;
        }
        std::optional<float> hit = view->Collider->Raycast(ray.origin, ray.direction);
        // Starting from infinity lets the first hit win; of two equal distances the lower unit id
        // stays, because the map runs in id order.
        if (hit && *hit < nearest) {
            nearest = *hit;
            best = view->TapSender.Get();
        }
    }
    return best;
}

void BattleTouch::OnPointerDown(PointerEvent& event) {
    Touch touch;
    touch.start = event.position;
    // Press and release both read the unscaled clock, so `tapDuration` does not stretch or shrink
    // with the game's time scale.
    touch.time = GetWorld().time.unscaledTime;
    if (UnitTapSender* sender = UnitAt(event.position)) {
        touch.unit = Ref<UnitTapSender>(sender);
        sender->OnPressed();
    }
    touches[event.pointerId] = touch;
}

void BattleTouch::OnPointerUp(PointerEvent& event) {
    auto found = touches.find(event.pointerId);
    if (found == touches.end()) {
        return;
    }
    if (found->second.dragging) {
        // The drag's end comes next and ends it.
        return;
    }
    // Copied because erasing the entry would leave `found` dangling, while the unit, start and
    // time are still needed.
    Touch touch = found->second;
    touches.erase(found);
    // Both limits are inclusive: with the defaults, 24 pixels in 0.5 seconds is a tap, and 25
    // pixels is not.
    bool tap = glm::length(event.position - touch.start) <= tapDistance &&
               GetWorld().time.unscaledTime - touch.time <= tapDuration;
    if (!tap) {
        return;
    }
    if (UnitTapSender* sender = touch.unit.Get()) {
        // A tap on a unit that is not draggable is dropped and does not fall through to the water.
        // The water branch runs when the press met no unit, or when its sender is gone by now.
        if (sender->Draggable()) {
            sender->OnTapped();
        }
    } else if (std::optional<glm::vec3> water = WaterPoint(event.position)) {
        WaterTapSender::OnTapped(*water);
    }
}

void BattleTouch::OnBeginDrag(PointerEvent& event) {
    auto found = touches.find(event.pointerId);
    if (found == touches.end()) {
        return;
    }
    // Set even when no unit was pressed, so that the release leaves the entry to `OnEndDrag` and a
    // drag over the sea never counts as a tap.
    found->second.dragging = true;
    if (UnitTapSender* sender = found->second.unit.Get(); sender && sender->Draggable()) {
        sender->OnTransformStarted();
        // The first position is sent together with the start, without waiting for the next move.
        sender->OnTransformed(event.position);
    }
}

void BattleTouch::OnDrag(PointerEvent& event) {
    auto found = touches.find(event.pointerId);
    if (found == touches.end()) {
        return;
    }
    if (UnitTapSender* sender = found->second.unit.Get(); sender && sender->Draggable()) {
        sender->OnTransformed(event.position);
    }
}

void BattleTouch::OnEndDrag(PointerEvent& event) {
    auto found = touches.find(event.pointerId);
    if (found == touches.end()) {
        return;
    }
    if (UnitTapSender* sender = found->second.unit.Get(); sender && sender->Draggable()) {
        sender->OnTransformCompleted();
    }
    touches.erase(found);
}

void BattleTouch::OnDisable() {
    // A drag cut off by the layer going away still ends, as a cancelled one does.
    for (auto& [id, touch] : touches) {
        if (UnitTapSender* sender = touch.unit.Get(); sender && touch.dragging && sender->Draggable()) {
            sender->OnTransformCompleted();
        }
    }
    // Presses that were not drags are forgotten without a tap; their later release finds no entry.
    touches.clear();
}

} // namespace zorvan
