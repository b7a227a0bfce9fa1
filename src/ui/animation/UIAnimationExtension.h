#pragma once

#include "core/EnumNames.h"
#include "engine/animation/Tween.h"
#include "engine/animation/common/Ease.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Ref.h"
#include "ui/animation/StretchDirection.h"

#include <glm/glm.hpp>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace zorvan {

class CanvasGroup;
class FilledBar;
class Graphic;
class Image;
class RectTransform;

/// The UI tweens that the animation pieces and the screens share. Each starts its tweens and timers and returns at
/// once; nothing is kept, and what was started runs to its end (only the tween of `SpriteRotate` can be stopped).
/// Sizes are size deltas and positions anchored positions; (w, h) and P below are a rect's size and position when
/// the operation is called. Durations and delays are in seconds.
class UIAnimationExtension {
public:
    ZORVAN_NESTED_ENUM(eImageStretch, int32_t, TopToBottom = 0, BottomToTop = 1, LeftToRight = 2, RightToLeft = 3,
                       Clockwise = 4, Counterclockwise = 5);

    /// Experience bands of one level each: where the level starts and where it ends plus one.
    using LevelBands = std::deque<std::pair<int, int>>;

    /// Grows the rect from `originSize` into (w, h) at P, along `direction`; an origin width (for `TopToBottom`)
    /// or height (for `LeftToRight`) of 0 keeps the laid-out one. Without a target only `onComplete` runs.
    static void UIStretchFromAnimation(RectTransform* target, float duration, eStretchDirection direction,
                                       glm::vec2 originSize, Ease ease, float delay = 0,
                                       std::function<void()> onComplete = {});
    /// Takes the rect from its present size to `targetSize` along `direction`; at the end its object is set active
    /// by `isActiveWhenFinish`, then `onComplete` runs.
    static void UIStretchToAnimation(RectTransform* target, float duration, eStretchDirection direction,
                                     glm::vec2 targetSize, Ease ease, bool isActiveWhenFinish,
                                     std::function<void()> onComplete = {});
    /// After `delay`, grows the rect from an origin width or height into its size with `targetHeight` and
    /// `targetWidth` put in where they are not 0. Its object is set active by `isActive` at once. `midWidth` and
    /// `midHeight` are not used.
    static void StretchUI(RectTransform* target, eStretchDirection direction, float duration, float delay,
                          float targetHeight, float targetWidth, float originWidth, float originHeight, float midWidth,
                          float midHeight, Ease ease, bool isActive, std::function<void()> onFinish = {});
    /// After `delay`, collapses the rect to an origin width or height along `direction`; at the end `onFinish`
    /// runs, then its object is set active by `isActiveWhenFinish`.
    static void ReverseStretchUI(RectTransform* target, eStretchDirection direction, float duration, float delay,
                                 Ease ease, std::function<void()> onFinish, float originWidth, float originHeight,
                                 bool isActiveWhenFinish);
    /// Grows the rects one after the other, rect i after i × `delayPerUnit`; an empty entry keeps its slot.
    static void GroupStretchUIAnimation(const std::vector<Ref<RectTransform>>& targetList, eStretchDirection direction,
                                        float durationPerUnit, float delayPerUnit, glm::vec2 originSize, Ease ease,
                                        std::function<void()> onCompletePerUnit = {});

    /// Fades a graphic from `alphaOrigin` to `alphaTarget`; a fade to 0 ends by setting its object active by
    /// `isActiveWhenFadeOut`.
    static void FadeAnimation(Graphic& target, float duration, float alphaOrigin, float alphaTarget, Ease ease,
                              bool isActiveWhenFadeOut);
    /// Fades a canvas group; a fade to 0 ends with the group's object hidden.
    static void GroupFadeAnimation(CanvasGroup& target, float duration, float alphaOrigin, float alphaTarget,
                                   Ease ease);
    /// Shows and hides a graphic `times` times in all, the first at once and then every `durationEachTime`, so
    /// that it lasts (times − 1) periods; reversed, it starts hidden and ends hidden. No tick for `times` 0 or
    /// less, and then no `onComplete` either.
    static void BlinkAnimation(Graphic& canvasRenerer, int times, float durationEachTime, bool isReverse,
                               std::function<void()> onComplete = {});
    /// The same blink on a canvas group's alpha.
    static void GroupBlinkAnimation(CanvasGroup& canvasGroup, int times, float durationEachTime, bool isReverse,
                                    std::function<void()> onComplete = {});
    static void MoveAnchoredUIAnimation(RectTransform& target, glm::vec2 targetPos, float duration, Ease ease);
    /// Adds −`degree` (clockwise) or +`degree` about the rect's own z axis.
    static void RotateUIAnimation(RectTransform& transform, float duration, float degree, bool isClockWise, Ease ease);
    /// One linear full turn about the own z axis; the caller sets its loops.
    static Tween SpriteRotate(RectTransform& transform, float durationPerRound, bool isClockWise);
    /// Fills the image from 0 to 1 (reversed: empties it) in the fill method of `direction`.
    static void ImageStretch(Image& image, float duration, eImageStretch direction, Ease ease, bool isReverse);
    /// Runs an experience bar from `begin` to `end` across the level bands, in hundredths of a point: every band
    /// passed calls `onLvUp`; at the maximum level the last band is not entered and the bar stays full. With no
    /// bands only `onComplete` runs.
    static void ExpBarAnimation(FilledBar& energyBar, int begin, int end, float duration, LevelBands lvUpExpQueue,
                                bool isMaxLevel, std::function<void()> onLvUp = {},
                                std::function<void()> onComplete = {});
    /// Runs a bar from 0 to `targetValue` on the scale `min` to `max`, telling `onUpdate` every whole number.
    static void EnergyBarAnimation(FilledBar& energyBar, int targetValue, int min, int max, float duration,
                                   std::function<void(int)> onUpdate = {}, std::function<void()> onComplete = {});
    /// Grows the graphic to `targetScale` while it fades out, then hides it and gives it back its size and alpha,
    /// so that every flash starts alike. A flash given while one runs ends that one first.
    static void LevelUpEffect(Graphic& maskableGraphic, float duration, float targetScale);
};

template <>
struct EnumText<UIAnimationExtension::eImageStretch> {
    static std::optional<UIAnimationExtension::eImageStretch> Parse(std::string_view text) {
        return EnumFromName<UIAnimationExtension::eImageStretch>(text);
    }
};

} // namespace zorvan
