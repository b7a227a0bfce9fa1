#pragma once

#include "engine/animation/draw/AnimationPictures.h"
#include "engine/animation/draw/PartQuads.h"
#include "engine/animation/model/LayeredModel.h"

#include <string>
#include <vector>

namespace zorvan {

/// The quads of a posed layered model, moved by `space` (applied after the parts' world matrices), tinted by
/// `tint`, with their pictures from `source`.
void AppendLayeredModelQuads(const LayeredModel& model, const glm::mat4& space, const Color& tint, SpriteSource* source,
                             PictureCache& pictures, std::vector<PartQuad>& quads);

} // namespace zorvan
