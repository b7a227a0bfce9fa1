/*
 * Draws one map line with two renderers laid over the same spline, index 0 for the white line and
 * index 1 for the orange one. Awake gives them their shape and texture scale, and Start keeps the
 * texture moving. Lines are hidden and revealed through the clip range, from 0 at the start of the
 * curve to 1 at its end, not by switching objects off. CalculateDuration must run before a line is
 * shown, as both the drawing and the wait use its result.
 */
#include "game/map/LineHandler.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"
#include "game/map/LaneMapRules.h"
#include "game/map/PointGenerator.h"
#include "game/map/UISplineRenderer.h"

namespace zorvan {

void LineHandler::Reflect(TypeBuilder<LineHandler>& type) {
    type.Field("spline", &LineHandler::spline)
        .Field("splineRendererList", &LineHandler::splineRendererList)
        .Field("lengthRatio", &LineHandler::lengthRatio)
        .Field("lineGroupId", &LineHandler::lineGroupId)
        .Field("previousLineGroupId", &LineHandler::previousLineGroupId)
        .Field("startId", &LineHandler::startId)
        .Field("endId", &LineHandler::endId)
        .Field("start", &LineHandler::start)
        .Field("end", &LineHandler::end);
}

UISplineRenderer* LineHandler::Renderer(size_t index) const {
    // An index past the list and an empty reference both give null, so callers check once.
    return index < splineRendererList.size() ? splineRendererList[index].Get() : nullptr;
}

void LineHandler::Awake() {
    for (const Ref<UISplineRenderer>& ref : splineRendererList) {
        if (UISplineRenderer* renderer = ref.Get()) {
            // The points must be set before Curve is measured, or the length would belong to the
            // old shape.
            renderer->points = spline;
            float length = renderer->Curve().Length();
            // Scaling by length keeps the pattern equally dense on short and long lines.
            renderer->textureScale = {1.0f, length / CanvasUnitsPerWorldUnit * lengthRatio};
        }
    }
}

void LineHandler::Start() {
    // The texture streams along the line once a second.
    Ref<LineHandler> self(this);
    flow = Tweens::Float(0.0f, 1.0f, 1.0f,
                         [self](float v) {
                             if (!self) {
                                 return;
                             }
                             for (const Ref<UISplineRenderer>& ref : self->splineRendererList) {
                                 if (UISplineRenderer* renderer = ref.Get()) {
                                     renderer->textureOffset = {0.0f, v};
                                 }
                             }
                         })
               .SetEase(Ease::Linear)
               .SetLoops(-1)
               .SetOwner(*this);
}

void LineHandler::SetStartAndEndPoint(const std::vector<PointGenerator*>& pointList) {
    for (PointGenerator* generator : pointList) {
        if (!generator) {
            continue;
        }
        // Both ids are tested for each generator, so a line that starts and ends at one point gets
        // both. An id without a match leaves its field as it was.
        if (generator->pointId == startId) {
            start = generator->GetObject().GetComponent<RectTransform>();
        }
        if (generator->pointId == endId) {
            end = generator->GetObject().GetComponent<RectTransform>();
        }
    }
}

void LineHandler::HideWhiteLine() {
    if (UISplineRenderer* renderer = Renderer(0)) {
        renderer->clipTo = 0;
    }
}

void LineHandler::HideOrangeLine() {
    if (UISplineRenderer* renderer = Renderer(1)) {
        renderer->clipTo = 0;
    }
}

void LineHandler::CalculateDuration() {
    std::vector<glm::vec2> world;
    for (glm::vec2 point : spline) {
        // LineDuration divides by a speed in world units, so canvas points are converted first; 30
        // world units take 2 seconds.
        world.push_back(point / CanvasUnitsPerWorldUnit);
    }
    duration = LaneMapRules::LineDuration(world);
}

void LineHandler::ShowWhiteLine(std::function<void()> onFinish) {
    // The drawing and the wait below run side by side for the same time. Without a white renderer
    // the wait still runs, so the lines that follow are not held up.
    if (UISplineRenderer* renderer = Renderer(0)) {
        ShowLine(*renderer);
    }
    // A line of no length still hands over to its continuations.
    Tweens::Wait(duration).OnComplete(std::move(onFinish)).SetOwner(*this);
}

void LineHandler::ShowLine(UISplineRenderer& renderer) {
    Ref<UISplineRenderer> target(&renderer);
    // Clipped at once, so the full line does not show before the first tween step.
    renderer.clipTo = 0;
    Tweens::Float(0.0f, 1.0f, duration,
                  [target](float v) {
                      if (UISplineRenderer* live = target.Get()) {
                          live->clipTo = v;
                      }
                  })
        .SetEase(Ease::Linear)
        .SetOwner(renderer);
}

void LineHandler::ShowReverseLine(UISplineRenderer& renderer) {
    Ref<UISplineRenderer> target(&renderer);
    renderer.clipTo = 1;
    // With both clips at 1 nothing shows. Lowering clipFrom then reveals the line from its end
    // backwards: at 0.25 the last three quarters are visible.
    renderer.clipFrom = 1;
    Tweens::Float(1.0f, 0.0f, duration,
                  [target](float v) {
                      if (UISplineRenderer* live = target.Get()) {
                          live->clipFrom = v;
                      }
                  })
        .SetEase(Ease::Linear)
        .SetOwner(renderer);
}

} // namespace zorvan
