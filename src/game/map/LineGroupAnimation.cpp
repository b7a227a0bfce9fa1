/*
 * Plays a map's lines as a tree linked by group ids, and fades them out again in a second
 * animation. Init must come before Animation, because it fills the list that Following searches
 * and sets each line's duration. From there Play and the finish callbacks take turns until no line
 * continues the last group.
 */
#include "game/map/LineGroupAnimation.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"
#include "game/map/LineHandler.h"
#include "game/map/UISplineRenderer.h"

#include <algorithm>

namespace zorvan {

void LineGroupAnimation::Init(bool isComplexAnimation) {
    lineList.clear();
    for (LineHandler* line : GetObject().GetComponentsInChildren<LineHandler>(true)) {
        if (isComplexAnimation) {
            line->HideWhiteLine();
        }
        line->HideOrangeLine();
        // ShowWhiteLine waits for this duration, so it has to be known before the first line
        // plays.
        line->CalculateDuration();
        lineList.emplace_back(line);
    }
    GetObject().SetActive(true);
}

std::vector<LineHandler*> LineGroupAnimation::Following(int32_t previousId) const {
    std::vector<LineHandler*> lines;
    for (const Ref<LineHandler>& ref : lineList) {
        if (LineHandler* line = ref.Get(); line && line->previousLineGroupId == previousId) {
            lines.push_back(line);
        }
    }
    return lines;
}

void LineGroupAnimation::Animation() {
    // Lines with a previous group of 0 are the start lines.
    Play(Following(0));
}

void LineGroupAnimation::Play(const std::vector<LineHandler*>& lines) {
    Ref<LineGroupAnimation> self(this);
    for (LineHandler* line : lines) {
        int32_t group = line->lineGroupId;
        line->ShowWhiteLine([self, group] {
            if (self) {
                self->Play(self->Following(group));
            }
        });
    }
}

int LineGroupAnimation::CalculateLineCount(int32_t previousId) const {
    int longest = 0;
    for (LineHandler* line : Following(previousId)) {
        // A group that continues itself would never end.
        int further = line->lineGroupId != previousId ? CalculateLineCount(line->lineGroupId) : 0;
        // Only the longest branch counts: a line with 3 children followed by branches of 2 and 4
        // gives 7.
        longest = std::max(longest, further + static_cast<int>(line->GetObject().ChildCount()));
    }
    return longest;
}

void LineGroupReverseAnimation::Animation() {
    for (UISplineRenderer* renderer : GetObject().GetComponentsInChildren<UISplineRenderer>(false)) {
        Ref<UISplineRenderer> target(renderer);
        // Starts from the present alpha, so a band that is already half faded does not jump back.
        Tweens::Float(renderer->color.a, 0.0f, duration, [target](float alpha) {
            if (UISplineRenderer* live = target.Get()) {
                live->color.a = alpha;
            }
        }).SetOwner(*renderer);
    }
}

} // namespace zorvan
