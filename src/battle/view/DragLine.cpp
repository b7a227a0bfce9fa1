/*
 * Keeps a two-point LineRenderer stretched between a start and an end, each either a fixed point
 * or an object that is followed every frame. The setters place a point at once and LateUpdate
 * refreshes the followed ones after the frame's updates. Show and Hide share one tween, and each
 * kills it first, so a new drag isn't faded out by the last one.
 */
#include "battle/view/DragLine.h"

#include "battle/view/LineRenderer.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"

namespace zorvan {

void DragLine::Awake() {
    if (auto* found = GetObject().GetComponent<LineRenderer>()) {
        line = Ref<LineRenderer>(found);
        // The template's colours are kept because Hide overwrites the live ones; Show puts these
        // back.
        originStart = found->startColor;
        originEnd = found->endColor;
    }
}

void DragLine::SetStart(Object& object) {
    start = Ref<Object>(&object);
    if (line) {
        line->SetPosition(0, object.transform.Position());
    }
}

void DragLine::SetStart(glm::vec3 point) {
    // Clearing the reference stops LateUpdate from overwriting the fixed point.
    start = Ref<Object>();
    if (line) {
        line->SetPosition(0, point);
    }
}

void DragLine::SetEnd(Object& object) {
    end = Ref<Object>(&object);
    if (line) {
        line->SetPosition(1, object.transform.Position());
    }
}

void DragLine::SetEnd(glm::vec3 point) {
    end = Ref<Object>();
    if (line) {
        line->SetPosition(1, point);
    }
}

void DragLine::LateUpdate() {
    if (!line) {
        return;
    }
    if (Object* from = start.Get()) {
        glm::vec3 p = from->transform.Position();
        // A followed start is laid at height 0.02, just above the plane y = 0, whatever the
        // object's own height; the end keeps its height.
        line->SetPosition(0, {p.x, 0.02f, p.z});
    }
    if (Object* to = end.Get()) {
        line->SetPosition(1, to->transform.Position());
    }
}

void DragLine::Show() {
    tween.Kill();
    if (line) {
        line->startColor = originStart;
        line->endColor = originEnd;
    }
    GetObject().SetActive(true);
}

void DragLine::Hide(float delay, float duration) {
    tween.Kill();
    Ref<DragLine> self(this);
    Color s = originStart, e = originEnd;
    tween = Tweens::Float(1.0f, 0.0f, duration,
                          [self, s, e](float t) {
                              if (self && self->line) {
                                  // Scales the original alpha, not the current one, so the steps
                                  // don't compound: 0.8 at t = 0.5 gives 0.4.
                                  self->line->startColor = s.WithAlpha(s.a * t);
                                  self->line->endColor = e.WithAlpha(e.a * t);
                              }
                          })
                .SetDelay(delay)
                .SetOwner(*this)
                .OnComplete([self] {
                    if (self) {
                        self->GetObject().SetActive(false);
                    }
                });
}

} // namespace zorvan
