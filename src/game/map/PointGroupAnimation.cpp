/*
 * Plays the points of a map in or out as a group. The way in sets one timer per point in list
 * order, so the points appear one after another; the way out gathers the handlers under its own
 * object and starts their animations in a single call. The list for the way in has to be supplied
 * before it plays.
 */
#include "game/map/PointGroupAnimation.h"

#include "core/Rx.h"
#include "engine/scene/Object.h"
#include "game/map/LaneMapRules.h"
#include "game/map/PointAnimationPlayer.h"
#include "game/map/PointHandler.h"

#include <algorithm>
#include <chrono>

namespace zorvan {

void PointGroupAnimation::Reflect(TypeBuilder<PointGroupAnimation>& type) {
    type.Base<UIAnimationBase>()
        .Field("delayPerUnit", &PointGroupAnimation::delayPerUnit)
        .Field("durationPerUnit", &PointGroupAnimation::durationPerUnit);
}

void PointGroupAnimation::Animation() {
    for (size_t i = 0; i < _pointList.size(); ++i) {
        Ref<PointHandler> point = _pointList[i];
        // The wait grows with the index: at 0.1 seconds per unit the first point starts at once
        // and the fourth after about 300 ms.
        auto delay = std::chrono::milliseconds(static_cast<int>(static_cast<float>(i) * delayPerUnit * 1000));
        Rx::Timer(delay)
            .Subscribe([point](int64_t) {
                // The reference is resolved when the timer fires, so a point destroyed during the
                // wait is skipped.
                if (PointHandler* live = point.Get()) {
                    live->PlayPointInAnimation();
                }
            })
            .AddTo(Lifetime());
    }
}

bool PointGroupAnimation::IsUseOwnDuration() {
    duration = LaneMapRules::PointGroupDuration(_pointList.size(), delayPerUnit, durationPerUnit);
    return true;
}

void PointGroupReverseAnimation::Reset() {
    UIAnimationBase::Reset();
    pointList.clear();
    for (PointHandler* point : GetObject().GetComponentsInChildren<PointHandler>(true)) {
        pointList.emplace_back(point);
    }
}

void PointGroupReverseAnimation::Animation() {
    std::vector<PointHandler*> points = GetObject().GetComponentsInChildren<PointHandler>(true);
    // The rebuilt list ends up in ascending id order, and the stable sort leaves points of equal
    // id as they were found.
    std::stable_sort(points.begin(), points.end(), [](PointHandler* a, PointHandler* b) { return a->id < b->id; });
    pointList.clear();
    for (PointHandler* point : points) {
        pointList.emplace_back(point);
        if (PointAnimationPlayer* player = point->player.Get()) {
            player->PlayOutAnimation();
        }
    }
}

} // namespace zorvan
