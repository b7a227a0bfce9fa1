#pragma once

#include "engine/animation/Tween.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/vec2.hpp>

#include <functional>
#include <vector>

namespace zorvan {

class PointGenerator;
class UISplineRenderer;

/// One path between two stages of a lane map, drawn along its curve by a white band with an orange band over it.
/// Lines continue one another by group ids, so the map's drawing spreads out from the start lines.
class LineHandler : public Component {
public:
    /// The curve's control points, in the line's own space, from the start point to the end point.
    std::vector<glm::vec2> spline;
    /// 0 the white band, 1 the orange one.
    std::vector<Ref<UISplineRenderer>> splineRendererList;
    float lengthRatio = 1.5f;
    int32_t lineGroupId = 1;
    int32_t previousLineGroupId = 0;
    int32_t startId = 0;
    int32_t endId = 0;
    float duration = 0;
    Ref<RectTransform> start;
    Ref<RectTransform> end;

    /// Canvas units per world unit, in which line lengths are measured.
    static constexpr float CanvasUnitsPerWorldUnit = 100.0f;

    /// The authoring tool pins the line's ends to the generators of its two points.
    void SetStartAndEndPoint(const std::vector<PointGenerator*>& pointList);
    void HideWhiteLine();
    void HideOrangeLine();
    void CalculateDuration();
    void ShowWhiteLine(std::function<void()> onFinish);
    void ShowLine(UISplineRenderer& renderer);
    void ShowReverseLine(UISplineRenderer& renderer);

    static void Reflect(TypeBuilder<LineHandler>& type);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { flow.Kill(); }

private:
    UISplineRenderer* Renderer(size_t index) const;
    Tween flow;
};

} // namespace zorvan
