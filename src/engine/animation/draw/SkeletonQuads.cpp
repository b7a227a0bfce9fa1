/*
 * Turns a skeleton's draw items into quads in the order given; the items' matrices are used as
 * they are.
 */
#include "engine/animation/draw/SkeletonQuads.h"

namespace zorvan {

void AppendSkeletonQuads(const std::vector<SkeletonDrawItem>& items, const Color& tint, SpriteSource* source,
                         PictureCache& pictures, const std::string& owner, std::vector<PartQuad>& quads) {
    for (const SkeletonDrawItem& item : items) {
        // The item's alpha multiplies in too, so either side can hide it.
        Color colour = tint * Color{item.color.r, item.color.g, item.color.b, item.color.a};
        if (colour.a <= 0) {
            continue;
        }
        quads.push_back({pictures.Find(source, item.sprite, owner), item.world, item.size, colour});
    }
}

} // namespace zorvan
