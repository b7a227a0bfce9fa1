/*
 * Each draw rebuilds the quads from the pose the sibling `LayeredModel` already holds and hands
 * them to the canvas list, so nothing here advances the animation.
 */
#include "engine/animation/draw/LayeredModelGraphic.h"

#include "engine/animation/draw/LayeredModelQuads.h"
#include "engine/animation/model/LayeredModel.h"

namespace zorvan {

void LayeredModelGraphic::Reflect(TypeBuilder<LayeredModelGraphic>& type) {
    type.Base<Graphic>();
}

void LayeredModelGraphic::Draw(const CanvasDraw& draw) {
    auto* model = GetComponent<LayeredModel>();
    // A copy takes the canvas alpha, so the stored colour does not fade further each frame.
    Color tint = color;
    tint.a *= draw.alpha;
    if (!model || !model->Valid() || tint.a <= 0) {
        return;
    }
    std::vector<PartQuad> quads;
    AppendLayeredModelQuads(*model, glm::mat4(1), tint, sprites ? sprites : AnimationPictures::Source(), pictures,
                            quads);
    AddPartQuads(draw.list, quads, draw.NextStyle("LayeredModelGraphic"));
}

} // namespace zorvan
