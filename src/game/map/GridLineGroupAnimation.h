#pragma once

#include "engine/animation/common/Ease.h"
#include "engine/canvas/ItemTemplate.h"
#include "ui/animation/StretchDirection.h"
#include "ui/animation/UIAnimationBase.h"

#include <glm/vec2.hpp>

#include <vector>

namespace zorvan {

/// The screen's background grid lines of one direction, one every 100 units over the grid's extent, stretched in
/// one after another.
class GridLineGroupAnimation : public UIAnimationBase {
public:
    float delayPerUnit = 0.03f;
    float durationPerUnit = 0.3f;
    Ease ease = Ease::OutCirc;
    eStretchDirection direction = eStretchDirection::LeftToRight;
    std::vector<Ref<RectTransform>> list;
    float width = 3.0f;
    ItemTemplate _gridLinePartTemplate;
    bool _isHorizontal = false;
    glm::vec2 _size{0, 0};

    void GenerateLines(bool isHorizontal, glm::vec2 size);
    /// Places the lines `delta` on from the grid's edge; a line beyond the extent goes.
    void InitPos(float delta);
    void InitActive();
    void Animation() override;
    bool IsUseOwnDuration() override;
    std::vector<Ref<RectTransform>> CollectRect() override { return list; }
    void Reset() override;

    static void Reflect(TypeBuilder<GridLineGroupAnimation>& type);
};

} // namespace zorvan
