#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "ui/LetterBoxCamera.h"

#include <glm/vec2.hpp>

namespace zorvan {

/// Scales a backdrop uniformly so that its height fills the letter-boxed game area.
class BackgroundAdapter : public Component {
public:
    glm::vec2 cachedCanvasSize{0};
    Ref<Canvas> cachedCanvas;
    Ref<RectTransform> cachedRect;
    Ref<zorvan::LetterBoxCamera> letterBoxCamera;

    /// The letter-box camera of the interface camera that the canvas draws through, found on first use; none
    /// while there is no base UI layer.
    zorvan::LetterBoxCamera* LetterBoxCamera();
    /// Local scale: the letter-boxed height over the own height.
    void Resize();

    static void Reflect(TypeBuilder<BackgroundAdapter>& type) {}

protected:
    void Awake() override;
};

} // namespace zorvan
