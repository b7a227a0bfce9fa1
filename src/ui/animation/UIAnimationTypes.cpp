/*
 * Fills the type registry with the UI animation types in three groups: tween sequences with their
 * tweeners, animation pieces with their process controller, and small widgets. Each type goes in
 * with the name string that templates use for it, so changing a string cuts off the templates that
 * hold the old one. Within the groups, shared bases and nested parameter types come before the
 * types built on them. The whole set goes in through one call, and a repeated call on the same
 * registry changes nothing.
 */
#include "ui/animation/UIAnimationTypes.h"

#include "engine/render/components/WorldGraphic.h"
#include "engine/scene/Reflection.h"
#include "ui/animation/AnimationTriggerDebugger.h"
#include "ui/animation/AttributeInAnimation.h"
#include "ui/animation/AttributeOutAnimation.h"
#include "ui/animation/AutoRotator.h"
#include "ui/animation/BlinkAnimation.h"
#include "ui/animation/ConnectingAnim.h"
#include "ui/animation/EnergyBarAnimation.h"
#include "ui/animation/ExpBarAnimation.h"
#include "ui/animation/FadeAnimation.h"
#include "ui/animation/FilledImageAnimation.h"
#include "ui/animation/FirstCubeThenStretch.h"
#include "ui/animation/FirstCubeThenStretchReverse.h"
#include "ui/animation/FixSpeedTrail.h"
#include "ui/animation/GroupFadeAnimation.h"
#include "ui/animation/GrowthNumberAnimation.h"
#include "ui/animation/ImageStretchAnimation.h"
#include "ui/animation/InfomationAnimation.h"
#include "ui/animation/LoopFadeImage.h"
#include "ui/animation/MoveAnchoredUIAnimation.h"
#include "ui/animation/NarrowUIAnimation.h"
#include "ui/animation/RecoverUI.h"
#include "ui/animation/RotateUIAnimation.h"
#include "ui/animation/StretchUIAnimation.h"
#include "ui/animation/TouchEffect.h"
#include "ui/animation/TweenScaleAnimation.h"
#include "ui/animation/TypeWriterEffect.h"
#include "ui/animation/UIAnimationBase.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/animation/UIBlinkTweener.h"
#include "ui/animation/UIDelayTurnOnTweener.h"
#include "ui/animation/UIDeltaSizeTweener.h"
#include "ui/animation/UIFadeTweener.h"
#include "ui/animation/UIFilledImageTweener.h"
#include "ui/animation/UIGroupFadeTweener.h"
#include "ui/animation/UIMoveTweener.h"
#include "ui/animation/UIParticleSystem.h"
#include "ui/animation/UIRotateTweener.h"
#include "ui/animation/UIScaleTweener.h"
#include "ui/animation/UITweenHeight.h"
#include "ui/animation/UITweenSequence.h"

namespace zorvan {

void RegisterUIAnimationTypes(TypeRegistry& registry) {
    // UITweenSequence stands for the whole set: once it is found, everything below is taken as
    // registered too. Registering it anywhere else beforehand would therefore make this function
    // skip all the other types.
    if (registry.Find<UITweenSequence>()) {
        return;
    }
    // WorldGraphic is an engine type that other code may already have registered, so it gets a
    // check of its own instead of relying on the one above. UIParticleSystem names it as its base,
    // which is why it must be present here.
    if (!registry.Find<WorldGraphic>()) {
        registry.Register<WorldGraphic>("WorldGraphic");
    }
    // The two nested types go in ahead of the sequence class that declares them, with the outer
    // class name and a dot in front.
    registry.Register<UITweenSequence::Param>("UITweenSequence.Param");
    registry.Register<UITweenSequence::ParamList>("UITweenSequence.ParamList");
    registry.Register<UITweenSequence>("UITweenSequence");
    // The base that the tweeners name in their Reflect functions; keep it ahead of them.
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
    // Unlike the tweeners above, its Reflect names no base: it carries its own duration and easing
    // and exposes methods instead.
    registry.Register<UITweenHeight>("UITweenHeight");

    // The animation pieces, their process controller and its restoring companion.
    registry.Register<UIAnimationBase>("UIAnimationBase");
    // A new animation piece needs a line of its own in this block, or templates cannot name it.
    registry.Register<AttributeInAnimation>("AttributeInAnimation");
    registry.Register<AttributeOutAnimation>("AttributeOutAnimation");
    registry.Register<BlinkAnimation>("BlinkAnimation");
    registry.Register<EnergyBarAnimation>("EnergyBarAnimation");
    registry.Register<ExpBarAnimation>("ExpBarAnimation");
    registry.Register<FadeAnimation>("FadeAnimation");
    registry.Register<FilledImageAnimation>("FilledImageAnimation");
    registry.Register<FirstCubeThenStretch>("FirstCubeThenStretch");
    registry.Register<FirstCubeThenStretchReverse>("FirstCubeThenStretchReverse");
    registry.Register<GroupFadeAnimation>("GroupFadeAnimation");
    registry.Register<GrowthNumberAnimation>("GrowthNumberAnimation");
    registry.Register<ImageStretchAnimation>("ImageStretchAnimation");
    registry.Register<MoveAnchoredUIAnimation>("MoveAnchoredUIAnimation");
    registry.Register<NarrowUIAnimation>("NarrowUIAnimation");
    registry.Register<RotateUIAnimation>("RotateUIAnimation");
    registry.Register<StretchUIAnimation>("StretchUIAnimation");
    registry.Register<TweenScaleAnimation>("TweenScaleAnimation");
    registry.Register<TypeWriterEffect>("TypeWriterEffect");
    registry.Register<InfomationAnimation::Infomation>("InfomationAnimation.Infomation");
    registry.Register<InfomationAnimation>("InfomationAnimation");
    registry.Register<LoopFadeImage>("LoopFadeImage");
    // Innermost first: a process holds a list of parts, and the controller holds two lists of
    // processes, one for each direction.
    registry.Register<UIAnimationProcessController::PartParam>("UIAnimationProcessController.PartParam");
    registry.Register<UIAnimationProcessController::ProcessParam>("UIAnimationProcessController.ProcessParam");
    registry.Register<UIAnimationProcessController>("UIAnimationProcessController");
    // The controller's `recover` field refers to this type.
    registry.Register<RecoverUI>("RecoverUI");

    // Small animated widgets.
    registry.Register<AutoRotator>("AutoRotator");
    registry.Register<ConnectingAnim>("ConnectingAnim");
    registry.Register<FixSpeedTrail>("FixSpeedTrail");
    // Builds on WorldGraphic, which the check at the top has made sure of.
    registry.Register<UIParticleSystem>("UIParticleSystem");
    registry.Register<TouchEffect>("TouchEffect");
    registry.Register<AnimationTriggerDebugger>("AnimationTriggerDebugger");
}

} // namespace zorvan
