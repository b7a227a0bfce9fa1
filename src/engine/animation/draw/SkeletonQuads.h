#pragma once

#include "engine/animation/draw/AnimationPictures.h"
#include "engine/animation/draw/PartQuads.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"

#include <string>
#include <vector>

namespace zorvan {

/// The quads of a skeleton's draw items, tinted by `tint`, with their pictures from `source`.
void AppendSkeletonQuads(const std::vector<SkeletonDrawItem>& items, const Color& tint, SpriteSource* source,
                         PictureCache& pictures, const std::string& owner, std::vector<PartQuad>& quads);

} // namespace zorvan
