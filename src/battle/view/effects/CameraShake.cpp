/*
 * Shakes the background camera at one of several configured strengths and puts it back at its rest
 * position afterwards. Init records that position, so it has to run before the first Shake. The
 * level of the running shake is kept until its tween completes and decides whether a new request
 * may replace it.
 */
#include "battle/view/effects/CameraShake.h"

#include "battle/view/effects/BattleViewContext.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"

namespace zorvan {
namespace {

Ref<CameraShake>& Live() {
    static Ref<CameraShake> live;
    return live;
}

} // namespace

void ShakeParam::Reflect(TypeBuilder<ShakeParam>& type) {
    type.Field("Duration", &ShakeParam::Duration)
        .Field("Strength", &ShakeParam::Strength)
        .Field("Vibrato", &ShakeParam::Vibrato);
}

void CameraShake::Awake() {
    Live() = Ref<CameraShake>(this);
}

void CameraShake::OnDestroy() {
    // A newer instance may have taken the slot in Awake, and destroying the older one must not
    // clear it.
    if (Live().Get() == this) {
        Live() = Ref<CameraShake>();
    }
}

CameraShake* CameraShake::Current() {
    return Live().Get();
}

void CameraShake::Init() {
    if (Object* camera = BattleViewContext::Current().BGCamera.Get()) {
        InitPos = camera->transform.LocalPosition();
    }
}

void CameraShake::Shake(ShakeLevel level) {
    // With level 1 running, a request for 0 is dropped, while 1 or 2 restarts the shake.
    if (currentLevel && level < *currentLevel) {
        return;
    }
    auto index = static_cast<size_t>(level);
    if (index >= shakeParams.size()) {
        return;
    }
    Object* camera = BattleViewContext::Current().BGCamera.Get();
    if (!camera) {
        return;
    }
    const ShakeParam& param = shakeParams[index];
    Tweens::Kill(camera, true);
    // Set after Kill, so that a completion callback run by Kill cannot clear the new level.
    currentLevel = level;
    Ref<CameraShake> self(this);
    Ref<Object> target(camera);
    Tweens::ShakePosition(*camera, param.Duration, param.Strength, param.Vibrato, 90, false).OnComplete([self, target] {
        if (self) {
            if (target) {
                target->transform.SetLocalPosition(self->InitPos);
            }
            self->currentLevel.reset();
        }
    });
}

void CameraShake::Reflect(TypeBuilder<CameraShake>& type) {
    type.Field("shakeParams", &CameraShake::shakeParams)
        .Method("ShakeWeak", &CameraShake::ShakeWeak)
        .Method("ShakeMedium", &CameraShake::ShakeMedium)
        .Method("ShakeStrong", &CameraShake::ShakeStrong);
}

} // namespace zorvan
