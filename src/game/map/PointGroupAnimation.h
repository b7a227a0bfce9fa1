#pragma once

#include "ui/animation/UIAnimationBase.h"

#include <vector>

namespace zorvan {

class PointHandler;

/// Brings a map's points in one after another.
class PointGroupAnimation : public UIAnimationBase {
public:
    float delayPerUnit = 0.1f;
    float durationPerUnit = 0.3f;
    std::vector<Ref<PointHandler>> _pointList;

    void SetPointList(std::vector<Ref<PointHandler>> list) { _pointList = std::move(list); }
    void Animation() override;
    bool IsUseOwnDuration() override;

    static void Reflect(TypeBuilder<PointGroupAnimation>& type);
};

/// Takes every point below it out at once.
class PointGroupReverseAnimation : public UIAnimationBase {
public:
    std::vector<Ref<PointHandler>> pointList;

    void Animation() override;
    void Reset() override;

    static void Reflect(TypeBuilder<PointGroupReverseAnimation>& type) { type.Base<UIAnimationBase>(); }
};

} // namespace zorvan
