#pragma once

#include <glm/glm.hpp>

#include <optional>

namespace zorvan {

class Object;

/// Where a screen pixel (origin top left, y down) falls in the plane of `object`, in its own space (y up). Empty
/// when the object is on no canvas.
std::optional<glm::vec2> ScreenToLocal(const Object& object, glm::vec2 screen);

/// Canvas units per screen pixel for `object`'s canvas (1 when it is on none).
float UnitsPerPixel(const Object& object);

} // namespace zorvan
