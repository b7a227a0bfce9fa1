/*
 * Runs the loading mask's fades as a small state machine: `FadeOut` and `FadeIn` record the
 * direction and callback, and `Update` advances the progress each frame until it ends the fade.
 */
#include "engine/scene/World.h"
#include "ui/BaseUI.h"

#include <algorithm>

namespace zorvan {

void BaseUI::FadeOut(std::function<void()> onFinish) {
    _state = eState::FadeOut;
    if (LoadingPlate* plate = loadingPlate.Get()) {
        plate->ShowTips();
        plate->GetObject().SetActive(true);
    }
    _fadeProgress = 0;
    // Replaces the callback of a fade still running, which is then never called.
    _onFinishFadeInOut = std::move(onFinish);
    if (CanvasGroup* mask = maskGroup.Get()) {
        mask->blocksRaycasts = true;
    }
}

void BaseUI::FadeIn(std::function<void()> onFinish) {
    LoadingPlate* plate = loadingPlate.Get();
    // With no plate showing there is nothing to uncover, so `onFinish` runs at once, inside this
    // call.
    if (!plate || !plate->GetObject().ActiveSelf()) {
        if (onFinish) {
            onFinish();
        }
        return;
    }
    _state = eState::FadeIn;
    _fadeProgress = 0;
    _onFinishFadeInOut = std::move(onFinish);
}

void BaseUI::Update() {
    if (_state == eState::None) {
        return;
    }
    CanvasGroup* mask = maskGroup.Get();
    if (_fadeProgress < 1) {
        // At 0.5 seconds a frame of 0.125 adds 0.25: four frames move the mask and the fifth
        // finishes. A duration of zero completes in one step.
        const float step =
            _fadeInOutDuration > 0 ? static_cast<float>(GetWorld().time.deltaTime) / _fadeInOutDuration : 1.0f;
        _fadeProgress += step;
        if (mask) {
            mask->SetAlpha(std::clamp(_state == eState::FadeIn ? 1 - _fadeProgress : _fadeProgress, 0.0f, 1.0f));
        }
        return;
    }
    // The end shows one frame after the mask reached its last value.
    if (_state == eState::FadeIn) {
        if (LoadingPlate* plate = loadingPlate.Get()) {
            plate->GetObject().SetActive(false);
        }
        if (mask) {
            mask->blocksRaycasts = false;
        }
    }
    _state = eState::None;
    if (_onFinishFadeInOut) {
        auto callback = _onFinishFadeInOut; // the callback may start the next fade
        callback();
    }
}

} // namespace zorvan
