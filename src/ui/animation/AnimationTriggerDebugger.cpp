/*
 * Plays UI animations found on its own element: `OnEnable` collects the controller and the single
 * pieces, and `Play` prefers the controller.
 */
#include "ui/animation/AnimationTriggerDebugger.h"

#include "core/Log.h"
#include "engine/scene/Object.h"

namespace zorvan {

void AnimationTriggerDebugger::Reflect(TypeBuilder<AnimationTriggerDebugger>& type) {
    type.Field("index", &AnimationTriggerDebugger::index)
        .Method("Play", &AnimationTriggerDebugger::Play)
        .Method("PlayReverse", &AnimationTriggerDebugger::PlayReverse);
}

void AnimationTriggerDebugger::OnEnable() {
    _controller = Ref<UIAnimationProcessController>(GetObject().GetComponent<UIAnimationProcessController>());
    // Emptied first, since each enabling collects the pieces again and would otherwise list them
    // twice.
    _animations.clear();
    for (const auto& component : GetObject().Components()) {
        if (auto* piece = dynamic_cast<UIAnimationBase*>(component.get())) {
            _animations.emplace_back(piece);
        }
    }
}

void AnimationTriggerDebugger::Play() {
    if (UIAnimationProcessController* controller = _controller.Get()) {
        controller->PlayAnimation({}, 0, true, true, true);
        return;
    }
    if (_animations.empty()) {
        return;
    }
    // `index` counts from 1: with three pieces, 1 to 3 are valid, while 0 and 4 only log the
    // warning.
    if (index < 1 || index > static_cast<int>(_animations.size())) {
        Log::Warning("Index is wrong");
        return;
    }
    if (UIAnimationBase* piece = _animations[index - 1].Get()) {
        piece->PlayAnimation(0, piece->duration);
    }
}

// Single pieces are not played backwards: without a controller this does nothing.
void AnimationTriggerDebugger::PlayReverse() {
    if (UIAnimationProcessController* controller = _controller.Get()) {
        controller->PlayReverseAnimation({}, 0, true);
    }
}

} // namespace zorvan
