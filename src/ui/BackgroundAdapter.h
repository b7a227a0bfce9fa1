#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "ui/LetterBoxCamera.h"

#include <glm/vec2.hpp>

namespace zorvan {

/// Scales a backdrop uniformly so that it covers the game area: the letter-boxed area when the interface camera has
/// a letter box, else the whole canvas, whose shape follows the window from 4:3 to 21:9. The backdrop keeps its
/// proportions; what lies beyond the area is cut off, and no edge of the picture ever shows.
class BackgroundAdapter : public Component {
public:
    glm::vec2 cachedCanvasSize{0};
    Ref<Canvas> cachedCanvas;
    Ref<RectTransform> cachedRect;
    Ref<zorvan::LetterBoxCamera> letterBoxCamera;

    /// The letter-box camera of the interface camera that the canvas draws through, looked for once the base UI
    /// layer exists; none when the layer has no interface camera.
    zorvan::LetterBoxCamera* LetterBoxCamera();
    /// Local scale: the larger of the area's width and height over the own ones.
    void Resize();

    static void Reflect(TypeBuilder<BackgroundAdapter>& type) {}

protected:
    void Awake() override;
    /// A resized window reshapes the area: the backdrop follows.
    void LateUpdate() override;

private:
    glm::vec2 AreaSize();
    /// The layer's camera has been looked at once.
    bool searched = false;
};

} // namespace zorvan
