#pragma once

#include "data/ShipType.h"
#include "data/model/ZorvanUtility.h"

#include <memory>

namespace zorvan {

class Image;
struct SpriteAsset;

/// Ship pictures and icons on images: an image with a sprite shows it in plain white, one without turns
/// transparent. A missing image is left alone.
namespace ZorvanUtility {

/// The base layer's ship-type icon of `type`.
void SetShipTypeIcon(Image* image, ShipType type);
/// The base layer's interface-style ship-type icon of `type`.
void SetShipTypeIconUI(Image* image, ShipType type);
/// The picture at its native size; without one the image turns transparent and keeps its old sprite.
void SetShipImage(Image* image, std::shared_ptr<const SpriteAsset> sprite);
/// Places and scales a ship picture by the `ShipExtra` layout of `shipId` (a ship or a skin), as
/// `GetShipImagePos` gives it for the image's pivot and height; nothing for a missing row.
void SetShipImagePos(int shipId, Image* image, eShipImagePosType type);

} // namespace ZorvanUtility
} // namespace zorvan
