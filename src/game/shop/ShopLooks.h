#pragma once

#include "core/SerialDisposable.h"

#include <cstdint>
#include <string>

namespace zorvan {

class Graphic;
class Image;
class ItemWorkData;
struct Color;

/// What the shop's screens and popups share in showing goods.
namespace ShopLooks {

/// Colour `index` of the game's font colours.
Color FontColor(int index);
void Paint(Graphic* graphic, int fontColor);
/// Loads the sprite at `path` into `image`, opaque white once it arrives; a failed load leaves it transparent.
void LoadInto(SerialDisposable& load, Image* image, const std::string& path);
/// Clears an image to transparent.
void Clear(Image* image);
/// The player's item counts, or null before login.
ItemWorkData* Items();
/// The owned amount of a currency as the shop counts it: for the free diamonds' id, all diamonds.
int32_t OwnedCurrency(int32_t coinId);

} // namespace ShopLooks

} // namespace zorvan
