/*
 * Draws a posed skeleton in the world, together with the trail of an optional ghost component.
 * Both sets of items go into one quad list, so they share a style and can share meshes.
 */
#include "engine/animation/draw/SkeletonRenderer.h"

#include "engine/animation/draw/SkeletonQuads.h"
#include "engine/animation/skeleton/SkeletonGhost.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/render/ColorField.h"
#include "engine/scene/Object.h"

namespace zorvan {

void SkeletonRenderer::Reflect(TypeBuilder<SkeletonRenderer>& type) {
    type.Base<WorldGraphic>().Field("color", &SkeletonRenderer::color);
}

void SkeletonRenderer::Draw(DrawList& list) {
    auto* player = GetComponent<SkeletonPlayer>();
    if (!player || !player->Valid() || color.a <= 0) {
        return;
    }
    SpriteSource* source = sprites ? sprites : AnimationPictures::Source();
    std::vector<PartQuad> quads;
    // The ghost's quads go in first, so the figure is drawn over its own trail. The same `color`
    // tints both, and fading the figure fades the trail.
    if (auto* ghost = GetComponent<SkeletonGhost>(); ghost && ghost->IsActiveAndEnabled()) {
        AppendSkeletonQuads(ghost->DrawItems(), color, source, pictures, GetObject().Path(), quads);
    }
    AppendSkeletonQuads(player->DrawItems(), color, source, pictures, GetObject().Path(), quads);
    AddPartQuads(list, quads, Style("SkeletonRenderer"));
}

} // namespace zorvan
