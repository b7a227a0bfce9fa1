#pragma once

#include "data/master/Lane.h"

#include <cstdint>
#include <memory>

namespace zorvan {

/// One entry of the lane list: the lane and how far it has been explored, in percent.
struct MapData {
    std::shared_ptr<const Lane> map;
    int32_t progress = 0;
};

} // namespace zorvan
