#include "ui/BackgroundAdapter.h"

#include "core/Log.h"
#include "engine/scene/Object.h"
#include "ui/BaseUI.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

void BackgroundAdapter::Awake() {
    cachedCanvas = GetObject().GetComponentInParent<Canvas>();
    cachedCanvasSize = AreaSize();
    cachedRect = GetObject().GetComponent<RectTransform>();
    Resize();
}

void BackgroundAdapter::LateUpdate() {
    glm::vec2 size = AreaSize();
    if (std::fabs(size.x - cachedCanvasSize.x) > 0.5f || std::fabs(size.y - cachedCanvasSize.y) > 0.5f) {
        cachedCanvasSize = size;
        Resize();
    }
}

glm::vec2 BackgroundAdapter::AreaSize() {
    if (zorvan::LetterBoxCamera* camera = LetterBoxCamera()) {
        return camera->CurrentSize();
    }
    const Canvas* canvas = cachedCanvas.Get();
    return canvas ? canvas->Size() : cachedCanvasSize;
}

zorvan::LetterBoxCamera* BackgroundAdapter::LetterBoxCamera() {
    if (letterBoxCamera || searched) {
        return letterBoxCamera.Get();
    }
    // The canvas draws through the layer's interface camera, whose object carries the letter box.
    BaseUI* layer = BaseUI::instance();
    if (!layer) {
        return nullptr;
    }
    searched = true;
    if (Canvas* canvas = cachedCanvas.Get(); canvas && canvas->renderMode != Canvas::RenderMode::Overlay) {
        layer->UseUICamera(*canvas);
    }
    // Without an interface camera the canvases draw straight to the window, and the canvas is the whole area.
    Camera* camera = layer->UICamera.Get();
    if (!camera) {
        return nullptr;
    }
    letterBoxCamera = camera->GetObject().GetComponent<zorvan::LetterBoxCamera>();
    if (!letterBoxCamera) {
        Log::Error("Canvas worldCamera is null");
    }
    return letterBoxCamera.Get();
}

void BackgroundAdapter::Resize() {
    RectTransform* rect = cachedRect.Get();
    const glm::vec2 own = rect ? rect->Size() : glm::vec2(0);
    // Without an area to measure there is nothing to fit to, and a scale of 0 would hide the backdrop.
    if (own.x <= 0 || own.y <= 0 || cachedCanvasSize.x <= 0 || cachedCanvasSize.y <= 0) {
        return;
    }
    const float scale = std::max(cachedCanvasSize.x / own.x, cachedCanvasSize.y / own.y);
    GetObject().transform.SetLocalScale(glm::vec3(scale, scale, scale));
}

} // namespace zorvan
