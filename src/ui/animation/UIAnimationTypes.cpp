#include "ui/animation/UIAnimationTypes.h"

#include "engine/scene/Reflection.h"
#include "ui/animation/UIBlinkTweener.h"
#include "ui/animation/UIDelayTurnOnTweener.h"
#include "ui/animation/UIDeltaSizeTweener.h"
#include "ui/animation/UIFadeTweener.h"
#include "ui/animation/UIFilledImageTweener.h"
#include "ui/animation/UIGroupFadeTweener.h"
#include "ui/animation/UIMoveTweener.h"
#include "ui/animation/UIRotateTweener.h"
#include "ui/animation/UIScaleTweener.h"
#include "ui/animation/UITweenHeight.h"
#include "ui/animation/UITweenSequence.h"

namespace zorvan {

void RegisterUIAnimationTypes(TypeRegistry& registry) {
    if (registry.Find<UITweenSequence>()) {
        return;
    }
    registry.Register<UITweenSequence::Param>("UITweenSequence.Param");
    registry.Register<UITweenSequence::ParamList>("UITweenSequence.ParamList");
    registry.Register<UITweenSequence>("UITweenSequence");
    registry.Register<UITweenerBase>("UITweenerBase");
    registry.Register<UIBlinkTweener>("UIBlinkTweener");
    registry.Register<UIDelayTurnOnTweener>("UIDelayTurnOnTweener");
    registry.Register<UIDeltaSizeTweener>("UIDeltaSizeTweener");
    registry.Register<UIFadeTweener>("UIFadeTweener");
    registry.Register<UIFilledImageTweener>("UIFilledImageTweener");
    registry.Register<UIGroupFadeTweener>("UIGroupFadeTweener");
    registry.Register<UIMoveTweener>("UIMoveTweener");
    registry.Register<UIRotateTweener>("UIRotateTweener");
    registry.Register<UIScaleTweener>("UIScaleTweener");
    registry.Register<UITweenHeight>("UITweenHeight");
}

} // namespace zorvan
