/*
 * Joins a marker's state and taps to its look and to the map. Awake makes two reactive flags whose
 * values are passed on to the mask and the animation player, so other code changes the flags and
 * the visuals follow. A tap is checked against the input gate and a running screen change, then
 * handed to the map with a callback that plays the click animation. SetHandler must have supplied
 * the map first, or taps do nothing.
 */
#include "game/map/PointHandler.h"

#include "engine/scene/Object.h"
#include "game/map/MapHandler.h"
#include "game/map/PointAnimationPlayer.h"
#include "shell/SceneManager.h"
#include "ui/widgets/InputGate.h"

namespace zorvan {

void PointHandler::Reflect(TypeBuilder<PointHandler>& type) {
    type.Field("duration", &PointHandler::duration)
        .Field("player", &PointHandler::player)
        .Field("_mask", &PointHandler::_mask)
        .Method("FindParts", &PointHandler::FindParts);
}

void PointHandler::Awake() {
    // Made on waking, which a built marker does at once, so the map can set them up in the next frame.
    isLocked = std::make_shared<ReactiveProperty<bool>>(true);
    // A new marker starts locked and inactive; whoever sets up the map has to open it explicitly.
    isActive = std::make_shared<ReactiveProperty<bool>>(false);
    Ref<PointHandler> self(this);
    isLocked
        ->Subscribe([self](bool value) {
            if (self) {
                self->SetLock(value);
            }
        })
        .AddTo(Lifetime());
    isActive
        ->Subscribe([self](bool value) {
            if (self) {
                self->SetActive(value);
            }
        })
        .AddTo(Lifetime());
}

void PointHandler::SetLock(bool locked) {
    if (Object* mask = _mask.Get()) {
        mask->SetActive(locked);
    }
}

void PointHandler::SetActive(bool active) {
    if (PointAnimationPlayer* animations = player.Get()) {
        animations->SetActiveAnimation(active);
    }
}

void PointHandler::SetHandler(MapHandler* handler) {
    _mapHandler = handler;
}

void PointHandler::PlayPointInAnimation() {
    if (PointAnimationPlayer* animations = player.Get()) {
        animations->PlayInAnimation();
    }
}

void PointHandler::PlayClickAnimation(std::function<void()> onFinish) {
    if (PointAnimationPlayer* animations = player.Get()) {
        // Without an animation player the follow-up runs at once, so a marker with no animation
        // still does what its tap asked for.
        animations->PlayClickAnimation(std::move(onFinish));
    } else if (onFinish) {
        onFinish();
    }
}

void PointHandler::FindParts() {
    _mask = GetObject().Find("Mask");
    player = GetObject().GetComponent<PointAnimationPlayer>();
}

void PointHandler::OnPointerClick(PointerEvent& event) {
    // The event is consumed before the checks, so a tap refused below is still marked as used.
    event.used = true;
    SceneManager* scenes = SceneManager::instance();
    if (!InputGate::IsInteractable() || (scenes && scenes->isChangeScreenProcessing)) {
        return;
    }
    MapHandler* map = _mapHandler.Get();
    if (!map) {
        return;
    }
    Ref<PointHandler> self(this);
    // The map receives the animation as a function and decides itself whether and when to play it.
    // If the marker is gone by then, neither the animation nor the follow-up runs.
    auto click = [self](std::function<void()> then) {
        if (self) {
            self->PlayClickAnimation(std::move(then));
        }
    };
    switch (pointType) {
    case Point::ePointType::Blue:
        // Blue passes its real lock state, which also reads as locked while the flag does not
        // exist yet; a start point is reported as unlocked whatever its flag says.
        map->OnTapStartOrGreenPoint(id, click, Locked());
        break;
    case Point::ePointType::Start:
        map->OnTapStartOrGreenPoint(id, click, false);
        break;
    case Point::ePointType::Yellow:
        map->OnTapYellowPoint(id);
        break;
    case Point::ePointType::Red:
    case Point::ePointType::Boss:
        map->OnTapRedOrBossPoint(id, click);
        break;
    case Point::ePointType::None:
        break;
    }
}

} // namespace zorvan
