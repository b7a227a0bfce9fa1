/*
 * Starts fades, blinks, moves, turns, fills and bar runs on UI elements and returns while they are
 * still running. Most of it hands an end value to the tween engine, after writing the start value
 * where the caller gives one; the two blinks instead lay out all their timers up front through
 * `Ticks`. Since the callbacks run later, those that touch an element hold a `Ref` to it and test
 * it first. State that must outlast a call, such as the current level band or the look at rest,
 * lives in the callbacks' captures.
 */
#include "ui/animation/UIAnimationExtension.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "ui/animation/FilledBar.h"
#include "ui/animation/UITimer.h"

#include <algorithm>

namespace zorvan {

namespace {

/// Calls `tick` with 0, 1, ... `times` − 1: the first at once, then one every `period` seconds, each counted from
/// the call; `onComplete` after the last. Nothing at all for `times` 0 or less.
void Ticks(int times, float period, std::function<void(int)> tick, std::function<void()> onComplete) {
    // All timers are made in this loop, each with its own copy of the callbacks. With `times` 3
    // and `period` 0.5 the delays are 0, 0.5 and 1.0, and `onComplete` runs in the third timer,
    // straight after `tick(2)`.
    for (int k = 0; k < times; ++k) {
        bool last = k == times - 1;
        // A negative period counts as 0, which gives every tick a delay of 0.
        UITimer::After(static_cast<double>(k) * std::max(period, 0.0f), [k, last, tick, onComplete] {
            tick(k);
            if (last && onComplete) {
                onComplete();
            }
        });
    }
}

/// The alpha of blink tick `k`: shown on even ticks, or on odd ones when reversed.
float BlinkAlpha(int k, bool isReverse) {
    // Reversed, tick 0 compares true with true and gives 0, and tick 1 compares false with true
    // and gives 1.
    return (k % 2 == 0) != isReverse ? 1.0f : 0.0f;
}

} // namespace

void UIAnimationExtension::FadeAnimation(Graphic& target, float duration, float alphaOrigin, float alphaTarget,
                                         Ease ease, bool isActiveWhenFadeOut) {
    // Written before the tween is made, because `Fade` is told only where to end.
    target.color.a = alphaOrigin;
    Ref<Graphic> graphic(&target);
    Tweens::Fade(target, alphaTarget, duration).SetEase(ease).OnComplete([graphic, alphaTarget, isActiveWhenFadeOut] {
        // Comparing with exactly 0 works because this is the caller's argument and not the tweened
        // alpha. A fade to 0.01 leaves the active state alone.
        if (alphaTarget == 0 && graphic) {
            graphic->GetObject().SetActive(isActiveWhenFadeOut);
        }
    });
}

void UIAnimationExtension::GroupFadeAnimation(CanvasGroup& target, float duration, float alphaOrigin, float alphaTarget,
                                              Ease ease) {
    target.SetAlpha(alphaOrigin);
    Ref<CanvasGroup> group(&target);
    Tweens::Fade(target, alphaTarget, duration).SetEase(ease).OnComplete([group, alphaTarget] {
        // There is no flag here as in `FadeAnimation`. Fading in does not activate the object
        // either, so the caller has to do that.
        if (alphaTarget == 0 && group) {
            group->GetObject().SetActive(false);
        }
    });
}

void UIAnimationExtension::BlinkAnimation(Graphic& canvasRenerer, int times, float durationEachTime, bool isReverse,
                                          std::function<void()> onComplete) {
    Ref<Graphic> graphic(&canvasRenerer);
    Ticks(
        times, durationEachTime,
        [graphic, isReverse](int k) {
            if (graphic) {
                graphic->color.a = BlinkAlpha(k, isReverse);
            }
        },
        [graphic, isReverse, onComplete = std::move(onComplete)] {
            // An even count would leave a reversed blink visible: with `times` 4 the last tick is
            // 3, which sets alpha 1, and this takes it back to 0 in the same callback. With 3 the
            // last tick has already set 0. An unreversed blink keeps its last tick, so 3 ends
            // shown and 4 ends hidden.
            if (isReverse && graphic) {
                graphic->color.a = 0;
            }
            // Outside the test on the graphic, so the caller hears of the end even when the
            // graphic is gone.
            if (onComplete) {
                onComplete();
            }
        });
}

void UIAnimationExtension::GroupBlinkAnimation(CanvasGroup& canvasGroup, int times, float durationEachTime,
                                               bool isReverse, std::function<void()> onComplete) {
    Ref<CanvasGroup> group(&canvasGroup);
    Ticks(
        times, durationEachTime,
        [group, isReverse](int k) {
            if (group) {
                group->SetAlpha(BlinkAlpha(k, isReverse));
            }
        },
        [group, isReverse, onComplete = std::move(onComplete)] {
            if (isReverse && group) {
                group->SetAlpha(0);
            }
            if (onComplete) {
                onComplete();
            }
        });
}

void UIAnimationExtension::MoveAnchoredUIAnimation(RectTransform& target, glm::vec2 targetPos, float duration,
                                                   Ease ease) {
    Tweens::MoveAnchored(target, targetPos, duration).SetEase(ease);
}

void UIAnimationExtension::RotateUIAnimation(RectTransform& transform, float duration, float degree, bool isClockWise,
                                             Ease ease) {
    Tweens::RotateBy(transform.GetObject(), {0, 0, isClockWise ? -degree : degree}, duration).SetEase(ease);
}

Tween UIAnimationExtension::SpriteRotate(RectTransform& transform, float durationPerRound, bool isClockWise) {
    // Linear, so that turns repeated by the caller join without a change of speed.
    return Tweens::RotateBy(transform.GetObject(), {0, 0, isClockWise ? -360.0f : 360.0f}, durationPerRound)
        .SetEase(Ease::Linear);
}

void UIAnimationExtension::ImageStretch(Image& image, float duration, eImageStretch direction, Ease ease,
                                        bool isReverse) {
    image.GetObject().SetActive(true);
    image.type = Image::Type::Filled;
    // `fillOrigin` names the edge the fill is anchored to: 1 is the top or the right, 0 the bottom
    // or the left. A reversed run shrinks towards that same edge, so a reversed `TopToBottom`
    // empties from the bottom up.
    switch (direction) {
    case eImageStretch::TopToBottom:
        image.fillMethod = Image::FillMethod::Vertical;
        image.fillOrigin = 1;
        break;
    case eImageStretch::BottomToTop:
        image.fillMethod = Image::FillMethod::Vertical;
        image.fillOrigin = 0;
        break;
    case eImageStretch::LeftToRight:
        image.fillMethod = Image::FillMethod::Horizontal;
        image.fillOrigin = 0;
        break;
    case eImageStretch::RightToLeft:
        image.fillMethod = Image::FillMethod::Horizontal;
        image.fillOrigin = 1;
        break;
    case eImageStretch::Clockwise:
    case eImageStretch::Counterclockwise:
        // The radial cases leave `fillOrigin` as the image has it, so the starting angle is the
        // image's own setting.
        image.fillMethod = Image::FillMethod::Radial360;
        image.fillClockwise = direction == eImageStretch::Clockwise;
        break;
    }
    image.SetFillAmount(isReverse ? 1.0f : 0.0f);
    Tweens::Member(image, &Image::fillAmount, isReverse ? 0.0f : 1.0f, duration).SetEase(ease);
}

void UIAnimationExtension::ExpBarAnimation(FilledBar& energyBar, int begin, int end, float duration,
                                           LevelBands lvUpExpQueue, bool isMaxLevel, std::function<void()> onLvUp,
                                           std::function<void()> onComplete) {
    // This must come before `front()` below, which is undefined on an empty deque.
    if (lvUpExpQueue.empty()) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    struct Run {
        LevelBands bands;
        std::pair<int, int> band;
        /// The top level was reached: the bar stays full and no more levels are counted.
        bool full = false;
    };
    // Shared, so that copies of the tween callback all advance the same band.
    auto run = std::make_shared<Run>();
    run->bands = std::move(lvUpExpQueue);
    run->band = run->bands.front();
    run->bands.pop_front();
    Ref<FilledBar> bar(&energyBar);
    // Counting in hundredths keeps the bar smooth over few points: 30 to 130 runs from 3000 to
    // 13000. Points and band limits must stay within 21,474,836, or the product overflows a 32-bit
    // int.
    Tween tween = Tweens::Integer(begin * 100, end * 100, duration, [bar, run, isMaxLevel, onLvUp](int value) {
        FilledBar* shown = bar.Get();
        if (!shown || run->full) {
            return;
        }
        shown->SetValue(FilledBar::Fraction(value, run->band.first * 100, run->band.second * 100));
        // With bands (0, 100) and (100, 250), reaching 10000 makes (100, 250) the current band and
        // calls `onLvUp`; later values are measured from 10000 to 25000. Once no band is left,
        // reaching the upper end counts no level.
        if (value >= run->band.second * 100 && !run->bands.empty()) {
            // The current band has already been popped, so a size of 1 means that only the last
            // band remains.
            if (isMaxLevel && run->bands.size() == 1) {
                shown->SetValue(1);
                run->full = true;
            } else {
                run->band = run->bands.front();
                run->bands.pop_front();
            }
            if (onLvUp) {
                onLvUp();
            }
        }
    });
    tween.SetEase(Ease::Linear);
    if (onComplete) {
        tween.OnComplete(std::move(onComplete));
    }
}

void UIAnimationExtension::EnergyBarAnimation(FilledBar& energyBar, int targetValue, int min, int max, float duration,
                                              std::function<void(int)> onUpdate, std::function<void()> onComplete) {
    Ref<FilledBar> bar(&energyBar);
    // The count starts at 0 whatever `min` is.
    Tween tween = Tweens::Integer(0, targetValue, duration, [bar, min, max, onUpdate](int value) {
        if (FilledBar* shown = bar.Get()) {
            shown->SetValue(FilledBar::Fraction(value, min, max));
        }
        // Called even when the bar is gone, so a number shown beside it still runs to the end.
        if (onUpdate) {
            onUpdate(value);
        }
    });
    tween.SetEase(Ease::Linear);
    if (onComplete) {
        tween.OnComplete(std::move(onComplete));
    }
}

void UIAnimationExtension::LevelUpEffect(Graphic& maskableGraphic, float duration, float targetScale) {
    Object& object = maskableGraphic.GetObject();
    // A flash still running ends here and puts its size and alpha back, so that this one starts from the look at
    // rest: the growth first, since the end of the fade is what restores both.
    Tweens::Kill(&object, true);
    Tweens::Kill(&maskableGraphic, true);
    const glm::vec3 restScale = object.transform.LocalScale();
    const float restAlpha = maskableGraphic.color.a;
    // The previous flash left the object inactive, so it has to be shown again.
    object.SetActive(true);
    Ref<Object> shown(&object);
    Ref<Graphic> graphic(&maskableGraphic);
    Tweens::Scale(object, targetScale, duration);
    // Hidden once more, the graphic takes its size and alpha back, or every later flash would start grown and
    // transparent and not be seen. The fade is made last, so it ends after the growth in the same frame.
    Tweens::Fade(maskableGraphic, 0, duration).OnComplete([shown, graphic, restScale, restAlpha] {
        if (Graphic* faded = graphic.Get()) {
            faded->color.a = restAlpha;
        }
        if (Object* hidden = shown.Get()) {
            // The growth is ended before the size is restored, so that no later step of it can
            // write over `restScale`.
            Tweens::Kill(hidden, true);
            hidden->SetActive(false);
            hidden->transform.SetLocalScale(restScale);
        }
    });
}

} // namespace zorvan
