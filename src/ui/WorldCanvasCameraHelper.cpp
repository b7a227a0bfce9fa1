/*
 * Hands a canvas to the base UI layer, either directly in `Start` or from a subscription to the
 * start-up phase that is tied to this component's lifetime.
 */
#include "ui/WorldCanvasCameraHelper.h"

#include "framework/InitPhase.h"
#include "ui/BaseUI.h"

namespace zorvan {

void WorldCanvasCameraHelper::Reflect(TypeBuilder<WorldCanvasCameraHelper>& type) {
    type.Field("canvas", &WorldCanvasCameraHelper::canvas);
}

void WorldCanvasCameraHelper::Start() {
    if (!canvas) {
        canvas = GetObject().GetComponent<Canvas>();
    }
    if (BaseUI::instance()) {
        UseLayerCamera();
        return;
    }
    Ref<WorldCanvasCameraHelper> self(this);
    InitPhase::Current()
        .Subscribe([self](eInitPhase phase) {
            // Phases up to 2 are passed over. Each later one hands the canvas over again, and
            // nothing happens while the layer is still absent.
            if (self && static_cast<int32_t>(phase) > 2) {
                self->UseLayerCamera();
            }
        })
        .AddTo(Lifetime());
}

void WorldCanvasCameraHelper::UseLayerCamera() {
    BaseUI* layer = BaseUI::instance();
    if (Canvas* own = canvas.Get(); own && layer) {
        layer->UseUICamera(*own);
    }
}

} // namespace zorvan
