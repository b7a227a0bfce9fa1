#pragma once

#include "engine/render/Bitmap.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace zorvan::content {

/// Places pictures on as few pages as it can, in rows of falling height, with a clear gap around each so that
/// filtering never reads a neighbour. A picture larger than a page gets a page of its own.
class AtlasPacker {
public:
    struct Placed {
        size_t picture = 0;
        size_t page = 0;
        /// x, y, width, height from the page's top left.
        glm::vec4 rect{0};
    };
    struct Result {
        std::vector<Bitmap> pages;
        std::vector<Placed> placed;
    };

    static constexpr int MaxPage = 2048;
    static constexpr int Gap = 2;

    static Result Pack(const std::vector<const Bitmap*>& pictures);
};

} // namespace zorvan::content
