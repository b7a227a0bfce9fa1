#pragma once

#include "engine/render/DrawList.h"

#include <glm/mat4x4.hpp>

namespace zorvan {

/// What a graphic needs to put itself in this frame's draw list: its world matrix, the alpha of the groups above it,
/// and the culling layer and order of its canvas. `NextStyle` hands out ascending orders, so graphics draw in
/// hierarchy order.
struct CanvasDraw {
    DrawList& list;
    glm::mat4 transform{1};
    float alpha = 1;
    uint32_t layer = 5;
    int sortLayer = 0;
    int* order = nullptr;

    ItemStyle NextStyle(const char* name) const {
        ItemStyle style;
        style.name = name;
        style.layer = layer;
        style.sortLayer = sortLayer;
        style.order = (*order)++;
        return style;
    }
};

} // namespace zorvan
