/*
 * Draws a posed skeleton on a canvas: the player's draw items become tinted quads, which are
 * merged by texture and added under the next canvas style.
 */
#include "engine/animation/draw/SkeletonGraphic.h"

#include "engine/animation/draw/SkeletonQuads.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/scene/Object.h"

namespace zorvan {

void SkeletonGraphic::Reflect(TypeBuilder<SkeletonGraphic>& type) {
    type.Base<Graphic>();
}

void SkeletonGraphic::Draw(const CanvasDraw& draw) {
    auto* player = GetComponent<SkeletonPlayer>();
    Color tint = color;
    tint.a *= draw.alpha;
    if (!player || !player->Valid() || tint.a <= 0) {
        return;
    }
    // Looked up on each draw, so a shared source that is set after this component was created
    // still takes effect.
    SpriteSource* source = sprites ? sprites : AnimationPictures::Source();
    std::vector<PartQuad> quads;
    AppendSkeletonQuads(player->DrawItems(), tint, source, pictures, GetObject().Path(), quads);
    AddPartQuads(draw.list, quads, draw.NextStyle("SkeletonGraphic"));
}

} // namespace zorvan
