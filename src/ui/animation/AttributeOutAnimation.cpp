#include "ui/animation/AttributeOutAnimation.h"

#include "engine/scene/Object.h"
#include "ui/animation/UIAnimationExtension.h"

namespace zorvan {

void AttributeOutAnimation::Reflect(TypeBuilder<AttributeOutAnimation>& type) {
    type.Base<UIAnimationBase>()
        .Field("durationStretch", &AttributeOutAnimation::durationStretch)
        .Field("duartionFadeIn", &AttributeOutAnimation::duartionFadeIn)
        .Field("stretchTargetSize", &AttributeOutAnimation::stretchTargetSize)
        .Field("_emptyFrame", &AttributeOutAnimation::_emptyFrame)
        .Field("_frame", &AttributeOutAnimation::_frame)
        .Field("_fadeGroup", &AttributeOutAnimation::_fadeGroup)
        .Method("FadeOut", &AttributeOutAnimation::FadeOut);
}

void AttributeOutAnimation::Animation() {
    GetObject().SetActive(true);
    bool empty = _emptyFrame->GetObject().ActiveSelf();
    if (empty) {
        _fadeGroup->GetObject().SetActive(false);
    }
    UIAnimationExtension::UIStretchToAnimation(empty ? _emptyFrame.Get() : _frame.Get(), durationStretch,
                                               eStretchDirection::HorizontalStretch, stretchTargetSize, Ease::InCirc,
                                               false);
    if (!empty) {
        FadeOut();
    }
}

void AttributeOutAnimation::FadeOut() {
    if (CanvasGroup* group = _fadeGroup.Get()) {
        UIAnimationExtension::GroupFadeAnimation(*group, duartionFadeIn, 1, 0, Ease::Linear);
    }
}

bool AttributeOutAnimation::IsUseOwnDuration() {
    duration = durationStretch;
    return true;
}

std::vector<Ref<RectTransform>> AttributeOutAnimation::CollectRect() {
    RectTransform* fadeRect = _fadeGroup ? _fadeGroup->GetObject().GetComponent<RectTransform>() : nullptr;
    return {_emptyFrame, _frame, Ref<RectTransform>(fadeRect)};
}

void AttributeOutAnimation::Reset() {
    UIAnimationBase::Reset();
    Object* empty = GetObject().Find("Empty");
    Object* frame = GetObject().Find("Frame");
    Object* fade = GetObject().Find("FadeInGroup");
    _emptyFrame = Ref<RectTransform>(empty ? empty->GetComponent<RectTransform>() : nullptr);
    _frame = Ref<RectTransform>(frame ? frame->GetComponent<RectTransform>() : nullptr);
    _fadeGroup = Ref<CanvasGroup>(fade ? fade->GetComponent<CanvasGroup>() : nullptr);
}

} // namespace zorvan
