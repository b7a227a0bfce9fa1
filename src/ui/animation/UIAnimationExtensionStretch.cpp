/*
 * Grows and collapses rects by tweening size and anchored position together, so that the edge or
 * corner a direction holds stays in place. Each method reads the present size and position when
 * called, works out the other end of the movement, and leaves the motion to `TweenRect`. The
 * growing ones first put the rect into its small state and tween back to what they read; the
 * collapsing ones tween away from it. Because the present rect is taken as the one at rest, call
 * them when no other stretch is running on it. Delayed work goes through `UITimer` and tests its
 * `Ref` when the timer fires.
 */
#include "engine/animation/Tweens.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "ui/animation/UIAnimationExtension.h"
#include "ui/animation/UITimer.h"

#include <optional>

namespace zorvan {

namespace {

using D = eStretchDirection;

/// How far the centre of a rect of size `size` moves when it takes size `other` along `direction`, so that the
/// direction's fixed edges stay where they are.
glm::vec2 EdgeShift(D direction, glm::vec2 size, glm::vec2 other) {
    // The halves hold for a pivot in the centre and y pointing up. From (200, 100) to (200, 20)
    // with `TopToBottom`, `top` is 40: the centre rises by 40 and the top edge stays at 40 + 10 =
    // 50 above the old centre.
    float left = (other.x - size.x) / 2;  // keeps the left edge
    float right = (size.x - other.x) / 2; // keeps the right edge
    float top = (size.y - other.y) / 2;   // keeps the top edge
    float bottom = (other.y - size.y) / 2;
    switch (direction) {
    case D::TopToBottom:
        return {0, top};
    case D::BottomToTop:
        return {0, bottom};
    case D::LeftToRight:
        return {left, 0};
    case D::RightToLeft:
        return {right, 0};
    case D::LeftTopToRightBottom:
        return {left, top};
    case D::RightBottomToLeftTop:
        return {right, bottom};
    case D::LeftBottomToRightTop:
        return {left, bottom};
    case D::RightTopToLeftBottom:
        return {right, top};
    // Centred directions, and values outside the enum, need no shift.
    default:
        return {0, 0};
    }
}

bool Known(D direction) {
    return EnumIsDefined(direction);
}

/// The directions that hold an edge or a corner in place, as opposed to the centred ones.
bool KeepsAnEdge(D direction) {
    return Known(direction) && direction != D::CenterStretch && direction != D::VerticalStretch &&
           direction != D::HorizontalStretch;
}

/// Size and position tweens of the same length and curve; `onSized` runs when the size tween completes.
void TweenRect(RectTransform& rect, glm::vec2 size, std::optional<glm::vec2> position, float duration, Ease ease,
               float delay, std::function<void()> onSized) {
    // Without a position no move tween is made, and the anchored position is left alone.
    if (position) {
        Tweens::MoveAnchored(rect, *position, duration).SetEase(ease).SetDelay(delay);
    }
    // Completion hangs on the size tween because it is made on every call, while the move is
    // optional.
    Tween sizing = Tweens::Size(rect, size, duration).SetEase(ease).SetDelay(delay);
    if (onSized) {
        sizing.OnComplete(std::move(onSized));
    }
}

} // namespace

void UIAnimationExtension::UIStretchFromAnimation(RectTransform* target, float duration, eStretchDirection direction,
                                                  glm::vec2 originSize, Ease ease, float delay,
                                                  std::function<void()> onComplete) {
    if (!target) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Activated at once, even with a delay; the rect waits in its start state until the tween
    // begins.
    target->GetObject().SetActive(true);
    glm::vec2 laid = target->sizeDelta;
    glm::vec2 position = target->anchoredPosition;
    glm::vec2 start = originSize;
    switch (direction) {
    case D::TopToBottom:
        // With an origin of (0, 0) and a laid-out (300, 80) the rect starts at (300, 0) and only
        // its height grows. With an origin width of 50 it starts at (50, 0) and widens too.
        start = {originSize.x > 0 ? originSize.x : laid.x, originSize.y};
        break;
    case D::BottomToTop:
    case D::VerticalStretch:
        start = {laid.x, originSize.y};
        break;
    case D::LeftToRight:
        start = {originSize.x, originSize.y > 0 ? originSize.y : laid.y};
        break;
    case D::RightToLeft:
    case D::HorizontalStretch:
        start = {originSize.x, laid.y};
        break;
    // Corner directions and `CenterStretch` take both origin components as given, zeros included.
    default:
        break;
    }
    // For a value outside the enum the rect is left as it is and tweened to its own values, so
    // `onComplete` still arrives after the usual time.
    if (Known(direction)) {
        target->SetSizeDelta(start);
        target->SetAnchoredPosition(position + EdgeShift(direction, laid, start));
    }
    // The end is the size and position read before the rect was changed, which brings it back to
    // its layout.
    TweenRect(*target, laid, position, duration, ease, delay, std::move(onComplete));
}

void UIAnimationExtension::UIStretchToAnimation(RectTransform* target, float duration, eStretchDirection direction,
                                                glm::vec2 targetSize, Ease ease, bool isActiveWhenFinish,
                                                std::function<void()> onComplete) {
    if (!target) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    glm::vec2 size = target->sizeDelta;
    glm::vec2 end = targetSize;
    switch (direction) {
    case D::TopToBottom:
    case D::BottomToTop:
    case D::VerticalStretch:
        end = {size.x, targetSize.y};
        break;
    case D::LeftToRight:
    case D::RightToLeft:
    case D::HorizontalStretch:
        end = {targetSize.x, size.y};
        break;
    // Corner directions and `CenterStretch` change both width and height.
    default:
        break;
    }
    std::optional<glm::vec2> position;
    // For `LeftToRight` from width 200 to 50 the shift is (50 − 200) / 2 = −75, and the left edge
    // stays at −75 − 25 = −100 from the old centre.
    if (KeepsAnEdge(direction)) {
        position = target->anchoredPosition + EdgeShift(direction, size, end);
    }
    Ref<RectTransform> rect(target);
    TweenRect(*target, end, position, duration, ease, 0,
              [rect, isActiveWhenFinish, onComplete = std::move(onComplete)] {
                  // The active state is set before `onComplete`, so the callback can still change
                  // it; `ReverseStretchUI` does it the other way round.
                  if (RectTransform* done = rect.Get()) {
                      done->GetObject().SetActive(isActiveWhenFinish);
                  }
                  if (onComplete) {
                      onComplete();
                  }
              });
}

void UIAnimationExtension::StretchUI(RectTransform* target, eStretchDirection direction, float duration, float delay,
                                     float targetHeight, float targetWidth, float originWidth, float originHeight,
                                     float, float, Ease ease, bool isActive, std::function<void()> onFinish) {
    // Without a target `onFinish` is not called, unlike in `UIStretchFromAnimation`, so a caller
    // must not wait for it.
    if (!target) {
        return;
    }
    glm::vec2 size = target->sizeDelta;
    // Height comes before width in the parameters. A size of (300, 80) with `targetHeight` 120 and
    // `targetWidth` 0 gives (300, 120).
    glm::vec2 final = {targetWidth != 0 ? targetWidth : size.x, targetHeight != 0 ? targetHeight : size.y};
    // `isActive` decides only whether the rect is seen during the delay; the timer below activates
    // it in any case.
    target->GetObject().SetActive(isActive);
    // Read before the preset moves the rect, since this is where the growth has to end.
    glm::vec2 position = target->anchoredPosition;
    glm::vec2 origin{originWidth, originHeight};
    std::optional<glm::vec2> preset;
    switch (direction) {
    case D::TopToBottom:
    case D::BottomToTop:
        preset = glm::vec2(size.x, originHeight);
        break;
    case D::LeftToRight:
    case D::RightToLeft:
        preset = glm::vec2(originWidth, size.y);
        break;
    case D::CenterStretch:
    case D::LeftTopToRightBottom:
    case D::RightBottomToLeftTop:
    case D::LeftBottomToRightTop:
        preset = origin;
        break;
    case D::VerticalStretch:
        preset = glm::vec2(final.x, originHeight);
        break;
    case D::HorizontalStretch:
        preset = glm::vec2(originWidth, final.y);
        break;
    default:
        break; // no rule for the remaining corner: the rect tweens from where it is
    }
    if (preset) {
        target->SetSizeDelta(*preset);
        // The shift is measured from `final` and not from the present size, because the held edge
        // is that of the finished rect. Growing from height 0 to 120 with `TopToBottom` starts 60
        // above `position`, on the final top edge.
        target->SetAnchoredPosition(position + EdgeShift(direction, final, origin));
    }
    Ref<RectTransform> rect(target);
    // `final` and `position` are fixed at the call, so a layout change during the delay is tweened
    // back to them. If the rect is gone when the timer fires, `onFinish` does not run.
    UITimer::After(delay, [rect, final, position, duration, ease, onFinish = std::move(onFinish)] {
        RectTransform* shown = rect.Get();
        if (!shown) {
            return;
        }
        shown->GetObject().SetActive(true);
        TweenRect(*shown, final, position, duration, ease, 0, onFinish);
    });
}

void UIAnimationExtension::ReverseStretchUI(RectTransform* target, eStretchDirection direction, float duration,
                                            float delay, Ease ease, std::function<void()> onFinish, float originWidth,
                                            float originHeight, bool isActiveWhenFinish) {
    if (!target) {
        return;
    }
    // Taken at the call and not when the delay is over, so the collapse ends where these values
    // put it, even if the rect has changed since.
    glm::vec2 size = target->sizeDelta;
    glm::vec2 position = target->anchoredPosition;
    glm::vec2 origin{originWidth, originHeight};
    glm::vec2 end{0, 0};
    glm::vec2 endPosition = position;
    switch (direction) {
    case D::TopToBottom:
        end = {size.x, originHeight};
        endPosition = position + glm::vec2(0, size.y / 2);
        break;
    case D::BottomToTop:
        end = {size.x, originHeight};
        endPosition = position + glm::vec2(0, -size.y / 2);
        break;
    case D::LeftToRight:
        end = {originWidth, size.y};
        endPosition = position + glm::vec2((originWidth - size.x) / 2, 0);
        break;
    case D::RightToLeft:
        end = {originWidth, size.y};
        endPosition = position + glm::vec2(size.x / 2, 0);
        break;
    case D::CenterStretch:
        end = origin;
        break;
    case D::VerticalStretch:
        end = {size.x, originHeight};
        break;
    case D::HorizontalStretch:
        end = {originWidth, size.y};
        break;
    case D::LeftTopToRightBottom:
    case D::RightBottomToLeftTop:
    case D::LeftBottomToRightTop:
        end = origin;
        endPosition = position + EdgeShift(direction, size, origin);
        break;
    default:
        break; // collapses to nothing about its centre
    }
    Ref<RectTransform> rect(target);
    UITimer::After(delay, [rect, end, endPosition, duration, ease, isActiveWhenFinish, onFinish = std::move(onFinish)] {
        RectTransform* shrinking = rect.Get();
        if (!shrinking) {
            return;
        }
        // A position is passed for every direction, so the centred ones also return to the place
        // read at the call.
        TweenRect(*shrinking, end, endPosition, duration, ease, 0, [rect, isActiveWhenFinish, onFinish] {
            // `onFinish` runs while the object still has its old active state, and whatever it
            // sets there is overwritten below. The `Ref` is tested only afterwards, since the
            // callback may have removed the rect.
            if (onFinish) {
                onFinish();
            }
            if (RectTransform* done = rect.Get()) {
                done->GetObject().SetActive(isActiveWhenFinish);
            }
        });
    });
}

void UIAnimationExtension::GroupStretchUIAnimation(const std::vector<Ref<RectTransform>>& targetList,
                                                   eStretchDirection direction, float durationPerUnit,
                                                   float delayPerUnit, glm::vec2 originSize, Ease ease,
                                                   std::function<void()> onCompletePerUnit) {
    for (size_t i = 0; i < targetList.size(); ++i) {
        if (!targetList[i]) {
            continue;
        }
        Ref<RectTransform> rect = targetList[i];
        // With `delayPerUnit` 0.1 and the middle of three entries empty, the others start at 0 and
        // 0.2. Until its turn a rect keeps its laid-out size and active state, as `originSize` is
        // applied only when the timer fires.
        UITimer::After(static_cast<double>(i) * delayPerUnit, [rect, direction, durationPerUnit, originSize, ease,
                                                               onCompletePerUnit] {
            // A rect lost during its wait arrives as null, which calls `onCompletePerUnit` at
            // once. Entries empty from the beginning give no such call.
            UIStretchFromAnimation(rect.Get(), durationPerUnit, direction, originSize, ease, 0, onCompletePerUnit);
        });
    }
}

} // namespace zorvan
