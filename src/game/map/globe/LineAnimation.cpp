/*
 * Animates a two-segment callout line by moving single points of its poly lines over time.
 * ShowLine and ExtinguishLine each queue two MovePoint tweens in one sequence, so the second
 * segment starts when the first has finished. The state lives in the segments' own points, which
 * is how ExtinguishLine finds where the line begins.
 */
#include "game/map/globe/LineAnimation.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/PolyLine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace zorvan {

namespace {

PolyLine* Segment(const LineAnimation::Line& line, size_t index) {
    return index < line.size() ? line[index].Get() : nullptr;
}

/// Moves point `which` of a segment from `from` to `to`; the segment is redrawn on every step.
Tween MovePoint(PolyLine* segment, size_t which, glm::vec2 from, glm::vec2 to, float duration) {
    // A missing segment still takes up its time, so the other segment and `onComplete` keep their
    // timing.
    if (!segment) {
        return Tweens::Wait(duration);
    }
    Ref<PolyLine> ref(segment);
    // `which` is 0 or 1; a segment with fewer points starts as two points on the same spot.
    if (segment->points.size() < 2) {
        segment->points = {from, from};
    }
    segment->points[which] = from;
    return Tweens::Vector2(from, to, duration,
                           [ref, which](glm::vec2 value) {
                               if (PolyLine* line = ref.Get(); line && line->points.size() > which) {
                                   line->points[which] = value;
                               }
                           })
        .SetOwner(*segment);
}

} // namespace

void LineAnimation::SetLineActive(const Line& line, bool isActive) {
    for (const Ref<PolyLine>& segment : line) {
        if (PolyLine* graphic = segment.Get()) {
            graphic->GetObject().SetActive(isActive);
        }
    }
}

void LineAnimation::ShowLine(const Line& line, glm::vec2 origin, glm::vec2 middle, glm::vec2 target, float duration1,
                             float duration2, std::function<void()> onComplete) {
    PolyLine* first = Segment(line, 0);
    PolyLine* second = Segment(line, 1);
    // Both segments are collapsed to a point first, so nothing of an earlier line shows while the
    // first one grows.
    if (first) {
        first->points = {origin, origin};
    }
    if (second) {
        second->points = {middle, middle};
    }
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(MovePoint(first, 1, origin, middle, duration1));
    sequence.Append(MovePoint(second, 1, middle, target, duration2));
    sequence.AppendCall([onComplete] {
        if (onComplete) {
            onComplete();
        }
    });
}

void LineAnimation::ExtinguishLine(const Line& line, glm::vec2 middle, glm::vec2 target, float duration1,
                                   float duration2) {
    PolyLine* first = Segment(line, 0);
    PolyLine* second = Segment(line, 1);
    Sequence sequence = Tweens::NewSequence();
    // Without points to read, the start falls back to the end of the move and nothing travels. An
    // erased line has zero length but its objects stay active until SetLineActive hides them.
    glm::vec2 firstStart = first && !first->points.empty() ? first->points[0] : middle;
    glm::vec2 secondStart = second && !second->points.empty() ? second->points[0] : target;
    sequence.Append(MovePoint(first, 0, firstStart, middle, duration1));
    sequence.Append(MovePoint(second, 0, secondStart, target, duration2));
}

} // namespace zorvan
