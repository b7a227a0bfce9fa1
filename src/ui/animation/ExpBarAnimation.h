#pragma once

#include "ui/animation/FilledBar.h"
#include "ui/animation/UIAnimationBase.h"
#include "ui/animation/UIAnimationExtension.h"

#include <functional>

namespace zorvan {

/// Runs an experience bar across level bands when played; the screen gives it the gain first.
class ExpBarAnimation : public UIAnimationBase {
public:
    Ref<FilledBar> bar;

    void Animation() override;
    /// Takes the bar of its own element.
    void Reset() override;

    /// The gain to show, with one band per level from the level before it to the level after it.
    void SetData(int begin, int end, UIAnimationExtension::LevelBands lvUpQueue, bool isLevelMax,
                 std::function<void()> onLvUp);
    /// Shows `current` on the scale `min` to `max`.
    void SetInitValue(int min, int max, int current);

    static void Reflect(TypeBuilder<ExpBarAnimation>& type);

private:
    int _begin = 0;
    int _end = 0;
    UIAnimationExtension::LevelBands _lvUpQueue;
    bool _isLevelMax = false;
    std::function<void()> _onLvUp;
};

} // namespace zorvan
