#include "ui/animation/AttributeInAnimation.h"

#include "engine/scene/Object.h"
#include "ui/animation/UIAnimationExtension.h"
#include "ui/animation/UITimer.h"

namespace zorvan {

void AttributeInAnimation::Reflect(TypeBuilder<AttributeInAnimation>& type) {
    type.Base<UIAnimationBase>()
        .Field("blinkTimes", &AttributeInAnimation::blinkTimes)
        .Field("blinkDurationPerTime", &AttributeInAnimation::blinkDurationPerTime)
        .Field("durationStretch", &AttributeInAnimation::durationStretch)
        .Field("duartionFadeIn", &AttributeInAnimation::duartionFadeIn)
        .Field("fadeInDelay", &AttributeInAnimation::fadeInDelay)
        .Field("stretchTargetSize", &AttributeInAnimation::stretchTargetSize)
        .Field("_emptyFrameGroup", &AttributeInAnimation::_emptyFrameGroup)
        .Field("_frameGroup", &AttributeInAnimation::_frameGroup)
        .Field("_emptyFrame", &AttributeInAnimation::_emptyFrame)
        .Field("_frame", &AttributeInAnimation::_frame)
        .Field("_fadeGroup", &AttributeInAnimation::_fadeGroup)
        .Method("FadeIn", &AttributeInAnimation::FadeIn);
}

void AttributeInAnimation::Animation() {
    GetObject().SetActive(true);
    bool empty = _emptyFrame->GetObject().ActiveSelf();
    CanvasGroup& blinking = empty ? *_emptyFrameGroup : *_frameGroup;
    Ref<RectTransform> frame = empty ? _emptyFrame : _frame;
    float stretch = durationStretch;
    glm::vec2 size = stretchTargetSize;
    if (empty) {
        _fadeGroup->GetObject().SetActive(false);
    }
    UIAnimationExtension::GroupBlinkAnimation(
        blinking, blinkTimes, blinkDurationPerTime, false, [frame, stretch, size] {
            UIAnimationExtension::UIStretchToAnimation(frame.Get(), stretch, eStretchDirection::HorizontalStretch, size,
                                                       Ease::OutCirc, true);
        });
    if (!empty) {
        Ref<AttributeInAnimation> self(this);
        UITimer::After(fadeInDelay, [self] {
            if (self) {
                self->FadeIn();
            }
        });
    }
}

void AttributeInAnimation::FadeIn() {
    if (CanvasGroup* group = _fadeGroup.Get()) {
        UIAnimationExtension::GroupFadeAnimation(*group, duartionFadeIn, 0, 1, Ease::Linear);
    }
}

bool AttributeInAnimation::IsUseOwnDuration() {
    duration = duartionFadeIn + durationStretch + blinkDurationPerTime * static_cast<float>(blinkTimes - 1);
    return true;
}

std::vector<Ref<RectTransform>> AttributeInAnimation::CollectRect() {
    RectTransform* fadeRect = _fadeGroup ? _fadeGroup->GetObject().GetComponent<RectTransform>() : nullptr;
    return {_emptyFrame, _frame, Ref<RectTransform>(fadeRect)};
}

void AttributeInAnimation::Reset() {
    UIAnimationBase::Reset();
    auto child = [this](const char* name) { return GetObject().Find(name); };
    Object* empty = child("Empty");
    Object* frame = child("Frame");
    Object* fade = child("FadeInGroup");
    _emptyFrameGroup = Ref<CanvasGroup>(empty ? empty->GetComponent<CanvasGroup>() : nullptr);
    _emptyFrame = Ref<RectTransform>(empty ? empty->GetComponent<RectTransform>() : nullptr);
    _frameGroup = Ref<CanvasGroup>(frame ? frame->GetComponent<CanvasGroup>() : nullptr);
    _frame = Ref<RectTransform>(frame ? frame->GetComponent<RectTransform>() : nullptr);
    _fadeGroup = Ref<CanvasGroup>(fade ? fade->GetComponent<CanvasGroup>() : nullptr);
}

} // namespace zorvan
