/*
 * Opens or closes an object by tweening its rect's height, and switches its direct children on
 * once the tween completes. ResetAll returns to the starting state, with the origin height and the
 * children hidden.
 */
#include "ui/animation/UITweenHeight.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"

namespace zorvan {

void UITweenHeight::Reflect(TypeBuilder<UITweenHeight>& type) {
    type.Field("targetHeight", &UITweenHeight::targetHeight)
        .Field("originHeight", &UITweenHeight::originHeight)
        .Field("duration", &UITweenHeight::duration)
        .Field("easeType", &UITweenHeight::easeType)
        .Method("TweenHeight", &UITweenHeight::TweenHeight)
        .Method("ResetAll", &UITweenHeight::ResetAll);
}

RectTransform& UITweenHeight::OwnRect() {
    // Found or added on first use, then kept.
    if (!_rect) {
        _rect = Ref<RectTransform>(&GetObject().GetOrAddComponent<RectTransform>());
    }
    return *_rect;
}

const std::vector<Ref<Object>>& UITweenHeight::Children() {
    // A flag, not an empty list, marks the work as done, so a childless object is not searched
    // again. Children added later are not picked up.
    if (!childrenCollected) {
        childrenCollected = true;
        for (Object* child : GetObject().Children()) {
            _childs.emplace_back(child);
        }
    }
    return _childs;
}

void UITweenHeight::TweenHeight(bool forward) {
    Ref<RectTransform> rect(&OwnRect());
    // A copy, because the completion callback may outlive this component.
    std::vector<Ref<Object>> children = Children();
    float from = forward ? originHeight : targetHeight;
    float to = forward ? targetHeight : originHeight;
    Tweens::Float(from, to, duration,
                  [rect](float height) {
                      if (RectTransform* target = rect.Get()) {
                          // The width is read at each step, so changes to it during the tween
                          // survive.
                          target->SetSizeDelta({target->sizeDelta.x, height});
                      }
                  })
        .SetEase(easeType)
        .SetTarget(this)
        .OnComplete([children] {
            // Runs for both directions, skipping children that are gone.
            for (const Ref<Object>& child : children) {
                if (Object* shown = child.Get()) {
                    shown->SetActive(true);
                }
            }
        });
}

void UITweenHeight::ResetAll() {
    RectTransform& rect = OwnRect();
    rect.SetSizeDelta({rect.sizeDelta.x, originHeight});
    for (const Ref<Object>& child : Children()) {
        if (Object* hidden = child.Get()) {
            hidden->SetActive(false);
        }
    }
}

} // namespace zorvan
