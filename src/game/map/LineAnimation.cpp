/*
 * Animates a two-part line by moving one end point of each segment. Drawing collapses both
 * segments to a point and moves end 1; erasing moves end 0 towards the end that stays. The second
 * segment starts from the completion callback of the first, which gives the bend its order.
 */
#include "game/map/LineAnimation.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"
#include "game/map/UISplineRenderer.h"

namespace zorvan::LineAnimation {

namespace {

/// Moves one end of a segment from where it is to `to`, redrawing it on every step, then runs `then`.
void MoveEnd(UISplineRenderer* segment, size_t end, glm::vec2 to, float duration, std::function<void()> then) {
    // A missing segment still runs the next step, at once and without waiting, so the other half
    // of the line is drawn or erased all the same.
    if (!segment || segment->points.size() < 2) {
        if (then) {
            then();
        }
        return;
    }
    Ref<UISplineRenderer> target(segment);
    // Read when the step starts, so the end moves on from wherever it then stands.
    glm::vec2 from = segment->points[end];
    Tweens::Vector2(from, to, duration,
                    [target, end](glm::vec2 value) {
                        if (UISplineRenderer* live = target.Get()) {
                            live->points[end] = value;
                        }
                    })
        .OnComplete(std::move(then))
        .SetOwner(*segment);
}

} // namespace

void SetLineActive(const Line& line, bool isActive) {
    for (UISplineRenderer* segment : line) {
        if (segment) {
            segment->GetObject().SetActive(isActive);
        }
    }
}

void ShowLine(const Line& line, glm::vec2 origin, glm::vec2 middle, glm::vec2 target, float duration1, float duration2,
              std::function<void()> onComplete) {
    if (line[0]) {
        line[0]->points = {origin, origin};
    }
    // Collapsed now rather than when its turn comes, so no earlier shape shows while the first
    // segment grows.
    if (line[1]) {
        line[1]->points = {middle, middle};
    }
    Ref<UISplineRenderer> second(line[1]);
    MoveEnd(line[0], 1, middle, duration1,
            [second, target, duration2, onComplete] { MoveEnd(second.Get(), 1, target, duration2, onComplete); });
}

void ExtinguishLine(const Line& line, glm::vec2 middle, glm::vec2 target, float duration1, float duration2) {
    Ref<UISplineRenderer> second(line[1]);
    MoveEnd(line[0], 0, middle, duration1, [second, target, duration2] {
        if (UISplineRenderer* live = second.Get()) {
            MoveEnd(live, 0, target, duration2, nullptr);
        }
    });
}

} // namespace zorvan::LineAnimation
