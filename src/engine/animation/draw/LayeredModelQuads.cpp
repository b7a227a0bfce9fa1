/*
 * Turns posed parts into quads for the canvas and world renderers alike, keeping the order in
 * which `DrawItems` sorted them.
 */
#include "engine/animation/draw/LayeredModelQuads.h"

#include "engine/scene/Object.h"

namespace zorvan {

void AppendLayeredModelQuads(const LayeredModel& model, const glm::mat4& space, const Color& tint, SpriteSource* source,
                             PictureCache& pictures, std::vector<PartQuad>& quads) {
    std::string owner = model.GetObject().Path();
    for (const LayeredPartDraw& part : model.DrawItems()) {
        Color colour = tint.WithAlpha(tint.a * part.opacity);
        // Skipping before `Find` spares an invisible part the picture lookup.
        if (colour.a <= 0) {
            continue;
        }
        quads.push_back({pictures.Find(source, part.sprite, owner), space * part.world, part.size, colour});
    }
}

} // namespace zorvan
