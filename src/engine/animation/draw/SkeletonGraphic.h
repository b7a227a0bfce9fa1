#pragma once

#include "engine/animation/draw/AnimationPictures.h"
#include "engine/canvas/Graphic.h"

namespace zorvan {

/// Draws the skeleton that the `SkeletonPlayer` of its object poses, on a canvas (a ship on a screen). The skeleton's
/// origin sits on the rectangle's pivot and one skeleton unit is one canvas unit, so a skeleton made for screens
/// shows at the size its pictures were drawn; the object's scale makes it larger or smaller. Taps hit the rectangle.
class SkeletonGraphic : public Graphic {
public:
    /// Null takes `AnimationPictures::Source()`.
    SpriteSource* sprites = nullptr;

    void Draw(const CanvasDraw& draw) override;

    static void Reflect(TypeBuilder<SkeletonGraphic>& type);

private:
    PictureCache pictures;
};

} // namespace zorvan
