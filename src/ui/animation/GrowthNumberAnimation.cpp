#include "ui/animation/GrowthNumberAnimation.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"

#include <charconv>
#include <string>

namespace zorvan {

namespace {

/// The whole number that `text` spells, or 0.
int WholeNumber(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(begin, end, value);
    return error == std::errc() && rest == end ? value : 0;
}

} // namespace

void GrowthNumberAnimation::Reflect(TypeBuilder<GrowthNumberAnimation>& type) {
    type.Base<UIAnimationBase>()
        .Field("text", &GrowthNumberAnimation::text)
        .Method("UpdateText", &GrowthNumberAnimation::UpdateText);
}

void GrowthNumberAnimation::Animation() {
    GetObject().SetActive(true);
    targetNum = WholeNumber(text->text);
    text->SetText("0");
    Ref<GrowthNumberAnimation> self(this);
    Tweens::Integer(0, targetNum, duration, [self](int num) {
        if (self) {
            self->UpdateText(num);
        }
    }).SetEase(Ease::Linear);
}

void GrowthNumberAnimation::UpdateText(int num) {
    if (Label* label = text.Get()) {
        label->SetText(std::to_string(num));
    }
}

std::vector<Ref<RectTransform>> GrowthNumberAnimation::CollectRect() {
    if (!text) {
        text = Ref<Label>(GetObject().GetComponent<Label>());
    }
    return UIAnimationBase::CollectRect();
}

void GrowthNumberAnimation::Reset() {
    text = Ref<Label>(GetObject().GetComponent<Label>());
    UIAnimationBase::Reset();
}

} // namespace zorvan
