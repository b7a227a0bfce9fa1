#pragma once

#include "engine/animation/draw/AnimationPictures.h"
#include "engine/render/Color.h"
#include "engine/render/components/WorldGraphic.h"

#include <string>

namespace zorvan {

/// Draws the skeleton that the `SkeletonPlayer` of its object poses, in the world (battle figures), with the pictures
/// its attachments name; a `SkeletonGhost` on the same object leaves its trail behind it. Draws nothing before the
/// player has a pose.
class SkeletonRenderer : public WorldGraphic {
public:
    /// Tints every part.
    Color color;
    /// Null takes `AnimationPictures::Source()`.
    SpriteSource* sprites = nullptr;

    void Draw(DrawList& list) override;

    static void Reflect(TypeBuilder<SkeletonRenderer>& type);

private:
    PictureCache pictures;
};

} // namespace zorvan
