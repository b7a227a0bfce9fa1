#pragma once

#include "ui/animation/FilledBar.h"
#include "ui/animation/UIAnimationBase.h"

#include <functional>

namespace zorvan {

/// Fills a bar from 0 to a value when played, or empties it when it is an out animation.
class EnergyBarAnimation : public UIAnimationBase {
public:
    Ref<FilledBar> bar;
    int min = 0;
    int max = 0;

    void Animation() override;
    /// Takes the bar of its own element.
    void Reset() override;

    /// The scale of the bar; the bar starts empty.
    void SetInitValue(int min, int max);
    /// The value to run to, and who hears each whole number on the way.
    void SetData(int value, std::function<void(int)> onUpdate);

    static void Reflect(TypeBuilder<EnergyBarAnimation>& type);

private:
    int _value = 0;
    std::function<void(int)> _onUpdate;
};

} // namespace zorvan
