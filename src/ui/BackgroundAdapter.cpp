#include "ui/BackgroundAdapter.h"

#include "core/Log.h"
#include "engine/scene/Object.h"
#include "ui/BaseUI.h"

namespace zorvan {

void BackgroundAdapter::Awake() {
    cachedCanvas = GetObject().GetComponentInParent<Canvas>();
    if (zorvan::LetterBoxCamera* camera = LetterBoxCamera()) {
        cachedCanvasSize = camera->CurrentSize();
    }
    cachedRect = GetObject().GetComponent<RectTransform>();
    Resize();
}

zorvan::LetterBoxCamera* BackgroundAdapter::LetterBoxCamera() {
    if (letterBoxCamera) {
        return letterBoxCamera.Get();
    }
    // The canvas draws through the layer's interface camera, whose object carries the letter box.
    BaseUI* layer = BaseUI::instance();
    if (!layer) {
        return nullptr;
    }
    if (Canvas* canvas = cachedCanvas.Get(); canvas && canvas->renderMode != Canvas::RenderMode::Overlay) {
        layer->UseUICamera(*canvas);
    }
    Camera* camera = layer->UICamera.Get();
    letterBoxCamera = camera ? camera->GetObject().GetComponent<zorvan::LetterBoxCamera>() : nullptr;
    if (!letterBoxCamera) {
        Log::Error("Canvas worldCamera is null");
    }
    return letterBoxCamera.Get();
}

void BackgroundAdapter::Resize() {
    RectTransform* rect = cachedRect.Get();
    const float height = rect ? rect->Size().y : 0;
    // Without a letter box to measure there is nothing to fit to, and a scale of 0 would hide the backdrop.
    if (height <= 0 || cachedCanvasSize.y <= 0) {
        return;
    }
    const float scale = cachedCanvasSize.y / height;
    GetObject().transform.SetLocalScale(glm::vec3(scale, scale, scale));
}

} // namespace zorvan
