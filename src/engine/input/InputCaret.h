#pragma once

#include "engine/canvas/Graphic.h"

#include <vector>

namespace zorvan {

/// What an input field draws over its text: the selection, the caret and the line under text that the input
/// method is still composing. Rectangles are in the caret object's own space. Never takes the pointer.
class InputCaret : public Graphic {
public:
    struct Box {
        RectTransform::Rect rect;
        Color color;
    };
    std::vector<Box> boxes;

    InputCaret() { raycastTarget = false; }
    bool HitTest(glm::vec2) override { return false; }
    void Draw(const CanvasDraw& draw) override;

    static void Reflect(TypeBuilder<InputCaret>& type) { type.Base<Graphic>(); }
};

} // namespace zorvan
