#pragma once

#include "engine/animation/draw/AnimationPictures.h"
#include "engine/canvas/Graphic.h"

namespace zorvan {

/// Draws the layered model that the `LayeredModel` of its object poses, straight onto a canvas. The model's origin
/// sits on the rectangle's pivot and one model unit is one canvas unit; the object's scale resizes it. Taps hit the
/// rectangle.
class LayeredModelGraphic : public Graphic {
public:
    /// Null takes `AnimationPictures::Source()`.
    SpriteSource* sprites = nullptr;

    void Draw(const CanvasDraw& draw) override;

    static void Reflect(TypeBuilder<LayeredModelGraphic>& type);

private:
    PictureCache pictures;
};

} // namespace zorvan
