#pragma once

#include "engine/animation/draw/AnimationPictures.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/components/WorldGraphic.h"

#include <glm/glm.hpp>

#include <memory>

namespace zorvan {

/// Draws the layered model that the `LayeredModel` of its object poses: in the world like any world graphic (a
/// camera with a target texture that shows the object's layer then draws it into a picture), or alone into a render
/// target when asked.
class LayeredModelRenderer : public WorldGraphic {
public:
    /// Tints every part; its alpha fades the whole model.
    Color color;
    /// Null takes `AnimationPictures::Source()`.
    SpriteSource* sprites = nullptr;

    void Draw(DrawList& list) override;

    /// Draws the model as it is posed now, and nothing else, into `target`: the rectangle `frame` of the model's own
    /// space (left, bottom, width, height in model units, the origin at the object) fills the target, which is
    /// cleared to `clear` first. Where the object stands does not matter. The target then holds colour multiplied
    /// by alpha, so a picture that shows it blends premultiplied.
    void RenderTo(Renderer& renderer, const std::shared_ptr<RenderTarget>& target, glm::vec4 frame,
                  Color clear = {0, 0, 0, 0});

    static void Reflect(TypeBuilder<LayeredModelRenderer>& type);

private:
    PictureCache pictures;
};

} // namespace zorvan
