#pragma once

#include "core/EnumNames.h"

#include <glm/glm.hpp>

namespace zorvan {

ZORVAN_ENUM(AxisMask, int32_t, None = 0, X = 1, Y = 2, XY = 3, Z = 4, XZ = 5, YZ = 6, XYZ = 7);

class AxisMaskClass {
public:
    /// A random offset on the axes of `type`, its length uniform in [min, max]; zero for `None`.
    static glm::vec3 Range(AxisMask type, float min, float max);
};

} // namespace zorvan
