#pragma once

#include "core/Disposable.h"

#include <cstdint>

namespace zorvan {

class Image;

/// The picture of an equipment piece in an image of a plate, a slot or the detail.
namespace EquipIcon {

/// Makes `icon` transparent and loads the picture of `imageId` into it, opaque once it arrives. A picture that
/// fails to load leaves the image transparent. Disposing the handle drops a picture still on its way, which a plate
/// that is given another piece does, so that it shows only its own.
Disposable Load(Image& icon, int32_t imageId);

} // namespace EquipIcon
} // namespace zorvan
