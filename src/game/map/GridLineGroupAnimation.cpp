/*
 * Builds a row of grid lines from a template, places them and stretches them in one after another.
 * GenerateLines has to run before InitPos, because it stores the orientation and size that InitPos
 * reads. The methods share one list, whose index decides where a line stands and whose entries may
 * be null.
 */
#include "game/map/GridLineGroupAnimation.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/map/LaneMapRules.h"
#include "ui/animation/UIAnimationExtension.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

namespace zorvan {

void GridLineGroupAnimation::Reflect(TypeBuilder<GridLineGroupAnimation>& type) {
    type.Base<UIAnimationBase>()
        .Field("delayPerUnit", &GridLineGroupAnimation::delayPerUnit)
        .Field("durationPerUnit", &GridLineGroupAnimation::durationPerUnit)
        .Field("ease", &GridLineGroupAnimation::ease)
        .Field("direction", &GridLineGroupAnimation::direction)
        .Field("width", &GridLineGroupAnimation::width)
        .Field("_gridLinePartTemplate", &GridLineGroupAnimation::_gridLinePartTemplate);
}

void GridLineGroupAnimation::GenerateLines(bool isHorizontal, glm::vec2 size) {
    _isHorizontal = isHorizontal;
    _size = size;
    // The old objects are destroyed before the list is cleared; otherwise they would stay on
    // screen with nothing left to track them.
    for (const Ref<RectTransform>& old : list) {
        if (RectTransform* line = old.Get()) {
            GetWorld().Destroy(line->GetObject());
        }
    }
    list.clear();
    float extent = isHorizontal ? size.y : size.x;
    // Rounding up covers a partial last cell: an extent of 1080 gives 11 lines.
    int count = static_cast<int>(std::ceil(extent / LaneMapRules::GridSpacing));
    for (int i = 1; i <= count; ++i) {
        Object* built = _gridLinePartTemplate.Instantiate(GetObject());
        RectTransform* rect = built ? built->GetComponent<RectTransform>() : nullptr;
        if (!rect) {
            continue;
        }
        built->name = std::to_string(i);
        if (isHorizontal) {
            // The part is an upright strip, so a horizontal line is turned by 90 degrees and takes
            // its length from size.x.
            built->transform.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
            rect->SetSizeDelta({width, size.x});
        } else {
            rect->SetSizeDelta({width, size.y});
        }
        list.emplace_back(rect);
    }
}

void GridLineGroupAnimation::InitPos(float delta) {
    float extent = _isHorizontal ? _size.y : _size.x;
    for (size_t i = 0; i < list.size(); ++i) {
        RectTransform* rect = list[i].Get();
        if (!rect) {
            continue;
        }
        int index = static_cast<int>(i);
        if (!LaneMapRules::KeepsGridLine(index, delta, extent)) {
            GetWorld().Destroy(rect->GetObject());
            // The slot is emptied rather than erased so that later lines keep their index and so
            // their position. With extent 1080 and delta 90, index 10 would stand at 1090 and
            // goes, while index 9 stays at 990.
            list[i] = nullptr;
            continue;
        }
        glm::vec2 position = rect->anchoredPosition;
        if (_isHorizontal) {
            // Rows run towards negative y: index 2 with delta 30 lands at -230.
            position.y = -(static_cast<float>(index) * LaneMapRules::GridSpacing) - delta;
        } else {
            position.x = static_cast<float>(index) * LaneMapRules::GridSpacing + delta;
        }
        rect->SetAnchoredPosition(position);
    }
}

void GridLineGroupAnimation::InitActive() {
    for (const Ref<RectTransform>& ref : list) {
        if (RectTransform* rect = ref.Get()) {
            rect->GetObject().SetActive(false);
        }
    }
}

void GridLineGroupAnimation::Animation() {
    GetObject().SetActive(true);
    std::vector<Ref<RectTransform>> live;
    for (const Ref<RectTransform>& ref : list) {
        if (ref.Get()) {
            live.push_back(ref);
        }
    }
    UIAnimationExtension::GroupStretchUIAnimation(live, direction, durationPerUnit, delayPerUnit, {0, 0}, ease);
}

bool GridLineGroupAnimation::IsUseOwnDuration() {
    // The last line starts after all the delays and then needs its own time: 11 entries take 0.3 +
    // 0.03 * 10 = 0.6 seconds.
    duration = durationPerUnit + delayPerUnit * (static_cast<float>(list.size()) - 1);
    return true;
}

void GridLineGroupAnimation::Reset() {
    UIAnimationBase::Reset();
    list.clear();
    for (RectTransform* rect : GetObject().GetComponentsInChildren<RectTransform>(true)) {
        // The search can return the group's own rect, which must not be animated as a line.
        if (&rect->GetObject() != &GetObject()) {
            list.emplace_back(rect);
        }
    }
}

} // namespace zorvan
