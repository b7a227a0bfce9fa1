#include "ui/animation/EnergyBarAnimation.h"

#include "engine/scene/Object.h"
#include "ui/animation/UIAnimationExtension.h"

namespace zorvan {

void EnergyBarAnimation::Reflect(TypeBuilder<EnergyBarAnimation>& type) {
    type.Base<UIAnimationBase>()
        .Field("bar", &EnergyBarAnimation::bar)
        .Field("min", &EnergyBarAnimation::min)
        .Field("max", &EnergyBarAnimation::max);
}

void EnergyBarAnimation::Animation() {
    target->GetObject().SetActive(true);
    UIAnimationExtension::EnergyBarAnimation(*bar, isReverse ? 0 : _value, min, max, duration, _onUpdate);
}

void EnergyBarAnimation::Reset() {
    UIAnimationBase::Reset();
    bar = Ref<FilledBar>(GetObject().GetComponent<FilledBar>());
}

void EnergyBarAnimation::SetInitValue(int newMin, int newMax) {
    min = newMin;
    max = newMax;
    bar->SetValue(0);
}

void EnergyBarAnimation::SetData(int value, std::function<void(int)> onUpdate) {
    _value = value;
    _onUpdate = std::move(onUpdate);
}

} // namespace zorvan
