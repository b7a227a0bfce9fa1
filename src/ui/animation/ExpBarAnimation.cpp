#include "ui/animation/ExpBarAnimation.h"

#include "engine/scene/Object.h"

namespace zorvan {

void ExpBarAnimation::Reflect(TypeBuilder<ExpBarAnimation>& type) {
    type.Base<UIAnimationBase>().Field("bar", &ExpBarAnimation::bar);
}

void ExpBarAnimation::Animation() {
    target->GetObject().SetActive(true);
    UIAnimationExtension::ExpBarAnimation(*bar, _begin, _end, duration, _lvUpQueue, _isLevelMax, _onLvUp);
}

void ExpBarAnimation::Reset() {
    UIAnimationBase::Reset();
    bar = Ref<FilledBar>(GetObject().GetComponent<FilledBar>());
}

void ExpBarAnimation::SetData(int begin, int end, UIAnimationExtension::LevelBands lvUpQueue, bool isLevelMax,
                              std::function<void()> onLvUp) {
    _begin = begin;
    _end = end;
    _lvUpQueue = std::move(lvUpQueue);
    _isLevelMax = isLevelMax;
    _onLvUp = std::move(onLvUp);
}

void ExpBarAnimation::SetInitValue(int min, int max, int current) {
    bar->SetValue(FilledBar::Fraction(current, min, max));
}

} // namespace zorvan
