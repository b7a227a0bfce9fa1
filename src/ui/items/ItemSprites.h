#pragma once

#include "data/model/ZorvanUtility.h"

namespace zorvan {

class Image;

/// The rarity pictures of item plates, from the base layer's sprite tables.
namespace ItemSprites {

/// The item frame, the background or the ship plate frame of `rarity`; transparent when the table has none.
void SetRaritySprite(Image& image, int rarity, ZorvanUtility::eRaritySpriteType kind);

} // namespace ItemSprites
} // namespace zorvan
